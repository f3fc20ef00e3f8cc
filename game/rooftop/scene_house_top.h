// The rooftop: the shops and panels that trade in plum tokens and jade, over the town by day or night. Its panels are
// its children and close themselves; they call MoneyStateUpData() after every change of a balance.
#pragma once

#include "ui/touch_layers.h"

class SceneHouseTop : public TouchParentLayer {
public:
    // What the hub opens on arrival: the event heroes for 2, nothing for any other panel (-1).
    static constexpr int kEventHeroesOnArrival = 2;

    explicit SceneHouseTop(int panel);
    static Scene* scene(int panel);

    void MoneyStateUpData();
    // Hides the red dot of the follow rewards once the popup has been seen.
    void PushRedMonthlyFunc();

private:
    void InitCreate();
    void InitStatusBar();
    void InitFuncButton();
    void InitXnFireworks();
    void GotoOpenLayer(int panel);

    void BtnInfoFunc(int func);
    void BtnMonthlyFunc();
    void ClearButtonFunc();

    Handle<Sprite> backdrop_, redDot_;
    Handle<Label> coins_, plumTokens_, jade_;
};
