/*
 * Builds the activity's exchange shop and carries out its purchases. The constructor opens the
 * panel and fills its cells: decorations, outfits and a pet if goodsOf knows the activity, then
 * jade, coins and the activity's money. A tap opens a dialog, whose callback runs the matching
 * BuySucceed method; that takes the price, delivers the goods, lets the price rise and stamps
 * one-time goods as sold out. allowance_ is loaded before the coin cell is drawn, and it chooses
 * between the generous and the plain bundle both on the cell and at each tap.
 */
#include "events/exchange_shop.h"

#include <algorithm>

#include "custom/outfit_rules.h"
#include "data/activities.h"
#include "data/calendar.h"
#include "data/collections.h"
#include "data/currency.h"
#include "data/decoration_state.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "events/days_left.h"
#include "home/home_activities.h"
#include "home/scene_home.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace ExchangeShop;

namespace {

constexpr Color kPriceColour{255, 246, 228};
constexpr Color kPriceOutline{120, 52, 16};
constexpr int kDialogZ = 3, kHintZ = 20;
constexpr float kOutfitTurn = -48, kAllowanceTurn = -45;
constexpr int kJadePerBuy = 1;
constexpr Point kAmountPlace{54, 50};      // on the tag that the goods' picture has at its lower left
constexpr Point kCoinAmountPlace{73, 56};  // on the tag of the coins, whose picture is narrower

// By activity: the nine decorations, the two outfits and the pet.
constexpr std::pair<int, Goods> kGoods[] = {
    {0, {{{{8, 3}, {6, 3}, {4, 3}, {7, 3}, {9, 3}, {15, 3}, {0, 4}, {3, 3}, {10, 3}}}, {{{0, 6}, {0, 7}}}, 5}},
    {1, {{{{8, 5}, {7, 5}, {9, 5}, {14, 5}, {10, 5}, {15, 5}, {2, 6}, {0, 6}, {3, 5}}}, {{{1, 4}, {1, 5}}}, 2}},
    {2, {{{{12, 6}, {4, 6}, {8, 6}, {9, 6}, {14, 6}, {15, 6}, {0, 7}, {3, 6}, {10, 6}}}, {{{0, 4}, {0, 5}}}, 6}},
    {3, {{{{8, 7}, {4, 7}, {7, 7}, {9, 7}, {15, 7}, {10, 7}, {2, 8}, {0, 8}, {3, 7}}}, {{{2, 4}, {2, 5}}}, 8}},
    {6, {{{{8, 8}, {4, 8}, {7, 8}, {9, 8}, {15, 8}, {10, 8}, {2, 9}, {0, 9}, {3, 8}}}, {{{2, 6}, {2, 7}}}, 9}},
};

std::string picture(std::string_view name) { return fill("SceneHome/UI_Layer_Activity/%s.png", name); }
int activity() { return DataServerData.ActivityId; }
std::string activityPicture(std::string_view pattern) { return picture(fill(pattern, activity())); }

// Cells run in rows of five from the upper left, 159 apart across and 153 down: cell 7 is the
// third of the second row, at {501, 273}.
Point cellPlace(int cell) { return {183.0f + 159 * (cell % 5), 426.0f - 153 * (cell / 5)}; }

// Every state but Locked counts as had, so an outfit that is owned but not worn cannot be bought
// again.
bool outfitHad(int kind, int outfit) { return OutfitRules::outfitState(kind, outfit) != OutfitState::Locked; }

}  // namespace

namespace ExchangeShop {

// Points into the constant table, so the result stays valid and nobody has to free it. Activities
// without a row, such as 4, give nullptr, which the caller must check before use.
const Goods* goodsOf(int activity) {
    const auto* found = std::ranges::find(kGoods, activity, &std::pair<int, Goods>::first);
    return found == std::end(kGoods) ? nullptr : &found->second;
}

}  // namespace ExchangeShop

engine::Layer* Screens::activityShop(SceneHome* home) { return make<UI_Layer_ActCoin>(home); }

UI_Layer_ActCoin::UI_Layer_ActCoin(SceneHome* home) : home_(home), goods_(goodsOf(activity())) {
    Sprite* panel = open(picture("ActivityConvert_Big"), {.scale = 0.95f, .offset = {0, -30}});
    InitCreateBig(panel);
    // Stores the activity's number, so a later activity with another number does not count as seen
    // in the shop.
    SetIntDataInfoValue(SaveKey::kActivityShopSeen, activity());
}

