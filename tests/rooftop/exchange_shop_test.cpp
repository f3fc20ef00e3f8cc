// The rooftop's exchange shop, opened from the hub and bought from through the purchase dialog as a player does.
#include "rooftop/exchange_shop.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>

#include "data/currency.h"
#include "data/save_format.h"
#include "engine/widgets/slider.h"
#include "rooftop/scene_house_top.h"
#include "tests/data/every_key.h"
#include "tests/driver/driver.h"
#include "tests/ui/purchase_taps.h"
#include "ui/panels/goods_cell.h"
#include "ui/panels/quantity_dialog.h"
#include "ui/sound.h"

namespace {

using namespace RooftopExchange;

constexpr std::string_view kJade = "Int_Game_Ys_BaoYu_Value";
constexpr std::string_view kCoins = "Int_Game_Money_Value";
constexpr std::string_view kPlum = "Int_Game_MeiHua_Value";
constexpr std::string_view kLuxury = "Int_Game_Cloth_Luxury_Value";
constexpr std::string_view kWeekLeft = "Int_Week_MeiHua_Sum";
constexpr std::string_view kCounter = "Int_Game_Data_Save_Inter";

// On the rooftop, with the exchange shop opened from its button.
Driver atShop(std::vector<SavedValue> save) {
    // The save is taken by value, so this key is added to a copy and a caller's own list stays as
    // it was, which matters where a test compares its balances again afterwards.
    save.emplace_back("Int_Show_Up_Data_Id", SaveFormat::kNewestNotice);
    auto game = Driver::loaded({.save = std::move(save)});
    game.open(SceneHouseTop::scene(-1)).wait(1);
    game.press("Btn_Top_Id_0").wait(1.5);
    return game;
}

// The index is the goods' place in `kTable`, so one number serves for the picture to tap and for
// the amount expected.
std::string goods(int index) { return engine::fill("Buy_Node_%d.png", index); }

// Taps the goods, raises the quantity to `quantity` with the plus button, and buys. What was bought has just begun to
// rise from its cell.
Driver& buy(Driver& game, int index, int quantity = 1) {
    // The dialog opens at a quantity of one, so the plus is pressed one time fewer than the
    // quantity asked for. The ten steps at the end stop while the rising amount can still be seen;
    // tests that look at the settled screen wait another 1.5 s.
    game.tap(game.picture(goods(index))).wait(1);
    return raiseAndBuy(game, quantity - 1).step(10);
}

// Sounds gather in the host until `takeEvents` empties it, so a caller must empty it before the
// tap it asks about, or an earlier click would answer.
bool playedClick(Driver& game) { return game.host().played(static_cast<int>(Sound::Click)); }

}  // namespace

