/*
 * Sells one kind of goods at a time in a popup with a price, a quantity and a buy button. An entry
 * turns its arguments into a BuyOffer and hands it to present, which keeps it in offer_ and builds
 * the frame, the prices and the button from it. The step buttons and the slider both end in
 * setQuantity, which changes quantity_ and rewrites the totals. A tap on the buy button compares
 * the totals with the player's balances, takes what the dialog itself charges, runs the callback
 * and closes. The dialog must be on its parent before an entry is called, since an unknown cell or
 * kind removes it again.
 */
#include "ui/panels/quantity_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "data/currency.h"
#include "data/player_records.h"
#include "data/save_store.h"
#include "data/scene_info.h"
#include "engine/widgets/slider.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kFrame = "SceneHome/UI_Layer_Goods_Buy/";
constexpr std::string_view kCoinLogo = "SceneHome/UI_Layer_Main/Money_Logo.png";
constexpr std::string_view kActivityLogo = "SceneHome/UI_Layer_Activity/Act_Money_%d.png";
constexpr std::string_view kSilkLogo = "SceneHome/UI_Scene_Cloth/Logo_Si.png";

constexpr Color kInk{157, 90, 44};
constexpr float kSliderZ = 3;

LabelStyle numbers(int size) {
    return {
        .size = size, .color = {255, 239, 227}, .outline = {{172, 119, 75}}, .font = kFontInSea, .anchor = {0, 0.5f}};
}

// The coin exchange of the activity shop: at most ten at once, and never more than the activity still allows.
constexpr int kCoinExchangeCell = 13;
constexpr int kCoinExchangeLimit = 10;

// What the exchange cells 9, 13 and 14 sell, which the clothing activity's goods 1 to 3 sell too.
struct ExchangeCell {
    // May hold a %d for the activity's number: with activity 3 the money cell shows
    // Goods_Act_3_Money.png.
    std::string_view picture;
    BuyOffer::Pays pays;
    // BuyGoodsOthers reads this for cells 9 and 14. Cell 13 asks coinExchangeLimit instead, and
    // the clothing activity passes a limit of its own.
    int limit;
    BuyOffer::Gives gives;
};
constexpr ExchangeCell kJadeCell{"SceneHome/UI_Layer_Activity/Goods_Node_BaoYu.png", BuyOffer::Pays::ActivityMoney, 60,
                                 BuyOffer::Gives::Jade};
constexpr ExchangeCell kCoinCell{"SceneHome/UI_Layer_Activity/Goods_Node_Money.png", BuyOffer::Pays::ActivityMoney,
                                 kCoinExchangeLimit, BuyOffer::Gives::Coins};
constexpr ExchangeCell kMoneyCell{"SceneHome/UI_Layer_Activity/Goods_Act_%d_Money.png", BuyOffer::Pays::Coins, 80,
                                  BuyOffer::Gives::ActivityMoney};

// Null for a cell that is not sold by quantity, which the caller has to check before reading the
// goods.
const ExchangeCell* exchangeCell(int cell) {
    switch (cell) {
        case 9: return &kJadeCell;
        case kCoinExchangeCell: return &kCoinCell;
        case 14: return &kMoneyCell;
        default: return nullptr;
    }
}

int activity() { return DataServerData.ActivityId; }
std::string activityPicture(std::string_view pattern) { return fill(pattern, activity()); }

// Only an allowance from 1 to 9 narrows the limit: 4 gives 4, while 25, or anything below 1, gives
// the full ten.
int coinExchangeLimit() {
    const int allowance = GetIntDataInfoValue(SaveKey::kActivityExchangeAllowance, kUsualExchangeAllowance, activity());
    return allowance >= 1 && allowance < kCoinExchangeLimit ? allowance : kCoinExchangeLimit;
}

// A setter refuses a change above its bound, so a large total is taken in parts: what was checked is what is paid.
void payIn(PublicDataGame::ValuMoneyType kind, int total) {
    constexpr int kLargestPart = 9999;
    // A total of 25000 goes out as 9999, 9999 and 5002. A total of zero makes no call at all, so a
    // currency without a price is left untouched.
    for (int left = total; left > 0; left -= kLargestPart)
        DataLevelRead::SetGameMoneyKindValue(kind, -std::min(left, kLargestPart));
}

}  // namespace

