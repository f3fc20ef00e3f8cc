/*
 * Lets the player edit a free-play mode's difficulty, play kinds and restaurant pool, and shows at
 * once what the choice pays. Taps change only the popup's own FreePlayChoices; a switch keeps a
 * test that reads them, and after a tap showChoices() repaints the switches from those tests and
 * refreshes the profits and drops. Saving checks the pool against the top difficulty, stores the
 * choices and returns to the level entry, while cancelling returns without storing.
 */
#include "home/entry/free_play_setup.h"

#include "data/goods_upgrades.h"
#include "home/appear_after.h"
#include "home/entry/entry_look.h"
#include "home/entry/new_features.h"
#include "home/scene_home.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr float kMiddle = 453.5f;
constexpr int kPoolSlots = 35, kPoolColumns = 6;
constexpr Size kCaptionRoom{100, 0};
constexpr LabelStyle kRowNameStyle{.size = 28, .color = {160, 86, 38}, .fit = {112, 0}};
constexpr LabelStyle kProfitStyle{.size = 22, .color = {172, 88, 28}};

constexpr std::string_view kDifficultyKeys[] = {"Diff_Name_Pt", "Diff_Name_Kn", "Diff_Name_Em"};
constexpr std::string_view kPlayKindKeys[kFreePlayKinds] = {"Play_Name_Menu", "Play_Name_WenHao",
                                                            "Play_Name_PickMoney"};

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Main/LevelSetting/%s.png", name); }
float columnX(int column) { return 270.f + 122 * column; }
// Cell 0 is taken by the row's name, so slot 0 sits in cell 1 at (190, 365), and slot 5 in cell 6
// opens the second row at (68, 300). With 35 slots the cells fill six rows of six.
Point poolCell(int cell) { return {68.f + 122 * (cell % kPoolColumns), 365.f - 65 * (cell / kPoolColumns)}; }

Label* addSwitchCaption(Node* button, const Text& caption, LabelStyle style) {
    style.fit = kCaptionRoom;
    return addLabel(button, caption, button->size().centre() + Point{0, 2}, style);
}

struct Drop {
    std::string_view picture;
    std::string chance;
};

// The doubled sign prints one percent sign: 12.5 gives "12.50%".
std::string percent(float chance) { return fill("%.2f%%", chance); }

// What a won level may drop, and how large the line that tells it is drawn: the fuller the line, the smaller.
struct DropLine {
    std::vector<Drop> drops;
    float ruleScale = 0.7f;
    int textSize = 26;
};

// Money mode drops jade, the other modes silk, joined by a luxury above normal difficulty. The
// values after the drops are the rule's scale and the text size, which shrink to make room for a
// second drop or a bonus.
DropLine dropsOf(const FreePlayChoices& choices) {
    const FreePlayOdds odds = choices.odds();
    if (choices.mode == Mode::Money) {
        const float extra = BreakHongYuProp();
        if (extra <= 0) return {{{"SceneHome/UI/House_Top_1.png", percent(odds.jade)}}};
        // The bonus is shown apart from the base chance, as in "5.00% + 3.00%", so the two are not
        // summed here.
        return {{{"SceneHome/UI/House_Top_1.png", percent(odds.jade) + " + " + percent(extra)}}, 0.5f, 22};
    }
    const Drop silk{"SceneHome/UI_Scene_Cloth/Logo_Sichou.png", percent(odds.silk)};
    if (choices.difficulty == Difficulty::Normal) return {{silk}};
    return {{{"SceneHome/UI_Scene_Cloth/Logo_SheHua.png", percent(odds.luxury)}, silk}, 0.3f, 24};
}

