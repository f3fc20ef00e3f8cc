// The story activity's exchange shop, bought from through its purchase dialog as a player does.
#include "events/exchange_shop.h"

#include <gtest/gtest.h>

#include "data/player_records.h"
#include "home/scene_home.h"
#include "tests/events/at_event.h"
#include "tests/ui/purchase_taps.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/quantity_dialog.h"

namespace {

using namespace ExchangeShop;

constexpr std::string_view kAllowance = "Int_Game_Activity_6_Astrict_Sum";
constexpr std::string_view kCounter = "Int_Game_Data_Save_Inter";

// On the home screen on a day of the festival, with the shop open.
Driver atShop(std::vector<SavedValue> save = {}) { return atEvent("2026-03-04", "Btn_Activity_Coin", std::move(save)); }

// Five cells to a row, with rows going down as y falls. Cell 7 is in column 2 of row 1: 183 + 318
// = 501 and 426 - 153 = 273.
Point cellAt(int cell) { return {183.0f + 159 * (cell % 5), 426.0f - 153 * (cell / 5)}; }
const engine::Node* cellNode(const Driver& game, int cell) {
    // Cells are told apart by position alone. The coordinates are whole numbers, so comparing the
    // floats for equality is exact. The result is null if no button stands there.
    for (const Button* button : game.findAll<Button>())
        if (button->position() == cellAt(cell)) return button;
    return nullptr;
}

// Opens the cell's dialog, sets the quantity with its plus button, and buys.
Driver& buy(Driver& game, int cell, int more = 0) {
    game.tap(cellNode(game, cell)).wait(1);
    // `more` is added to the one that the dialog starts with, so 9 asks for ten.
    return raiseAndBuy(game, more).wait(1.5);
}

// The number written on the cell itself, under its price strip's.
bool cellSays(const Driver& game, int cell, std::string_view words) {
    // Reads only the cell's direct children; a number nested deeper does not count.
    for (const engine::Node* child : cellNode(game, cell)->children())
        if (const auto* label = dynamic_cast<const engine::Label*>(child); label && label->text() == words) return true;
    return false;
}

}  // namespace

TEST(ExchangeShop, EachBundleGivesWhatOneBuyIsForAndTheLargerOnesSayItOnTheirTag) {
    struct Row {
        int cell;
        std::string_view key;
        int amount;
        bool said;  // jade comes one at a time, and its cell says no amount
    };
    for (const Row row : {Row{kJadeCell, "Int_Game_Ys_BaoYu_Value", 1, false}, Row{kCoinCell, kCoins, 5000, true},
                          Row{kMoneyCell, kFestivalMoney, 40, true}}) {
        SCOPED_TRACE(row.cell);
        auto game = atShop({{kFestivalMoney, 2000}, {kCoins, 100000}, {"Int_Game_Ys_BaoYu_Value", 0}});
        EXPECT_EQ(cellSays(game, row.cell, std::to_string(row.amount)), row.said);
        // Each bundle is paid for in another currency than the one measured here, jade and coins
        // in festival money and festival money in coins, so the difference is what the bundle
        // gave.
        const int before = game.savedInt(row.key);
        buy(game, row.cell);
        EXPECT_EQ(game.savedInt(row.key) - before, row.amount);
    }
}

