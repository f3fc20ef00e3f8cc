// The two prompts that lead to the game's page in the app store. Each blocks the screen while it waits to appear.
#pragma once

#include "ui/prompt.h"

// A newer version is there. Going to get it ends the game.
class UI_Layer_GoShop : public Prompt {
public:
    explicit UI_Layer_GoShop(double delaySeconds);

private:
    void CreateInitGoodLayer();
};

// Asks for a rating.
class MapGoodLayer : public Prompt {
public:
    MapGoodLayer();

private:
    void CreateInitGoodLayer();
};
