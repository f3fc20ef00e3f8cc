// The game as its host sees it: made once the engine's runtime stands, launched, and told when it loses the screen.
#pragma once

#include "bridge/servers.h"

class GameApplication {
public:
    // Resets the global records, chooses the design resolution for the stage's frame and seeds the dice.
    explicit GameApplication(ServerAddresses addresses);
    GameApplication(const GameApplication&) = delete;
    ~GameApplication();

    void launch();  // runs the start-up scene
    // The host stops stepping frames between these two.
    void enterBackground();
    void enterForeground();

    static void restart();  // fades to a new start-up scene
    // All that start-up does to the store and the global records, without its screens.
    static void loadSavedState();
};