// In fixed mode it stands full and takes no touches.
class UI_Layer_Actvity_Buy::QuantitySlider : public Slider {
public:
    QuantitySlider()
        : Slider(fill("%sBar_Node.png", kFrame), fill("%sBar_Pro.png", kFrame), fill("%sBtn_Touch.png", kFrame)) {}

    // Filling the bar is for show only: quantity_ stays 1, because no change handler is attached
    // to a locked slider.
    void lock() {
        locked_ = true;
        setPercent(100);
    }
    bool touchBegan(const Touch& touch) override { return !locked_ && Slider::touchBegan(touch); }

private:
    bool locked_ = false;
};

UI_Layer_Actvity_Buy* UI_Layer_Actvity_Buy::create() { return make<UI_Layer_Actvity_Buy>(); }

void UI_Layer_Actvity_Buy::BuyGoodsAdorn(int kind, int item, int price, Bought bought) {
    present({.picture = fill("SceneHome/UI_Scene_Adron/IconUI/Icon_%d_%d.png", kind, item),
             .unitPrice = price,
             .bought = std::move(bought)},
            Activity);
}

void UI_Layer_Actvity_Buy::BuyGoodsPet(int price, Bought bought) {
    present({.picture = activityPicture("SceneHome/UI_Layer_Activity/BuyAct_Pet_%d.png"),
             .unitPrice = price,
             .bought = std::move(bought)},
            Activity);
}

// The clothes' pictures are numbered from cell 11 on, so cell 11 in activity 3 shows
// Act_3_Cloth_1.png.
void UI_Layer_Actvity_Buy::BuyGoodsCloths(int price, int cell, Bought bought) {
    present({.picture = fill("SceneHome/UI_Layer_Activity/Act_%d_Cloth_%d.png", activity(), cell - 10),
             .unitPrice = price,
             .bought = std::move(bought)},
            Activity);
}

void UI_Layer_Actvity_Buy::BuyGoodsOthers(int unitAmount, int unitPrice, int cell, Bought bought) {
    const ExchangeCell* goods = exchangeCell(cell);
    // An unknown cell takes the dialog away without calling `bought`, so the shop hears nothing.
    if (!goods) return removeFromParent();
    present({.picture = activityPicture(goods->picture),
             .pays = goods->pays,
             .limit = cell == kCoinExchangeCell ? coinExchangeLimit() : goods->limit,
             .unitPrice = unitPrice,
             .unitAmount = unitAmount,
             .gives = goods->gives,
             .bought = std::move(bought)},
            Activity);
}

void UI_Layer_Actvity_Buy::BuyClothKindLayer(int kind, int limit, int unitPrice, int unitAmount, Bought bought) {
    static constexpr std::array<const ExchangeCell*, 3> kCells{&kJadeCell, &kCoinCell, &kMoneyCell};
    const bool outfit = kind == 0;
    // This check has to come before the lookups below: kinds 1 to 3 become indexes 0 to 2 of
    // kCells, and kind 0, the outfit, never reads the table.
    if (kind < 0 || kind > 3) return removeFromParent();
    present({.picture = outfit ? activityPicture("SceneHome/UI_Layer_Activity/Cloth/Cloth_Logo_%d.png")
                               : activityPicture(kCells[kind - 1]->picture),
             .pays = outfit ? BuyOffer::Pays::ActivityMoney : kCells[kind - 1]->pays,
             .limit = limit,
             .unitPrice = unitPrice,
             .unitAmount = unitAmount,
             .gives = outfit ? BuyOffer::Gives::Nothing : kCells[kind - 1]->gives,
             .bought = std::move(bought)},
            Activity);
}

// The prices arrive as plum, jade, coins but are stored in the order of BuyOffer::Currency, which
// the logos, the labels and totals() all index by. unitPrice stays 0 here, so the Purchase reports
// a price of 0.
void UI_Layer_Actvity_Buy::BuyHouseTopKindLayer(int goods, int shownUnits, int limit, int plumPrice, int jadePrice,
                                                int coinPrice, int unitAmount, BuyOffer::Gives gives, Bought bought) {
    present({.picture = fill("SceneHome/UI_House_Top/Buy_Node_%d.png", goods),
             .pays = BuyOffer::Pays::Rooftop,
             .limit = limit,
             .unitPrices = {jadePrice, coinPrice, plumPrice},
             .unitAmount = unitAmount,
             .shownUnits = shownUnits,
             .gives = gives,
             .bought = std::move(bought)},
            HouseTop);
}

