// The snowed-in inn's own rules: chili only for the breads that are still wanted, a grilled bread that waits on the
// griddle for a free slot, the pot's two ingredients in either order and its portions by grade, the ice that stays
// until it thaws, the dough board, and the lesson that is given once.
#include <gtest/gtest.h>

#include "data/level_records.h"
#include "data/records.h"
#include "play/guests/people_need_food.h"
#include "restaurants/restaurant_27.h"
#include "tests/restaurants/kitchen_setups.h"
#include "tutorial/lesson_plan.h"

using namespace restaurant27;

namespace {

class SnowKitchen : public KitchenTest<27> {
protected:
    Slot& bread(int i) { return kitchen.item(Breads).slots.at(i); }
    Slot& griddle(int i = 0) { return kitchen.item(Griddle).slots.at(i); }
    Slot& cup(int i = 0) { return kitchen.item(Cups).slots.at(i); }
    Slot& board() { return at(kDoughBoard); }
    GoodsInfoStruct& pot() { return kitchen.item(Pot); }
    GoodsInfoStruct& maker() { return kitchen.item(IceMaker); }

    // A grilled bread with each of these fillings, in the bread slots from the first.
    void grilled(std::initializer_list<int> fillings) {
        for (const int filling : fillings) cook.make(food(Breads, GrilledBread + filling));
    }
    void brew() {
        tapEach({pile(Plums), pile(Honey)});
        game.waitUntil([this] { return pot().StockSum > 0; }, 15);
    }
};

// Guests come in one after another, and each tap on the chili is weighed against all who sit.
TEST_F(SnowKitchen, ChiliGoesOnlyOnABreadThatSomeGuestStillLacks) {
    struct Case {
        std::string_view what;
        std::vector<int> arriving;  // the guests who sit down first, with the chili bread each wants
        std::vector<int> before;    // what the bread slots hold, from the first
        std::vector<int> after;     // and after a tap on the chili
    };
    const Case cases[] = {
        {"nobody wants chili", {}, {GrilledBread, GrilledBread + 1}, {GrilledBread, GrilledBread + 1}},
        {"one mutton bread", {ChiliBread + 1}, {GrilledBread, GrilledBread + 1}, {GrilledBread, ChiliBread + 1}},
        {"two plain, one made",
         {ChiliBread, ChiliBread},
         {GrilledBread, ChiliBread, GrilledBread + 2},
         {ChiliBread, ChiliBread, GrilledBread + 2}},
        {"both plain made", {}, {ChiliBread, ChiliBread, GrilledBread}, {ChiliBread, ChiliBread, GrilledBread}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        for (const int dish : each.arriving) seatGuest(game, dish);
        for (int i = 0; i < std::ssize(each.before); ++i) {
            bread(i).SlotState = SlotState::Ripe;
            bread(i).SlotFoodId = each.before[i];
        }
        game.tap(pile(Chili)).wait(0.3);
        for (int i = 0; i < std::ssize(each.after); ++i) EXPECT_EQ(bread(i).SlotFoodId, each.after[i]) << "slot " << i;
    }
}

TEST_F(SnowKitchen, AGrilledBreadWaitsOnTheGriddleUntilASlotIsBothEmptyAndIdle) {
    grilled({0});
    cook.make(food(Griddle, PlainBread + 1));
    game.waitUntil([this] { return griddle().is(SlotState::Ripe); }, 10);
    for (Slot& slot : kitchen.item(Breads).slots)
        if (slot.vacant()) tapEach({pile(Flour)});
    ASSERT_TRUE(std::ranges::none_of(kitchen.item(Breads).slots, &Slot::vacant));
    tapEach({slot(Griddle)});
    EXPECT_TRUE(griddle().is(SlotState::Ripe)) << "every slot is rising a bread or holds one";

    throwAway(game, bread(0));
    tapEach({slot(Griddle)});
    EXPECT_TRUE(griddle().vacant());
    EXPECT_EQ(bread(0).SlotFoodId, GrilledBread + 1);
    EXPECT_TRUE(game.shows("Mo_Ripe_1.png"));
    tapEach({slot(Breads, 0)});
    EXPECT_EQ(bread(0).SlotFoodId, GrilledBread + 1) << "a grilled bread stays where it is";
}

TEST_F(SnowKitchen, ThePotTakesItsTwoIngredientsInEitherOrderAndNoThird) {
    for (const auto& [first, second] : {std::pair{Plums, Honey}, std::pair{Honey, Plums}}) {
        SCOPED_TRACE(first);
        tapEach({pile(first), pile(first)});
        EXPECT_TRUE(pot().idle()) << "the same ingredient twice does not brew";
        tapEach({pile(second)});
        EXPECT_FALSE(pot().idle());
        tapEach({pile(first), pile(second)});
        game.waitUntil([this] { return pot().StockSum > 0; }, 15);
        EXPECT_EQ(pot().MainFoodId, Brewed);
        const int portions = pot().StockSum;
        tapEach({pile(first), pile(second)});
        EXPECT_TRUE(pot().idle()) << "nothing more goes in while portions remain";
        for (int poured = 0; poured < portions; ++poured) {
            tapEach({slot(Pot)});
            throwAway(game, cup());
        }
        EXPECT_EQ(pot().MainFoodId, kNone);
        EXPECT_FALSE(game.shows("T_Wm.png"));
    }
}

// The pot pours one cup more with each grade; full, it always shows three.
TEST_F(SnowKitchen, ThePotsGradeGivesItsPortions) {
    int& potGrade = DataSceneInfo.StationLevel[27][Pot];
    for (const int grade : {0, 1, 2}) {
        SCOPED_TRACE(grade);
        potGrade = grade;
        KitchenFrame& inn = rebuildKitchen(game, 27);
        tapEach({pile(Plums), pile(Honey)});
        game.waitUntil([&] { return inn.item(Pot).StockSum > 0; }, 15);
        EXPECT_EQ(inn.item(Pot).StockSum, grade + 1);
        EXPECT_TRUE(game.shows("T_Sum_3.png"));
        tapEach({slot(Pot)});
        EXPECT_EQ(inn.item(Pot).StockSum, grade);
        EXPECT_EQ(game.shows("T_Sum_3.png"), false);
    }
}

TEST_F(SnowKitchen, IceCoolsAnyNumberOfCupsUntilItThaws) {
    brew();
    tapEach({slot(Pot), slot(Pot)});
    tapEach({pile(Osmanthus)});
    ASSERT_EQ(cup(0).SlotFoodId, ToppedDrink);
    EXPECT_TRUE(game.shows("RepleniNode.png")) << "an empty maker asks to be tapped";
    tapEach({slot(IceMaker)});
    EXPECT_FALSE(game.shows("RepleniNode.png"));
    game.waitUntil([this] { return maker().StockSum > 0; }, 10);
    const double madeAt = game.seconds();

    tapEach({slot(IceMaker), slot(IceMaker)});
    EXPECT_EQ(cup(0).SlotFoodId, IcedToppedDrink);
    EXPECT_EQ(cup(1).SlotFoodId, IcedDrink);
    EXPECT_EQ(maker().StockSum, 1) << "the ice stays";

    game.waitUntil([this] { return maker().StockSum == 0; }, 30);
    const double thawAfter = GameSceneCommon::secondsFor(20) + GameSceneCommon::kSettleSeconds;
    EXPECT_NEAR(game.seconds() - madeAt, thawAfter, 0.5);
    EXPECT_TRUE(game.shows("RepleniNode.png"));
    tapEach({pile(Osmanthus)});
    EXPECT_EQ(cup(1).SlotFoodId, IcedToppedDrink);
}

TEST_F(SnowKitchen, TheDoughBoardSugarsAPieceForTheTrayOrFillsOneForTheFryer) {
    tapEach({kDoughBoard});
    EXPECT_EQ(board().SlotFoodId, kNone);
    tapEach({pile(BeanPaste), pile(Dough), pile(Dough)});
    EXPECT_EQ(board().SlotFoodId, DoughPiece) << "the filling needs a piece, and one piece at a time";
    tapEach({kDoughBoard});
    EXPECT_EQ(board().SlotFoodId, DoughPiece) << "a bare piece stays";
    tapEach({pile(Sugar), pile(BeanPaste), kDoughBoard});
    EXPECT_EQ(board().SlotFoodId, kNone);
    EXPECT_EQ(at(slot(Trays, 0)).SlotFoodId, PlainPiece);

    for (Slot& fryer : kitchen.item(Fryer).slots) {
        tapEach({pile(Dough), pile(BeanPaste), kDoughBoard});
        EXPECT_TRUE(fryer.is(SlotState::Cooking));
    }
    tapEach({pile(Dough), pile(BeanPaste), kDoughBoard});
    EXPECT_EQ(board().SlotFoodId, FilledPiece) << "every fryer is busy";
    game.waitUntil([this] { return kitchen.item(Fryer).slots[0].is(SlotState::Ripe); }, 10);
    tapEach({slot(Fryer, 0)});
    EXPECT_EQ(at(slot(Trays, 1)).SlotFoodId, FriedPiece);
}

// What is put in bounces by itself, and what it lies on stands still.
TEST_F(SnowKitchen, WhatIsPutInBouncesAndNotWhatHoldsIt) {
    const struct {
        Spot tapped;
        std::vector<std::string_view> bounce;
        Spot holder;
    } steps[] = {
        {pile(Plums), {"T_Wm.png"}, slot(Pot)},           {pile(Honey), {"T_Wm.png", "T_Zt.png"}, slot(Pot)},
        {pile(Dough), {"Table_Sz.png"}, kDoughBoard},     {pile(BeanPaste), {"Table_Mf.png"}, kDoughBoard},
        {slot(Griddle), {"Mo_Ripe_0.png"}, slot(Breads)},
    };
    cook.make(food(Griddle, PlainBread));
    for (const auto& [tapped, bounce, holder] : steps) {
        SCOPED_TRACE(testing::Message() << bounce.back());
        game.wait(1).tap(tapped).wait(0.05);
        for (const std::string_view picture : bounce) {
            ASSERT_NE(game.picture(picture), nullptr) << picture;
            EXPECT_GT(game.picture(picture)->actionCount(), 0) << picture;
        }
        EXPECT_EQ(at(holder).SlotNode->actionCount(), 0);
    }
}

// A fried piece with every tray taken stays in the fryer, with no sound and no shake.
TEST_F(SnowKitchen, AFriedPieceWaitsSilentlyForAFreeTray) {
    for (Slot& tray : kitchen.item(Trays).slots) tray.SlotFoodId = PlainPiece;
    const Slot& fryer = cook.make(food(Fryer, FriedPiece));
    sounds();
    tapEach({slot(Fryer)});
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(fryer.is(SlotState::Ripe));
}

// The rescue that clears what is done leaves the breads in their slots, which never burn.
TEST_F(SnowKitchen, TheRescuesClearOnlyTheGriddleAndTheFryer) {
    grilled({0});
    cook.make(food(Griddle, PlainBread));
    game.waitUntil([this] { return griddle().is(SlotState::Ripe); }, 10);
    kitchen.OverUsePropId(Rescue::Scorch);
    EXPECT_TRUE(griddle().vacant());
    EXPECT_EQ(bread(0).SlotFoodId, GrilledBread);
}

// A pile whose station is locked does nothing: honey with no pot, bean paste with no fryer.
TEST_F(SnowKitchen, NothingHappensAtALockedPotOrFryer) {
    GoodsData.FoodAvailable[Plums] = false;
    GoodsData.FoodAvailable[Dough] = false;
    KitchenFrame& inn = rebuildKitchen(game, 27);
    ASSERT_FALSE(inn.item(Pot).built());
    tapEach({pile(Honey), pile(Honey), pile(BeanPaste), pile(Sugar)});
    EXPECT_EQ(inn.item(Pot).MainFoodId, kNone);
    EXPECT_FALSE(game.shows("T_Zt.png"));
    EXPECT_EQ(inn.find(kDoughBoard), nullptr);
}

// The last lesson runs only while its switch is on, turns it off at its end, and keeps it when left before then.
TEST(SnowLesson, TheFryersLessonIsGivenOnlyWhileItsSwitchIsOn) {
    const auto lessons = Teach::lessonsOf(27);
    for (const auto& [stored, given] : {std::pair{true, true}, std::pair{false, false}}) {
        auto game = Driver::loaded();
        game.set("Bool_Teach_Id_4", stored);
        const Teach::LessonPlan* due = Teach::dueLesson(lessons, 26);
        EXPECT_EQ(due != nullptr, given) << "stored " << stored;
        if (due) {
            EXPECT_EQ(due->once, 4);
        }
        EXPECT_NE(Teach::dueLesson(lessons, 9), nullptr) << "the others are given whatever it says";
    }
}

}  // namespace
