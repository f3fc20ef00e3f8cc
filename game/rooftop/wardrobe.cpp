/*
 * Shows the story heroes' outfits: heroes down the side, the chosen hero's outfits in a row, and
 * the figure, words and buttons for the chosen outfit. Two settings are kept apart for each hero:
 * the outfit worn, set by the equip button, and the outfit shown in the stories, set by the button
 * on the figure's frame and marked by a tag. Choosing a hero lays the row anew and chooses its
 * first outfit; choosing an outfit redraws the words and both buttons through SelectClothButton.
 */
#include "rooftop/wardrobe.h"

#include <algorithm>

#include "data/collections.h"
#include "data/outfits.h"
#include "data/queries.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "ui/screens.h"
#include "ui/toolkit.h"
#include "ui/upright_label.h"

using namespace GameControl;
using namespace MainHeroClothInfoData;

namespace {

constexpr std::string_view kClothInfo = "Cloth_Info";
constexpr Color kWordsColour{182, 94, 50}, kBonusColour{43, 149, 9}, kEquippedColour{181, 111, 44};
constexpr int kFrameZ = 3, kTagZ = 4, kShowZ = 10, kFigureTag = 410;
constexpr Point kEquipPlace{895, 108};
constexpr Size kWords{410, 220};
constexpr float kWordsWidth = 400;
constexpr Point kLockOnPicture{53, 49};

std::string picture(std::string_view name) { return fill("SceneHome/UI_House_Top/Cloth/%s.png", name); }
// Hero 0 stands at 350 and each next one 140 lower, so hero 2 is at 70. The selection frame moves
// to the same places.
Point heroPlace(int hero) { return {89, 350.0f - 140 * hero}; }
Point cellPlace(int outfit) { return {85.0f + 145 * outfit, 68}; }
// The tag sits 35 left of its cell's centre and 39 above it: for outfit 1 the cell is at 230, 68
// and the tag at 195, 107. Both steps of 145 have to change together.
Point tagPlace(int outfit) { return {50.0f + 145 * outfit, 107}; }

// Outfit 0 belongs to every hero without an entry in the save.
bool owned(int hero, int outfit) { return outfit == 0 || DataServerData.HeroOutfitOwned[hero][outfit]; }
// The range passed along ends at this hero's last outfit, so a hero with 4 outfits allows 0 to 3.
int storedShown(int hero) { return GetIntWithin(SaveKey::kHeroOutfitShown, {0, HeroClothSum[hero] - 1}, hero); }

// The hero in the chosen outfit, facing the words, breathing and blinking.
void showFigure(Node* holder, int hero, int outfit) {
    // The holder is emptied first, so that one figure at a time stands in the window.
    holder->removeChildren();
    const float x = hero == 2 ? (outfit == 0 ? 135 : 125) : 120;
    NodeTree* figure = ReturnStudioNode(fill("GameAction/StoryHero/Hero_%02d_Node.csb", heroFigure(hero, outfit)),
                                        holder, 0, {x, -22});
    figure->setScale({-0.48f, 0.48f});
    figure->setTag(kFigureTag);
    playLoop(figure, "Story");
}

// Tells the shared row how to show outfits: the kind it is given is the hero, and its preview
// draws the figure, which is why SelectClothButton leaves the figure alone.
OutfitShelf heroShelf() {
    return {.axis = ScrollAxis::Horizontal,
            .view = {486, 137},
            .frame = "SceneHome/UI_House_Top/Cloth/Goods_Node_Top.png",
            .tapSound = Sound::Click,
            .count = [](int hero) { return HeroClothSum[hero]; },
            .place = cellPlace,
            .cell =
                [](Node* content, int hero, int outfit, Point at) {
                    return addLockableCell(content, picture("Goods_Node"), picture(fill("Hero_%d_%d", hero, outfit)),
                                           at, !owned(hero, outfit), 1, kLockOnPicture);
                },
            .preview = showFigure};
}

}  // namespace

engine::Layer* Screens::heroWardrobe(SceneHouseTop* hub) { return make<UI_Layer_Top_Cloth>(hub); }

UI_Layer_Top_Cloth::UI_Layer_Top_Cloth(SceneHouseTop*) { InitCreate(); }

