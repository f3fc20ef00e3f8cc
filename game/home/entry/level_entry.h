// The panel from which every level of the campaign and of free play starts. It prepares the level of the current play
// mode, describes it between the two upgrade cards, and takes the entry cost at its start button.
#pragma once

#include <array>
#include <optional>

#include "data/kinds.h"
#include "home/entry/level_description.h"
#include "home/entry/upgrade_offers.h"
#include "ui/popup.h"

class SceneHome;
class UpgradeCard;

class UI_Layer_Main : public Popup {
public:
    // It takes all touches at once, also when it appears only after the delay.
    UI_Layer_Main(SceneHome* home, double delaySeconds);

    UpgradeCard* card(UpgradeKind kind) const { return cards_[toInt(kind)]; }  // null until the panel appears

    // In the campaign's first levels, the card whose upgrade a lesson walks the player through.
    std::optional<UpgradeKind> lessonUpgrade() const { return lessonUpgrade_; }
    // Buys that upgrade, once.
    void TeachGoodsUpFunc();

private:
    struct Tab {
        Handle<Sprite> picture;
        Handle<Label> label;
    };

    // level_entry.cpp: the frame, the tabs and the cards.
    void prepare();
    void InitCreateUI();
    void addMascots();
    void InitOptionInfo();
    void InitOptionYsTz();
    Button* addTab(int index, const Text& caption);
    void SetSeleteOption();
    void SetMainPtKnTabLayer(Mode mode);
    void InitPassLevelMeiHua();
    void SetMeiHuaPost(EntryState state);
    void InitMainInfo();
    void buyFromCard(UpgradeKind kind);
    void showUpgrade(UpgradeKind kind);
    void chooseLessonUpgrade();
    void handOverTo(Layer* popup, int z);

    // level_entry_buttons.cpp: the row of buttons, and the start.
    void addButtons(EntryState state);
    void addStartButton();
    void addPetButton();
    void BtnPetYsFunc();
    void addGoodsButton();
    void BtnClearScane();
    void BtnBeginMainFunc();
    void BtnBeginYsFunc();
    void BtnBeginChallengeFunc();
    void startLevel();

    Handle<SceneHome> home_;
    Handle<Node> info_;  // all that a change of tab builds anew
    std::array<Tab, 2> tabs_;
    std::array<Handle<UpgradeCard>, 2> cards_;  // by UpgradeKind
    Handle<Node> hardTabDot_;
    Handle<Button> passBadge_, startButton_;
    std::optional<UpgradeKind> lessonUpgrade_;
    bool warnedOfCheapDishes_ = false;
};
