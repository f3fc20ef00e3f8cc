/*
 * Lays out the exchange shop as a grid of cells driven by kTable, and hands over what a purchase
 * brings. A tap turns away an owned pet or a used-up weekly quota, and otherwise opens the
 * quantity dialog with the row's prices and limit. The dialog calls back with the amount and
 * quantity bought; the shop then delivers, refreshes the hub's balances and marks the cell. The
 * goods index ties together the table, the pictures, the cells and the switch in GetBuyGoodsFunc,
 * so a change in the order of kTable must be followed in all of them.
 */
#include "rooftop/exchange_shop.h"

#include <utility>

#include "data/collections.h"
#include "data/currency.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "rooftop/scene_house_top.h"
#include "rooftop/shop_tab.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace RooftopExchange;

namespace {

constexpr std::string_view kFolder = "SceneHome/UI_House_Top/";
constexpr Color kNumberColour{255, 237, 219};
constexpr Color kNumberOutline{130, 70, 0};
constexpr int kDialogZ = 3, kFloatZ = 20;

std::string picture(std::string_view name) { return fill("%s%s.png", kFolder, name); }
std::string goodsPicture(int goods) { return fill("%sBuy_Node_%d.png", kFolder, goods); }

// The room on a price bar to the right of its currency's logo.
constexpr Size kPriceRoom{50, 0};

LabelStyle numbers(int size, float anchorX = 0.5f, Size fit = {}) {
    return {.size = size,
            .color = kNumberColour,
            .outline = {kNumberOutline, 1},
            .font = kFontInSea,
            .anchor = {anchorX, 0.5f},
            .fit = fit,
            .z = 5};
}

// Four cells to a row, by integer division: goods 5 falls in column 1 of the second row, at {434,
// 270}.
Point cellPlace(int goods) { return {215.0f + 219 * (goods % 4), 400.0f - 130 * (goods / 4)}; }

// Where each currency's logo sits on a price row, from the row's top.
constexpr std::array<Point, 3> kLogoPlaces{Point{130, 73}, Point{131, 71}, Point{131, 72}};

Text weekLeftText(int left) { return mainText("Astrict_Week_Name").with(left); }

}  // namespace

namespace RooftopExchange {

// The save holds what is left, not what was bought, so a save without an entry reads as a full
// week.
int plumUnitsLeft() { return GetIntDataInfoValue(SaveKey::kWeeklyPlumTokens, kPlumUnitsAWeek); }

}  // namespace RooftopExchange

engine::Layer* Screens::rooftopExchangeShop(SceneHouseTop* hub) {
    // The popup knows the hub only through this callback. It captures the bare pointer, so the hub
    // must outlive the popup.
    return make<UI_Layer_Top_Swop>([hub] { hub->MoneyStateUpData(); });
}

UI_Layer_Top_Swop::UI_Layer_Top_Swop(std::function<void()> refreshBalances)
    : refreshBalances_(std::move(refreshBalances)) {
    InitCreate();
}

void UI_Layer_Top_Swop::InitCreate() {
    Sprite* panel = open(picture("DuiHuanNode"), {.offset = {0, -28}});
    RooftopShops::addShopTab(panel);  // the shop names itself in the title
    addLabel(panel, mainText("Btn_Top_Id_0"), {544, 517},
             {.size = 42, .color = {254, 212, 0}, .outline = {{97, 37, 0}}, .fit = {400, 0}});
    addCloseButton({1057, 468}, {}, {.sound = Sound::Button, .once = true});
    InitBuyGoods(panel);
}

void UI_Layer_Top_Swop::InitBuyGoods(Node* panel) {
    for (int goods = 0; goods < kGoods; ++goods) {
        Button* cell = addGoodsCell(panel, picture("Goods_Node"), cellPlace(goods));
        cells_[goods] = cell;
        onTap(cell, [this, goods] { BtnBuyGoods(goods); }, {.sound = Sound::None});
        CreateSprite(goodsPicture(goods), cell, 1, {62, 56});
        GoodsBuySumShow(cell, goods);
        CreateSprite(picture("Goods_Price_Bar"), cell, 3, {160, 69});
        CreateSprite(picture("Goods_Price_Bar"), cell, 3, {160, 41});

        // The prices that are asked, in the order jade, coins, plum tokens; the coins' cell keeps a row for jade.
        const Goods& row = kTable[goods];
        const std::array<int, 3> prices{row.jade, row.coins, row.plumTokens};
        int placed = 0;
        for (int currency = 0; currency < 3; ++currency) {
            const bool shownEmpty = goods == kCoinGoods && currency == BuyOffer::Jade;
            if (prices[currency] > 0 || shownEmpty) BuyStateKind(cell, placed++, currency, prices[currency]);
        }
        if (petSold(goods)) stampSoldOut(cell, false);
    }

    // The week's count on a sash across the cell's corner, where the shop names its tag.
    weekLeft_ = addCornerSash(cells_[kPlumGoods].get(), {37, 73}, 0.6f, weekLeftText(plumUnitsLeft()),
                              {.size = 15, .color = {255, 248, 239}, .font = kFontInSea, .z = 12})
                    .words;
}

