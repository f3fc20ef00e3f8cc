// The purchase dialog on its own, opened as a shop would open it.
#include <gtest/gtest.h>

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "engine/widgets/slider.h"
#include "tests/driver/driver.h"
#include "ui/buttons.h"
#include "ui/panels/quantity_dialog.h"

namespace {

// Used both for the running activity and in the save key of its allowance. The two must agree, or
// the dialog would not meet the allowance that a test saved.
constexpr int kActivity = 6;

// A shop that opens the dialog and notes what it hears back.
struct Shop {
    // The game is loaded in the initialiser, before the body sets the activity and its money, so
    // these values stand over whatever loading left there. A test that wants another sum sets it
    // after making the Shop.
    explicit Shop(std::vector<SavedValue> save = {}) : game(Driver::loaded({.save = std::move(save)})) {
        DataServerData.ActivityId = kActivity;
        DataSceneInfo.ActivityMoney = 1000;
    }

    // The entry is any callable that takes the dialog and the callback, so each test can choose
    // which purchase to open. The dialog is added to the game first and the half second lets it
    // finish opening before a tap. The callback holds this Shop's address, so the Shop must stay
    // where it is while the dialog lives.
    template <class Entry>
    Shop& open(Entry entry) {
        dialog = game.add(UI_Layer_Actvity_Buy::create(), 3);
        entry(*dialog, [this](const Purchase& purchase) { bought.push_back(purchase); });
        game.wait(0.5);
        return *this;
    }
    // A step follows each tap, so that the game handles them one by one.
    Shop& plus(int times = 1) {
        for (int tap = 0; tap < times; ++tap) game.tap(game.picture("Btn_Add.png")).step();
        return *this;
    }
    Shop& minus() {
        game.tap(game.picture("Btn_Minus.png")).step();
        return *this;
    }
    // The drag starts at the middle of the track and ends at the given share of its width. A share
    // above 1, such as 1.2, ends beyond the track and so brings the knob surely to its end.
    Shop& slide(float share) {
        const Rect track = slider()->worldBox();
        game.drag(track.centre(), {track.origin.x + track.size.width * share, track.centre().y});
        return *this;
    }
    Shop& buy() {
        game.tap(game.button("Name_Buy")).step();
        return *this;
    }
    Slider* slider() const { return game.find<Slider>(); }
    // One bar stands for each currency asked for, so the list tells both how many prices are shown
    // and where: one bar at 191, or two at 144 and 254.
    std::vector<float> priceBars() const {
        std::vector<float> xs;
        for (const Sprite* bar : sight::pictures("Goods_Price_Bar.png")) xs.push_back(bar->position().x);
        return xs;
    }

    Driver game;
    Handle<UI_Layer_Actvity_Buy> dialog;
    std::vector<Purchase> bought;
};

void buyPet(UI_Layer_Actvity_Buy& dialog, Bought bought) { dialog.BuyGoodsPet(300, std::move(bought)); }
// The first number is what one unit gives and the second what it costs: here 5000 for 50.
void buyCoins(UI_Layer_Actvity_Buy& dialog, Bought bought) { dialog.BuyGoodsOthers(5000, 50, 13, std::move(bought)); }
void buyMoney(UI_Layer_Actvity_Buy& dialog, Bought bought) { dialog.BuyGoodsOthers(40, 6000, 14, std::move(bought)); }

}  // namespace

TEST(QuantityDialog, AFixedQuantityStandsFullAndNothingMovesIt) {
    using Entry = std::function<void(UI_Layer_Actvity_Buy&, Bought)>;
    // The first three entries have an allowance of 20, so their limit of one is their own and not
    // the activity's. With a single possible quantity the slider stands at 100.
    const std::vector<std::pair<int, Entry>> entries{
        {20, buyPet},
        {20, [](auto& dialog, Bought bought) { dialog.BuyClothKindLayer(2, 1, 50, 5000, std::move(bought)); }},
        {20,
         [](auto& dialog, Bought bought) {
             dialog.BuyHouseTopKindLayer(0, 1, 1, 50, 15, 0, 1, BuyOffer::Gives::Nothing, bought);
         }},
        {1, buyCoins},  // the activity allows one more exchange
    };
    for (const auto& [allowance, entry] : entries) {
        Shop shop({{fill(SaveKey::kActivityExchangeAllowance.spelling, kActivity), allowance}});
        shop.open(entry).plus(2).slide(0.3f).minus();
        EXPECT_EQ(shop.dialog->quantity(), 1);
        EXPECT_EQ(shop.slider()->percent(), 100);
    }
}

