/*
 * Checks how a level is set up before play: its goal and target, limit, guests and dishes, what it
 * costs to enter, and the cooking factors. Input goes in through the global records and the save;
 * prepareLevel or prepareNightLevel turns it into a level, and the expectations read the result
 * from the same records. InitBeginGameData works out cooking speed and burning factor, and where
 * both steps run it comes second.
 */
#include "play/level_preparation.h"

#include <gtest/gtest.h>

#include "data/content_tables.h"
#include "data/menu_counts.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "play/orders/orders.h"
#include "tests/content/bakery.h"
#include "tests/driver/driver.h"

namespace {

using namespace LevelPreparation;

auto& info = DataSceneInfo;

// The mode has to be stored first, because prepareLevel takes no argument and goes by the record.
void prepare(Mode mode) {
    info.PlayMode = mode;
    prepareLevel();
}

// Money targets are a share of this, cut to a whole number: 98 % of 333 is 326.34, so 326. It
// belongs to the orders of the last prepare and must be read after that call.
float worth() { return static_cast<float>(orderedDishesWorth()); }

TEST(LevelPreparation, DishesAreSpreadOverAtMostFortyGuests) {
    auto game = Driver::loaded();
    // 10 guests at 1.75 dishes make 17.5, cut to 17. Each guest gets one dish, and the 7 left over
    // go to the first seven.
    planOrders(10, 1.75f);
    EXPECT_EQ(GoodsData.OrderCount, 17);
    EXPECT_EQ(GoodsData.OrderSizes, (std::array<int, kMaxGuests>{2, 2, 2, 2, 2, 2, 2, 1, 1, 1}));

    // A period of 0 counts as 1, which would bring 54 guests: dishes and goal must be those of the 40 who come.
    info.YsLevel = 15;
    info.YsTableA[0].Period = 0;
    info.YsTableB[0].Dishes = 2;
    prepare(Mode::Money);
    EXPECT_EQ(info.YsTableA[0].Period, 1);
    EXPECT_EQ(GoodsData.OrderSizeCount, 40);
    EXPECT_EQ(GoodsData.OrderCount, 80);
    EXPECT_EQ(info.GoalKind, Goal::Hearts);
    EXPECT_EQ(info.GoalTarget, 40);
}

TEST(LevelPreparation, TheFirstRestaurantSparesALittleButNotOnItsHardLevels) {
    auto game = Driver::loaded();
    for (Mode mode : {Mode::Campaign, Mode::HardCampaign}) {
        const bool hard = mode == Mode::HardCampaign;
        for (int level = 0; level < 20; ++level) {
            SCOPED_TRACE(level);
            // The hard level is read from the save, the story level from the record.
            hard ? void(game.set(SaveKey::kHardLevel, level)) : void(info.StoryLevel = level);
            prepare(mode);
            // A limit above 29 is in seconds, a smaller one is a number of guests. 60 seconds at a
            // period of 4 give 60 / 4.5 = 13.3, so 13 guests; the five seconds added to the limit
            // bring no more of them.
            const int limit = info.LevelTable[level].Limit;
            const int guests =
                limit > 29 ? static_cast<int>(static_cast<float>(limit) / (info.GuestPeriod[level] + 0.5f)) : limit;
            const float share = hard ? 0.98f : static_cast<float>(info.CoinTargetPercent[level]) / 100;
            // Indexed by the goal kind, so the order must stay money, dishes, hearts. The normal
            // run forgives two dishes or one heart, the hard run none.
            const int goals[] = {static_cast<int>(share * worth()), GoodsData.OrderCount - (hard ? 0 : 2),
                                 guests - (hard ? 0 : 1)};
            EXPECT_EQ(GoodsData.OrderSizeCount, guests);
            EXPECT_EQ(info.LevelLimit, limit > 29 ? limit + 5 : limit);
            EXPECT_EQ(info.GoalTarget, goals[toInt(info.LevelTable[level].GoalKind)]);
            EXPECT_GT(info.GoalTarget, 0);
        }
    }
}

TEST(LevelPreparation, FreePlayGoesByItsLevelNumberOrItsDifficulty) {
    auto game = Driver::loaded();
    info.YsLevel = 13;
    info.YsTableA[0].Period = 3.5f;
    prepare(Mode::Money);
    EXPECT_EQ(info.GoalKind, Goal::Dishes);
    EXPECT_EQ(info.FailRule, FailOn::Burning);
    EXPECT_EQ(info.LevelLimit, 90 + 5);
    EXPECT_EQ(GoodsData.OrderSizeCount, 20);

    // Nothing is reset between the calls in this test, so each prepare must replace the rule,
    // limit and guest count of the level before.
    prepare(Mode::Challenge);
    EXPECT_FALSE(info.TimedLevel);
    EXPECT_EQ(GoodsData.OrderSizeCount, 23);
    EXPECT_EQ(info.GoalTarget, static_cast<int>(0.95f * worth()));

    DataServerData.TzDifficulty = Difficulty::Hard;
    info.TzHardRule = 1;
    info.YsHardPeriod[0] = 4.4f;
    prepare(Mode::Challenge);
    EXPECT_EQ(info.FailRule, FailOn::AngerOrTrash);
    EXPECT_EQ(GoodsData.OrderSizeCount, 18);
    EXPECT_EQ(info.GoalTarget, static_cast<int>(0.98f * worth()));

    DataServerData.TzDifficulty = Difficulty::Top;
    prepare(Mode::Challenge);
    EXPECT_EQ(info.FailRule, FailOn::Anything);
    EXPECT_EQ(info.LevelLimit, 100 + 5);
}

TEST(LevelPreparation, ACountedChallengeNeverGetsLessTime) {
    auto game = Driver::loaded({.save = {{SaveKey::kTzHandicap, 3}}});
    prepare(Mode::Challenge);
    for (int opening = 0; opening < 3; ++opening) {
        drawChallengeKind();
        EXPECT_NE(info.TzChallengeKind, Handicap::LessTime);
    }
    // With level 9 prepared the same call does give LessTime, so it is the kind of level that bars
    // this handicap.
    info.TzLevel = 9;
    prepare(Mode::Challenge);
    drawChallengeKind();
    EXPECT_EQ(info.TzChallengeKind, Handicap::LessTime);
}

TEST(LevelPreparation, GoodsHelpEverywhereButPetsAndOutfitsOnlyInFreePlay) {
    auto game = Driver::loaded();
    info.GoodsUpLevel[0] = {3, 5};
    DataServerData.TzPet = 8;  // cooks 10 % faster
    DataServerData.HeroOutfitWorn[2] = 1;
    info.TzChallengeKind = Handicap::FastBurning;

    prepare(Mode::HardCampaign);
    InitBeginGameData();
    // Goods alone: level 3 adds 0.06 to the speed, level 5 adds 0.1 to the burning factor. Pet,
    // outfit and handicap are set as well but must not show in a campaign level.
    EXPECT_FLOAT_EQ(info.CookSpeed, 1.06f);
    EXPECT_FLOAT_EQ(info.BurnFactor, 1.1f);

    prepare(Mode::Challenge);
    InitBeginGameData();
    // 1.06 from the goods and 0.10 from the pet leave 0.05 for the outfit, so bonuses are added
    // and not multiplied. Under the handicap the burning factor falls to 1.1 * 0.8 = 0.88.
    EXPECT_FLOAT_EQ(info.CookSpeed, 1.21f);
    EXPECT_FLOAT_EQ(info.BurnFactor, 0.88f);
    EXPECT_EQ(game.savedInt(SaveKey::kLastMainMode), 5);
}

TEST(LevelPreparation, FreePlayIsPaidForInFullOrNotAtAll) {
    auto game = Driver::loaded({.save = {{SaveKey::kCoins, 799}}});
    info.PlayMode = Mode::Challenge;
    DataServerData.TzDifficulty = Difficulty::Top;
    EXPECT_FALSE(payEntryCost());
    DataServerData.TzDifficulty = Difficulty::Hard;
    EXPECT_TRUE(payEntryCost());
    // The hard game costs 500. That exactly 299 of 799 are left also shows that the refused
    // payment took nothing.
    EXPECT_EQ(game.savedInt(SaveKey::kCoins), 299);

    info.PlayMode = Mode::Money;
    info.Vitality = 1;
    EXPECT_TRUE(payEntryCost());
    EXPECT_FALSE(payEntryCost());
    EXPECT_EQ(info.Vitality, 0);
}

TEST(LevelPreparation, InTheNightMarketOnlyTheSecondRunCostsWhateverModeCameBefore) {
    auto game = Driver::loaded();
    info.CurSceneId = kFirstNightRestaurant;
    for (const Mode before : {Mode::Campaign, Mode::Money, Mode::Challenge}) {
        for (const auto& [run, vitality] : {std::pair{NightMode::MainHard, 0}, {NightMode::Second, 1}}) {
            // Outside the night market Money would cost vitality and Challenge coins. The scene
            // number has to outweigh the mode left in the record.
            info.PlayMode = before;
            info.NightSubMode = run;
            EXPECT_EQ(entryCost().vitality, vitality);
            EXPECT_EQ(entryCost().coins, 0);
        }
    }
}

TEST(LevelPreparation, InTheNightMarketTheModeThatCameBeforeBringsNothingAlong) {
    auto game = Driver::loaded();
    DataServerData.TzPet = DataServerData.YsPet = 8;  // cooks 10 % faster
    DataServerData.HeroOutfitWorn[2] = 1;
    info.TzChallengeKind = Handicap::SlowCooking;
    info.CurSceneId = kFirstNightRestaurant;
    std::vector<std::pair<float, float>> factors;
    for (const Mode before : {Mode::Campaign, Mode::Money, Mode::Challenge}) {
        info.PlayMode = before;
        InitBeginGameData();
        factors.emplace_back(info.CookSpeed, info.BurnFactor);
        EXPECT_EQ(DataServerData.LevelPet, 0);
    }
    EXPECT_EQ(std::ranges::count(factors, factors[0]), 3);
    // Free play stores its mode under this key. Here nothing may be stored, so the fallback of -1
    // comes back.
    EXPECT_EQ(game.savedInt(SaveKey::kLastMainMode, -1), -1);
}

// Each run of the night market from its own keys and tables; the second run's rows are numbered by what they are.
TEST(LevelPreparation, TheNightMarketsRunsComeFromTheirOwnKeysAndTables) {
    Bakery bakery;
    const int foods = GlobalDataSave::GetSceneFoodsSumGs(100), stations = GlobalDataSave::GetSceneKitsSumGs(100);
    bakery.content.write("a.table",
                         plainTable(100, foods, stations) +
                             "normal 1-30 goal=hearts guests=9 dishes=2 spawn=3\n"
                             "hard 1-30 goal=dishes seconds=60 pace=4 dishes=2 spawn=2\n"
                             "second pace=3/4/5 dishes=2 spawn=3\nsecond-hard pace=3/4/5 dishes=2.5 spawn=1.5\n");
    bakery.bake();
    struct Case {
        NightMode run;
        int row;
        Goal goal;
        FailOn rule;
        int limit, guests, dishes, target;
    };
    // Targets are the full count, without the allowance of the first restaurant, and timed rows
    // get no five seconds on top. 100 seconds at pace 5 give 100 / 5.5 = 18 guests; 110 at pace 4
    // give 110 / 4.5 = 24, who order 2.5 dishes each, so 60.
    const Case cases[] = {
        {NightMode::Main, 3, Goal::Hearts, FailOn::Nothing, 9, 9, 18, 9},
        {NightMode::MainHard, 0, Goal::Dishes, FailOn::Nothing, 60, 13, 26, 26},
        // Goal 2, the first of the rules that end a level on two mishaps, timed, play kind 5.
        {NightMode::Second, 40, Goal::Hearts, FailOn::AngerOrBurning, 100, 18, 36, 18},
        {NightMode::Second, 20, Goal::Dishes, FailOn::AngerOrBurning, 18, 18, 36, 36},
        {NightMode::SecondHard, 5, Goal::Dishes, FailOn::Anything, 110, 24, 60, 60},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("run {} row {}", toInt(each.run), each.row));
        resetGlobalRecords();
        info.NightSubMode = each.run;
        GameControl::SetIntDataInfoValue(LevelPreparation::nightRunKeys(each.run).level, each.row);
        ASSERT_TRUE(prepareNightLevel());
        EXPECT_EQ(info.CurSceneId, 100);
        EXPECT_EQ(info.GoalKind, each.goal);
        EXPECT_EQ(info.FailRule, each.rule);
        EXPECT_EQ(info.LevelLimit, each.limit);
        EXPECT_EQ(GoodsData.OrderSizeCount, each.guests);
        EXPECT_EQ(GoodsData.OrderCount, each.dishes);
        EXPECT_EQ(info.GoalTarget, each.target);
        // Only the goods count, on bases that are lower in the second run.
        GameControl::SetIntDataInfoValue(SaveKey::kNightGoodsLevel, 2, 100, 0);
        InitBeginGameData();
        const bool second = each.run == NightMode::Second || each.run == NightMode::SecondHard;
        // Goods level 2 adds 0.1 in both runs; only the base differs.
        EXPECT_FLOAT_EQ(info.CookSpeed, (second ? 0.8f : 1.0f) + 0.1f);
        EXPECT_FLOAT_EQ(info.BurnFactor, second ? 0.7f : 1.0f);
    }
    EXPECT_EQ(info.SecondRunPlayKind, 5);

    // The night restaurants are 100 and 101, so 102 means that both are done.
    GameControl::SetIntDataInfoValue(SaveKey::kNightRestaurant, 102);
    info.NightSubMode = NightMode::Main;
    EXPECT_FALSE(prepareNightLevel()) << "the main run is over";
}

}  // namespace