TEST(ExchangeShop, TheCoinBundleCountsDownItsAllowanceAndThenGivesThePlainRate) {
    auto game = atShop({{kFestivalMoney, 2000}, {kCoins, 0}, {kCounter, 0}});
    EXPECT_TRUE(game.showsWords("20 left")) << "the allowance starts at twenty";
    // Ten bundles at the allowance's rate: 10 x 5000 coins for 10 x 50 festival money.
    buy(game, kCoinCell, 9);
    EXPECT_EQ(game.savedInt(kCoins), 50000);
    EXPECT_EQ(game.savedInt(kFestivalMoney), 2000 - 500);
    EXPECT_EQ(game.savedInt(kAllowance), 10);
    EXPECT_TRUE(game.showsWords("10 left"));
    // Ten for the bundles taken off the allowance and one for the purchase.
    EXPECT_EQ(game.savedInt(kCounter), 11);

    // Takes the last ten, so the cell has to change to the plain rate while the shop stays open:
    // 1000 coins for 100.
    buy(game, kCoinCell, 9);
    EXPECT_EQ(game.savedInt(kAllowance), 0);
    EXPECT_EQ(game.savedInt(kCounter), 22);
    EXPECT_FALSE(game.showsWords("0 left")) << "the ribbon goes with the allowance";
    EXPECT_TRUE(game.showsWords("1000"));
    EXPECT_TRUE(game.showsWords("100"));

    // Two bundles at the plain rate give 2000 coins for 200. With no allowance left to count down,
    // the counter grows by the purchase's one only.
    buy(game, kCoinCell, 1);
    EXPECT_EQ(game.savedInt(kCoins), 100000 + 2000);
    EXPECT_EQ(game.savedInt(kFestivalMoney), 2000 - 1000 - 200);
    EXPECT_EQ(game.savedInt(kAllowance), 0) << "nothing more is counted";
    EXPECT_EQ(game.savedInt(kCounter), 22 + 1);
}

TEST(ExchangeShop, ASpentAllowanceShowsThePlainRateAtOnceAndAShortOneLimitsTheDialog) {
    {
        auto game = atShop({{kFestivalMoney, 500}, {kAllowance, 0}});
        EXPECT_TRUE(game.showsWords("1000"));
        EXPECT_FALSE(game.showsWords("0 left"));
        EXPECT_FALSE(game.showsWords("5000"));
    }
    auto game = atShop({{kFestivalMoney, 2000}, {kAllowance, 3}, {kCoins, 0}});
    // Asks for ten, but the dialog stops at the three that are left: 3 x 5000 coins. One purchase
    // does not run on into the plain rate.
    buy(game, kCoinCell, 9);
    EXPECT_EQ(game.savedInt(kCoins), 15000) << "three bundles at most";
    EXPECT_EQ(game.savedInt(kAllowance), 0);
}

// Closing the shop takes away its own button's dot, and only that one: the activity's dot, which enough money for a
// chapter lit, stays until the activity's own screen has been seen and closed.
TEST(ExchangeShop, ClosingItClearsOnlyItsOwnButtonsDot) {
    // The 50 festival money lights the activity's dot and is also exactly the price of one jade.
    auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}, {kFestivalMoney, 50}, {"Int_Activity_Hint_Id", 6}},
                        .date = "2026-03-15T12:00:00"});
    EXPECT_TRUE(eventButtonDotted(game, "Btn_Activity_Id_6"));
    EXPECT_TRUE(eventButtonDotted(game, "Btn_Activity_Coin"));

    game.press("Btn_Activity_Coin").wait(1.5);
    // Spending everything removes the reason for the activity's dot, so its staying lit shows that
    // closing the shop leaves that dot alone.
    buy(game, kJadeCell);
    EXPECT_EQ(game.savedInt(kFestivalMoney), 0) << "no money is left for a chapter";
    game.press("Btn_Clear.png").wait(1);
    EXPECT_FALSE(eventButtonDotted(game, "Btn_Activity_Coin"));
    EXPECT_TRUE(eventButtonDotted(game, "Btn_Activity_Id_6"));

    game.press("Btn_Activity_Id_6").wait(1.5).press("Btn_Clear.png").wait(1);
    EXPECT_FALSE(eventButtonDotted(game, "Btn_Activity_Id_6"));
}

TEST(ExchangeShop, EightyBundlesOfActivityMoneyCostTheirCoins) {
    auto game = atShop({{kFestivalMoney, 0}, {kCoins, 500000}});
    // 80 bundles at 6000 coins cost 480000 and give 80 x 40 = 3200. The coins would pay for 83, so
    // the number comes from the dialog and not from running out.
    buy(game, kMoneyCell, 79);
    EXPECT_EQ(game.savedInt(kCoins), 20000);
    EXPECT_EQ(game.savedInt(kFestivalMoney), 3200);
}

