/*
 * Sells the interior sets of the campaign restaurants and switches them on and off. A tap on a
 * restaurant's cell moves the highlight and rebuilds the actions beside the picture: prices and a
 * buy button below the top level, buttons for on and off at the top. A purchase takes both prices,
 * records the set, switches it on and redraws the same restaurant. Levels and switches are read
 * from DataServerData at each redraw, while selected_ remembers the restaurant shown and must keep
 * its old value until the highlight has moved.
 */
#include "rooftop/interior_shop.h"

#include <utility>

#include "data/collections.h"
#include "data/currency.h"
#include "data/player_records.h"
#include "data/queries.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "rooftop/scene_house_top.h"
#include "rooftop/shop_tab.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace RooftopInteriors;

namespace {

constexpr std::string_view kFolder = "SceneHome/UI_House_Top/";
constexpr std::string_view kCellFolder = "SceneHome/UI_Layer_Main/LevelSetting/";
constexpr int kLit = 255, kDimmed = 150;
constexpr double kLighting = 0.5;
constexpr int kColumns = 7;
constexpr int kEffectZ = 10;
// Shared by the actions and the purchase effect, so that the effect plays right over the buttons.
constexpr Point kActionsAt{899, 422};

std::string picture(std::string_view name) { return fill("%s%s.png", kFolder, name); }
std::string cellPicture(std::string_view name) { return fill("%s%s.png", kCellFolder, name); }

struct CellLook {
    std::string_view picture;
    Color caption, outline;
};
constexpr CellLook kPlainCell{"Btn_Clear", {255, 246, 222}, {118, 83, 35}};
constexpr CellLook kSelectedCell{"Btn_Green", {247, 255, 213}, {87, 118, 35}};

// The lines in the order of the bonuses that a set brings as it rises.
constexpr std::array<std::string_view, 3> kLineKeys{"Info_Game_Add_Combo", "Info_Game_Add_Resume",
                                                    "Info_Game_Add_BaoYu"};
constexpr std::array<float, 3> kLineHeights{360, 384, 408};
constexpr int kLineSize = 18;
constexpr int kEnglishLineSize = 22;  // the English face is narrow

bool traditional() { return BoolLangueChineseFon(); }
int levelOf(int restaurant) { return DataServerData.InteriorLevel[restaurant]; }
bool isOn(int restaurant) { return DataServerData.InteriorEquipped[restaurant]; }

// A fade still running is stopped first, or it would go on changing the opacity set here. Without
// animation the line goes straight to `to`, and `from` is not used.
void lightLine(Label* line, int from, int to, bool animate) {
    line->stopActions();
    line->show();
    line->setOpacity(animate ? from : to);
    if (animate) line->run(fadeTo(kLighting, to));
}

}  // namespace

engine::Layer* Screens::rooftopInteriorShop(SceneHouseTop* hub) {
    return make<UI_Layer_Top_Trim>([hub] { hub->MoneyStateUpData(); });
}

UI_Layer_Top_Trim::UI_Layer_Top_Trim(std::function<void()> refreshBalances)
    : refreshBalances_(std::move(refreshBalances)) {
    InitCreate();
}

void UI_Layer_Top_Trim::InitCreate() {
    Sprite* panel = open(picture("NeiShiNode"), {.offset = {0, -28}});
    RooftopShops::addShopTab(panel, mainText("Btn_Top_Id_1"));
    InitCreateLevel(panel);
    addCloseButton({1057, 468}, {}, {.sound = Sound::Button, .once = true});
}