TEST(RooftopExchange, EachGoodsCostsItsPricesTimesTheQuantityAndGivesItsAmount) {
    // Each row is the opening balance less price times quantity, plus what was given. Twenty of
    // the coin goods take 10 plum tokens each, 300 - 200 = 100, and give 5,000 coins each, 500,000
    // + 100,000 = 600,000. Sixty of goods 1 cost 8,000 coins and one token each, leaving 20,000
    // and 240, and give 60 jade.
    const struct {
        int goods, quantity;
        int jade, coins, plum, luxury;  // afterwards, from 100 jade, 500,000 coins and 300 plum tokens
    } cases[] = {
        {kCoinGoods, 20, 100, 600'000, 100, 0},
        {1, 60, 160, 20'000, 240, 0},
        {2, 3, 103, 499'700, 285, 0},
        {5, 2, 96, 494'000, 300, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        // A fresh save for each row keeps one purchase from paying into the next, and the counter
        // starts at 0 so that its final value is the number of steps counted.
        auto game = atShop({{kJade, 100}, {kCoins, 500'000}, {kPlum, 300}, {kLuxury, 0}, {kCounter, 0}});
        buy(game, c.goods, c.quantity);
        // The amount shown covers the whole purchase, not one unit: three of goods 2 raise the
        // jade from 100 to 103, so their cell shows X3.
        const int amount = c.quantity * kTable[c.goods].unitAmount;
        EXPECT_TRUE(game.showsWords(engine::fill("X%d", amount))) << "what was bought rises from its cell";
        game.wait(1.5);
        EXPECT_FALSE(game.has<UI_Layer_Actvity_Buy>());
        EXPECT_EQ(game.savedInt(kJade), c.jade);
        EXPECT_EQ(game.savedInt(kCoins), c.coins);
        EXPECT_EQ(game.savedInt(kPlum), c.plum);
        EXPECT_EQ(game.savedInt(kLuxury), c.luxury);
        EXPECT_TRUE(game.showsWords(std::to_string(c.plum))) << "the hub's balances follow";
        EXPECT_EQ(game.savedInt(kCounter), c.goods == kCoinGoods ? 20 : 0) << "coins count a bundle a step";
    }
}

TEST(RooftopExchange, PlumTokensAreSoldOnlyAsManyAsTheWeekAllows) {
    // No week count is given here, so the shop has to supply the full allowance itself. The
    // balances would pay for all thirty asked for, 30 jade and 15,000 coins, which leaves the
    // week's limit as the one thing that can stop at twenty-five. Each unit gives two tokens,
    // hence 50.
    auto game = atShop({{kJade, 100}, {kCoins, 50'000}, {kPlum, 0}});
    EXPECT_TRUE(game.showsWords("25 this week")) << "a week starts with twenty-five";
    buy(game, kPlumGoods, 30).wait(1.5);
    EXPECT_EQ(game.savedInt(kPlum), 50) << "no more than the week's twenty-five";
    EXPECT_EQ(game.savedInt(kJade), 75);
    EXPECT_EQ(game.savedInt(kCoins), 50'000 - 25 * 500);
    EXPECT_EQ(game.savedInt(kWeekLeft), 0);
    EXPECT_TRUE(game.showsWords("0 this week"));

    // Drops the clicks of the purchase above, so that the one found below comes from tapping the
    // exhausted goods.
    game.host().takeEvents();
    game.tap(game.picture(goods(kPlumGoods))).wait(1);
    EXPECT_FALSE(game.has<UI_Layer_Actvity_Buy>()) << "the week's tokens are gone";
    EXPECT_TRUE(playedClick(game));
}

// Whatever a copy of the save brings, the slider's far end is the week's last token, and each is paid for.
TEST(RooftopExchange, TheSlidersEndBuysWhatTheWeekHoldsAtMost) {
    // Sets every integer that the save does not list to its highest value, the week's count among
    // them. It is shared state that outlives this test's game, so it is cleared as soon as the
    // save is loaded, or the tests after it would start from the same values.
    beneathEverySave = everyIntAt(End::Highest);
    auto game = atShop({{kJade, 1000}, {kCoins, 1'000'000}, {kPlum, 0}});
    beneathEverySave.clear();
    game.tap(game.picture(goods(kPlumGoods))).wait(1);
    const Rect track = game.find<Slider>()->worldBox();
    // The drag ends 20 points past the track, so the slider reaches its end without depending on
    // the exact width of its knob.
    game.drag(track.centre(), {track.right() + 20, track.centre().y});
    raiseAndBuy(game).wait(1.5);
    // A thousand jade and a million coins would pay for far more than a week's units, so these
    // results show the count being held to the week's limit and not to the balance.
    EXPECT_EQ(game.savedInt(kPlum), 2 * kPlumUnitsAWeek);
    EXPECT_EQ(game.savedInt(kJade), 1000 - kPlumUnitsAWeek);
    EXPECT_EQ(game.savedInt(kCoins), 1'000'000 - 500 * kPlumUnitsAWeek);
    EXPECT_EQ(game.savedInt(kWeekLeft), 0);
}

TEST(RooftopExchange, TheWeeksLastPlumTokensComeOneAtATime) {
    auto game = atShop({{kJade, 100}, {kCoins, 50'000}, {kPlum, 0}, {kWeekLeft, 1}});
    // Four presses of the plus are made with one unit left; that unit gives two tokens.
    buy(game, kPlumGoods, 5);
    EXPECT_EQ(game.savedInt(kPlum), 2) << "the dialog keeps its quantity at one";
    EXPECT_EQ(game.savedInt(kWeekLeft), 0);
}

TEST(RooftopExchange, TheCatIsSoldOnceAndStaysStamped) {
    // The cat costs 15 jade and 50 plum tokens. These balances would pay for two, so stopping at
    // one is the rule for goods sold once, not a lack of means.
    auto game = atShop({{kJade, 40}, {kPlum, 120}, {kCounter, 0}});
    EXPECT_EQ(game.count(kSoldOutPicture), 0);
    buy(game, kPetGoods, 3).wait(1.5);
    EXPECT_TRUE(game.savedBool("Bool_Pet_7_Clear"));
    EXPECT_EQ(game.savedInt(kJade), 25) << "one cat, whatever the plus says";
    EXPECT_EQ(game.savedInt(kPlum), 70);
    EXPECT_EQ(game.savedInt(kCounter), 1);
    EXPECT_EQ(game.count(kSoldOutPicture), 1);

    game.host().takeEvents();
    game.tap(game.picture(goods(kPetGoods))).wait(1);
    EXPECT_FALSE(game.has<UI_Layer_Actvity_Buy>());
    EXPECT_TRUE(playedClick(game));

    // Leaving for the hub and opening the shop again makes the stamp come from the saved flag, and
    // the jade shows that the second visit charges nothing.
    game.press("Btn_Clear.png").wait(1.5).press("Btn_Top_Id_0").wait(1.5);
    EXPECT_EQ(game.count(kSoldOutPicture), 1) << "stamped again on the next visit";
    EXPECT_EQ(game.savedInt(kJade), 25);
}

TEST(RooftopExchange, TooLittleOfAnyCurrencyBuysNothing) {
    // The jade is one short of the cat's 15 while the tokens are ample. The tokens must still be
    // whole afterwards: both prices have to be checked before either is taken.
    auto game = atShop({{kJade, 14}, {kPlum, 500}, {kCoins, 500'000}});
    buy(game, kPetGoods);
    EXPECT_TRUE(game.has<UI_Layer_Actvity_Buy>()) << "the dialog stays with its hint";
    EXPECT_TRUE(game.showsText("Need_More_Value"));
    EXPECT_FALSE(game.savedBool("Bool_Pet_7_Clear"));
    EXPECT_EQ(game.savedInt(kJade), 14);
    EXPECT_EQ(game.savedInt(kPlum), 500);
}

// Goods that a balance cannot hold whole would be paid for in full and given in part: they are refused, nothing taken.
TEST(RooftopExchange, GoodsThatABalanceCannotHoldAreRefusedWithNothingTaken) {
    constexpr int kMostInt = std::numeric_limits<int>::max();
    // Each balance has less room than the goods need. The first leaves 15 below the highest int
    // for 60 jade, the coins leave 4,999 for a bundle of 5,000, and the plum tokens leave one for
    // a pair. The other balances cover the price, so the refusal can come from nothing else.
    const struct {
        int goods, quantity;
        std::string_view balance;
        int held;
    } cases[] = {
        {1, 60, kJade, 2'147'483'632},        {2, 1, kJade, kMostInt},   {kCoinGoods, 1, kCoins, kMaxCoins - 4999},
        {kPlumGoods, 1, kPlum, kMostInt - 1}, {5, 1, kLuxury, kMostInt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods);
        std::map<std::string_view, int> balances{{kJade, 1000}, {kCoins, 1'000'000}, {kPlum, 1000}, {kLuxury, 0}};
        // The map holds one entry for each key, so this replaces the ample balance instead of
        // adding a second value for the same key to the save.
        balances[c.balance] = c.held;
        std::vector<SavedValue> save;
        for (const auto& [key, balance] : balances) save.emplace_back(key, balance);
        auto game = atShop(save);
        buy(game, c.goods, c.quantity);
        EXPECT_TRUE(game.has<UI_Layer_Actvity_Buy>()) << "the dialog stays with its hint";
        EXPECT_TRUE(game.showsText("Hint_Cannot_Hold_More"));
        for (const auto& [key, balance] : balances) EXPECT_EQ(game.savedInt(key), balance) << key;
    }
}

namespace {

// The week's count lies whole on its sash, and the sash within the plum tokens' cell, off the row above.
TEST(RooftopExchangeShop, TheWeeksCountLiesWholeOnASashWithinItsCellInEitherLanguage) {
    for (const int language : {0, 1}) {
        auto game =
            Driver::loaded({.save = {{"Int_Show_Up_Data_Id", SaveFormat::kNewestNotice}}, .language = language});
        game.open(SceneHouseTop::scene(-1)).wait(1);
        game.press("Btn_Top_Id_0").wait(1.5);
        const engine::Label* words = sight::label("Astrict_Week_Name");
        ASSERT_TRUE(words);
        const engine::Sprite* sash = game.picture("Astrict_Node.png");
        const auto ribbon = sight::inkOnScreen(*sash);
        const auto drawn = sight::boxOnScreen(*words);
        ASSERT_TRUE(ribbon && drawn);
        // Both boxes are upright, so two opposite corners inside the ribbon put the whole text
        // inside it.
        EXPECT_TRUE(ribbon->contains(drawn->origin) && ribbon->contains({drawn->right(), drawn->top()}));

        // Climbs from the sash to the nearest button above it, which is the goods' cell. The cast
        // below is unchecked and relies on this loop having stopped at a button, and on a button
        // being a sprite.
        const engine::Node* cell = sash;
        while (cell && !dynamic_cast<const engine::Button*>(cell)) cell = cell->parent();
        ASSERT_TRUE(cell);
        const auto paper = sight::inkOnScreen(*static_cast<const engine::Sprite*>(cell));
        ASSERT_TRUE(paper);
        int outside = 0;  // of the sash's points, those drawn beyond the cell's paper
        // The sash's box may overhang the paper where its picture is clear, so single points are
        // tested, one apart. Points with an alpha of 40 or less count as clear.
        for (float x = ribbon->left(); x <= ribbon->right(); ++x)
            for (float y = ribbon->bottom(); y <= ribbon->top(); ++y)
                if (!paper->contains({x, y}) && sight::pictureAt(*sash, {x, y}).a > 40) ++outside;
        EXPECT_EQ(outside, 0) << "its box reaches " << paper->left() - ribbon->left() << " left of the cell and "
                              << ribbon->top() - paper->top() << " above it";
    }
}

}  // namespace
