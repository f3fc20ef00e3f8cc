// The rooftop's exchange shop: six goods for the rooftop's three currencies, jade, coins and plum tokens. The cat
// Ahuang is sold once; plum tokens are sold only so many a week; jade, coins and luxury may be bought again and again.
// Every purchase goes through the purchase dialog, which takes the payment; the shop then delivers.
#pragma once

#include <array>
#include <functional>

#include "data/sizes.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/popup.h"

namespace RooftopExchange {

inline constexpr int kGoods = 6;
inline constexpr int kPetGoods = 0, kCoinGoods = 3, kPlumGoods = 4;
inline constexpr int kPet = 7;
inline constexpr int kPlumUnitsAWeek = kPlumTokensAWeek;

struct Goods {
    int unitAmount;               // what one unit gives
    int limit;                    // the largest quantity of one purchase
    int jade, coins, plumTokens;  // the price of a unit; 0 is not asked
    BuyOffer::Gives gives;
};
// Pet, jade for coins, jade for plum tokens, coins, plum tokens, luxury.
inline constexpr std::array<Goods, kGoods> kTable{{
    {1, 1, 15, 0, 50, BuyOffer::Gives::Nothing},
    {1, 60, 0, 8000, 1, BuyOffer::Gives::Jade},
    {1, 60, 0, 100, 5, BuyOffer::Gives::Jade},
    {5000, 20, 0, 0, 10, BuyOffer::Gives::Coins},
    {2, kPlumUnitsAWeek, 1, 500, 0, BuyOffer::Gives::PlumTokens},
    {1, 30, 2, 3000, 0, BuyOffer::Gives::Luxury},
}};

// Units of plum tokens that may still be bought this week.
int plumUnitsLeft();

}  // namespace RooftopExchange

class UI_Layer_Top_Swop : public Popup {
public:
    // `refreshBalances` is the hub's, called after each purchase.
    explicit UI_Layer_Top_Swop(std::function<void()> refreshBalances);

private:
    void InitCreate();
    void InitBuyGoods(Node* panel);
    void GoodsBuySumShow(Node* cell, int goods);
    void BuyStateKind(Node* cell, int row, int currency, int price);
    bool petSold(int goods) const;

    void BtnBuyGoods(int goods);
    void BuySucceedHouseTop(int goods, int amount, int quantity);
    void GetBuyGoodsFunc(int goods, int amount, int quantity);
    void floatBought(int goods, int amount);

    std::function<void()> refreshBalances_;
    std::array<Handle<Button>, RooftopExchange::kGoods> cells_;
    Handle<Label> weekLeft_;
};