// The limit stays at its default of 1, which is why pay() can take unitPrice without multiplying
// it. The luxury travels in its own field, with `gives` left at Nothing.
void UI_Layer_Actvity_Buy::BuyClothChipLayer(int silkPrice, int luxury, Bought bought) {
    present({.picture = "SceneHome/UI_Scene_Cloth/Goods_Buy_SheHua.png",
             .pays = BuyOffer::Pays::Silk,
             .unitPrice = silkPrice,
             .luxury = luxury,
             .bought = std::move(bought)},
            ClothShop);
}

void UI_Layer_Actvity_Buy::present(BuyOffer offer, EnumKindId kind) {
    // The offer must be in place before InitCreate, which asks adjustable() and so reads the
    // limit.
    offer_ = std::move(offer);
    // A limit of 0 or less becomes 1, because setQuantity clamps between 1 and the limit, and
    // std::clamp needs its bounds in order.
    offer_.limit = std::max(offer_.limit, 1);
    InitCreate(kind);
    picture_ = CreateSprite(offer_.picture, panel(), 1, {191, 277});

    // Each way to pay has its own logo, so the positions, scales and text sizes are set case by
    // case.
    switch (offer_.pays) {
        using enum BuyOffer::Pays;
        case ActivityMoney:
            addSinglePrice({199, 203}, {.at = {160, 204}, .scale = 0.75f, .onPanel = true}, {41, 12}, 20);
            break;
        case Coins:
            addSinglePrice({199, 203}, {.at = {158, 204}, .scale = 0.55f, .onPanel = true}, {38, 11.5f}, 17);
            break;
        case Silk:
            addSinglePrice({191, 203}, {.at = {3, 13}}, {40, 11.5f}, 17);
            addLabel(picture_, offer_.luxury, {74, 15}, numbers(20));
            break;
        case Rooftop: addRooftopPrices(); break;
    }
    // The first amount may stand for several units: 5 a unit with shownUnits 10 shows 50 at
    // quantity 1. The first change of quantity replaces it with 5 times the chosen quantity.
    if (offer_.unitAmount > 0)
        amountLabel_ = addLabel(picture_, offer_.unitAmount * offer_.shownUnits, {51, 15}, numbers(18));

    Button* buy = CreateButtonColour(panel(), BtnColor::Green, {192, 66}, 0.65f);
    addCaption(buy, mainText("Name_Buy"), BtnColor::Green, 40, {78, 44});
    // The tap makes no sound of its own; BtnBuy plays one when it refuses the purchase.
    onTap(buy, [this, buy] { BtnBuy(buy); }, {.sound = Sound::None});
}

void UI_Layer_Actvity_Buy::InitCreate(EnumKindId kind) {
    Sprite* base = open(fill("%sBase_Node.png", kFrame), {.sound = true, .offset = {0, -10}});
    CreateSprite(fill("%sGang.png", kFrame), base, 1, {192, 169}, Scale{0.95f, 1});
    onTap(AddGeneralButton(fill("%sBtn_Clear.png", kFrame), base, kBadgeZ, {337, 386}), [this] { close(); },
          {.sound = Sound::Button, .once = true});
    addLabel(base, mainText("Name_Buy"), {192, 352},
             {.size = 38, .color = {255, 240, 227}, .outline = {{154, 81, 0}}, .fit = {250, 0}});
    addLabel(base, mainText("Name_Num"), {115, 148}, {.size = 18, .color = kInk});
    quantityLabel_ =
        addLabel(base, 1, {141, 148}, {.size = 18, .color = kInk, .font = kFontInSea, .anchor = {0, 0.5f}});

    // Both kinds of controls step and slide alike; what differs is which totals they show (see setQuantity).
    threePrices_ = kind == HouseTop;
    const auto button = [&](std::string_view name, Point at, int by) {
        // The limit is asked at each tap, so with a limit of 1 both buttons are still drawn but do
        // nothing.
        onTap(AddGeneralButton(fill("%s%s.png", kFrame, name), base, kContentZ, at), [this, by] {
            if (adjustable()) AddMinusButtonFunc(by);
        });
    };
    button("Btn_Minus", {78, 115}, -1);
    button("Btn_Add", {307, 115}, +1);

    slider_ = base->add(make<QuantitySlider>(), kSliderZ, {192, 115});
    quantity_ = 1;
    // Leaving here keeps a fixed quantity away from the slider's arithmetic, where sliderPercent
    // would divide by a limit less one, that is by zero.
    if (!adjustable()) return slider_->lock();
    slider_->setPercent(0);
    // Attached after the starting position is set, so that building the dialog does not pass
    // through setQuantity and overwrite the first amount.
    slider_->onChange([this](int percent) { NumSliderEvent(percent); });
}