// Sets the words and the drops side by side, between two rules, centred on the holder.
void layOutDrops(Node* holder, const DropLine& drops) {
    constexpr float kGap = 12, kIconHeight = 44;
    Node* line = holder->add(make<Node>());
    float width = 0;
    // Places a node's left edge at the running width, then moves the width past it and a gap. The
    // node's box is read here, so its scale must be set before it is appended.
    const auto append = [&](Node* node) {
        node->setAnchor({0, 0.5f});
        node->setX(width);
        width = node->box().right() + kGap;
    };
    const bool twoDrops = drops.drops.size() > 1;
    const LabelStyle style{.size = drops.textSize, .color = kEntryInk};
    append(CreateSprite(kEntryRule, line, 0, {}, drops.ruleScale));
    append(addLabel(line, mainText(twoDrops ? "Hint_Setting_Level_Tz" : "Hint_Setting_Level_Ys"), {}, style));
    for (const Drop& drop : drops.drops) {
        Sprite* icon = CreateSprite(drop.picture, line, 0, {});
        icon->setScale(kIconHeight / icon->size().height);
        append(icon);
        append(addLabel(line, drop.chance, {}, style));
    }
    append(CreateSprite(kEntryRule, line, 0, {}, drops.ruleScale));
    // The last append left a gap behind the closing rule, which must not count: a running width of
    // 312 means 300 of content, so the line starts at -150.
    line->setX(-(width - kGap) / 2);
}

}  // namespace

// The choices are read for the mode that is current when the popup is made, and the popup keeps to
// that mode. The panel is built only after twice the usual delay, 0.6 seconds.
UI_Level_Setting::UI_Level_Setting(SceneHome* home) : home_(home), choices_(DataSceneInfo.PlayMode) {
    markOpened(setupOf(choices_.mode));
    CreateShadowLayer(this);
    appearAfter(this, 2 * kEntryPopupDelay, [this] { InitCreateUI(); });
}

// The switches, both profit labels and the drop line's holder must exist before the closing
// showChoices(), which gives them their first colours and texts.
void UI_Level_Setting::InitCreateUI() {
    open(picture("Node_Level"), {.z = kContentZ, .fadePanel = false});
    addCloseButton({882, 486}, [this] { home_->GoToSettingFunc(); }, {.sound = Sound::None, .once = true});
    addNamePlate(panel(), "SceneHome/UI/Name_Base.png", {26, 460}, mainText("Name_Model"), 40, kFontKl);
    DiffInfoFunc();
    PlaySeleteKind();
    LevelSeleteInfoFunc();
    dropLine_ = panel()->add(make<Node>(), kContentZ, {kMiddle, 166});

    const ColourButtonLook look{.scale = 0.8f, .fontSize = 42};
    onTap(addColourButton(panel(), BtnColor::Green, mainText("Name_Lv_Save"), {563, 73}, look),
          [this] { ButtonTrueFunc(); });
    // Nothing needs undoing on cancel, since the taps changed only the popup's own copy.
    onTap(addColourButton(panel(), BtnColor::Yellow, mainText("Name_Cancel"), {381, 73}, look), [this] { handBack(); });
    showChoices();
}

void UI_Level_Setting::DiffInfoFunc() {
    addLabel(panel(), mainText("Level_Setting_Diff"), {153, 511}, kRowNameStyle);
    for (const Difficulty difficulty : {Difficulty::Normal, Difficulty::Hard, Difficulty::Top}) {
        // The three switches exclude one another because their tests compare the same field:
        // setting it turns one on and the others off at the next repaint.
        addSwitch(
            panel(), mainText(kDifficultyKeys[toInt(difficulty)]), 30, {columnX(toInt(difficulty)), 512},
            [this, difficulty] { return choices_.difficulty == difficulty; },
            [this, difficulty] { choices_.difficulty = difficulty; });
    }
    difficultyProfit_ = addLabel(panel(), "", {697, 511}, kProfitStyle);
    CreateSprite(picture("Gang"), panel(), 1, {kMiddle, 474});
}

void UI_Level_Setting::PlaySeleteKind() {
    addLabel(panel(), mainText("Level_Setting_Play"), {153, 434}, kRowNameStyle);
    for (int kind = 0; kind < kFreePlayKinds; ++kind) {
        // Unlike the difficulties, play kinds are independent flags, so several can be on
        // together, or none.
        addSwitch(
            panel(), mainText(kPlayKindKeys[kind]), 30, {columnX(kind), 434},
            [this, kind] { return choices_.playKinds[kind]; },
            [this, kind] { choices_.playKinds[kind] = !choices_.playKinds[kind]; });
    }
    playKindProfit_ = addLabel(panel(), "", {697, 433}, kProfitStyle);
    CreateSprite(picture("Gang"), panel(), 1, {kMiddle, 396});
}