// The row comes late because it needs figure_, and InitCreateCloth comes last because choosing an
// outfit writes into description_, equip_ and showButton_.
void UI_Layer_Top_Cloth::InitCreate() {
    Sprite* panel = open(picture("Cloth_Layer"), {.offset = {0, -20}, .fadePanel = false});
    CreateSprite(picture("Base_0"), panel, 0, {152, 274});
    CreateSprite(picture("Base_1"), panel, 0, {505, 125});
    CreateSprite(picture("Base_2"), panel, 0, {894, 334});
    addCloseButton({1052, 438}, {}, {.sound = Sound::Button});
    Sprite* plate = CreateSprite("SceneHome/UI/Name_Base.png", panel, kContentZ, {26, 410});
    addUprightLabel(plate, mainText("Btn_Top_Id_%d", 3), {44, 77}, 150,
                    {.size = 40, .color = {255, 214, 83}, .outline = {{65, 27, 0}}, .font = kFontKl, .lineHeight = 45});

    Node* window = panel->add(make(), 1, {775, 175});
    window->setSize({238, 316});
    // Without clipping, parts of the figure outside the 238 by 316 window would show over the
    // panel.
    window->setClips(true);
    figure_ = window;
    description_ = panel->add(make(), kContentZ);
    equip_ = panel->add(make(), kContentZ);

    // On the lower corner of the figure's frame.
    Sprite* stand = CreateSprite(picture("Huan_Base"), panel, kShowZ, {993, 190});
    showButton_ = AddGeneralButton(picture("Huan_Btn_Green"), stand, 1, {21, 17});
    onTap(showButton_, [this] { ButtonShowFunc(); }, {.press = Press::Shrink});

    InitCreateHero(panel);
    row_.emplace(
        panel, Point{263, 57}, figure_.get(), [this](int outfit) { SelectClothButton(outfit); }, heroShelf());
    InitCreateCloth();
}

void UI_Layer_Top_Cloth::InitCreateHero(Node* panel) {
    ScrollView* list = CreateScrollViewZoder(panel, kContentZ, ScrollAxis::Vertical, {180, 432}, {180, 432}, {64, 57});
    for (int hero = 0; hero < kHeroes; ++hero) {
        // The pictures are numbered from the other end: hero 0 takes picture kHeroes - 1 and the
        // last hero takes picture 0.
        Button* button = AddGeneralButton(fill("SceneHome/UI_Layer_Hero/Hero_ID_%d.png", kHeroes - 1 - hero),
                                          list->content(), 1, heroPlace(hero));
        onTap(button, [this, hero] { SelectHeroIdButton(hero); }, {.press = Press::Shrink});
    }
    heroFrame_ = CreateSprite("SceneHome/UI_Layer_Hero/Select_Node.png", list->content(), kFrameZ, {90, 350});
}

// The row of the chosen hero's outfits, the first of them chosen, and the tag on the one the stories show.
void UI_Layer_Top_Cloth::InitCreateCloth() {
    row_->showKind(hero_);
    shown_ = storedShown(hero_);
    // The tag is a child of the row's content, so it is made after showKind has laid that content
    // out for the hero.
    shownTag_ = CreateSprite(picture("Huan_Tag"), row_->content(), kTagZ, tagPlace(shown_));
    outfit_ = kNoIndex;
    // The choice starts at outfit 0 even when the tag stands on another one: what is chosen and
    // what the stories show are separate.
    row_->choose(0);
}

void UI_Layer_Top_Cloth::SetClothInfoShow(int outfit) {
    description_->removeChildren();
    const bool chinese = BoolLangueChineseFon();
    ScrollView* view = CreateScrollView(description_, ScrollAxis::Vertical, kWords, kWords, {300, 243});
    Node* content = view->content();
    const LabelStyle words{.size = 16,
                           .color = kWordsColour,
                           .wrap = static_cast<int>(kWordsWidth),
                           .lineHeight = outfit == 0 && !chinese ? 24 : 25,
                           .anchor = {0.5f, 1}};
    Label* info = addLabel(content, textOf(kClothInfo, "Name_Info_%d_%d", hero_, outfit), {}, words);
    // The words hang from the top, and the view grows to hold them all.
    const float top = outfit == 0 ? 212 : 152;
    // The label is placed by its top edge. For a Chinese text 200 high with outfit 1, top is 152
    // and extra is 200 - 144 + 5 = 61: the content grows to 281, the text hangs from 213 and ends
    // 13 above the bottom. A text of 100 in another language gives 0, and nothing grows.
    const float extra = std::max(0.0f, info->size().height - (top - 8)) + (chinese ? 5 : 0);
    view->setContentSize({kWords.width, kWords.height + extra});
    info->setPosition({204, extra + top});
    if (outfit > 0) {
        addLabel(content, textOf(kClothInfo, "Add_Info_Hero_%d_%d", hero_, outfit), {205, extra + 198},
                 {.size = 18, .color = kBonusColour, .fit = {kWordsWidth, 0}});
        CreateSprite(picture("Info_Gang"), content, 1, {205, extra + 170});
    }
    view->jumpToPercent({0, 0});
}

