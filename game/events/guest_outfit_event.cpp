/*
 * Sells two outfits for one kind of guest in a popup over the home scene, paid for in luxury. The
 * running clothing activity decides the kind; when it has none, the popup opens without cells,
 * preview or buy button. Choosing a cell moves the frame, starts the preview and rebuilds the buy
 * button for that outfit, and a purchase ends in the same owned check as a selection. The panel's
 * holders must exist before the first selection, which is made while the cells are being built.
 * The luxury bar hangs on the home scene, so leaving has to take it down separately.
 */
#include "events/guest_outfit_event.h"

#include <algorithm>

#include "custom/outfit_rules.h"
#include "data/calendar.h"
#include "data/currency.h"
#include "data/outfits.h"
#include "data/player_records.h"
#include "data/queries.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "events/days_left.h"
#include "home/home_activities.h"
#include "home/scene_home.h"
#include "home/status_bar.h"
#include "ui/panels/outfit_grid.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace GuestOutfitEvent;

namespace {

constexpr std::string_view kLuxuryLogo = "SceneHome/UI_Scene_Cloth/Logo_SheHua.png";
constexpr Color kInk{127, 76, 59};
constexpr Color kOwnedColour{170, 76, 13};
constexpr int kBarZ = 51, kHintZ = 20;
constexpr Point kBuyPlace{895, 106};
constexpr double kPreviewPause = 4.5;
constexpr float kLogoScale = 0.6f;

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Guest/%s.png", name); }
// The cells stand 140 apart, index 0 at y 410 and index 1 at y 270. The frame takes its place from
// here too, so it lands on the cell it marks.
Point cellPlace(int index) { return {154, 410.0f - 140 * index}; }
int activity() { return DataServerData.ClothActivityId; }

// Anything but Locked counts, so an outfit stays owned whether or not the guest is wearing it.
bool owned(int kind, int outfit) { return OutfitRules::outfitState(kind, outfit) != OutfitState::Locked; }

}  // namespace

namespace GuestOutfitEvent {

// With the table {3, 1}, activity 0 gives kind 3 and activity 1 gives kind 1; a negative number,
// or 2 and above, gives kNoIndex.
int guestKindOf(int activity) {
    return 0 <= activity && activity < std::ssize(kGuestKinds) ? kGuestKinds[activity] : kNoIndex;
}

}  // namespace GuestOutfitEvent

engine::Layer* Screens::guestOutfitEvent(SceneHome* home) { return make<UI_Layer_GuestAct>(home); }

// InitCreate must come first, because InitCreateCloth ends by selecting a cell, and that fills the
// holders InitCreate makes. The test on kind_ keeps kNoIndex from being used as an index into the
// price table.
UI_Layer_GuestAct::UI_Layer_GuestAct(SceneHome* home) : home_(home), kind_(guestKindOf(activity())) {
    Sprite* panel = open(picture("Base_Node"), {.offset = {0, -30}, .fadePanel = false});
    InitCreate(panel);
    if (kind_ != kNoIndex) InitCreateCloth(panel);
    InitCreateState();
}

void UI_Layer_GuestAct::InitCreate(Sprite* panel) {
    Button* leave = AddGeneralButton("PublicRes/Btn_Clear.png", panel, kBadgeZ, {1052, 442});
    onTap(leave, [this] { ClearButtonFunc(); }, {.sound = Sound::Button, .once = true});

    Sprite* plate = CreateSprite("SceneHome/UI/Name_Base.png", panel, kContentZ, {25, 405});
    // Characters stand one under another; a word of letters is too long for that, and is turned to read downwards.
    const bool characters = BoolLangueChineseFon();
    // A wrap of 5 is narrower than one character at size 40, so the characters break one to a
    // line, 46 apart. Letters stay on a single line and are fitted to the plate's height less 24,
    // because after the quarter turn the label's length runs along that height.
    Label* title = addLabel(plate, mainText("Name_Limit"), plate->size().centre(),
                            {.size = 40,
                             .color = {255, 214, 83},
                             .outline = {{65, 27, 0}},
                             .wrap = characters ? 5 : 0,
                             .lineHeight = 46,
                             .align = Align::Centre,
                             .fit = {characters ? 0 : plate->size().height - 24, 0}});
    if (!characters) title->setRotation(90);
    CreateSprite(picture("Base_Node_0"), panel, 0, {152, 273});
    CreateSprite(picture("Base_Node_1"), panel, 0, {895, 325});

    addDaysLeft(panel, {505, 465}, 22);
    SetIntDataInfoValue(SaveKey::kGuestActivitySeen, activity());
    addLabel(panel, textOf("HeroInfo", "Cate_Guest_Info_Act_%d", activity()), {298, 385},
             {.size = 20, .color = kInk, .wrap = 415, .anchor = {0, 1}});
    preview_ = panel->add(make<Node>(), kContentZ, {770, 150});
    buyHolder_ = panel->add(make<Node>(), kContentZ);
}