// A slot's number is also its restaurant's index in the pool.
void UI_Level_Setting::LevelSeleteInfoFunc() {
    Node* grid = CreateScrollView(panel(), ScrollAxis::Vertical, {747, 171}, {747, 403}, {80, 220})->content();
    addLabel(grid, mainText("Level_Setting_Level_Xz"), {72, 365}, kRowNameStyle);
    for (int slot = 0; slot < kPoolSlots; ++slot) {
        const Point place = poolCell(slot + 1);
        if (slot >= DataSceneInfo.StorySceneId) {
            // A slot not yet open gets a plain grey button that never enters switches_, so
            // repainting leaves its look alone and tapping it changes no choice.
            addSwitchCaption(onTap(AddGeneralButton(picture("Btn_Gray"), grid, kContentZ, place), [] {}),
                             mainText("Level_UnLock"),
                             {.size = 26, .color = {255, 250, 236}, .outline = {{114, 94, 82}}});
            continue;
        }
        Button* button = addSwitch(
            grid, mainText("Scene_Name_Id_%d", slot), 24, place, [this, slot] { return choices_.pool[slot]; },
            [this, slot] { choices_.toggleRestaurant(slot); });
        if (!LevelUpGoodsData::allAtTopLevel(slot)) continue;
        // switches_.back() is the switch added just above, so no other switch may be added in
        // between. The caption is fitted again to leave room for the seal.
        fitLeftOf(switches_.back().caption.get(), CreateSprite(kTopLevelSeal, button, 5, {92, 40}));
    }
}

// Registers the button with its test and makes a tap apply the choice before repainting. The
// button starts in the unchosen look and gets its true one from showChoices(), so a switch added
// later needs that call too.
Button* UI_Level_Setting::addSwitch(Node* parent, const Text& caption, int fontSize, Point position,
                                    std::function<bool()> chosen, Callback choose) {
    Button* button = AddGeneralButton(picture("Btn_Clear"), parent, kContentZ, position);
    switches_.push_back({button, addSwitchCaption(button, caption, {.size = fontSize}), std::move(chosen)});
    return onTap(button, [this, choose = std::move(choose)] {
        choose();
        showChoices();
    });
}

void UI_Level_Setting::showChoices() {
    // Every switch is repainted, not just the tapped one, because one tap can change two of them,
    // or none when the pool's last restaurant is tapped.
    for (const auto& [button, caption, isChosen] : switches_) {
        const bool chosen = isChosen();
        button->setPictures(picture(chosen ? "Btn_Green" : "Btn_Clear"));
        caption->setTextColor(chosen ? Color{247, 255, 213} : Color{255, 246, 222});
        caption->setOutline(chosen ? Color{87, 118, 35} : Color{118, 83, 35}, 2);
    }
    HintPushText();
}

// Odds are worked out afresh from the unsaved choices, so the figures answer a tap before anything
// is stored.
void UI_Level_Setting::HintPushText() {
    const FreePlayOdds odds = choices_.odds();
    showText(difficultyProfit_, mainText("Level_Setting_Profit").with(odds.difficultyBonus));
    showText(playKindProfit_, mainText("Level_Setting_Profit").with(odds.playKindBonus));
    // The old line is cleared first, or each tap would lay another over it.
    dropLine_->removeChildren();
    layOutDrops(dropLine_, dropsOf(choices_));
}

void UI_Level_Setting::ButtonTrueFunc() {
    // A barred restaurant ends the save here: nothing is stored and the popup stays open with a
    // hint naming the first one, so the player can change the pool or the difficulty.
    if (const auto barred = choices_.barredRestaurant()) {
        const Text hint = mainText("Hint_ClearMainKn_Info").with(mainText("Scene_Name_Id_%d", *barred).words);
        const LabelStyle style{.size = 42, .color = {255, 244, 222}, .outline = {{148, 73, 0}}, .z = kOverlayZ};
        return LabelMoveHintTextVanish(addLabel(this, hint, screenCentre(), style), 2);
    }
    choices_.store();
    handBack();
}

// The level entry is called back while the popup still stands; close() comes last, as no member is
// used after it.
void UI_Level_Setting::handBack() {
    home_->GoToSettingFunc();
    close();
}