void UI_Layer_Top_Trim::InitCreateLevel(Node* panel) {
    // This picture is only a start: the SeleteScenelInfo call at the end of the method replaces it
    // with that of the selected restaurant.
    setPicture_ = CreateSprite(picture("NeiShiShop/NeiShi_Logo_10"), panel, 1, {470, 422});
    // Larger letters stand further apart, about the middle line.
    const int size = traditional() ? kLineSize : kEnglishLineSize;
    const float spread = static_cast<float>(size) / kLineSize;
    for (int line = 0; line < 3; ++line) {
        // Only the distance from the middle line is scaled. At size 22 the spread is 22 / 18,
        // about 1.22, so the lines at 360 and 408 move to about 354.7 and 413.3, and the one at
        // 384 stays.
        const float y = kLineHeights[1] + (kLineHeights[line] - kLineHeights[1]) * spread;
        lines_[line] = addLabel(panel, mainText(kLineKeys[line]), {740, y},
                                {.size = size, .color = {255, 244, 223}, .outline = {{160, 85, 20}}, .fit = {180, 0}});
    }

    // Both switches stand in the same place, and UpDataBtnState shows one and hides the other.
    // They act on whatever is selected when tapped, unlike the buttons in the actions, which hold
    // their own restaurant.
    switchOn_ = AddGeneralButton(picture("Logo_Zb"), panel, 3, {160, 380});
    onTap(switchOn_.get(), [this] { ButtonEquipFuncLogo(true); }, {.sound = Sound::None});
    switchOff_ = AddGeneralButton(picture("Logo_Xx"), panel, 3, {160, 380});
    onTap(switchOff_.get(), [this] { ButtonEquipFuncLogo(false); }, {.sound = Sound::None});
    // Set before the grid is built, because addGridCell gives the selected look to the cell that
    // matches it.
    selected_ = 1;

    ScrollView* view = CreateScrollView(panel, ScrollAxis::Vertical, {892, 254}, {892, 435}, {96, 45});
    Node* grid = view->content();
    addLabel(grid, mainText("Level_Setting_Level"), {78, traditional() ? 389.0f : 388.0f},
             {.size = 42, .color = {160, 86, 38}, .fit = {116, 0}});
    // Without an entry this is -1, and then even index 0 lies beyond it and the whole grid is
    // locked.
    const int reached = GetIntDataInfoValue(SaveKey::kRestaurant, -1);
    for (int index = 0; index < kGridCells; ++index) addGridCell(grid, index, reached);

    actions_ = CreateSprite(picture("BuyNode"), panel, 2, kActionsAt);
    // Comes last, since it fills the actions and sets the picture, lines and switches made above.
    SeleteScenelInfo(selected_, false);
}

void UI_Layer_Top_Trim::addGridCell(Node* grid, int index, int reached) {
    // The grid's first place holds the caption, so restaurant 0 takes place 1. With seven columns,
    // restaurant 6 takes place 7, which starts the second row at {74, 319}.
    const int cell = index + 1;
    const Point at{74.0f + 124 * (cell % kColumns), 389.0f - 70 * (cell / kColumns)};
    // Places past the last campaign restaurant look locked too. A locked place stores no button,
    // caption or marks, so the other methods must test for them before use.
    if (index > reached || index >= kCampaignRestaurants) {
        Button* locked = AddGeneralButton(cellPicture("Btn_Gray"), grid, kContentZ, at);
        addLabel(locked, mainText("Level_UnLock"), {53, 25},
                 {.size = 26, .color = {255, 250, 236}, .outline = {{114, 94, 82}}, .fit = {104, 0}});
        onTap(locked, [] {});
        return;
    }
    const int restaurant = index;
    Button* button = AddGeneralButton(cellPicture(kPlainCell.picture), grid, kContentZ, at);
    cells_[restaurant] = button;
    captions_[restaurant] =
        addLabel(button, mainText("Scene_Name_Id_%d", restaurant), {53, 25},
                 {.size = 24, .color = kPlainCell.caption, .outline = {{kPlainCell.outline}}, .fit = {104, 0}});
    boughtMarks_[restaurant] = CreateSprite("PublicRes/Logo_True_2.png", button, 3, {52.5f, 25});
    topMarks_[restaurant] = CreateSprite("PublicRes/Max_Logo.png", button, 4, {93, 44});
    // Both marks have just been made visible or not by default; this sets them by the level, as it
    // does again after a purchase.
    UpdataSceneBuyState(restaurant);
    onTap(button, [this, restaurant] { SetLevelSelete(restaurant); });
    // No cell was highlighted before, so the same restaurant is passed twice and none is set back
    // to plain.
    if (restaurant == selected_) SetChangeButtonColor(restaurant, restaurant);
}

// Level 1 shows the bought mark alone, and from level 2 the top mark joins it. The marks of a
// locked restaurant are empty, hence the tests.
void UI_Layer_Top_Trim::UpdataSceneBuyState(int restaurant) {
    if (boughtMarks_[restaurant]) boughtMarks_[restaurant]->setVisible(levelOf(restaurant) > 0);
    if (Sprite* top = topMarks_[restaurant].get(); top && levelOf(restaurant) > 1) {
        top->show();
        fitLeftOf(captions_[restaurant].get(), top);  // a set only rises, so the name never needs its room back
    } else if (top) {
        top->hide();
    }
}

