/*
 * Runs two tabs on one panel that spend and earn the same silk and luxury. In the wardrobe,
 * choosing a guest leads to choosing an outfit, and the outfit's state decides which button is
 * offered. In the shop, a tap on a slot starts a video or opens the purchase dialog, and the
 * callback of either shows the gain and marks the slot as sold. The goods live in slots_ and in
 * the save, and the cells are drawn from slots_, so the goods must be loaded or drawn before the
 * cells are built.
 */
#include "custom/scene_clothing.h"

#include <utility>

#include "bridge/live_screens.h"
#include "bridge/rewarded_videos.h"
#include "custom/clothing_bonus.h"
#include "data/calendar.h"
#include "data/currency.h"
#include "data/outfits.h"
#include "data/player_records.h"
#include "data/progress.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "engine/base/random.h"
#include "home/status_bar.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace OutfitRules;
using DataGuestCloth::Currency;

namespace {

constexpr std::string_view kFolder = "SceneHome/UI_Scene_Cloth/";
// Indexed by Currency, so the order of the pictures must follow the values of that enum.
constexpr std::string_view kCurrencyLogo[] = {"SceneHome/UI_Scene_Cloth/Logo_Sichou.png",
                                              "SceneHome/UI_Scene_Cloth/Logo_SheHua.png"};

enum Tab { Wardrobe = 0, Shop = 1 };
constexpr int kRefreshSlot = 4, kFirstLuxurySlot = 5;
constexpr int kLuxuryAmount[] = {2, 4, 6, 8};  // of slots 5 to 8, for ten times as much silk
constexpr int kSilkPrice[] = {20, 40, 60, 80};
constexpr int kShopVideosADay = 10;
constexpr int kLuxuryOdds = 26;  // one video slot in so many holds luxury
constexpr int kBonusZ = 52, kDialogZ = 3, kGainZ = 2;
constexpr int kStatusZ = 4;  // under the popups, which dim it
// The buttons to wear, take off and unlock share this place, so showing one means hiding the
// others.
constexpr Point kEquipPlace{940, 108};
constexpr Color kBalanceColour{255, 224, 189};
constexpr int kBonusTutorial = 9;

std::string picture(std::string_view name) { return std::string(kFolder) + std::string(name); }
// Three columns, filled from the top left: slot 5 falls in column 2 of row 1, at x = 360 + 310 =
// 670 and y = 392 - 145 = 247.
Point slotPlace(int slot) { return {360.0f + 155 * (slot % 3), 392.0f - 145 * (slot / 3)}; }
// Slots 0 to 3. Slot 4 starts a video too, but it holds no goods and so does not count here.
bool videoSlot(int slot) { return slot < kRefreshSlot; }
// Gives luxury for every value but silk, so NotSold has to be ruled out before the call.
int& balanceOf(int currency) { return currency == Currency::Silk ? DataSceneInfo.Silk : DataSceneInfo.Luxury; }
PublicDataGame::ValuMoneyType moneyKind(int currency) {
    return currency == Currency::Silk ? PublicDataGame::ValuMoneyType::Silk : PublicDataGame::ValuMoneyType::Luxury;
}
std::string clock(int seconds) { return fill("%02d:%02d", seconds / 60, seconds % 60); }

}  // namespace

engine::Scene* Screens::clothing() { return make<Scene>(make<SceneClothing>()); }

// InitData has to come before CreateInitUI, which draws the shop's cells from slots_.
SceneClothing::SceneClothing() {
    InitData();
    InitStatusBar();
    CreateInitUI();
    CreateOtherBtn();
    // VideoSuccess is reached through this registration, which ClearButtonFunc withdraws when the
    // player leaves.
    Scene_Cloth_Shop_This.set(this, [this] { VideoSuccess(); });
    CreateBaseTopSprete(this, 100);
}

