/*
 * Shows the bonus sections as cards and carries an activation from a card's button through a
 * dialog to the save, and back to the card. The level in the save is the record that all of this
 * starts from: a card is drawn for it, the button opens the dialog for the level drawn, and
 * activate stores the next one and has the list redraw that card. The dialog reaches the list
 * through a handle, as it keeps no other tie to it.
 */
#include "custom/clothing_bonus.h"

#include <algorithm>

#include "data/outfits.h"
#include "data/save_keys.h"
#include "ui/panels/outfit_grid.h"
#include "ui/toolkit.h"
#include "ui/upright_label.h"

using namespace GameControl;
using namespace OutfitRules;

namespace {

constexpr std::string_view kPetInfo = "Pet_Info";
constexpr Color kCardTitle{150, 83, 42}, kCardText{175, 100, 38}, kSecondBonus{178, 37, 33};
constexpr int kDialogZ = 52;

// A section that was never activated reads as level 0.
int storedLevel(int section) { return GetIntDataInfoValue(SaveKey::kOutfitSectionBonus, 0, section); }
Text firstBonus() { return textOf(kPetInfo, "Info_Id_%d", 1).with(DataGuestCloth::GuestClothList[0]); }
Text secondBonus() { return textOf(kPetInfo, "Info_Id_%d", 9).with(DataGuestCloth::GuestClothList[1]); }
// For the other sections level 1 is the last.
bool hasSecondLevel(int section) { return section < kSecondLevelSections; }

}  // namespace

SceneClothingAddInfo::SceneClothingAddInfo() {
    Sprite* panel = open("SceneHome/UI_Scene_Cloth/AddInfo/Node_Add_Base.png", {.offset = {0, 10}});
    Sprite* plate = CreateSprite("SceneHome/UI/Name_Base.png", panel, 3, {25, 440});
    addUprightLabel(plate, mainText("Name_Add_Info"), plate->size().centre(), 150,
                    {.size = 40, .color = {255, 214, 83}, .outline = {{65, 27, 0}}, .font = kFontKl});
    addCloseButton({878, 478}, {}, {.sound = Sound::Button});

    ScrollView* list = CreateScrollViewZoder(panel, 2, ScrollAxis::Vertical, {750, 490}, {750, 590}, {77, 46});
    for (int section = 0; section < kBonusSections; ++section) {
        // Two columns, filled row by row: section 5 lands on the right at x 561, in the third row
        // at y 510 - 145 * 2 = 220.
        cards_[section] = CreateSprite("SceneHome/UI_Scene_Cloth/AddInfo/Select_Base.png", list->content(), 1,
                                       {section % 2 == 0 ? 189.0f : 561.0f, 510.0f - 145 * (section / 2)});
        InitClothLvInfo(section, storedLevel(section), false);
    }
}

// Clears the card and builds it anew, so it serves both the first drawing and the update after an
// activation. The old button goes with the other children, and with it the level it was made for.
void SceneClothingAddInfo::InitClothLvInfo(int section, int level, bool stamp) {
    Sprite* card = cards_[section];
    card->removeChildren();
    const auto text = [card](const Text& words, Point at, Color color = kCardText) {
        addLabel(card, words, at, {.size = 18, .color = color, .fit = {card->size().width * 0.6f, 0}});
    };
    addLabel(card, textOf(kPetInfo, "Name_AddInfo_Section_%d", section), {178, 102}, {.size = 20, .color = kCardTitle});
    CreateSprite("PublicRes/Gang.png", card, 1, {178, 80}, Scale{0.95f, 1});
    const auto activation = [this, card, section, level] {
        Button* button = AddGeneralButton("SceneHome/UI_DayTask/Btn_Green.png", card, 2, {273, 41});
        addCaption(button, mainText("Name_Activate"), BtnColor::Green, 22, button->size().centre());
        // Section and level are copied into the handler, since it runs long after this function
        // has returned.
        onTap(button, [this, section, level] { SelectGoodsButton(section, level); }, {.sound = Sound::Button});
    };
    const auto doneStamp = [card, stamp] {
        Sprite* done = CreateSprite("PublicRes/TaskEnd.png", card, 3, {308, 39});
        done->setRotation(-28);
        if (stamp) ZpAnimation::ActNodeSignStamp(done, 1);
    };
    // A card has either a button, while a level is left to activate, or the done stamp. At level
    // 1, section 0 shows both bonuses, the coming one in red, and a button; section 4 shows the
    // first bonus and the stamp. Any other level gets only the title and the divider.
    if (level == 0) {
        text(firstBonus(), {129, 41});
        activation();
    } else if (level == 1 && hasSecondLevel(section)) {
        text(firstBonus(), {129, 55});
        text(secondBonus(), {129, 28}, kSecondBonus);
        activation();
    } else if (level == 1) {
        text(firstBonus(), {178, 41});
        doneStamp();
    } else if (level == 2) {
        text(firstBonus(), {178, 55});
        text(secondBonus(), {178, 28});
        doneStamp();
    }
}