TEST(QuantityDialog, TheCoinExchangeStopsAtTenOrAtWhatTheActivityStillAllows) {
    // An allowance from 1 to 9 is the limit itself. Zero and negative ones set no limit of their
    // own, so the ten holds, as it does for 10 and 20. Twelve taps from a start of 1 would reach
    // 13, past every limit here.
    for (const auto& [allowance, limit] : {std::pair{3, 3}, {9, 9}, {0, 10}, {-2, 10}, {10, 10}, {20, 10}}) {
        Shop shop({{fill(SaveKey::kActivityExchangeAllowance.spelling, kActivity), allowance}});
        shop.open(buyCoins).plus(12);
        EXPECT_EQ(shop.dialog->quantity(), limit) << "with an allowance of " << allowance;
        EXPECT_EQ(shop.slider()->percent(), 100);
    }
}

TEST(QuantityDialog, ButtonsAndSliderMoveOneQuantityAndTheTotalsFollowIt) {
    Shop shop;
    shop.open(buyMoney).plus(2);
    EXPECT_EQ(shop.dialog->quantity(), 3);
    EXPECT_TRUE(shop.game.showsWords("18000"));
    EXPECT_TRUE(shop.game.showsWords("120"));
    // 2 / 79 is 2.53 %, which rounds to 3. The quantity runs from 1 to 80, so the slider has 79
    // positions above its start.
    EXPECT_EQ(shop.slider()->percent(), 3);  // position 2 of 79

    // Three taps from 3 try to reach 0, but the quantity stops at 1.
    shop.minus().minus().minus();
    EXPECT_EQ(shop.dialog->quantity(), 1);
    EXPECT_TRUE(shop.game.showsWords("6000"));

    shop.slide(1.2f);
    EXPECT_EQ(shop.dialog->quantity(), 80);
    EXPECT_TRUE(shop.game.showsWords("480000"));
    // Half of 79 is 39.5, which rounds to position 40 and so to quantity 41; 41 units of 40 give
    // 1640.
    shop.plus().slide(0.5f);
    EXPECT_EQ(shop.dialog->quantity(), 41);
    EXPECT_TRUE(shop.game.showsWords("1640"));
}

// At either end of its track the knob stands clear of the button beside it.
TEST(QuantityDialog, TheKnobNeverCoversTheMinusOrThePlus) {
    Shop shop;
    shop.open(buyMoney);
    // Only the width of the overlap counts, and boxes that merely touch count as apart.
    const auto apart = [&shop](std::string_view button) {
        const Rect knob = shop.game.picture("UI_Layer_Goods_Buy/Btn_Touch.png")->worldBox();
        const Rect beside = shop.game.picture(button)->worldBox();
        return knob.intersection(beside).size.width <= 0;
    };
    EXPECT_TRUE(apart("Btn_Minus.png"));
    shop.slide(1.2f);
    // Without the knob at the very end, the check against the plus button would prove nothing.
    ASSERT_EQ(shop.slider()->percent(), 100);
    EXPECT_TRUE(apart("Btn_Add.png"));
}

TEST(QuantityDialog, ARefusalKeepsTheDialogAndItsQuantityAndAnActivityPurchaseIsLeftToTheShop) {
    Shop shop;
    DataSceneInfo.ActivityMoney = 100;
    // Three units at 50 cost 150 and only 100 is there, so the dialog refuses, says so and stays
    // open with its quantity.
    shop.open([](auto& dialog, Bought bought) { dialog.BuyGoodsOthers(1, 50, 9, std::move(bought)); }).plus(2).buy();
    EXPECT_TRUE(shop.game.showsText("Need_More_Value"));
    EXPECT_EQ(shop.dialog->quantity(), 3);
    EXPECT_TRUE(shop.bought.empty());

    // Two units cost exactly 100, which is enough. The money is still 100 afterwards: for an
    // activity the dialog only reports the purchase, and the shop that hears of it has to take the
    // price.
    shop.minus().buy();
    ASSERT_EQ(shop.bought.size(), 1);
    EXPECT_EQ(shop.bought[0].quantity, 2);
    EXPECT_EQ(shop.bought[0].amount, 2);
    EXPECT_EQ(shop.bought[0].price, 100);
    EXPECT_EQ(DataSceneInfo.ActivityMoney, 100);
    shop.game.wait(1);
    EXPECT_FALSE(shop.dialog);
    EXPECT_FALSE(shop.game.shows("Base_Node.png"));
}

