// Whole levels of the first restaurant, by touches: goals, fail rules, rescues and the result panel.
#include <gtest/gtest.h>

#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "play/rescue/layer_prop_show.h"
#include "play/rescue/over_teach_com.h"
#include "play/result/scene_game_over.h"
#include "play/scene_game.h"
#include "play/scene_game_status.h"
#include "restaurants/restaurant_00.h"
#include "tests/driver/autoplayer.h"

using namespace restaurant00;

namespace {

constexpr const char* kCoins = "Int_Game_Money_Value";
constexpr const char* kRevives = "Int_Free_Revive";
constexpr int kCountedCoins = 8, kTimedDishes = 13, kCountedHearts = 15;  // levels without a fail rule

// With no free revival saved, an offer can be accepted for a video or for coins, which are the
// buttons these tests go on to press.
std::vector<SavedValue> withoutRevives(int coins) {
    return {{kRevives, 0}, {"Bool_Teach_Id_0", false}, {kCoins, coins}};
}

// An offer may take most of a level to come, hence the long limit. The short wait after it lets
// the offer settle before a button is pressed.
Driver& awaitOffer(Driver& game) { return game.waitFor<LayerPropShow>(300).wait(0.6); }

// The first three levels of the money mode have one fail rule each.
Driver afterMishap(Rescue mishap, std::vector<SavedValue> save) {
    // The subtraction turns Anger, Scorch and Trash into levels 0, 1 and 2, so these three values
    // must stay next to each other and in the order of the levels' rules.
    auto game = Driver::inLevel({.level = toInt(mishap) - toInt(Rescue::Anger), .mode = Mode::Money, .save = save});
    // Dough left alone burns. Anger needs no action at all, since a guest who is not served loses
    // patience.
    if (mishap == Rescue::Scorch) game.tap(pile(Dough));
    if (mishap == Rescue::Trash) {
        Autoplayer(game).make(food(kBoard, PlainBread));
        game.tap(pile(Greens)).tap(pile(Chilli));
        // Taps the topped bread until the level has taken note of the mishap, when BoolOverProp
        // turns false. The limit of eight keeps a failure from looping for good.
        for (int tap = 0; tap < 8 && game.find<SceneGame>()->BoolOverProp; ++tap) game.tap(kBoard);
    }
    game.waitFor<OverTeachCom>(60);
    awaitOffer(game);
    // Makes sure that the level stopped for the mishap asked for and not for another, such as a
    // missed goal.
    EXPECT_TRUE(game.showsText(fill("Fail_Name_%d", toInt(mishap))));
    return game;
}

TEST(LevelEnd, EachGoalIsWonByServing) {
    for (const auto& [level, goal] :
         {std::pair{kCountedCoins, Goal::Coins}, {kTimedDishes, Goal::Dishes}, {kCountedHearts, Goal::Hearts}}) {
        // Starting without coins makes the saved purse equal to what the level paid, so coins and
        // tips can be checked as one sum.
        auto game = Driver::inLevel({.level = level, .upgrades = 2, .save = {{kCoins, 0}}});
        // Guards the level constants: if the level data changes, the test stops here instead of
        // winning a goal of another kind.
        ASSERT_EQ(DataSceneInfo.GoalKind, goal);
        ASSERT_TRUE(Autoplayer(game).play().won);
        EXPECT_GE(DataSceneInfo.GoalProgress, DataSceneInfo.GoalTarget);
        EXPECT_GT(DataSceneInfo.LevelCoins, 0);
        EXPECT_EQ(game.savedInt(kCoins), DataSceneInfo.LevelCoins + DataSceneInfo.LevelTips);
        EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), level + 1);
    }
}

TEST(LevelEnd, EachGoalIsLostByDoingNothingAndCanBeTriedAgain) {
    for (const int level : {kCountedCoins, kTimedDishes, kCountedHearts}) {
        auto game = Driver::inLevel({.level = level});
        awaitOffer(game).press("Btn_Clear.png").waitFor<SceneGameOver>(1).wait(0.6);
        // Nothing was served, so the panel must show no progress towards the target, and the saved
        // level must not move on.
        EXPECT_TRUE(game.showsWords(fill("0 / %d", DataSceneInfo.GoalTarget)));
        EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), level);
        game.press("Level_Again").wait(6);
        EXPECT_FALSE(game.has<SceneGameOver>());
        // A new guest may still be on her way, so a taken table counts as a sign that the level
        // runs again.
        EXPECT_TRUE(game.has<PeopleNeedFood>() || game.find<SceneGame>()->TableBusy[1]);
    }
}

