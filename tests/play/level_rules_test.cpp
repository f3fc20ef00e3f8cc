/*
 * Checks the rules that hold inside a level: seats, patience and pace, where a guest sits, and who
 * gets a special order. The tests set the global records, call a rule and look at its return value
 * or at the records it wrote. Where chance decides, the dice are scripted, so the numbers must
 * stand in the order in which they are drawn.
 */
#include "play/level_rules.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "data/records.h"
#include "tests/driver/driver.h"

namespace {

using namespace LevelRules;

TEST(LevelRules, TuningFollowsTheModeAndWhatThePlayerBrings) {
    const struct {
        const char* what;
        Mode mode;
        // Runs after the common values are set, so a row names only what it changes. The "less
        // patience" row sets no handicap and so gets the one that is there after loading: patience
        // 12, against 18 in the row with LessTime.
        void (*arrange)();
        int seats, patience;
        float refill, interval;
        int seconds;
    } cases[] = {
        {"campaign", Mode::Campaign, [] {}, 3, 20, 3, 4, 60},
        {"goods", Mode::Campaign,
         [] {
             DataSceneInfo.GoodsUpLevel[0] = {0, 0, 0, 5, 3};
         },
         3, 23, 3, 4, 63},
        {"hard", Mode::HardCampaign, [] { DataServerData.LevelPet = 5; }, 4, 20, 3, 1, 60},
        {"pet", Mode::Money, [] { DataServerData.LevelPet = 5; }, 3, 22, 3, 2, 65},
        {"pet and interior", Mode::Money,
         [] {
             DataServerData.LevelPet = 23;
             DataServerData.YsDifficulty = Difficulty::Hard;
             DataServerData.InteriorEquipped[0] = true;
             DataServerData.InteriorLevel[0] = 2;
         },
         3, 22, 4.2f, 1.5f, 60},
        {"less patience", Mode::Challenge, [] { DataServerData.TzDifficulty = Difficulty::Top; }, 4, 12, 3, 2, 60},
        {"less time", Mode::Challenge,
         [] {
             DataServerData.TzDifficulty = Difficulty::Top;
             DataSceneInfo.TzChallengeKind = Handicap::LessTime;
         },
         4, 18, 3, 2, 55},
        {"night market after a hard level", Mode::HardCampaign, [] { DataSceneInfo.CurSceneId = 100; }, 3, 14, 3, 4,
         60},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto game = Driver::loaded();
        DataSceneInfo.PlayMode = c.mode;
        DataSceneInfo.LevelLimit = 60;
        DataSceneInfo.SpawnInterval.fill(4);
        c.arrange();
        const Tuning tuned = tuning();
        EXPECT_EQ(tuned.seats, c.seats);
        EXPECT_EQ(tuned.patience, c.patience);
        EXPECT_FLOAT_EQ(tuned.refill, c.refill);
        EXPECT_FLOAT_EQ(tuned.arrivalInterval, c.interval);
        EXPECT_EQ(startingLimit(), c.seconds);
        EXPECT_EQ(rescuePrice(), c.seats == 4 ? 4000 : 2000);
    }
}

TEST(LevelRules, MiddleTablesFillFirstAndTheOuterOnesByChance) {
    auto game = Driver::loaded();
    // The first two calls draw nothing: table 1 goes first, then table 2. When just the two outer
    // tables are free, 0 means table 0 and 1 the last one, so the script serves the third, fourth
    // and fifth calls.
    game.dice().script({0, 1, 1});
    EXPECT_EQ(chooseTable(std::array{false, false, false, false}), 1);
    EXPECT_EQ(chooseTable(std::array{false, true, false, false}), 2);
    EXPECT_EQ(chooseTable(std::array{false, true, true, false}), 0);
    EXPECT_EQ(chooseTable(std::array{false, true, true, false}), 3);
    EXPECT_EQ(chooseTable(std::array{false, true, false}), 2);
    EXPECT_EQ(chooseTable(std::array{false, true, true}), 0);
    EXPECT_EQ(chooseTable(std::array{true, true, true}), kNoTable);
}

TEST(LevelRules, SpecialOrdersGoToOneGuestOfEachPairOrToFourInFive) {
    using enum OrderLook;
    auto game = Driver::loaded({.save = {{"Bool_Game_Scene_Play_Kind_1_Ys", true}}});
    const auto drawnFor = [&](Mode mode, std::initializer_list<int> draws, std::array<OrderLook, 5> looks) {
        DataSceneInfo.PlayMode = mode;
        GoodsData.OrderSizeCount = 4;
        game.dice().script(draws);
        InitGamePlayKind();
        return std::equal(looks.begin(), looks.end(), GoodsData.SpecialGuest.begin());
    };
    // Guests go in pairs: 1 picks the second of guests 0 and 1, 0 picks the first of guests 2 and
    // 3. The fifth look lies beyond the four guests and must stay plain.
    EXPECT_TRUE(drawnFor(Mode::Money, {1, 0}, {Plain, Blinking, Blinking, Plain, Plain}));
    EXPECT_FALSE(DataGameKitchenData.CoinPickupMode);
    DataSceneInfo.PlayKind.fill(4);
    // Here each guest has a draw of his own, and a number below 80 hides the order: 79 does, 80
    // does not.
    EXPECT_TRUE(drawnFor(Mode::HardCampaign, {79, 80, 0, 99}, {Hidden, Plain, Hidden, Plain, Plain}));
    EXPECT_TRUE(DataGameKitchenData.CoinPickupMode);
    // No draw is scripted, and the hidden orders of the call before must be gone.
    EXPECT_TRUE(drawnFor(Mode::Campaign, {}, {Plain, Plain, Plain, Plain, Plain}));
}

}  // namespace