void UI_Layer_ActCoin::InitCreateBig(Sprite* panel) {
    CreateSprite(activityPicture("Activity_Logo_%d"), panel, kBadgeZ, GetActivityLogoPost(1));
    addLabel(panel, mainText("Btn_Activity_Coin"), {500, 548},
             {.size = 44, .color = {254, 212, 0}, .outline = {{97, 37, 0}}});
    // The close handler holds the home screen itself instead of reaching it through this screen,
    // so it does not depend on the popup that is being closed.
    SceneHome* home = home_;
    addCloseButton({975, 490},
                   [home] {
                       if (HomeActivities* activities = home->activities()) activities->PushActRedHintCoin();
                   },
                   {.sound = Sound::Button, .once = true});
    InitCreateGoodsInfoBig(panel);
    addDaysLeft(panel, {152, 540}, 18);
}

void UI_Layer_ActCoin::InitCreateGoodsInfoBig(Sprite* panel) {
    // Must come before the cells, because the ribbon's text and the choice of bundle depend on it.
    // The value is kept per activity, with kUsualAllowance until a purchase stores another.
    allowance_ = GetIntDataInfoValue(SaveKey::kActivityExchangeAllowance, kUsualAllowance, activity());
    // An activity without a row in the table still gets its jade, coin and money cells; the cells
    // of the one-time goods stay empty.
    if (goods_) {
        for (int cell = 0; cell < kDecorations; ++cell) {
            const auto [kind, item] = goods_->decorations[cell];
            Button* button = addCell(panel, cell, fill("SceneHome/UI_Scene_Adron/IconUI/Icon_%d_%d.png", kind, item));
            // The item's numbers are captured by value, so the handler does not depend on the
            // loop's variables. The button makes no sound of its own, as BtnBuyGoods plays one
            // when the item is already owned.
            onTap(button, [this, kind, item, cell] { BtnBuyGoods(kind, item, cell); }, {.sound = Sound::None});
            if (Deco::owned(kind, item)) stampSoldOut(button, false);
        }
        for (int index = 0; index < 2; ++index) {
            // The two outfits take neighbouring cells, and the same cell number later finds their
            // price in kPrices.
            const int cell = kFirstOutfitCell + index;
            const auto [kind, outfit] = goods_->outfits[index];
            // The pattern is filled twice: the inner call puts in the index and turns %% into %,
            // the outer one puts in the activity. For index 1 in activity 3 that gives
            // Act_%d_Cloth_1 and then Act_3_Cloth_1.
            Button* button = addCell(panel, cell, activityPicture(fill("Act_%%d_Cloth_%d", index)));
            addRibbon(button, mainText("Cloth_Name"), 18, kOutfitTurn);
            onTap(button, [this, kind, outfit, cell] { BtnBuyCloths(kind, outfit, cell); }, {.sound = Sound::None});
            if (outfitHad(kind, outfit)) stampSoldOut(button, false);
        }
        const int pet = goods_->pet;
        Button* button = addCell(panel, kPetCell, activityPicture("BuyAct_Pet_%d"));
        addRibbon(button, mainText("Pet_Name"), 18, kOutfitTurn);
        onTap(button, [this, pet] { BtnBuyPetGoods(pet); }, {.sound = Sound::None});
        if (DataServerData.PetOwned[pet]) stampSoldOut(button, false);
    }

    const LabelStyle amountStyle{.size = 18, .outline = {kPriceOutline}, .font = kFontInSea};
    Button* jade = addCell(panel, kJadeCell, picture("Goods_Node_BaoYu"));
    onTap(jade, [this] { BtnBuyOtherGoodsBig(kJadeCell); });

    Button* coins = addCell(panel, kCoinCell, picture("Goods_Node_Money"));
    // The coin cell is first drawn with the generous bundle, and SetMoneyNodeHint below rewrites
    // it if the allowance is already spent. Both labels are kept for that, also for a purchase
    // made while the shop is open.
    coinAmount_ = addLabel(coins, kGenerousBundle.coins, kCoinAmountPlace, amountStyle);
    coinPrice_ = addPrice(coins, kGenerousBundle.price);
    allowanceRibbon_ = CreateSprite(picture("Astrict_Node"), coins, 4, {40, 103});
    allowanceRibbon_->setRotation(kAllowanceTurn);
    allowanceLabel_ =
        addLabel(allowanceRibbon_, mainText("Astrict_Name").with(allowance_), allowanceRibbon_->size().centre(),
                 {.size = 16, .fit = {allowanceRibbon_->size().width - 30, 0}});
    onTap(coins, [this] { BtnBuyOtherGoodsBig(kCoinCell); });
    if (allowance_ <= 0) SetMoneyNodeHint();

    Button* money = addCell(panel, kMoneyCell, activityPicture("Goods_Act_%d_Money"));
    addLabel(money, kMoneyBundle, kAmountPlace, amountStyle);
    // This cell sells the activity's money for coins, so its strip shows the coin logo.
    addPrice(money, kMoneyBundlePrice, true);
    addRibbon(money, mainText("Special_Name"), 18, kOutfitTurn);
    onTap(money, [this] { BtnBuyOtherGoodsBig(kMoneyCell); });
}