void SceneClothing::InitData() {
    SaveTogether together;
    remaining_ = kShopPeriod;
    const int surplus = GetIntDataInfoValue(SaveKey::kOutfitShopSurplus, 0);
    // A stamp of -1 means that the shop was never opened: no time is counted then, and the first
    // goods are drawn below.
    const bool never = GetIntDataInfoValue(SaveKey::kOutfitShopStamp, -1) == -1;
    const ShopClock clock = shopClockOnEntry(surplus, never ? 0 : GetSaveNameTimeDiffTime(SaveKey::kOutfitShopStamp));
    // Surplus and stamp are one pair and must be written together, since the next entry adds the
    // seconds since the stamp to the surplus. With 300 stored and 200 seconds gone, 500 is written
    // with a new stamp and 700 seconds remain; keeping the old stamp would count those 200 seconds
    // twice.
    SetIntDataInfoValue(SaveKey::kOutfitShopSurplus, clock.elapsed);
    TimeSetNowTime(SaveKey::kOutfitShopStamp);
    if (never || clock.newGoods) {
        InitShopGoodsInfo();
    } else {
        for (int slot = 0; slot < kShopSlots; ++slot) {
            slots_[slot].forSale = GetBoolDataInfoValue(SaveKey::kOutfitShopForSale, true, slot);
            slots_[slot].luxury = videoSlot(slot) && GetBoolDataInfoValue(SaveKey::kOutfitShopLuxury, false, slot);
        }
    }
    remaining_ = kShopPeriod - clock.elapsed;
}

// Fills slots_ and the save but leaves the cells alone; once they exist, InitClothShop has to
// follow for the new goods to show.
void SceneClothing::InitShopGoodsInfo() {
    for (int slot = 0; slot < kShopSlots; ++slot) {
        slots_[slot].forSale = true;
        SetBoolDataInfoValue(SaveKey::kOutfitShopForSale, true, slot);
        // Rolled for all nine slots though only slots 0 to 3 use the result, so each refresh takes
        // the same count of numbers from dice().
        const int draw = dice().below(kLuxuryOdds);
        slots_[slot].luxury = videoSlot(slot) && draw == 0;
        SetBoolDataInfoValue(SaveKey::kOutfitShopLuxury, slots_[slot].luxury, slot);
    }
}

void SceneClothing::InitStatusBar() {
    const float top = visibleSize().height / 2 + 310;
    const auto style = [](float width) {
        return LabelStyle{
            .size = 32, .color = kBalanceColour, .outline = {kBlack}, .font = kFontInSea, .fit = {width, 0}};
    };
    coins_ = addCoinBar(this, kStatusZ, {160, top});
    const auto addBar = [&](float x, int currency) {
        // The icon stands within its bar, so that it stays clear of the bar before.
        Sprite* bar = addShortBar(this, kStatusZ, {x, top}, kCurrencyLogo[currency], {.at = {30, 39}, .scale = 0.6f});
        return addLabel(bar, balanceOf(currency), kShortBarNumber, style(kShortBarNumberWidth));
    };
    silk_ = addBar(440, Currency::Silk);
    luxury_ = addBar(640, Currency::Luxury);
}

void SceneClothing::CreateInitUI() {
    const Size visible = visibleSize();
    CreateSprite(picture("Cloth_Node.png"), this, 0, screenCentre());
    CreateSprite("PublicRes/ShadowZ.png", this, 1, screenCentre(), Scale{visible.width / 780 + 0.04f, 2.05f});
    Button* leave =
        AddGeneralButton("PublicRes/Btn_Break_Red.png", this, 5, {visible.width - 90, visible.height / 2 + 295});
    onTap(leave, [this, leave] { ClearButtonFunc(leave); }, {.sound = Sound::None});

    panel_ = CreateSprite(picture("Cloth_Layer.png"), this, 2, {visible.width / 2, visible.height / 2 - 25});
    CreateSprite(picture("Select_Hero_Base.png"), panel_, 0, {140, 262});
    CreateSprite(picture("Hero_Main_Base.png"), panel_, 0, {940, 262});
    for (const int tab : {Wardrobe, Shop}) {
        tabs_[tab] =
            AddGeneralButton(picture("Btn_Option_Off.png"), panel_, 1, {tab == Wardrobe ? 380.0f : 651.0f, 519});
        onTap(tabs_[tab], [this, tab] { SetClothBtnInfo(tab); }, {.sound = Sound::Button});
        tabTitles_[tab] =
            addLabel(tabs_[tab], mainText("Cloth_Name_ID_%d", tab), {130, 40}, {.size = 44, .fit = {230, 0}});
    }
    // These holders must exist before InitClothData: the grid is given preview_, and its callback
    // empties unlockHolder_.
    preview_ = panel_->add(make<Node>(), 3);
    unlockHolder_ = panel_->add(make<Node>(), 6);
    shop_ = panel_->add(make<Node>(), 2);
    InitClothData();
    InitClothShop();
    // Comes last because it shows and hides grid_ and shop_, and grid_ is empty until
    // InitClothData has run.
    SetClothBtnInfo(Wardrobe);
}