// The cell of `selected` takes the selected look, and the one selected before takes the plain look again.
void UI_Layer_Top_Trim::SetChangeButtonColor(int selected, int cell) {
    // A locked restaurant has no button and is passed over. Its caption is empty as well, so the
    // captions may be used only after that test.
    const auto look = [this](int restaurant, const CellLook& style) {
        Button* button = cells_[restaurant].get();
        if (!button) return;
        const std::string frame = cellPicture(style.picture);
        button->setPictures(frame, frame, frame);
        captions_[restaurant]->setTextColor(style.caption);
        captions_[restaurant]->setOutline(style.outline, 2);
    };
    if (cell != selected) look(cell, kPlainCell);
    look(selected, kSelectedCell);
}

void UI_Layer_Top_Trim::SeleteScenelInfo(int restaurant, bool animate) {
    actions_->removeChildren();
    setPicture_->setPicture(fill("%sNeiShiShop/NeiShi_Logo_%d.png", kFolder, restaurant));
    // Locked cells never lead here, but restaurant 1 is selected when the popup opens, and the
    // story may not have come that far.
    if (restaurant > DataSceneInfo.StorySceneId || !isCampaignRestaurant(restaurant)) {
        addLabel(actions_.get(), mainText("Level_UnLock"), {71, traditional() ? 90.0f : 86.0f},
                 {.size = 38, .color = {166, 100, 37}, .wrap = 5, .lineHeight = 43});
        selected_ = restaurant;
        return;
    }

    const int level = levelOf(restaurant);
    showLines(level, animate);
    // Below the top level neither button is built, and the empty values tell UpDataBtnState to
    // leave them out.
    openButton_ = nullptr;
    alreadyOpen_ = nullptr;
    if (level >= kTopLevel) {
        // The green and the blue button share one place: green can be tapped while the set is off,
        // and blue only says that it is on.
        openButton_ = addActionButton(BtnColor::Green, "Name_Open", {72, 120},
                                      [this, restaurant] { ButtonEquipFunc(restaurant, true); });
        alreadyOpen_ = addActionButton(BtnColor::Blue, "Name_Y_Open", {72, 120}, [] {});
        addActionButton(BtnColor::Red, "Name_NoOpen", {72, 50},
                        [this, restaurant] { ButtonEquipFunc(restaurant, false); });
    } else {
        // The present level is the index of the next step's price: a set not yet bought reads
        // kPrices[0], and a set at level 1 reads kPrices[1].
        addPrices(kPrices[level]);
        addActionButton(
            BtnColor::Blue, level == 0 ? "Name_Buy" : "Name_UpGoods", {72, 42},
            [this, restaurant] { ButtonBuyClearGoods(restaurant); }, Sound::None);
    }
    // Runs once the buttons exist, as it decides which of each pair is seen.
    UpDataBtnState(restaurant);
    selected_ = restaurant;
}

// A bought set lights its first line, an upgraded one all three; the rest stay faint, as a promise.
void UI_Layer_Top_Trim::showLines(int level, bool animate) {
    // The starting opacities are those the level before left behind. From level 0 to 1 the first
    // line goes from 150 to 255 and the others from 0 to 150; on reaching the top level the first
    // is already lit and the others go from 150 to 255. Without animation the lines take their end
    // values at once.
    Label* combo = lines_[0].get();
    if (level >= kTopLevel) {
        lightLine(combo, kLit, kLit, false);
        for (int line = 1; line < 3; ++line) lightLine(lines_[line].get(), kDimmed, kLit, animate);
    } else if (level == 1) {
        lightLine(combo, kDimmed, kLit, animate);
        for (int line = 1; line < 3; ++line) lightLine(lines_[line].get(), 0, kDimmed, animate);
    } else {
        lightLine(combo, kDimmed, kDimmed, false);
        for (int line = 1; line < 3; ++line) lines_[line]->hide();
    }
}

