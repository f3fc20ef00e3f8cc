// The hub between levels: the player's eatery, the coins and vitality, and the buttons that lead to every other screen.
// Its panels and popups are its children, and call back here to refresh it or to hand over to the level entry.
#pragma once

#include "ui/screens.h"
#include "ui/touch_layers.h"

class HomeActivities;
class HomeRoom;
class HomeStatusBar;
class UI_Layer_NoVit;
enum class Mode;

// Above `kPopupZ`, where the panels go.
inline constexpr int kHomeStatusZ = 51;
inline constexpr int kHomeOverlayZ = 52;  // for what covers the status bar too

class SceneHome : public TouchParentLayer {
public:
    explicit SceneHome(Screens::Reopen reopen);

    // Opens the level entry at once: with 0 for the campaign, with 1 for the money mode.
    void GoToBtnFunc(int entry);
    // Opens it again in the current mode, once the popup that hands back has closed.
    void GoToSettingFunc();

    // For whoever has changed the coins or the vitality.
    void MoneyStateUpData();
    void VitStateUpData();
    void AddMoneyAct(int amount, bool sound);  // only floats the number over the coins
    // Offers a video for more vitality.
    void ShowAddVitLayer();

    // Test a red dot's rule again.
    void BoolShowSaveRed();
    void RedHidePushTask();

    HomeActivities* activities() const { return activities_; }  // null while no activity runs
    HomeRoom* room() const { return room_; }

private:
    void InitHomeUI();
    void InitHomeUIRight();
    void GotoOpenLayer(Screens::Reopen reopen);
    void NormalBreakLayer(Screens::Reopen reopen);
    void BtnInfoFunc(int func, Button* button);
    void BtnMapFunc(int index);
    void AdsAddVitSucceed();
    void openLevelEntry(Mode mode);

    Handle<Node> buttons_;  // x as on the screen, y as in the content
    Handle<HomeRoom> room_;
    Handle<HomeStatusBar> status_;
    Handle<HomeActivities> activities_;
    Handle<UI_Layer_NoVit> noVitality_;
    Handle<Node> saveDot_, taskDot_;
};