// Both tabs stay built and only their visibility changes, so the shop's clock runs on behind the
// wardrobe. The guest list and the buttons at kEquipPlace hang from panel_ and are not switched
// here.
void SceneClothing::SetClothBtnInfo(int tab) {
    for (const int each : {Wardrobe, Shop}) {
        const bool chosen = each == tab;
        tabs_[each]->setPictures(picture(chosen ? "Btn_Option_On.png" : "Btn_Option_Off.png"));
        tabTitles_[each]->setColor(chosen ? Color{247, 255, 213} : Color{255, 236, 206});
    }
    grid_->setVisible(tab == Wardrobe);
    shop_->setVisible(tab == Shop);
}

void SceneClothing::InitClothData() {
    grid_.emplace(panel_, Point{270, 30}, preview_, [this](int outfit) { SetSeleteClothId(outfit); });
    ScrollView* guests = CreateScrollViewZoder(panel_, 2, ScrollAxis::Vertical, {165, 432}, {165, 915}, {57, 46});
    for (int kind = 0; kind < kGuestKinds; ++kind) {
        Button* guest = AddGeneralButton(picture("Hero_Base.png"), guests->content(), 1, {82.0f, 833.0f - 150 * kind});
        CreateSprite(fill("SceneHome/UI_Scene_Cloth/ClothHero/Hero_Logo_%d.png", kind), guest, 1,
                     guest->size().centre(), Scale{-1, 1});
        onTap(guest, [this, kind] { SetSeleteHeroId(kind); }, {.press = Press::Shrink, .sound = Sound::TakeFood});
    }
    heroFrame_ = CreateSprite(picture("Hero_Base_Top.png"), guests->content(), 3, {81, 835});
    equip_ = addColourButton(panel_, BtnColor::Green, mainText("Name_Come"), kEquipPlace);
    onTap(equip_, [this] { BtnClothEquipFunc(true); });
    unequip_ = addColourButton(panel_, BtnColor::Red, mainText("Name_Cancel"), kEquipPlace);
    onTap(unequip_, [this] { BtnClothEquipFunc(false); });
    equip_->hide();
    unequip_->hide();
    // Must stay at the end, since choosing an outfit leads to SetSeleteClothId, which uses both
    // buttons made above.
    SetSeleteHeroId(0);
}

void SceneClothing::SetSeleteHeroId(int kind) {
    // kind_ starts as kNoIndex, so the first call, for kind 0, is not taken for a repeat.
    if (kind == kind_) return;
    // Set before the grid chooses an outfit, because SetSeleteClothId looks up the state under
    // kind_.
    kind_ = kind;
    heroFrame_->setPosition({81.0f, 835.0f - 150 * kind});
    grid_->showKind(kind);
    // The loop does not stop at the first match, so the highest worn outfit wins: with 1 and 4
    // worn, 4 is chosen. With none worn it is outfit 0.
    int last = 0;
    for (int outfit = 0; outfit < DataGuestCloth::GuestClothSum[kind]; ++outfit)
        if (outfitState(kind, outfit) == OutfitState::Worn) last = outfit;
    grid_->choose(last);
}

// Leaves one button at kEquipPlace: wear for an owned outfit, take off for a worn one, and a fresh
// unlock button for a locked one. The old unlock button is removed first, as it belongs to the
// outfit chosen before.
void SceneClothing::SetSeleteClothId(int outfit) {
    unlockHolder_->removeChildren();
    const OutfitState state = outfitState(kind_, outfit);
    equip_->setVisible(state == OutfitState::Owned);
    unequip_->setVisible(state == OutfitState::Worn);
    if (state == OutfitState::Locked) ClearClothShowFunc(kind_, outfit);
}