TEST(LevelEnd, AMissedGoalIsRescuedWithGuestsOrTimeAsOftenAsItIsMissed) {
    for (const auto& [level, more] : {std::pair{kCountedCoins, 3}, {kTimedDishes, 30}}) {
        auto game = Driver::inLevel({.level = level});
        // The values are what is left after each use, so the game starts with three revivals. The
        // fourth miss then finds none and may offer the video alone.
        for (const int revivesLeft : {2, 1, 0}) {
            awaitOffer(game).press("Free_Revive_Name");
            EXPECT_EQ(game.find<SceneGameStatus>()->remaining(), more);
            EXPECT_EQ(game.savedInt(kRevives), revivesLeft);
            EXPECT_FALSE(game.waitFor<PeopleNeedFood>(10).find<SceneGame>()->LevelNode->paused());
        }
        EXPECT_TRUE(awaitOffer(game).hasButton("Level_Next"));
        EXPECT_FALSE(game.hasButton("Free_Revive_Name"));
        EXPECT_FALSE(game.shows("Money_Logo.png"));  // not for a beginner
    }
}

TEST(LevelEnd, EachMishapIsRescuedByARevivalByAVideoOrForCoins) {
    // The first way keeps the free revivals and the others start without. After a video either of
    // two buttons leads back into the level, and neither costs coins. Buying costs 2000, so 2500
    // becomes 500.
    const struct {
        std::vector<SavedValue> save;
        std::vector<const char*> presses;
        int coinsLeft;
    } ways[] = {
        {{{kCoins, 2500}}, {"Free_Revive_Name"}, 2500},
        {withoutRevives(2500), {"Level_Next", "Level_Next"}, 2500},
        {withoutRevives(2500), {"Level_Next", "Btn_Clear.png"}, 2500},
        {withoutRevives(2500), {"Btn_Id_Yello_0.png"}, 500},
    };
    for (const Rescue mishap : {Rescue::Anger, Rescue::Scorch, Rescue::Trash}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message() << toInt(mishap) << ' ' << way.presses.back());
            auto game = afterMishap(mishap, way.save);
            for (const char* button : way.presses) game.wait(2).press(button);
            game.wait(3);
            EXPECT_FALSE(game.has<LayerPropShow>() || game.has<OverTeachCom>() || game.has<SceneGameOver>());
            EXPECT_FALSE(game.find<SceneGame>()->LevelNode->paused());
            // A rescue has to clear the burnt food away too, or the level would go on with it in
            // the pan.
            EXPECT_FALSE(game.shows("Ves_Foods_0_Bad.png"));
            EXPECT_EQ(game.savedInt(kCoins), way.coinsLeft);
            // Patience is refilled by the rescue from anger, and for every guest present, not just
            // for the one who ran out.
            if (mishap != Rescue::Anger) continue;
            for (const auto* order : game.findAll<PeopleNeedFood>()) EXPECT_GT(order->WaitTime, 15);
        }
    }
}

TEST(LevelEnd, ADeclinedMishapLosesTheLevelAndNoButtonActsAfterThat) {
    for (const Rescue mishap : {Rescue::Anger, Rescue::Scorch, Rescue::Trash}) {
        auto game = afterMishap(mishap, withoutRevives(2500));
        // The handle is taken before the offer is declined, so that the coin button can still be
        // tapped while the offer closes. A tap that acted would take 2000 coins.
        const Handle<Button> coins = game.button("Btn_Id_Yello_0.png");
        game.press("Btn_Clear.png").tap(coins).waitFor<SceneGameOver>(2.6);
        EXPECT_FALSE(game.find<SceneGameOver>()->won());
        EXPECT_TRUE(DataSceneInfo.RescueRefused);
        EXPECT_GE(game.savedInt(kCoins), 2500);
    }
}

TEST(LevelEnd, AnOfferStaysWhenItsPriceOrItsVideoCannotBeHad) {
    // One coin short of the price of 2000, which tests the limit itself.
    auto game = afterMishap(Rescue::Scorch, withoutRevives(1999));
    EXPECT_TRUE(game.press("Btn_Id_Yello_0.png").showsText("Need_More_Value"));
    game.host().videoSucceeds = false;
    game.press("Level_Next").wait(6);  // until the wait overlay gives up
    // Two refusals of the video are tested: above it is started and fails, and here the day's
    // count is so high that a hint comes at once.
    PublicDataBase.VideoKind3Today = 30;
    EXPECT_TRUE(game.press("Level_Next").showsText("Need_More_Prop"));
    EXPECT_TRUE(game.wait(2).find<SceneGame>()->PropShowNode);
}