// Builds the part that the cells share and remembers the button by its number, which the
// BuySucceed methods need to stamp it later.
Button* UI_Layer_ActCoin::addCell(Node* panel, int cell, std::string_view goods) {
    Button* button = addGoodsCell(panel, picture("Goods_Node"), cellPlace(cell));
    CreateSprite(goods, button, 1, {72, 86});
    // Coins are left out because their price changes with the bundle, and the money cell because
    // it is priced in coins; the caller adds both strips itself.
    if (cell < kMoneyCell && cell != kCoinCell) addPrice(button, kPrices[cell]);
    cells_[cell] = button;
    return button;
}

// The price strip at the foot of a cell: the currency's logo and the number.
Label* UI_Layer_ActCoin::addPrice(Node* cell, int price, bool coins) {
    if (coins) {
        CreateSprite("SceneHome/UI_Layer_Main/Money_Logo.png", cell, 3, {40, 28}, 0.5f);
    } else {
        CreateSprite(activityPicture("Act_Money_%d"), cell, 3, {40, 28}, 0.75f);
    }
    return GetNumLabel(Text(price), cell, {83, 26}, kFontInSea, 20,
                       {.color = kPriceColour, .outline = {kPriceOutline}, .z = 3});
}

void UI_Layer_ActCoin::addRibbon(Node* cell, const Text& text, int size, float turn) {
    Sprite* ribbon = CreateSprite(picture("Astrict_Node"), cell, 4, {40, 103});
    ribbon->setRotation(turn);
    addLabel(ribbon, text, ribbon->size().centre(), {.size = size, .fit = {ribbon->size().width - 30, 0}});
}

// Once the generous bundles are gone, the cell offers the plain one, and says no more of an allowance.
void UI_Layer_ActCoin::SetMoneyNodeHint() {
    if (allowanceRibbon_) allowanceRibbon_->hide();
    showText(coinAmount_, kPlainBundle.coins);
    showText(coinPrice_, kPlainBundle.price);
}

// A new dialog is made for each purchase, so no amount or callback is carried over from the one
// before.
UI_Layer_Actvity_Buy* UI_Layer_ActCoin::openDialog() { return add(UI_Layer_Actvity_Buy::create(), kDialogZ); }

void UI_Layer_ActCoin::BtnBuyGoods(int kind, int item, int cell) {
    // Ownership is looked up at the tap, so the cell refuses from the moment the item is granted,
    // whatever its stamp shows.
    if (Deco::owned(kind, item)) return ZpAudio::playEffect(Sound::TakeFood);
    openDialog()->BuyGoodsAdorn(kind, item, kPrices[cell],
                                [this, kind, item, cell](const Purchase&) { BuySucceedAdorn(kind, item, cell); });
}

void UI_Layer_ActCoin::BtnBuyCloths(int kind, int outfit, int cell) {
    if (outfitHad(kind, outfit)) return ZpAudio::playEffect(Sound::TakeFood);
    openDialog()->BuyGoodsCloths(kPrices[cell], cell,
                                 [this, kind, outfit, cell](const Purchase&) { BuySucceedCloths(kind, outfit, cell); });
}

void UI_Layer_ActCoin::BtnBuyPetGoods(int pet) {
    if (DataServerData.PetOwned[pet]) return ZpAudio::playEffect(Sound::TakeFood);
    openDialog()->BuyGoodsPet(kPrices[kPetCell], [this, pet](const Purchase&) { BuySucceedPet(pet); });
}

void UI_Layer_ActCoin::BtnBuyOtherGoodsBig(int cell) {
    // The same callback serves the three goods that can be bought repeatedly. Its arguments are
    // passed as amount, quantity and price, an order that is easy to mix up since they are plain
    // numbers.
    const Bought deliver = [this, cell](const Purchase& bought) {
        BuySucceedOthers(bought.amount, bought.quantity, bought.price, cell);
    };
    if (cell == kJadeCell) return openDialog()->BuyGoodsOthers(kJadePerBuy, kPrices[kJadeCell], cell, deliver);
    if (cell == kMoneyCell) return openDialog()->BuyGoodsOthers(kMoneyBundle, kMoneyBundlePrice, cell, deliver);
    // Chosen at the tap from the current allowance, by the same rule that SetMoneyNodeHint follows
    // on the cell, so the dialog and the cell name the same bundle.
    const Bundle bundle = allowance_ >= 1 ? kGenerousBundle : kPlainBundle;
    openDialog()->BuyGoodsOthers(bundle.coins, bundle.price, cell, deliver);
}

void UI_Layer_ActCoin::refreshActivityMoney() {
    if (HomeActivities* activities = home_->activities()) activities->MoneyActStateUpData();
}

