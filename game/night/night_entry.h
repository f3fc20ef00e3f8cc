// The panel from which every level of the night market starts, over its hub. The hub's `NightSubMode` says the run;
// two tabs choose its normal or hard path. Beside the level stand the six goods of the stall, bought with jade.
#pragma once

#include <array>

#include "data/save_keys.h"
#include "data/sizes.h"
#include "ui/popup.h"

class UI_Scene_GuiShi;

class UI_Layer_GuiShi_Main : public Popup {
public:
    // It takes all touches at once, also when it appears only after the delay.
    UI_Layer_GuiShi_Main(UI_Scene_GuiShi* hub, double delaySeconds);

    int difficulty() const { return difficulty_; }  // 0 normal, 1 hard
    int goodsLevel(int goods) const { return goodsLevels_[goods]; }

private:
    struct Tab {
        Handle<Sprite> picture;
        Handle<Label> caption, progress;
    };

    void InitCreateUI();
    void chooseFirstDifficulty();
    void InitCreateTabUI();
    void PushTabInfo();
    void selectTab(int difficulty);
    void InitCreatePtKnInfo();
    void PushLevelInfo();
    void PushLevelInfoHuoJi();
    bool PushUnreadableInfo();  // false, with nothing shown, while the stall's tables can be read
    void addLevelLines(int playKind);
    void InitGoodsUpInfo();
    void PushGoodsInfo(int goods, int level);
    void SelectGoodsButton(int goods);
    void BtnBeginMainFunc();
    void BtnBeginHuoFunc();
    void VitConsume();
    void startLevel(const SaveKey::Int<>& difficultyKey);

    bool secondRun() const;

    UI_Scene_GuiShi* hub_;  // its parent
    int difficulty_ = 0;
    bool runComplete_ = false;
    std::array<Tab, 2> tabs_;
    std::array<Handle<Sprite>, kNightGoodsKinds> goodsRows_;
    std::array<int, kNightGoodsKinds> goodsLevels_{};
    Handle<Node> info_;
    Handle<Button> startButton_;
};