TEST(LevelEnd, AMishapDuringTheEndingChangesNothing) {
    auto game = Driver::inLevel({.level = kTimedDishes});
    SceneGame* level = game.find<SceneGame>();
    game.waitUntil([&] { return level->BoolGameOverRun; }, 200);
    level->OverShowPropLayer(Rescue::Anger, 1);
    // The text numbered 1 belongs to a missed goal, and an angry guest would give number 2. The
    // mishap reported during the ending must not replace the reason.
    EXPECT_TRUE(game.wait(4.6).showsText("Fail_Name_1"));
    game.press("Btn_Clear.png").waitFor<SceneGameOver>(1);
    EXPECT_EQ(game.wait(1).press("Level_UpGoods").wait(1.1).scene(), "SceneHome");
}

// A guest stays through the ending while a dish flies to her, and her patience may run out meanwhile.
TEST(LevelEnd, AGuestWhosePatienceEndsDuringTheEndingOpensNoRescue) {
    auto game = Driver::inLevel({.level = kTimedDishes});
    SceneGame* level = game.find<SceneGame>();
    // Orders of three dishes make it likely that a guest still has two open, and the test serves
    // one before the end and one across it.
    GoodsData.OrderSizes.fill(3);
    game.waitUntil([&] { return level->StatusNode->remaining() == 1; }, 200);  // time runs out 2 s later
    // A handle turns false once its node is gone, so the test can ask for the guest after she has
    // left without touching a dead object.
    Handle<PeopleNeedFood> order;
    for (PeopleNeedFood* bubble : level->PeopleNeedNode)
        if (bubble && bubble->openDishes().size() >= 2) order = bubble;
    ASSERT_TRUE(order);
    // Set this late so that no earlier mishap can stop the level, and from here on an angry guest
    // would count if the ending did not prevent it.
    DataSceneInfo.FailRule = FailOn::Anything;
    const auto serve = [&] { order->Vec2NeedFoodShort(order->openDishes().at(0)); };

    game.wait(0.5);
    serve();  // its refill sets the patience clock going anew, to tick 0.2 s after the end
    game.wait(1);
    // One unit is left for the next tick of the patience clock. Counted from the wait above,
    // serving falls at 0.5 s and 1.95 s, the end at 2 s and the tick at 2.2 s.
    order->WaitTime = 1;
    game.wait(0.45);
    serve();  // still on its way at the end, and refilling only after that tick
    game.waitUntil([&] { return level->BoolLevelOver; }, 0.2).wait(0.3);
    ASSERT_TRUE(order);
    EXPECT_LE(order->WaitTime, 0);
    // Still true, although her patience has run out: the mishap was not taken up. In afterMishap
    // the same flag turns false when one is.
    EXPECT_TRUE(level->BoolOverProp);

    game.wait(4);
    EXPECT_FALSE(order);
    EXPECT_FALSE(game.has<OverTeachCom>());
    EXPECT_TRUE(game.showsText("Fail_Name_1"));
    game.press("Btn_Clear.png").waitFor<SceneGameOver>(1);
    EXPECT_EQ(game.wait(1).press("Level_UpGoods").wait(1.1).scene(), "SceneHome");
}