void UI_Layer_Actvity_Buy::addSinglePrice(Point barAt, Logo logo, Point priceAt, int size) {
    // Indexed by BuyOffer::Pays, so the order must match that enumeration. Rooftop has no entry
    // and must not come here; present sends it to addRooftopPrices.
    static constexpr std::array<std::string_view, 3> kLogos{kActivityLogo, kCoinLogo, kSilkLogo};
    Sprite* bar = CreateSprite(fill("%sGoods_Price_Bar.png", kFrame), panel(), 1, barAt);
    CreateSprite(activityPicture(kLogos[static_cast<int>(offer_.pays)]), logo.onPanel ? panel() : bar, 2, logo.at,
                 logo.scale);
    priceLabels_[0] = addLabel(bar, offer_.unitPrice, priceAt, numbers(size));
}

// Draws one bar for each currency with a price above zero. The label of a currency without a price
// stays empty, and setQuantity leaves it out because its total is zero too.
void UI_Layer_Actvity_Buy::addRooftopPrices() {
    const auto priced = std::ranges::count_if(offer_.unitPrices, [](int price) { return price > 0; });
    int placed = 0;
    for (int currency = 0; currency < 3; ++currency) {
        if (offer_.unitPrices[currency] <= 0) continue;
        const bool coins = currency == BuyOffer::RooftopCoins;
        // A lone price stands in the middle. Otherwise the bars are placed from the left, 110
        // apart: with jade and plum tokens priced, jade is at 144 and plum tokens at 254, as the
        // skipped coins do not advance `placed`.
        const Point at = priced == 1 ? Point{191, 203} : Point{144.f + 110 * placed++, 203};
        Sprite* bar = CreateSprite(fill("%sGoods_Price_Bar.png", kFrame), panel(), 1, at);
        CreateSprite(fill("SceneHome/UI_House_Top/Node_Logo_%d.png", currency), bar, 2, {3, 13}, coins ? 0.78f : 1);
        priceLabels_[currency] = addLabel(bar, offer_.unitPrices[currency], {41, 11.5f}, numbers(coins ? 15 : 17));
    }
}

// A step past either end is dropped before anything is redrawn. The slider is then moved to match,
// with position 0 standing for quantity 1.
void UI_Layer_Actvity_Buy::AddMinusButtonFunc(int by) {
    if (by > 0 && quantity_ >= offer_.limit) return;
    if (by < 0 && quantity_ < 2) return;
    setQuantity(quantity_ + by);
    slider_->setPercent(sliderPercent(quantity_ - 1));
}

// Percent times the limit may be more than an int holds.
void UI_Layer_Actvity_Buy::NumSliderEvent(int percent) {
    // Percent 0 to 100 is spread over the limit less one steps above quantity 1. With a limit of
    // 60, 50 percent gives 29.5, rounded to 30, so quantity 31; 100 percent gives 60.
    setQuantity(static_cast<int>(std::lround(std::int64_t{percent} * (offer_.limit - 1) / 100.0)) + 1);
}

// The inverse of NumSliderEvent, rounded to a whole percent: position 30 of a limit of 60 gives
// 3000 / 59, so 51. It needs a limit above 1.
int UI_Layer_Actvity_Buy::sliderPercent(int position) const {
    return static_cast<int>(std::lround(position * 100.0 / (offer_.limit - 1)));
}

// The one place where quantity_ changes after the dialog is built, so the number, the amount and
// the prices on show stay in step with what BtnBuy charges.
void UI_Layer_Actvity_Buy::setQuantity(int quantity) {
    quantity_ = std::clamp(quantity, 1, offer_.limit);
    showText(quantityLabel_, quantity_);
    showText(amountLabel_, offer_.unitAmount * quantity_);
    if (!threePrices_) return showText(priceLabels_[0], offer_.unitPrice * quantity_);
    const auto prices = totals();
    for (int currency = 0; currency < 3; ++currency)
        if (prices[currency] > 0) showText(priceLabels_[currency], prices[currency]);
}

