// The exchange shop of a story activity: fifteen goods on a five-by-three grid, paid for in the activity's money.
// Nine decorations of the activity's theme, two guest outfits and the activity's pet are sold once each; jade, a
// bundle of coins and the activity's money itself may be exchanged again and again. The coin bundle is generous
// for the first twenty bundles, and plainer after.
#pragma once

#include <array>

#include "data/sizes.h"
#include "ui/popup.h"

class SceneHome;

namespace ExchangeShop {

inline constexpr int kCells = 15;
inline constexpr int kDecorations = 9;
inline constexpr int kJadeCell = 9, kFirstOutfitCell = 10, kPetCell = 12, kCoinCell = 13, kMoneyCell = 14;
inline constexpr int kUsualAllowance = kUsualExchangeAllowance;

// In the activity's money, by cell; the jade cell's for one jade.
inline constexpr std::array<int, kPetCell + 1> kPrices{150, 150, 150, 180, 180, 180, 210, 210, 210, 50, 580, 580, 880};
// The coin bundle while the allowance lasts, and after: coins for so much activity money.
struct Bundle {
    int coins, price;
};
inline constexpr Bundle kGenerousBundle{5000, 50}, kPlainBundle{1000, 100};
// The activity's money, bought with coins.
inline constexpr int kMoneyBundle = 40, kMoneyBundlePrice = 6000;

struct Goods {
    std::array<std::array<int, 2>, kDecorations> decorations;  // kind, item
    std::array<std::array<int, 2>, 2> outfits;                 // guest kind, outfit
    int pet;
};
// Of the activities that have a shop of their own; null for the others, which exchange only.
const Goods* goodsOf(int activity);

}  // namespace ExchangeShop

class UI_Layer_ActCoin : public Popup {
public:
    explicit UI_Layer_ActCoin(SceneHome* home);

private:
    void InitCreateBig(Sprite* panel);
    void InitCreateGoodsInfoBig(Sprite* panel);
    Button* addCell(Node* panel, int cell, std::string_view picture);
    Label* addPrice(Node* cell, int price, bool coins = false);
    void addRibbon(Node* cell, const Text& text, int size, float turn);
    void SetMoneyNodeHint();

    // Each opens the purchase dialog, unless the goods are had already.
    void BtnBuyGoods(int kind, int item, int cell);
    void BtnBuyCloths(int kind, int outfit, int cell);
    void BtnBuyPetGoods(int pet);
    void BtnBuyOtherGoodsBig(int cell);
    class UI_Layer_Actvity_Buy* openDialog();

    // The dialog has checked the balance; these pay and deliver.
    void paySingle(int cell);
    void BuySucceedAdorn(int kind, int item, int cell);
    void BuySucceedPet(int pet);
    void BuySucceedCloths(int kind, int outfit, int cell);
    void BuySucceedOthers(int amount, int quantity, int price, int cell);
    void HintMoneyConsume(int amount, int cell);
    void refreshActivityMoney();

    SceneHome* home_;  // whose child this is
    const ExchangeShop::Goods* goods_;
    std::array<Handle<Button>, ExchangeShop::kCells> cells_;
    int allowance_ = ExchangeShop::kUsualAllowance;
    Handle<Node> allowanceRibbon_;
    Handle<Label> allowanceLabel_, coinAmount_, coinPrice_;
};