// Takes the fixed price of a one-time good. There is no quantity to multiply by, so the price
// comes straight from kPrices, and the money and coin cells must not be paid through here.
void UI_Layer_ActCoin::paySingle(int cell) {
    ZpAudio::playEffect(Sound::Ready);
    DataLevelRead::SetMoneyActValue(-kPrices[cell]);
    refreshActivityMoney();
}

// SaveTogether is set up before the payment and lasts until the end, so the price, the counter and
// the decoration fall within the same scope. The other BuySucceed methods begin in the same way.
void UI_Layer_ActCoin::BuySucceedAdorn(int kind, int item, int cell) {
    SaveTogether together;
    paySingle(cell);
    SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
    Deco::grant(kind, item);
    HintMoneyConsume(kPrices[cell], cell);
    stampSoldOut(cells_[cell].get(), true);
}

void UI_Layer_ActCoin::BuySucceedPet(int pet) {
    SaveTogether together;
    paySingle(kPetCell);
    DataLevelRead::SetPetClaerValue(pet);
    HintMoneyConsume(kPrices[kPetCell], kPetCell);
    stampSoldOut(cells_[kPetCell].get(), true);
}

void UI_Layer_ActCoin::BuySucceedCloths(int kind, int outfit, int cell) {
    SaveTogether together;
    paySingle(cell);
    // The outfit goes straight to Worn, so it is put on as well as unlocked, and outfitHad is true
    // from then on.
    OutfitRules::setOutfitState(kind, outfit, OutfitState::Worn);
    SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
    HintMoneyConsume(kPrices[cell], cell);
    stampSoldOut(cells_[cell].get(), true);
}

// The amount and price are booked as they come, as totals for the whole purchase; quantity is used
// just to lower the allowance.
void UI_Layer_ActCoin::BuySucceedOthers(int amount, int quantity, int price, int cell) {
    SaveTogether together;
    ZpAudio::playEffect(Sound::Ready);
    // The one exchange in the other direction: coins are paid and the activity's money comes in.
    // It returns early, so neither the allowance nor the progress counter changes.
    if (cell == kMoneyCell) {
        DataLevelRead::SetMoneyValue(-price);
        home_->MoneyStateUpData();
        DataLevelRead::SetMoneyActValue(amount);
        refreshActivityMoney();
        return HintMoneyConsume(price, cell);
    }
    DataLevelRead::SetMoneyActValue(-price);
    refreshActivityMoney();
    // Jade also leaves before the allowance and the counter, which belong to the coin bundles.
    if (cell == kJadeCell) {
        DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::Jade, amount);
        return HintMoneyConsume(price, cell);
    }
    DataLevelRead::SetMoneyValue(amount);
    home_->MoneyStateUpData();
    HintMoneyConsume(price, cell);
    // The dialog never sells more bundles than the allowance has left; once it is spent, nothing more is counted.
    if (allowance_ >= 1) {
        // With 4 left, buying 3 leaves 1 and updates the ribbon; buying 4 leaves 0 and switches
        // the cell to the plain bundle.
        allowance_ = std::max(allowance_ - quantity, 0);
        SetIntDataInfoValue(SaveKey::kActivityExchangeAllowance, allowance_, activity());
        if (allowance_ >= 1) {
            showText(allowanceLabel_, mainText("Astrict_Name").with(allowance_));
        } else {
            SetMoneyNodeHint();
        }
    }
    // Whole-number division: coins worth two generous bundles add 3 to the counter, and an amount
    // below one generous bundle still adds 1.
    SetAddIntDataInfoValue(SaveKey::kProgressCounter, amount / kGenerousBundle.coins + 1);
}

// What was paid rises from the cell, or from the coins' corner for the activity's money.
void UI_Layer_ActCoin::HintMoneyConsume(int amount, int cell) {
    Node* hint = nullptr;
    if (cell == kMoneyCell) {
        hint = CreateSprite("SceneHome/UI_Layer_Main/Money_Logo.png", panel(), kHintZ, {786, 77});
        addLabel(hint, fill("-%d", amount), {54, 20},
                 {.size = 32, .outline = {kPriceOutline}, .font = kFontInSea, .anchor = {0, 0.5f}});
    } else {
        // The hint starts a little to the lower left of its cell: for cell 7, at {501, 273}, it
        // begins at {468, 230}. The steps of 159 and 153 have to match those in cellPlace.
        hint = CreateSprite(activityPicture("Act_Money_%d"), panel(), kHintZ,
                            {150.0f + 159 * (cell % 5), 383.0f - 153 * (cell / 5)}, 0.75f);
        addLabel(hint, fill("-%d", amount), {80, 17}, {.size = 28, .outline = {kPriceOutline}, .font = kFontInSea});
    }
    // The number is a child of the logo, so one call moves and removes both.
    LabelMoveHintTextVanish(hint);
}