std::array<int, 3> UI_Layer_Actvity_Buy::totals() const {
    std::array<int, 3> prices{};
    for (int currency = 0; currency < 3; ++currency) prices[currency] = offer_.unitPrices[currency] * quantity_;
    return prices;
}

// Nothing is taken here. The rooftop needs all three balances at once, and a currency priced at 0
// asks for no more than a balance of 0.
bool UI_Layer_Actvity_Buy::affordable() const {
    const int price = offer_.unitPrice * quantity_;
    switch (offer_.pays) {
        using enum BuyOffer::Pays;
        case ActivityMoney: return DataSceneInfo.ActivityMoney >= price;
        case Coins: return DataSceneInfo.Coins >= price;
        case Silk: return DataSceneInfo.Silk >= price;
        case Rooftop: {
            const auto [jade, coins, plum] = totals();
            return DataSceneInfo.Jade >= jade && DataSceneInfo.Coins >= coins && DataSceneInfo.PlumTokens >= plum;
        }
    }
    // Reached only by a value outside the enumeration, which counts as not affordable.
    return false;
}

bool UI_Layer_Actvity_Buy::holdable() const {
    using Balance = PublicDataGame::ValuMoneyType;
    using DataLevelRead::canHold;
    const int amount = offer_.unitAmount * quantity_;
    // Checked apart from `gives`, because the outfit shop's offer gives Nothing and carries its
    // luxury in this field.
    if (offer_.luxury > 0 && !canHold(Balance::Luxury, offer_.luxury)) return false;
    switch (offer_.gives) {
        case BuyOffer::Gives::Nothing: return true;
        case BuyOffer::Gives::Coins: return DataLevelRead::canHoldCoins(amount);
        case BuyOffer::Gives::Jade: return canHold(Balance::Jade, amount);
        case BuyOffer::Gives::PlumTokens: return canHold(Balance::PlumTokens, amount);
        case BuyOffer::Gives::Luxury: return canHold(Balance::Luxury, amount);
        case BuyOffer::Gives::ActivityMoney: return DataLevelRead::canHoldActivityMoney(amount);
    }
    return false;
}

// Offers paid in event money or plain coins match neither branch, so nothing is taken for them
// here and their shop has to charge in `bought`.
void UI_Layer_Actvity_Buy::pay() {
    using enum PublicDataGame::ValuMoneyType;
    if (offer_.pays == BuyOffer::Pays::Rooftop) {
        const auto [jade, coins, plum] = totals();
        payIn(Jade, jade);
        // Coins have a setter of their own and go in one call, not in parts.
        DataLevelRead::SetMoneyValue(-coins);
        payIn(PlumTokens, plum);
    } else if (offer_.pays == BuyOffer::Pays::Silk) {
        payIn(Silk, offer_.unitPrice);
        DataLevelRead::SetGameMoneyKindValue(Luxury, offer_.luxury);
    }
}

// The order matters: both checks come before anything is taken, and a refusal leaves the dialog
// open with the button live, so the player can choose a smaller quantity and try again.
void UI_Layer_Actvity_Buy::BtnBuy(Button* button) {
    if (!affordable()) {
        ZpAudio::playEffect(Sound::Refused);
        return NeedMoreValueBold(
            this, offer_.pays == BuyOffer::Pays::Silk ? "Need_More_SiChou_Value" : "Need_More_Value", screenCentre());
    }
    if (!holdable()) {
        ZpAudio::playEffect(Sound::Refused);
        return NeedMoreValueBold(this, "Hint_Cannot_Hold_More", screenCentre());
    }
    // From here on a second tap must not pay again while the dialog is closing.
    button->setEnabled(false);
    {
        // Lives until the end of this block, so it spans both the payment and what `bought` sets,
        // and is gone before close() runs.
        const SaveTogether together;
        pay();
        if (offer_.bought)
            offer_.bought({.quantity = quantity_,
                           .amount = offer_.unitAmount * quantity_,
                           .price = offer_.unitPrice * quantity_});
    }
    close();
}