void SceneClothing::ClearClothShowFunc(int kind, int outfit) {
    const int currency = DataGuestCloth::GuestClothMoneyKind[kind][outfit];
    // Leaving early keeps NotSold from being used as an index into kCurrencyLogo and from showing
    // a price.
    if (currency == Currency::NotSold) {
        Button* button = CreateButtonColour(unlockHolder_, BtnColor::Grey, kEquipPlace);
        addCaption(button, textOf("Pet_Info", "Name_UnLock_Act"), BtnColor::Grey, 32);
        onTap(button, [] {});
        return;
    }
    Button* button = CreateButtonColour(unlockHolder_, BtnColor::Blue, kEquipPlace);
    Node* holder = captionHolder(button);
    CreateSprite(kCurrencyLogo[currency], holder, 1, {44, 44}, 0.55f);
    addLabel(holder, DataGuestCloth::GuestClothPrice[kind][outfit], {96, 44},
             {.size = 30, .outline = {ClorBtnBlue}, .font = kFontInSea});
    // The kind and outfit are captured by value, so the button unlocks what it was drawn for and
    // does not depend on the current selection.
    onTap(button, [this, button, kind, outfit] { BtnClothClearFunc(button, kind, outfit); }, {.sound = Sound::None});
}

void SceneClothing::BtnClothClearFunc(Button* button, int kind, int outfit) {
    SaveTogether together;
    const int currency = DataGuestCloth::GuestClothMoneyKind[kind][outfit];
    const int price = DataGuestCloth::GuestClothPrice[kind][outfit];
    // Tested at the tap, since the shop on this same screen can change the balance after the
    // button was drawn. A balance equal to the price is enough. NotSold is tested first because
    // balanceOf would take it for luxury.
    if (currency == Currency::NotSold || balanceOf(currency) < price) {
        ZpAudio::playEffect(Sound::Click);
        CustomNeedMoreHint("Need_More_SiChou_Value", 36);
        return;
    }
    BtnEndedSetParameter(button, false, false);
    ZpAudio::playFanfare();
    button->hide();
    Button* cell = grid_->cell(outfit);
    showOutfitLocked(cell, false);
    playOnce(ReturnStudioNode("GameAction/CommonAct/GoodsUpNode.csb", cell, 6, cell->size().centre()));
    // An unlocked outfit is worn at once, without passing through Owned. The guest's other worn
    // outfits keep their state, as one kind may wear several.
    setOutfitState(kind, outfit, OutfitState::Worn);
    showOutfitWorn(cell, true);
    equip_->hide();
    unequip_->show();
    // The amount is a change to the balance, not a new total, so the price goes in negated. The
    // labels are refreshed only afterwards, because they read the balance.
    DataLevelRead::SetGameMoneyKindValue(moneyKind(currency), -price);
    MoneyKindStateUpData();
    ClearClothValueAct(currency, price);
}

void SceneClothing::BtnClothEquipFunc(bool wear) {
    const int outfit = grid_->chosen();
    if (outfit == kNoIndex) return;
    // Each kind keeps at least one worn outfit: with two worn, one may be taken off; with one
    // left, the player gets a hint and nothing changes.
    if (!wear && wornOutfits(kind_) < 2) return CustomNeedMoreHint("Need_More_Hero_Euip", 36);
    setOutfitState(kind_, outfit, wear ? OutfitState::Worn : OutfitState::Owned);
    showOutfitWorn(grid_->cell(outfit), wear);
    equip_->setVisible(!wear);
    unequip_->setVisible(wear);
}