// Leaves one of three things in the emptied equip_: a grey button for an outfit not owned, plain
// words for the one worn, or a green button that puts it on. Ownership is tested first.
void UI_Layer_Top_Cloth::SetSeleteBtn(int hero, int outfit) {
    equip_->removeChildren();
    if (!owned(hero, outfit)) {
        Button* locked = CreateButtonColour(equip_, BtnColor::Grey, kEquipPlace);
        addCaption(locked, textOf("Pet_Info", "Name_UnLock_Act"), BtnColor::Grey, 32);
        onTap(locked, [] {});  // it only answers the finger: the clothing event brings it
        return;
    }
    if (DataServerData.HeroOutfitWorn[hero] == outfit) {
        addLabel(equip_, mainText("Cloth_EquipIng"), kEquipPlace, {.size = 36, .color = kEquippedColour});
        return;
    }
    Button* equip = addColourButton(equip_, BtnColor::Green, mainText("Cloth_Equip"), kEquipPlace);
    onTap(equip, [this, hero, outfit] { BtnClothEquipFunc(hero, outfit); }, {.press = Press::TintCaption});
}

void UI_Layer_Top_Cloth::PushShowNode(int hero, int outfit) {
    // Grey has two meanings: not owned, or already shown. With outfit 1 shown and outfit 2 locked,
    // both are grey and an owned outfit 0 is green; the tag is placed only for the shown one,
    // never on a locked outfit.
    const bool green = outfit != storedShown(hero) && owned(hero, outfit);
    const std::string look = picture(green ? "Huan_Btn_Green" : "Huan_Btn_Gray");
    showButton_->setPictures(look, look, look);
    if (!green && owned(hero, outfit)) moveShownTag(outfit);
}

void UI_Layer_Top_Cloth::SelectHeroIdButton(int hero) {
    // A tap on the hero already chosen is dropped; otherwise it would throw the choice back to
    // outfit 0.
    if (hero == hero_) return;
    hero_ = hero;
    heroFrame_->setPosition(heroPlace(hero));
    InitCreateCloth();
}

// The grid has moved its frame and the figure; the rest follows the choice.
void UI_Layer_Top_Cloth::SelectClothButton(int outfit) {
    outfit_ = outfit;
    SetClothInfoShow(outfit);
    SetSeleteBtn(hero_, outfit);
    PushShowNode(hero_, outfit);
}

// Wearing comes before the redraw, which reads the worn outfit again to replace the button with
// words. The outfit shown in the stories is not touched.
void UI_Layer_Top_Cloth::BtnClothEquipFunc(int hero, int outfit) {
    DataLevelRead::SetMainHeroEquip(hero, outfit);
    SetSeleteBtn(hero, outfit);
}

void UI_Layer_Top_Cloth::ButtonShowFunc() {
    // The button still takes taps while grey, so both grey cases are caught here and answered with
    // a hint instead of a save.
    if (!owned(hero_, outfit_) || outfit_ == shown_) return CustomNeedMoreHint("Hint_HuanHua_Info", 30);
    SetIntDataInfoValue(SaveKey::kHeroOutfitShown, outfit_, hero_);
    const std::string grey = picture("Huan_Btn_Gray");
    showButton_->setPictures(grey, grey, grey);
    moveShownTag(outfit_);
}

// shown_ and the tag change together here, so after a successful tap a second one on the same
// outfit finds it equal to shown_ and only gets the hint.
void UI_Layer_Top_Cloth::moveShownTag(int outfit) {
    shown_ = outfit;
    if (shownTag_) shownTag_->setPosition(tagPlace(outfit));
}