// Index 0 stands for outfit 6 and index 1 for outfit 7. cells_ and ownedTags_ are filled by the
// same index, which lets BoolClearCloth find both from an outfit number.
void UI_Layer_GuestAct::InitCreateCloth(Sprite* panel) {
    for (int index = 0; index < 2; ++index) {
        const int outfit = kFirstOutfit + index;
        Button* cell = addOutfitCell(panel, kind_, outfit, cellPlace(index), 0.94f);
        showOutfitWorn(cell, false);  // the tag of this list says owned, worn or not
        onTap(cell, [this, index] { SelectClothButton(index); }, {.press = Press::Shrink, .sound = Sound::None});
        Sprite* tag = CreateSprite("PublicRes/Label_Node.png", cell, 4, {103, 42});
        tag->setRotation(-45);
        addLabel(tag, mainText("Name_UnClear"), tag->size().centre(),
                 {.size = 18, .color = {255, 232, 210}, .fit = {tag->size().width - 8, 0}});
        tag->setVisible(owned(kind_, outfit));
        cells_[index] = cell;
        ownedTags_[index] = tag;
    }
    // The frame has to be there before the selection below, which moves it. Selecting 0 also gives
    // the popup its first preview and buy button.
    frame_ = CreateSprite("SceneHome/UI_Scene_Cloth/Goods_Node_Top.png", panel, 5, cellPlace(0), 0.94f);
    SetClothIdPush(0);
}

void UI_Layer_GuestAct::InitCreateState() {
    luxuryBar_ = addShortBar(home_, kBarZ, statusBarPlace(547.5f, 306), kLuxuryLogo);
    luxury_ = addCounter(luxuryBar_, DataSceneInfo.Luxury, kShortBarNumber, 30);
    KindStateUpData();
}

void UI_Layer_GuestAct::KindStateUpData() { showText(luxury_, DataSceneInfo.Luxury); }

void UI_Layer_GuestAct::SelectClothButton(int index) {
    ZpAudio::playEffect(Sound::TakeFood);
    SetClothIdPush(index);
}

// Shows one of the two outfits. selected_ starts as kNoIndex, so the first call goes through; a
// later tap on the cell already chosen stops at the test and leaves the running preview alone.
void UI_Layer_GuestAct::SetClothIdPush(int index) {
    if (index == selected_) return;
    selected_ = index;
    const int outfit = kFirstOutfit + index;
    frame_->setPosition(cellPlace(index));
    playOutfitPreview(preview_, kind_, outfit, {.at = {125, 20}, .clip = "happy", .pause = kPreviewPause});

    // The holder is emptied whole, since it may contain the other outfit's button or the word that
    // replaced it.
    buyHolder_->removeChildren();
    Button* buy = CreateButtonColour(buyHolder_, BtnColor::Blue, kBuyPlace);
    Node* caption = captionHolder(buy);
    CreateSprite(kLuxuryLogo, caption, 1, {47, 44}, kLogoScale);
    addLabel(caption, DataGuestCloth::GuestClothPrice[kind_][outfit], {105, 44},
             {.size = 30, .outline = {ClorBtnBlue}, .font = kFontInSea});
    // The outfit is captured by value, so the button sells the one it was made for, at the price
    // it shows.
    onTap(buy, [this, buy, outfit] { BtnClothClearFunc(buy, outfit); }, {.sound = Sound::None});
    BoolClearCloth(outfit);
}

// An owned outfit has nothing left to buy: its button gives way to the word, and its cell wears the tag.
void UI_Layer_GuestAct::BoolClearCloth(int outfit) {
    if (!owned(kind_, outfit)) return;
    const int index = outfit - kFirstOutfit;
    // The hiding comes before the word is added, because the word goes into the same holder and
    // would be hidden with the rest.
    for (Node* child : buyHolder_->children()) child->hide();
    addLabel(buyHolder_, mainText("Name_UnClear"), kBuyPlace, {.size = 38, .color = kOwnedColour});
    ownedTags_[index]->show();
    showOutfitLocked(cells_[index].get(), false);
}

// Buys the outfit if the luxury suffices; a balance equal to the price is enough. Too little
// luxury brings the hint and changes nothing.
void UI_Layer_GuestAct::BtnClothClearFunc(Button* button, int outfit) {
    SaveTogether together;
    const int price = DataGuestCloth::GuestClothPrice[kind_][outfit];
    if (DataSceneInfo.Luxury < price) {
        ZpAudio::playEffect(Sound::Click);
        return CustomNeedMoreHint("Need_More_SiChou_Value", 36);
    }
    BtnEndedSetParameter(button, false, false);
    ZpAudio::playEffect(Sound::Click);
    playOnce(ReturnStudioNode("GameAction/CommonAct/GoodsUpNode.csb", panel(), kHintZ, kBuyPlace));
    // The new state must be set before BoolClearCloth, which does nothing for an outfit that is
    // still locked. A bought outfit goes straight to Worn.
    OutfitRules::setOutfitState(kind_, outfit, OutfitState::Worn);
    BoolClearCloth(outfit);
    DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::Luxury, -price);
    KindStateUpData();

    // The floating price is a child of the home scene at the luxury bar's depth, not of the panel,
    // so it is placed from the screen's centre.
    Node* payment = home_->add(make<Node>(), kBarZ);
    const Point at = screenCentre() + Point{327, -198};
    CreateSprite(kLuxuryLogo, payment, 0, at, 0.5f);
    addLabel(payment, fill("-%d", price), at + Point{50, 0},
             {.size = 26, .outline = {ClorBtnBlue}, .font = kFontInSea});
    LabelMoveHintTextVanish(payment);
}

// The bar is not part of this popup and would stay on the home scene after close. The home's
// activities may be absent, hence the test before they are told to refresh their hint and show
// their own bar again.
void UI_Layer_GuestAct::ClearButtonFunc() {
    if (luxuryBar_) luxuryBar_->removeFromParent();
    if (HomeActivities* activities = home_->activities()) {
        activities->PushActHeroClothRedHint();
        activities->SetActStatusBar(true);
    }
    close();
}