TEST(QuantityDialog, TheRooftopAsksForEveryPriceAtOnceAndIsPaidBeforeItHears) {
    struct Case {
        std::array<int, 3> balances;  // jade, coins, plum tokens
        int goods, plum, jade, coins;
        std::vector<float> bars;
        int units;
        bool bought;
    };
    // The rows come in near pairs: 50 plum tokens buy and 49 do not, though the jade would do; 30
    // pay for three units at 10 and 29 do not. A price of zero gets no bar, which is why the rows
    // with one currency expect the single bar at 191.
    for (const Case& c : {
             Case{{15, 0, 50}, 0, 50, 15, 0, {144, 254}, 1, true},
             Case{{15, 0, 49}, 0, 50, 15, 0, {144, 254}, 1, false},
             Case{{0, 9000, 3}, 1, 1, 0, 8000, {144, 254}, 1, true}, Case{{0, 0, 30}, 3, 10, 0, 0, {191}, 3, true},
             Case{{0, 0, 29}, 3, 10, 0, 0, {191}, 3, false},
             Case{{20000, 0, 0}, 5, 0, 5000, 0, {191}, 3, true},  // more than the jade setter takes at once
         }) {
        Shop shop(
            {{SaveKey::kJade, c.balances[0]}, {SaveKey::kCoins, c.balances[1]}, {SaveKey::kPlumTokens, c.balances[2]}});
        // Starts at values no balance can have here, so a callback that never ran cannot pass for
        // one that did.
        std::array<int, 3> seen{-1, -1, -1};
        shop.open([&](auto& dialog, Bought bought) {
            dialog.BuyHouseTopKindLayer(c.goods, 1, 20, c.plum, c.jade, c.coins, 5000, BuyOffer::Gives::Nothing,
                                        [&, bought](const Purchase& p) {
                                            // Read inside the callback, since the balances must
                                            // already be lowered when the shop hears of the
                                            // purchase.
                                            seen = {DataSceneInfo.Jade, DataSceneInfo.Coins, DataSceneInfo.PlumTokens};
                                            bought(p);
                                        });
        });
        EXPECT_EQ(shop.priceBars(), c.bars);
        // The dialog opens at one unit, so one tap fewer than the wanted units is needed.
        shop.plus(c.units - 1).buy();
        const int units = shop.dialog->quantity();
        ASSERT_EQ(shop.bought.size(), c.bought ? 1 : 0) << "goods " << c.goods;
        if (!c.bought) continue;
        EXPECT_EQ(shop.bought[0].amount, 5000 * units);
        // In the last row three units at 5000 jade take 15000 of 20000 and leave 5000.
        const std::array<int, 3> left{c.balances[0] - c.jade * units, c.balances[1] - c.coins * units,
                                      c.balances[2] - c.plum * units};
        EXPECT_EQ(seen, left);
        EXPECT_EQ(shop.game.savedInt(SaveKey::kPlumTokens), left[2]);
        EXPECT_EQ(shop.game.savedInt(SaveKey::kJade), left[0]);
    }
}

TEST(QuantityDialog, TheOutfitShopTakesTheSilkAndCreditsTheLuxuryBeforeItHears) {
    Shop shop({{SaveKey::kSilk, 30}, {SaveKey::kLuxury, 2}});
    std::pair<int, int> seen;
    shop.open([&](auto& dialog, Bought bought) {
        dialog.BuyClothChipLayer(20, 5, [&, bought](const Purchase& p) {
            // Silk goes from 30 to 10 and luxury from 2 to 7 before the callback runs; both are
            // noted there.
            seen = {DataSceneInfo.Silk, DataSceneInfo.Luxury};
            bought(p);
        });
    });
    EXPECT_EQ(shop.priceBars(), std::vector<float>{191});
    // Two taps in a row still make one purchase.
    shop.buy().buy();
    EXPECT_EQ(shop.bought.size(), 1);
    EXPECT_EQ(seen, std::pair(10, 7));
    EXPECT_EQ(shop.game.savedInt(SaveKey::kSilk), 10);
}

TEST(QuantityDialog, TheCrossBuysNothingAndGivesTouchesBack) {
    Shop shop;
    int tapsBeneath = 0;
    Button* beneath =
        onTap(addColourButton(stage().scene(), BtnColor::Red, "Under", {120, 120}), [&] { ++tapsBeneath; });
    shop.open(buyPet);
    // The first tap falls on the covered button and must be lost. The cross then closes the
    // dialog, and after a second the same button answers.
    shop.game.tap(beneath).tap(shop.game.picture("UI_Layer_Goods_Buy/Btn_Clear.png")).wait(1);
    EXPECT_FALSE(shop.dialog);
    EXPECT_TRUE(shop.bought.empty());
    EXPECT_EQ(DataSceneInfo.ActivityMoney, 1000);
    EXPECT_EQ(tapsBeneath, 0);
    shop.game.tap(beneath);
    EXPECT_EQ(tapsBeneath, 1);
}
