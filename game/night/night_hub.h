// The night market between its levels: the way into its two runs, its tasks and dishes, the puzzle of the running
// event, and coins, jade and vitality. Its panels and popups are its children, and call back here to refresh it.
#pragma once

#include "data/kinds.h"
#include "ui/touch_layers.h"

class HomeStatusBar;
class UI_Layer_NoVit;

// Rises in the middle of the screen: the hint's text, filled with the restaurant's name.
void hintNamingRestaurant(Node* parent, std::string_view hintKey, int restaurant);

class UI_Scene_GuiShi : public TouchParentLayer {
public:
    static constexpr int kOpenMainRun = 1, kOpenSecondRun = 4;

    // With `kOpenMainRun` or `kOpenSecondRun` the run's entry appears once the hub has arrived; else nothing opens.
    explicit UI_Scene_GuiShi(int open);

    // For whoever has changed the coins, the jade or the vitality.
    void MoneyStateUpData();
    void VitStateUpData();
    // Offers a video for more vitality.
    void ShowAddVitLayer();
    // Tests the tasks' red dot again.
    void RedHidePushTask();
    // A night task's way to its run: `kOpenSecondRun` opens the second run's entry; anything else, nothing.
    void GoToBtnFuncGs(int open);

    Node* board() const { return board_; }  // where the puzzle of the running event is laid out

private:
    void InitCreate();
    void InitCreateFunc();
    void InitStatusBar();
    void InitDecorateInfo();
    void InitMapButton();
    void openEntry(NightMode run, double delaySeconds);
    void AdsAddVitSucceed();

    Handle<Node> content_;  // x as on the screen, y as in the content
    Handle<Sprite> backdrop_, board_;
    Handle<HomeStatusBar> status_;
    Handle<Label> jade_;
    Handle<Node> taskDot_;
    Handle<UI_Layer_NoVit> noVitality_;
};