TEST(ExchangeShop, GoodsAreSoldOnceAndWhatIsOwnedAlreadyIsStamped) {
    // The save already owns the decoration of cell 0, so one stamp is there before anything is
    // bought.
    auto game = atShop({{kFestivalMoney, 2000}, {"Bool_Deco_Kind_8_Index_8", true}, {kCounter, 0}});
    EXPECT_EQ(game.savedInt("Int_Activity_Hint_Coin_Id"), 6) << "the shop has been seen";
    EXPECT_EQ(game.count(kSoldOutPicture), 1) << "the decoration had already";
    game.tap(cellNode(game, 0)).wait(1);
    EXPECT_FALSE(game.has<UI_Layer_Actvity_Buy>()) << "an owned decoration opens nothing";

    buy(game, 1);
    EXPECT_TRUE(game.savedBool("Bool_Deco_Kind_4_Index_8"));
    // An outfit is stored as a number, 2 once bought, where decorations and pets are stored as
    // flags.
    buy(game, kFirstOutfitCell);
    EXPECT_EQ(game.savedInt("Cloth_Hero_2_Kind_6"), 2);
    buy(game, kPetCell);
    EXPECT_TRUE(game.savedBool("Bool_Pet_9_Clear"));
    // The second decoration, the outfit and the pet, in the order bought; 390 is left.
    EXPECT_EQ(game.savedInt(kFestivalMoney), 2000 - 150 - 580 - 880);
    // The stamp from the start and one for each of the three purchases.
    EXPECT_EQ(game.count(kSoldOutPicture), 4);
    EXPECT_EQ(game.savedInt(kCounter), 3) << "one for each";
    game.tap(cellNode(game, kPetCell)).wait(1);
    EXPECT_FALSE(game.has<UI_Layer_Actvity_Buy>());
}

TEST(ExchangeShop, TooLittleMoneyBuysNothing) {
    auto game = atShop({{kFestivalMoney, 100}});
    // The decoration is not owned in this save, so it is the money alone that prevents the
    // purchase.
    buy(game, 0);
    EXPECT_EQ(game.savedInt(kFestivalMoney), 100);
    EXPECT_FALSE(game.savedBool("Bool_Deco_Kind_8_Index_8"));
}

// A story activity reached by a forced id has goods of its own; one without a table only exchanges.
TEST(ExchangeShop, EachStoryActivityHasItsOwnGoods) {
    // An assertion that ends the test, because the next lines read through the pointer.
    ASSERT_NE(goodsOf(0), nullptr);
    EXPECT_EQ(goodsOf(0)->pet, 5);
    EXPECT_EQ(goodsOf(3)->outfits[1], (std::array<int, 2>{2, 5}));
    EXPECT_EQ(goodsOf(6)->decorations[6], (std::array<int, 2>{2, 9}));
    for (int activity : {4, 5, 7, 8, 9, 10}) EXPECT_EQ(goodsOf(activity), nullptr) << activity;

    auto game = atHome({.save = {{"Bool_Clear_Home_Func_0", true}}, .date = "2026-03-04"});
    for (int activity : {0, 1, 2, 3}) {
        // The id is set before the shop is made. The shop is opened directly, as the home screen
        // was built for the day's own event.
        DataServerData.ActivityId = activity;
        game.add(static_cast<Popup*>(Screens::activityShop(game.find<SceneHome>())), 50);
        game.wait(1.5);
        // The streamed message is evaluated only when the check fails, so the first missing file
        // is never read from an empty set.
        EXPECT_TRUE(game.missing().files.empty()) << activity << ": " << *game.missing().files.begin();
        // Closes this shop before the next activity's is opened over the same home screen.
        game.press("Btn_Clear.png").wait(1.5);
    }
}