void SceneClothingAddInfo::SelectGoodsButton(int section, int level) {
    add(make<ClothingAddInfoLayer>(this, section, level), kDialogZ);
}

ClothingAddInfoLayer::ClothingAddInfoLayer(SceneClothingAddInfo* list, int section, int level)
    : list_(list), section_(section) {
    // This is the level already reached, so 0 asks for the first activation and 1 for the second.
    if (level == 0) {
        CreateInitLayer();
    } else {
        CreateInitLayerLv2();
    }
}

void ClothingAddInfoLayer::CreateInitLayer() {
    const int owned = ownedOutfits(), need = outfitsForSection(section_);
    const bool met = owned >= need;
    Sprite* panel = openCondition({.titleAt = {290, 252},
                                   .dividerAt = {290, 225},
                                   .crestAt = {130, 377},
                                   .bonusAt = {290, 156},
                                   .okAt = {187, 68},
                                   .cancelAt = {394, 68},
                                   .titleInk = kCardTitle},
                                  mainText("Name_Activate_Info"), firstBonus(), met, [this] { activate(); });
    // The count shown stops at the requirement: with 12 outfits owned and 10 needed it reads 10 of
    // 10.
    addLabel(panel, textOf(kPetInfo, "Info_Cloth_Add_Info").with(std::min(owned, need), need), {290, 192},
             {.size = 22, .color = conditionColor(met)});
}

void ClothingAddInfoLayer::CreateInitLayerLv2() {
    // The guest whose two outfits are needed; the number also picks the pictures and the lock
    // states below.
    const int kind = secondLevelKind(section_);
    const bool met = secondLevelMet(section_);
    Sprite* panel = openCondition({.panel = "PublicRes/Private_Node2.png",
                                   .titleAt = {326, 402},
                                   .titleSize = 34,
                                   .dividerAt = {326, 366},
                                   .crestAt = {126, 539},
                                   .bonusAt = {326, 301},
                                   .okAt = {212, 74},
                                   .cancelAt = {441, 74}},
                                  mainText("Name_Activate_Info"), secondBonus(), met, [this] { activate(); });
    const LabelStyle line{.size = 22, .color = conditionColor(met)};
    addLabel(panel, textOf(kPetInfo, "Info_Cloth_Clear"), {236, 334}, line);
    addLabel(panel, textOf("StoryInfo", section_ == 0 ? "Hero_Name_67" : "Hero_Name_73"), {324, 334}, line);
    addLabel(panel, textOf(kPetInfo, "Info_Cloth_AddInfo"), {415, 334}, line);
    // One cell for each of the two outfits that make up the condition, number 6 on the left and 7
    // on the right, so the player sees which is still locked.
    for (const int outfit : {6, 7})
        addLockableCell(panel, "SceneHome/UI_Scene_Cloth/Goods_Node.png",
                        fill("SceneHome/UI_Scene_Cloth/ClothHero/Hero_%d_Cloth_%d.png", kind, outfit),
                        {outfit == 6 ? 239.0f : 413.0f, 213}, outfitState(kind, outfit) == OutfitState::Locked, 0.8f);
}

// Does not test the condition itself; that was worked out when the dialog was built and handed to
// openCondition together with this callback.
void ClothingAddInfoLayer::activate() {
    // Counts up from the save: a stored 0 becomes 1, and a stored 1 becomes 2.
    const int level = storedLevel(section_) + 1;
    SetIntDataInfoValue(SaveKey::kOutfitSectionBonus, level, section_);
    // The level is saved by now, so it holds even if the list is gone. The stamp is asked for each
    // time, but comes down only where the new level is the section's last; section 0 at level 1
    // gets its next button instead.
    if (list_) list_->InitClothLvInfo(section_, level, true);
}
