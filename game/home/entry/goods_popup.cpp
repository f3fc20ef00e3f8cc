/*
 * Sells level upgrades for the goods of the current restaurant, one row for each. The popup builds
 * its rows after a short delay; addRow() lays out a row with empty labels, and PushGoodsInfo()
 * fills them from the live level. A purchase runs through SelectGoodsButton(), which takes the
 * coins, raises the level and calls PushGoodsInfo() again, so what a row shows always comes from
 * the stored level and not from a copy in the popup.
 */
#include "home/entry/goods_popup.h"

#include "data/currency.h"
#include "data/goods_upgrades.h"
#include "data/queries.h"
#include "home/appear_after.h"
#include "home/entry/entry_look.h"
#include "home/entry/new_features.h"
#include "home/scene_home.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr Color kRowInk{165, 80, 31};
constexpr Size kRowTextRoom{180, 0};
constexpr LabelStyle kPriceStyle{
    .size = 16, .color = {255, 244, 234}, .outline = {{138, 71, 14}, 1}, .font = kFontInSea};
constexpr std::string_view kCoin = "SceneHome/UI/Logo_Money.png";
constexpr float kCoinSize = 24;
constexpr float kStampScale = 0.75f;

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Main/UpGoods/%s.png", name); }
// Rows go down by 90, from y 450 for goods 0 to y 90 for goods 4.
float rowY(int goods) { return 450.f - 90 * goods; }
int levelOf(int goods) { return DataSceneInfo.GoodsUpLevel[DataSceneInfo.CurSceneId][goods]; }

Sprite* addCoin(Node* parent, int z, Point position) {
    Sprite* coin = CreateSprite(kCoin, parent, z, position);
    coin->setScale(kCoinSize / coin->size().width);
    return coin;
}

// The holder carries the row's height and its children their own offsets, so coin and price rise
// as one.
void floatPrice(Node* panel, int goods, int price) {
    Node* sign = panel->add(make<Node>(), kBadgeZ, {0, rowY(goods)});
    addCoin(sign, 0, {397, 21});
    addLabel(sign, price, {435, 19}, kPriceStyle);
    LabelMoveHintTextVanishDIY(sign, 0.9f, 20);
}

}  // namespace

UI_Layer_UpGoods::UI_Layer_UpGoods(SceneHome* home) : home_(home) {
    markOpened(Feature::Goods);
    CreateShadowLayer(this);
    appearAfter(this, kEntryPopupDelay, [this] { InitCreateUI(); });
}

void UI_Layer_UpGoods::InitCreateUI() {
    open(picture("UpLayer"), {.fadePanel = false});
    addCloseButton({547.5f, 445}, [this] { home_->GoToSettingFunc(); }, {.sound = Sound::None, .once = true});
    addRestaurantPlate();
    for (int goods = 0; goods < kGoodsKinds; ++goods) addRow(goods);
    ZpAudio::playEffect(Sound::Button);
}

// A short Chinese name is spaced out down its plate, a longer one pressed together.
void UI_Layer_UpGoods::addRestaurantPlate() {
    constexpr int kShortName = 4;
    const bool column = BoolLangueChineseFon();
    Label* name = addNamePlate(panel(), "SceneHome/UI/Name_Base_C.png", {26, 412},
                               mainText("Scene_Name_Id_%d", DataSceneInfo.CurSceneId), column ? 38 : 40, {},
                               column ? Point{45, 103} : Point{45, 98});
    if (!column || name->letterCount() < kShortName) return;
    // Reached only by Chinese names of four letters or more.
    SetLableWidthAndHeight(name, 5, 42);
    // Multiplies the scale the label already has, so an earlier fit to the plate is kept.
    name->setScale(name->scale().x * 0.84f);
}