// Builds all cells anew from slots_, both for the first showing and after each new draw, so the
// handles in slots_ and countdown_ are replaced every time.
void SceneClothing::InitClothShop() {
    shop_->removeChildren();
    const LabelStyle amount{.size = 24, .outline = {{120, 70, 30}}, .font = kFontInSea};
    for (int slot = 0; slot < kShopSlots; ++slot) {
        Slot& goods = slots_[slot];
        if (slot == kRefreshSlot) {
            goods.cell = addGoodsCell(shop_, picture("Shop_Goods_Push.png"), slotPlace(slot));
            CreateSprite("PublicRes/VideoLogo.png", goods.cell, 1, {42, 26});
            countdown_ =
                addLabel(goods.cell, "20:00", {70, 74},
                         {.size = 24, .color = {255, 237, 226}, .outline = {{148, 85, 35}}, .font = kFontInSea});
            addLabel(goods.cell, mainText("Shop_Init_Goods_Ln"), {70, 106},
                     {.size = 20, .color = {120, 70, 30}, .fit = {120, 0}});
            addLabel(goods.cell, mainText("Free_Name"), {88, 26}, {.size = 20, .fit = {70, 0}});
            // Started with every build of the cells, so restartPeriod has to stop the old clock
            // under this same name before it builds again.
            every("shop-clock", 1, 1, [this] { AutoShopTime(); });
        } else {
            goods.cell = addGoodsCell(shop_, picture("Shop_Goods_Node.png"), slotPlace(slot));
            const bool luxury = !videoSlot(slot) || goods.luxury;
            // For slot 7 the index is 7 - 5 = 2, which gives 6 luxury for 60 silk.
            const int count = videoSlot(slot) ? 1 : kLuxuryAmount[slot - kFirstLuxurySlot];
            CreateSprite(kCurrencyLogo[luxury ? 1 : 0], goods.cell, 1, {70, 82}, 0.8f);
            addLabel(goods.cell, fill("x%d", count), {108, 54}, amount);
            if (videoSlot(slot)) {
                CreateSprite("PublicRes/VideoLogo.png", goods.cell, 1, {42, 22});
                addLabel(goods.cell, mainText("Free_Name"), {88, 22}, {.size = 20, .fit = {70, 0}});
            } else {
                CreateSprite(picture("Logo_Si.png"), goods.cell, 1, {46, 22});
                addLabel(goods.cell, kSilkPrice[slot - kFirstLuxurySlot], {88, 22},
                         {.size = 21, .outline = {{120, 70, 30}}, .font = kFontInSea});
            }
            // The flag is false for goods that were already sold when the cell is drawn, and true
            // in ShopSellOutAct at the moment of the sale.
            if (!goods.forSale) stampSoldOut(goods.cell, false);
        }
        onTap(goods.cell, [this, slot] { ShopGoodsButton(slot); }, {.press = Press::Shrink, .sound = Sound::None});
    }
}

void SceneClothing::ShopGoodsButton(int slot) {
    // The refresh slot is exempt, as it can be used again and again.
    if (slot != kRefreshSlot && !slots_[slot].forSale) return ZpAudio::playEffect(Sound::TakeFood);
    if (slot >= kFirstLuxurySlot) {
        auto* dialog = add(UI_Layer_Actvity_Buy::create(), kDialogZ);
        const int index = slot - kFirstLuxurySlot;
        dialog->BuyClothChipLayer(kSilkPrice[index], kLuxuryAmount[index],
                                  [this, slot](const Purchase&) { BuySuccessClothChip(slot); });
        showText(coins_, DataSceneInfo.Coins);
        return;
    }
    ZpAudio::playEffect(Sound::Click);
    // The daily limit holds back the four goods slots but not the refresh.
    if (slot != kRefreshSlot && PublicDataBase.VideoKind1Today >= kShopVideosADay)
        return CustomNeedMoreHint("Need_More_Shop", 36);
    // The refresh pays no luxury, whatever a video refused before it had left pending.
    pendingSlot_ = slot;
    // VideoSuccess gets no argument and reads both pending fields, so they are set before the
    // video starts. The luxury flag is copied at the tap, so a new draw in the meantime does not
    // change the reward that was shown.
    pendingLuxury_ = slot != kRefreshSlot && slots_[slot].luxury;
    AdAndAnalysis::PlayAdsVideo(ADSVIDEO_TYPE_ENUM::OutfitShop);
}

void SceneClothing::VideoSuccess() {
    SaveTogether together;
    if (!pendingSlot_) return;
    // Taking the slot out of pendingSlot_ makes the reward count once: a second call finds it
    // empty and returns above.
    const int slot = *std::exchange(pendingSlot_, std::nullopt);
    if (slot == kRefreshSlot) return restartPeriod();
    // A slot sold in the meantime pays nothing.
    if (!slots_[slot].forSale) return;
    const int currency = pendingLuxury_ ? Currency::Luxury : Currency::Silk;
    DataLevelRead::SetGameMoneyKindValue(moneyKind(currency), 1);
    MoneyKindStateUpData();
    ShopGetGoodsAct(currency, 1);
    ShopSellOutAct(slot);
}