// The amount that one unit gives, unless it is one.
void UI_Layer_Top_Swop::GoodsBuySumShow(Node* cell, int goods) {
    // A large amount such as 5000 is written small and centred at x 62, while the 2 of the plum
    // tokens is larger and ends at x 94.
    const int amount = kTable[goods].unitAmount;
    if (amount == 1) return;
    addLabel(cell, amount, amount > 99 ? Point{62, 28} : Point{94, 28}, amount > 99 ? numbers(20) : numbers(24, 1));
}

void UI_Layer_Top_Swop::BuyStateKind(Node* cell, int row, int currency, int price) {
    const Point logo = kLogoPlaces[currency];
    CreateSprite(fill("%sNode_Logo_%d.png", kFolder, currency), cell, 4, {logo.x, logo.y - 29.0f * row});
    const float y = 68.5f - 27.5f * row;
    if (price <= 0) {
        addLabel(cell, "---", {170, y}, numbers(22));
    } else {
        addLabel(cell, price, {168, y}, numbers(price >= 10000 ? 16 : 20, 0.5f, kPriceRoom));
    }
}

bool UI_Layer_Top_Swop::petSold(int goods) const { return goods == kPetGoods && DataServerData.PetOwned[kPet]; }

void UI_Layer_Top_Swop::BtnBuyGoods(int goods) {
    // A stamped cell can still be tapped, so ownership is checked here as well as when the grid is
    // built.
    if (petSold(goods)) return ZpAudio::playEffect(Sound::Click);
    const int left = plumUnitsLeft();
    if (goods == kPlumGoods && left <= 0) return ZpAudio::playEffect(Sound::Click);

    const Goods& row = kTable[goods];
    auto* dialog = add(UI_Layer_Actvity_Buy::create(), kDialogZ);
    // For plum tokens the limit is what the week has left, not the table's: with 3 units left, the
    // dialog gets 3. Prices are passed as plum tokens, jade, coins, unlike the order in kTable;
    // all are integers, so a swap would compile unnoticed.
    dialog->BuyHouseTopKindLayer(goods, 1, goods == kPlumGoods ? left : row.limit, row.plumTokens, row.jade, row.coins,
                                 row.unitAmount, row.gives, [this, goods](const Purchase& bought) {
                                     BuySucceedHouseTop(goods, bought.amount, bought.quantity);
                                 });
}

// Delivery comes before the refresh, so that the hub shows the new balances.
void UI_Layer_Top_Swop::BuySucceedHouseTop(int goods, int amount, int quantity) {
    ZpAudio::playEffect(Sound::Ready);
    GetBuyGoodsFunc(goods, amount, quantity);
    if (refreshBalances_) refreshBalances_();
    if (goods == kPetGoods) stampSoldOut(cells_[goods].get(), true);
}

void UI_Layer_Top_Swop::GetBuyGoodsFunc(int goods, int amount, int quantity) {
    using enum PublicDataGame::ValuMoneyType;
    switch (goods) {
        case kPetGoods: DataLevelRead::SetPetClaerValue(kPet); break;
        case kCoinGoods:
            DataLevelRead::SetMoneyValue(amount);
            // `amount` is the total and the counter goes by units: 10000 coins add 10000 / 5000 =
            // 2.
            SetAddIntDataInfoValue(SaveKey::kProgressCounter, amount / kTable[kCoinGoods].unitAmount);
            break;
        case kPlumGoods: {
            DataLevelRead::SetGameMoneyKindValue(PlumTokens, amount);
            // The quota is counted in units, not in tokens: 3 units bring 6 tokens and take 3 off
            // the week. The sash is not rebuilt after a purchase, so its words are changed here.
            const int left = plumUnitsLeft() - quantity;
            SetIntDataInfoValue(SaveKey::kWeeklyPlumTokens, left);
            showText(weekLeft_.get(), weekLeftText(left));
            break;
        }
        case 5: DataLevelRead::SetGameMoneyKindValue(Luxury, amount); break;
        // Goods 1 and 2 both give jade and differ only in their price.
        default: DataLevelRead::SetGameMoneyKindValue(Jade, amount); break;
    }
    floatBought(goods, amount);
}

// A copy of the cell rises from it with what was bought.
void UI_Layer_Top_Swop::floatBought(int goods, int amount) {
    Sprite* copy = CreateSprite(picture("Goods_Node"), cells_[goods].get(), kFloatZ, {105, 55});
    CreateSprite(goodsPicture(goods), copy, 1, {62, 56});
    addLabel(copy, fill("X%d", amount), {155, 54},
             {.size = 28, .color = {255, 239, 220}, .outline = {kNumberOutline, 2}, .font = kFontInSea});
    LabelMoveHintTextVanish(copy);
}