void UI_Layer_UpGoods::addRow(int goods) {
    Row& row = rows_[goods];
    Sprite* strip = CreateSprite(picture("Selete_Node"), panel(), 1, {285, rowY(goods)});
    Sprite* frame = CreateSprite(picture("Get_Base"), strip, 1, {65, 40.5f});
    CreateSprite(picture(fill("Up_Logo_%d", goods)), frame, 1, {42, 40});
    CreateSprite(picture("Arrows"), frame, 5, {66, 20}, 0.7f);
    CreateSprite(picture("Up_Gang"), strip, 1, {208, 41});
    addLabel(strip, mainText("Level_UpGoods_Name_%d", goods), {206, 59},
             {.size = 22, .color = kRowInk, .fit = kRowTextRoom});
    row.effect = addLabel(strip, "", {206, 23}, {.size = 16, .color = kRowInk});
    row.level = addLabel(strip, "", {44, 16},
                         {.size = 14, .color = {255, 242, 230}, .outline = {{163, 92, 29}}, .font = kFontInSea});

    // Price tag and button share this node, so reaching the top level can clear both at once and
    // put the stamp in their place.
    row.offer = strip->add(make<Node>(), kContentZ);
    Sprite* tag = CreateSprite(picture("Price_Base"), row.offer, 0, {350, 60});
    addCoin(tag, 1, {16, 12});
    row.price = addLabel(tag, "", {58, 12}, kPriceStyle);
    Button* buy = AddGeneralButton("SceneHome/UI_DayTask/Btn_Green.png", row.offer, 1, {349, 26});
    addLabel(buy, mainText("Name_UpGoods"), buy->size().centre() + Point{0, 2},
             {.size = 24, .color = kCaptionColor, .outline = {ClorBtnGreen}});
    // The tap itself is silent because SelectGoodsButton() plays either the refusal or the
    // fanfare.
    onTap(buy, [this, goods] { SelectGoodsButton(goods); }, {.sound = Sound::None});
    // Comes last, since it writes to the labels made above.
    PushGoodsInfo(goods, true);
}

// The price is read before the level goes up and kept for the floating sign; asked for afterwards,
// it would be that of the following level. Having exactly the price is enough to buy.
void UI_Layer_UpGoods::SelectGoodsButton(int goods) {
    SaveTogether together;
    const int price = LevelUpGoodsData::nextPrice(levelOf(goods));
    if (DataSceneInfo.Coins < price) {
        ZpAudio::playEffect(Sound::Refused);
        return hintTooFewCoins(this);
    }
    ZpAudio::playFanfare();
    DataLevelRead::SetMoneyValue(-price);
    // The home screen's money display is refreshed after the coins are taken, so that it shows the
    // new sum.
    home_->MoneyStateUpData();
    DataLevelRead::SetGoodsUpLevel(goods);
    // Must follow the raise, because it reads the level anew.
    PushGoodsInfo(goods, false);
    playUpgradeBurst(panel(), kBadgeZ, {143, rowY(goods)});
    floatPrice(panel(), goods, price);
}

void UI_Layer_UpGoods::PushGoodsInfo(int goods, bool initial) {
    const Row& row = rows_[goods];
    const int level = levelOf(goods);
    showText(row.price, LevelUpGoodsData::nextPrice(level));
    // The effect shown grows evenly with the level: 5 a level gives 15 at level 3.
    showText(row.effect, mainText("Level_UpGoods_Info_%d", goods).with(LevelUpGoodsData::kShownEffect[goods] * level));
    showText(row.level, fill("Lv:%d", level));
    if (!initial) row.effect->run(sequence(scaleTo(0.13, 1.1f), scaleTo(0.15, 1)));
    // Below the top level the offer stays. The price label belongs to the offer, so it is written
    // above, before the offer is emptied.
    if (level < kTopGoodsLevel) return;

    row.offer->removeChildren();
    Sprite* stamp = CreateSprite("PublicRes/TaskEnd.png", row.offer, 0, {350, 40}, kStampScale);
    stamp->setRotation(-12);
    // The stamp comes down with its animation only when this purchase reached the top; a row
    // already there when the popup opens just shows it.
    if (!initial) ZpAnimation::ActNodeSignStamp(stamp, kStampScale);
}