TEST(LevelEnd, EachFailRuleNamesTheMishapsThatEndALevel) {
    // The rows are found by the numeric value of FailOn, so they must follow the order of its
    // values, from no rule to all three together.
    const struct {
        bool anger, burning, trash;
    } rules[] = {{false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
                 {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true}};
    for (int rule = 0; rule < std::ssize(rules); ++rule) {
        const auto on = static_cast<FailOn>(rule);
        EXPECT_EQ(failsOnAnger(on), rules[rule].anger) << rule;
        EXPECT_EQ(failsOnBurning(on), rules[rule].burning) << rule;
        EXPECT_EQ(failsOnTrash(on), rules[rule].trash) << rule;
    }
}

TEST(LevelEnd, UnderTheRuleOfAngerOrTrashBurntFoodChangesNothingButAnAngryGuestDoes) {
    auto game = Driver::inLevel(
        {.mode = Mode::Challenge,
         .save = {{"Int_Level_Kind_1_Diff", toInt(Difficulty::Hard)}, {"Int_Game_Scene_Level_Kn_Tz", 1}}});
    // The rule follows from the saved difficulty and challenge level. If that choice changes, the
    // rest of the test would prove nothing.
    ASSERT_EQ(DataSceneInfo.FailRule, FailOn::AngerOrTrash);
    game.tap(pile(Dough)).waitUntil([&] { return game.shows("Ves_Foods_0_Bad.png"); });
    // Gives a rescue time to open, so that its absence means something. The same level then runs
    // on until a guest gets angry.
    game.wait(4);
    EXPECT_FALSE(game.has<OverTeachCom>() || game.has<LayerPropShow>());
    EXPECT_FALSE(game.find<SceneGame>()->LevelNode->paused());

    game.waitFor<OverTeachCom>(60);
    EXPECT_TRUE(awaitOffer(game).showsText("Fail_Name_2"));
}

TEST(ResultPanel, AWinMovesEachModeOnAndAVideoDoublesIt) {
    for (const auto& [mode, key] : {std::pair{Mode::HardCampaign, "Int_Game_Scene_Level_Kn"},
                                    {Mode::Money, "Int_Game_Scene_DiffSum_Ys"},
                                    {Mode::Challenge, "Int_Game_Scene_DiffSum_Tz"}}) {
        SCOPED_TRACE(key);
        auto game = Driver::inLevel({.mode = mode, .upgrades = 2, .save = {{kCoins, 0}}});
        ASSERT_TRUE(Autoplayer(game).play().won);
        EXPECT_EQ(game.savedInt(key), 1);
        // The other modes count their wins under keys of their own, so a win there must leave the
        // campaign's level alone.
        EXPECT_EQ(game.savedInt("Int_Game_Scene_Level"), 1);  // where the campaign was

        // Kept before the video is watched, because the doubling changes the saved purse: 300
        // earned would become 600. The button then goes, so a win cannot be doubled twice.
        const int earned = game.savedInt(kCoins);
        game.wait(1).press("Level_double").wait(2);
        EXPECT_EQ(game.savedInt(kCoins), 2 * earned);
        EXPECT_TRUE(game.showsWords(fill("%d x 2", earned)));
        EXPECT_FALSE(game.hasButton("Level_double"));
    }
}

TEST(ResultPanel, AWinLeadsToWhatIsDueAndElseHome) {
    // A win at level 3 leads to a story, and at level 6 to the repairs while some are open, else
    // home. The doubling button is missing at level 3 and there at level 6, hence the check
    // against 4.
    const struct {
        int level, repairs;
        const char* next;
    } cases[] = {{3, 2, "LoadingStory"}, {6, 3, "UI_Scene_Fix"}, {6, kRepairSteps, "SceneHome"}};
    for (const auto& c : cases) {
        auto game = Driver::inLevel({.level = c.level, .upgrades = 2, .save = {{"Int_Fix_Cat_Id", c.repairs}}});
        ASSERT_TRUE(Autoplayer(game).play().won);
        EXPECT_EQ(game.wait(1).hasButton("Level_double"), c.level > 4);
        EXPECT_EQ(game.press("Level_Next").wait(1.1).scene(), c.next);
    }
}

TEST(ResultPanel, AnotherTryCostsWhatTheModeCosts) {
    const struct {
        Mode mode;
        const char *key, *hint;
        // A reference to the live value in DataSceneInfo, so that setting it in the loop changes
        // what the game has to spend.
        int& purse;
        int price;
    } cases[] = {{Mode::Money, "Int_Game_Vit_Value", "Need_More_Vit", DataSceneInfo.Vitality, 1},
                 {Mode::Challenge, kCoins, "Need_More_Value", DataSceneInfo.Coins, 500}};
    for (const auto& c : cases) {
        auto game = Driver::inLevel({.mode = c.mode});
        awaitOffer(game).press("Btn_Clear.png").waitFor<SceneGameOver>().wait(0.6);
        // One below the price must bring the hint and leave the panel open for the next press. The
        // exact price is enough and leaves nothing.
        c.purse = c.price - 1;
        EXPECT_TRUE(game.press("Level_Again").showsText(c.hint));
        c.purse = c.price;
        EXPECT_FALSE(game.press("Level_Again").wait(1.5).has<SceneGameOver>());
        // The fallback of -1 tells a saved 0 from a value that was not saved at all.
        EXPECT_EQ(game.savedInt(c.key, -1), 0);
    }
}

}  // namespace