void UI_Layer_Top_Trim::addPrices(const Price& price) {
    // The first number of each pair picks the logo file, 0 for jade and 2 for plum tokens. Both
    // bars are drawn even if a price is 0.
    const std::array<std::pair<int, int>, 2> rows{{{0, price.jade}, {2, price.plumTokens}}};
    float y = 132;
    for (const auto& [currency, amount] : rows) {
        Sprite* bar = CreateSprite(picture("Goods_Price_Bar"), actions_.get(), 1, {77, y});
        CreateSprite(fill("%sNode_Logo_%d.png", kFolder, currency), bar, 2, {2, 14});
        addLabel(bar, amount, {39, 12},
                 {.size = 20,
                  .color = {255, 237, 219},
                  .outline = {{130, 70, 0}, 1},
                  .font = kFontInSea,
                  .anchor = {0, 0.5f}});
        y -= 38;
    }
}

// The button becomes a child of actions_, so the next SeleteScenelInfo removes it.
Button* UI_Layer_Top_Trim::addActionButton(BtnColor colour, std::string_view caption, Point position, Callback action,
                                           Sound sound) {
    Button* button = CreateButtonColour(actions_.get(), colour, position, 0.75f);
    addCaption(button, mainText(caption), colour, 42);
    onTap(button, std::move(action), {.sound = sound});
    return button;
}

void UI_Layer_Top_Trim::UpDataBtnState(int restaurant) {
    const bool on = isOn(restaurant);
    switchOff_->setVisible(on);
    switchOn_->setVisible(!on);
    if (openButton_) openButton_->setVisible(!on);
    if (alreadyOpen_) alreadyOpen_->setVisible(on);
}

void UI_Layer_Top_Trim::SetLevelSelete(int restaurant) {
    if (restaurant == selected_) return;
    // The highlight moves first, while selected_ still names the old cell; SeleteScenelInfo
    // overwrites it.
    SetChangeButtonColor(restaurant, selected_);
    SeleteScenelInfo(restaurant, false);
}

void UI_Layer_Top_Trim::ButtonBuyClearGoods(int restaurant) {
    SaveTogether together;
    // Read at the tap and not when the button was made, so the price taken is that of the present
    // level.
    const int level = levelOf(restaurant);
    if (level >= kTopLevel) return;
    const Price price = kPrices[level];
    // Both balances are checked before either is touched, so a player who is short of one currency
    // loses nothing of the other.
    if (DataSceneInfo.Jade < price.jade || DataSceneInfo.PlumTokens < price.plumTokens) {
        ZpAudio::playEffect(Sound::Refused);
        return NeedMoreValueBold(this, "Need_More_Value", screenCentre());
    }
    using enum PublicDataGame::ValuMoneyType;
    ZpAudio::playFanfare();
    DataLevelRead::SetGameMoneyKindValue(Jade, -price.jade);
    DataLevelRead::SetGameMoneyKindValue(PlumTokens, -price.plumTokens);
    DataLevelRead::SetNeiShiClaerValue(restaurant);
    if (refreshBalances_) refreshBalances_();
    // An upgrade switches the set on even if the player had turned it off. This stands before
    // SeleteScenelInfo, which reads the switch and the level to choose what to show.
    DataLevelRead::SetNeiShiEquipValue(restaurant, true);
    SeleteScenelInfo(restaurant, true);
    UpdataSceneBuyState(restaurant);
    playOnce(ReturnStudioNode("GameAction/CommonAct/GoodsUpNode.csb", panel(), kEffectZ, kActionsAt));
}

void UI_Layer_Top_Trim::ButtonEquipFuncLogo(bool on) {
    // The switches lie outside actions_ and can be tapped for a set that is not bought, so the
    // level is checked here. The buttons that call ButtonEquipFunc directly exist only at the top
    // level.
    if (levelOf(selected_) <= 0) {
        ZpAudio::playEffect(Sound::Refused);
        return NeedMoreValueBold(this, "Hint_NeiShi_UnLock", screenCentre());
    }
    ZpAudio::playEffect(Sound::Click);
    ButtonEquipFunc(selected_, on);
}

void UI_Layer_Top_Trim::ButtonEquipFunc(int restaurant, bool on) {
    DataLevelRead::SetNeiShiEquipValue(restaurant, on);
    // Switching leaves the level as it is, so changing which buttons are visible is enough and the
    // actions need no rebuild.
    UpDataBtnState(restaurant);
}