// Adds no luxury itself, because the dialog has credited it already; doing so here would pay
// twice.
void SceneClothing::BuySuccessClothChip(int slot) {
    ZpAudio::playEffect(Sound::CoinsMoved);
    MoneyKindStateUpData();
    ShopGetGoodsAct(Currency::Luxury, kLuxuryAmount[slot - kFirstLuxurySlot]);
    ShopSellOutAct(slot);
}

// The sale is saved as well as remembered, so the slot is still sold out when the screen is opened
// again within the same period.
void SceneClothing::ShopSellOutAct(int slot) {
    slots_[slot].forSale = false;
    SetBoolDataInfoValue(SaveKey::kOutfitShopForSale, false, slot);
    stampSoldOut(slots_[slot].cell, true);
}

// With 2 left, the tick shows 00:01; with 1 left, it starts a new period, so 00:00 is not shown.
// The count is not saved, since the stamp and surplus written on entry already cover the time
// spent on this screen.
void SceneClothing::AutoShopTime() {
    if (remaining_-- > 1) return showText(countdown_, clock(remaining_));
    restartPeriod();
}

// Ends the period early after a refresh video, or on time from the clock. The goods are drawn
// before the cells that show them, and the stamp and surplus are reset together so that the next
// entry counts from now.
void SceneClothing::restartPeriod() {
    SaveTogether together;
    InitShopGoodsInfo();
    unschedule("shop-clock");
    remaining_ = kShopPeriod;
    TimeSetNowTime(SaveKey::kOutfitShopStamp);
    SetIntDataInfoValue(SaveKey::kOutfitShopSurplus, 0);
    InitClothShop();
}

// Only shows the gain; the balance has been changed by the caller or the dialog.
void SceneClothing::ShopGetGoodsAct(int currency, int amount) {
    const Point middle = screenCentre();
    Node* gain = add(make<Node>(), kGainZ);
    CreateSprite(kCurrencyLogo[currency], gain, 0, middle + Point{-40, 0});
    addLabel(gain, fill("x %d", amount), middle + Point{40, 0},
             {.size = 46, .color = {255, 241, 229}, .outline = {{144, 88, 28}, 3}, .font = kFontInSea});
    LabelMoveHintTextVanish(gain);
}

void SceneClothing::ClearClothValueAct(int currency, int amount) {
    const Point middle = screenCentre();
    Node* payment = add(make<Node>(), kGainZ);
    CreateSprite(kCurrencyLogo[currency], payment, 0, middle + Point{356, -198}, 0.5f);
    addLabel(payment, fill("-%d", amount), middle + Point{412, -198},
             {.size = 26, .outline = {ClorBtnBlue}, .font = kFontInSea});
    LabelMoveHintTextVanish(payment);
}

// Reads the balances afresh, so it belongs after the money has moved. The coins are not touched.
void SceneClothing::MoneyKindStateUpData() {
    showText(silk_, DataSceneInfo.Silk);
    showText(luxury_, DataSceneInfo.Luxury);
}

void SceneClothing::CreateOtherBtn() {
    const Size visible = visibleSize();
    Button* bonus =
        AddGeneralButton("PublicRes/Btn_Break_Add.png", this, 5, {visible.width - 210, visible.height / 2 + 295});
    onTap(bonus, [this] { BtnAddInfoFunc(); }, {.sound = Sound::Button});
    bonusHint_ = CreateSprite("PublicRes/Hint_Red.png", bonus, 3, {105, 105});
    ZpAnimation::ActNodeBreatheAct(bonusHint_, 1, 0.1f, 1);
    bonusHint_->setVisible(DataServerData.TeachPending[kBonusTutorial]);
}

void SceneClothing::BtnAddInfoFunc() {
    add(make<SceneClothingAddInfo>(), kBonusZ);
    // Past this point only while the tutorial is pending, when opening the bonus also takes away
    // the red dot.
    if (!DataServerData.TeachPending[kBonusTutorial]) return;
    bonusHint_->hide();
    DataLevelRead::SetGameTeachInfo(kBonusTutorial);
}

void SceneClothing::ClearButtonFunc(Button* button) {
    BtnEndedSetParameter(button, true, false);
    // The registered callback holds this screen's pointer, so it is withdrawn before the scene is
    // replaced.
    Scene_Cloth_Shop_This.set(nullptr, {});
    stage().replaceScene(Screens::home(), 1);
}
