// The one dialog for buying goods with the game's currencies: the goods, their price, a quantity where the goods allow
// more than one, and a buy button that checks the balance. A shop makes it, adds it at z 3 and calls one of its
// entries; the entry's `bought` hears of the purchase as the dialog closes. The rooftop and the outfit shop have been
// paid by then; the activity's shops only had the balance checked, and pay and deliver themselves. What the dialog
// takes and what `bought` sets are saved as one, so that a crash never takes the price without giving the goods; and
// goods of a balance that cannot hold them all are refused before anything is taken.
//
//     auto* dialog = shop->add(UI_Layer_Actvity_Buy::create(), 3);
//     dialog->BuyGoodsOthers(1, 50, 9, [this](const Purchase& p) { BuySucceedOthers(p.amount, p.quantity, p.price); });
#pragma once

#include <array>
#include <functional>
#include <string>

#include "data/save_keys.h"
#include "ui/popup.h"

// What was bought: how many units, what they came to, and what they cost (in the one currency paid).
struct Purchase {
    int quantity = 1;
    int amount = 0;
    int price = 0;
};
using Bought = std::function<void(const Purchase&)>;

// What the dialog offers, as an entry sets it up.
struct BuyOffer {
    enum class Pays {
        ActivityMoney,
        Coins,
        Silk,
        Rooftop,  // jade, coins and plum tokens at once
    };
    enum Currency { Jade, RooftopCoins, PlumTokens };  // the order of the rooftop's prices
    // The balance that the goods add to, `unitAmount` a unit; the outfit shop's `luxury` is added besides.
    enum class Gives { Nothing, Coins, Jade, PlumTokens, Luxury, ActivityMoney };

    std::string picture;
    Pays pays = Pays::ActivityMoney;
    int limit = 1;      // the largest quantity; with 1 the quantity stays fixed
    int unitPrice = 0;  // in the currency paid; for the rooftop, see `unitPrices`
    std::array<int, 3> unitPrices{};
    int unitAmount = 0;  // 0: no amount on the picture
    int shownUnits = 1;  // the amount first shown is for so many units
    int luxury = 0;      // credited by the dialog with the purchase
    Gives gives = Gives::Nothing;
    Bought bought;
};

class UI_Layer_Actvity_Buy : public Popup {
public:
    // Which quantity controls the frame wires: those of the rooftop's three prices, or of a single price.
    enum EnumKindId { HouseTop = 0, Activity = 1, ClothShop = 2 };

    static UI_Layer_Actvity_Buy* create();

    // The activity's exchange shop, for event money (or coins, at cell 14).
    void BuyGoodsAdorn(int kind, int item, int price, Bought bought);
    void BuyGoodsPet(int price, Bought bought);
    void BuyGoodsCloths(int price, int cell, Bought bought);
    void BuyGoodsOthers(int unitAmount, int unitPrice, int cell, Bought bought);
    // The clothing activity's goods 0 to 3.
    void BuyClothKindLayer(int kind, int limit, int unitPrice, int unitAmount, Bought bought);
    // The rooftop's exchange shop. The dialog takes the payment itself.
    void BuyHouseTopKindLayer(int goods, int shownUnits, int limit, int plumPrice, int jadePrice, int coinPrice,
                              int unitAmount, BuyOffer::Gives gives, Bought bought);
    // A luxury slot of the outfit shop. The dialog takes the silk and credits the luxury itself.
    void BuyClothChipLayer(int silkPrice, int luxury, Bought bought);

    int quantity() const { return quantity_; }

private:
    class QuantitySlider;

    void present(BuyOffer offer, EnumKindId kind);
    void InitCreate(EnumKindId kind);
    struct Logo {
        Point at;
        float scale = 1;
        bool onPanel = false;  // else on the price bar
    };
    void addSinglePrice(Point barAt, Logo logo, Point priceAt, int size);
    void addRooftopPrices();

    bool adjustable() const { return offer_.limit > 1; }
    void AddMinusButtonFunc(int by);
    void NumSliderEvent(int percent);
    void setQuantity(int quantity);
    int sliderPercent(int position) const;

    std::array<int, 3> totals() const;  // of the rooftop's prices, in the order of `BuyOffer::Currency`
    bool affordable() const;
    bool holdable() const;  // the goods, by the player's balances
    void pay();
    void BtnBuy(Button* button);

    BuyOffer offer_;
    bool threePrices_ = false;
    int quantity_ = 1;
    Handle<Sprite> picture_;
    Handle<QuantitySlider> slider_;
    Handle<Label> quantityLabel_, amountLabel_;
    std::array<Handle<Label>, 3> priceLabels_;  // a single price is the first
};
