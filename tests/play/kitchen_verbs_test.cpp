// The frame's verbs for stocks, batches, repeated ingredients and clock faces, on a small stall of their own that
// stands in the breakfast stall's room and uses its table.
#include <gtest/gtest.h>

#include "data/records.h"
#include "engine/assets/node_file.h"
#include "engine/render/progress_timer.h"
#include "play/kitchen/kitchen_frame.h"
#include "tests/restaurants/kitchen_setups.h"

namespace {

enum Food { Soup, Tofu, Chilli, Herbs, Buns, Pastry, Salad };
// The order is that of kPlan.stations, and the tap handler compares station numbers with these
// values, so both lists have to change together.
enum Appliance { SoupPot, TofuPot, Rack, Pan, BunTray, Ovens, PastryPlates };
enum Dish { SoupBowl = 0, TofuBowl = 4 };
constexpr Spot kBoard = other(0);

constexpr int kHerbsABatch = 5;
// The seconds are fixed here instead of coming from a station's cooking time. With holds set, the
// finished cut stays on the board until takeBatch removes it.
const Cues kCutting{.seconds = 2.5f, .holds = true, .clock = false};
const Cues kRefilling{.end = Play::once("animation2")};

// Soup and tofu each fill a bowl of their own.
Ingredient ladle(Food food, std::string_view half, std::string_view full) {
    // The other of the two foods goes into unless, which keeps soup and tofu out of one bowl. The
    // first portion shows the half look and the second the full one, and most stops a third.
    return {.id = food, .unless = {food == Soup ? Tofu : Soup}, .most = 2, .looks = {{{half}}, {{full}}}};
}

// The two pots differ on purpose. Soup shows its count through a rule that halves and rounds up,
// so 5 gives (5 + 1) / 2 = 3, and its refill bubble stays hidden. Tofu picks a clip by its count,
// 0 for resting and 1 for stirring, and shows its bubble once it has been emptied.
const KitchenPlan kPlan{
    .stations =
        {
            {.needs = Soup,
             .shape = Shape::Single,
             .mainAnimation = {"HuLaTang.csb", 3},
             .stock = Stock{.picture = {"Kitchens/Hlt_%d.png"},
                            .bubble = RefillBubble{.at = {692, 155}, .icon = 6, .shows = BubbleShows::Never},
                            .shownAs = [](int count) { return (count + 1) / 2; }}},
            {.needs = Tofu,
             .shape = Shape::Single,
             .mainAnimation = {"DouFuNao.csb", 3},
             .stock = Stock{.picture = {"Kitchens/Dfn_%d.png"},
                            .fullPicture = 4,
                            .bubble = RefillBubble{.at = {928, 155}, .icon = 7, .shows = BubbleShows::OnceEmptied},
                            .clips = {Play::once("resting"), Play::once("stirring")}}},
            {.needs = Soup,
             .dishes = {{SoupBowl, {Soup, Soup}}, {TofuBowl, {Tofu, Tofu}}},
             .dishOn = DishOn::VesselInHolder,
             .vessel = {"Kitchens/Hlt_Wan.png", 1, Point{79, 74}},
             .serves = Serves::AnyDish,
             .gives = Gives::Holder,
             .trash = Trash::Anything},
            {.needs = Buns, .cooks = Cooking{}},
            {.needs = Buns, .shape = Shape::Single},
            {.needs = Pastry, .cooks = Cooking{}},
            {.needs = Pastry},
        },
    .others = {{.needs = Soup,
                .picture = "Other/Other_ID_0.png",
                .places = {{{{1074, 345}}, {1075, 347}, {1.4, 1.05}}}}},
    .stockedPiles = {{Herbs, Stock{.picture = {"Kitchens/Add_Sjb_%d.png", 3}}}},
};

// Ladles from the pots fill the rack's bowls two at a time. The tray's batch lasts as long as the ovens cook, and
// lays out a batch of herbs. The board cuts by itself a second after the start, and again whenever its cut is taken.
class SmallStall : public KitchenFrame {
public:
    SmallStall() : KitchenFrame(kPlan) {}

    using GameSceneCommon::setStock;
    // Counts successful takes, not taps: a tap on a board that is still cutting leaves it alone.
    int cutsTaken = 0;

protected:
    void CreateTableGoodsInit() override {
        // The first cut is put off by a second and needs no tap. Later ones are started by
        // TableOtherClickFunc when a cut is taken.
        later(item(kBoard).slots[0], 1, [this] { runBatch(item(kBoard), kCutting, [] {}); });
    }

    void TableFoodsClickFunc(int food) override {
        if (food == Herbs) RepairReduceGoods(item(pile(Herbs)));
    }

    void TableKitsClickFunc(int station, Slot&) override {
        // The lambda returns the bowl that took the portion. If no bowl has room the stock keeps
        // it, and if the pot is empty the tap starts a refill with the last argument instead of
        // ladling.
        if (station == SoupPot)
            drawFromStock(
                SoupPot,
                [this] { return addIngredient(Rack, ladle(Soup, "Kitchens/Hlt_B_H.png", "Kitchens/Hlt_M_H.png")); },
                kRefilling);
        if (station == TofuPot)
            drawFromStock(
                TofuPot,
                [this] { return addIngredient(Rack, ladle(Tofu, "Kitchens/Hlt_B_D.png", "Kitchens/Hlt_M_D.png")); },
                kRefilling);
        // No duration of its own is given: timedBy borrows the ovens' cooking time. The callback
        // sets the pile to five portions whatever was left in it.
        if (station == BunTray)
            runBatch(item(BunTray), {.timedBy = Ovens}, [this] { fillStock(item(pile(Herbs)), kHerbsABatch); });
    }

    void TableOtherClickFunc(int, Slot&) override {
        // Nothing is taken until the cut is done, and leaving here keeps an early tap from
        // starting the cut afresh.
        if (!takeBatch(item(kBoard))) return;
        ++cutsTaken;
        runBatch(item(kBoard), kCutting, [] {});
    }
};

class KitchenVerbs : public testing::Test {
protected:
    Driver game = quietKitchen(14);
    SmallStall& kitchen = openInstead(game);

    // Static, because it runs while the fixture's members are still being initialised and works on
    // nothing but the game it is given.
    static SmallStall& openInstead(Driver& game) {
        auto* host = game.find<SceneGame>();
        // The depth is read before the old kitchen goes, so that the stall is drawn in the same
        // layer order.
        const int z = host->LevelNode->z();
        host->LevelNode->removeFromParent();
        auto* stall = make<SmallStall>();
        stall->init(*host);
        host->LevelNode = host->PlayLayer->add(stall, z);
        return *stall;
    }

    Slot& at(Spot spot) { return *kitchen.find(spot); }
    int stockOf(ItemId id) { return kitchen.item(id).StockSum; }
    Driver& tapTimes(Spot spot, int times) {
        for (int i = 0; i < times; ++i) game.tap(spot).wait(0.3);
        return game;
    }
    bool herbsShown() { return kitchen.item(pile(Herbs)).stockPicture->showing(); }
    // The cast to a reference throws if the station's main node is not a NodeTree, so a wrong
    // station fails the test at once instead of yielding a null pointer.
    std::string clipOf(int station) { return dynamic_cast<NodeTree&>(*kitchen.item(station).MainActNode).clip(); }
};

TEST_F(KitchenVerbs, AnEmptyStockRefillsOnATapWhetherItsBubbleShowsOrNot) {
    struct Case {
        Appliance pot;
        std::string_view bubble;
        bool bubbleOnceEmptied;
    };
    for (const Case& pot : {Case{SoupPot, "Rep_6.png", false}, Case{TofuPot, "Rep_7.png", true}}) {
        SCOPED_TRACE(pot.bubble);
        EXPECT_EQ(stockOf(pot.pot), 0);
        EXPECT_FALSE(game.shows(pot.bubble)) << "hidden over a stock that starts empty";
        EXPECT_FALSE(tapTimes(slot(pot.pot), 1).wait(4).shows(pot.bubble));
        EXPECT_EQ(stockOf(pot.pot), 6) << "the first tap refilled it";
        // Six portions at two a bowl fill three bowls, which is what it takes to empty the pot by
        // ladling.
        tapTimes(slot(pot.pot), 6);
        EXPECT_EQ(stockOf(pot.pot), 0);
        EXPECT_EQ(game.shows(pot.bubble), pot.bubbleOnceEmptied);
        // Cleared bowls give the next pot a vacant rack, and they would show it if the refilling
        // tap had also ladled a portion.
        for (Slot& bowl : kitchen.item(Rack).slots) throwAway(game, bowl);
        tapTimes(slot(pot.pot), 1).wait(4);
        EXPECT_EQ(stockOf(pot.pot), 6);
        EXPECT_FALSE(game.shows(pot.bubble));
        EXPECT_TRUE(at(slot(Rack)).vacant()) << "the refilling tap ladled nothing";
    }
}

TEST_F(KitchenVerbs, AStockShowsItsCountByARuleOrByAClip) {
    struct Case {
        int count;
        std::string_view soupPicture;  // halves, rounded up
        std::string_view tofuClip;     // kept from the refill for a count without a clip of its own
    };
    // The refill ends with animation2, which gives the tofu pot a known clip for the counts 6, 5
    // and 4, as these have none of their own.
    tapTimes(slot(TofuPot), 1).wait(4);
    for (const Case& step :
         {Case{6, "Hlt_3.png", "animation2"}, Case{5, "Hlt_3.png", "animation2"}, Case{4, "Hlt_2.png", "animation2"},
          Case{1, "Hlt_1.png", "stirring"}, Case{0, "", "resting"}}) {
        SCOPED_TRACE(step.count);
        // The counts are set directly, since drawing would also need bowls with room for the
        // portions.
        kitchen.setStock(kitchen.item(SoupPot), step.count);
        kitchen.setStock(kitchen.item(TofuPot), step.count);
        EXPECT_EQ(kitchen.item(SoupPot).stockPicture->showing(), step.count > 0);
        if (step.count > 0) {
            EXPECT_TRUE(game.shows(step.soupPicture));
        }
        EXPECT_EQ(clipOf(TofuPot), step.tofuClip);
    }
}

TEST_F(KitchenVerbs, AnIngredientGoesInTwiceAndItsSecondLookReplacesTheFirst) {
    tapTimes(slot(SoupPot), 1).wait(4);
    // Five portions go 2, 2 and 1: two bowls are finished and the third is half full. One of the
    // pot's six is left.
    tapTimes(slot(SoupPot), 5);
    EXPECT_EQ(game.count("Hlt_M_H.png"), 2);
    EXPECT_EQ(game.count("Hlt_B_H.png"), 1);
    EXPECT_EQ(at(slot(Rack, 0)).SlotFoodId, SoupBowl);
    EXPECT_EQ(at(slot(Rack, 1)).SlotFoodId, SoupBowl);
    EXPECT_EQ(at(slot(Rack, 2)).SlotAddId, std::vector<int>{Soup});
    EXPECT_EQ(stockOf(SoupPot), 1);

    // With the middle bowl gone, the first place has a finished soup and the third a half one, so
    // the tofu has one place it may go to.
    throwAway(game, at(slot(Rack, 1)));
    tapTimes(slot(TofuPot), 1).wait(4);
    tapTimes(slot(TofuPot), 1);
    EXPECT_EQ(at(slot(Rack, 1)).SlotAddId, std::vector<int>{Tofu}) << "not into the bowl that has soup";
    EXPECT_TRUE(game.shows("Hlt_B_D.png"));
    tapTimes(slot(TofuPot), 2);
    EXPECT_EQ(at(slot(Rack, 1)).SlotFoodId, TofuBowl);
    EXPECT_EQ(game.count("Hlt_M_D.png"), 1);
    EXPECT_FALSE(game.shows("Hlt_B_D.png"));
    EXPECT_EQ(stockOf(TofuPot), 4) << "a third tofu found no bowl";
}

TEST_F(KitchenVerbs, ABatchLastsAsLongAsItsLenderCooksAndRefillsAPileInPlaceOfWhatWasLeft) {
    // The time is set on the ovens although the tray is tapped. The batch must still be running at
    // 7 s and be over at 8.5 s.
    kitchen.item(Ovens).cookTime = 8;
    game.tap(slot(BunTray)).wait(7);
    EXPECT_EQ(stockOf(pile(Herbs)), 0);
    EXPECT_FALSE(herbsShown());
    EXPECT_TRUE(game.wait(1.5).shows("Add_Sjb_5.png"));
    EXPECT_EQ(stockOf(pile(Herbs)), kHerbsABatch);

    tapTimes(pile(Herbs), 3);
    EXPECT_TRUE(game.shows("Add_Sjb_2.png"));
    game.tap(slot(BunTray)).wait(9);
    EXPECT_TRUE(game.shows("Add_Sjb_5.png")) << "not seven";
    // Two of the first five were left before the new batch, and it put five there, so the sixth
    // tap finds nothing and the stock stays at 0.
    tapTimes(pile(Herbs), 6);
    EXPECT_EQ(stockOf(pile(Herbs)), 0);
    EXPECT_FALSE(herbsShown());
}

TEST_F(KitchenVerbs, ABoardCutsByItselfForItsOwnSecondsAndHoldsTheCutUntilItIsTaken) {
    DataSceneInfo.CookSpeed = 2;  // which fixed seconds ignore
    const GoodsInfoStruct& board = kitchen.item(kBoard);
    struct Case {
        double at;
        MachineState state;
    };
    double now = 0;
    // The cut starts at 1 s and takes 2.5 s, so it ends just after 3.5 s. If the cooking speed
    // counted, half the time would end it at 2.25 s and double the time at 6 s, and both miss
    // these moments.
    for (const Case& moment :
         {Case{0.9, MachineState::Idle}, Case{1.1, MachineState::Busy}, Case{3.5, MachineState::Busy},
          Case{3.8, MachineState::Done}, Case{20, MachineState::Done}}) {
        // The moments are counted from the start of the test, so the wait is the difference from
        // the one before.
        game.wait(moment.at - now);
        now = moment.at;
        EXPECT_EQ(board.MainState, moment.state) << "at " << moment.at << " s";
    }
    EXPECT_FALSE(game.shows("bar_bg_green.png")) << "no clock";
    // The first tap takes the cut and starts another. The second comes 0.3 s later, while the
    // board is busy, and must not count.
    game.tap(kBoard).wait(0.3).tap(kBoard);
    EXPECT_EQ(kitchen.cutsTaken, 1);
    EXPECT_EQ(board.MainState, MachineState::Busy);
    game.wait(2.8).tap(kBoard);
    EXPECT_EQ(kitchen.cutsTaken, 2);
}

TEST_F(KitchenVerbs, AClockShowsReadyAndStandsStillWherePausedUntilItGoesOnForTheRest) {
    Node* clock = at(slot(Pan)).ProBarNode;
    const float scale = at(slot(Pan)).clockScale;
    CreateProgressTimerCustom(clock, ClockFace::Ready, scale, 0);
    EXPECT_TRUE(game.wait(0.5).shows("logo_True.png"));
    EXPECT_FALSE(game.shows("pro_green.png"));

    CreateProgressTimerCustom(clock, ClockFace::Cooking, scale, 10);
    // Paused at once, so hardly any of the ten seconds has passed. The same place must be reported
    // after four more seconds.
    const float stopped = pauseClock(clock, scale);
    EXPECT_NEAR(stopped, 0, 1);
    game.wait(4);
    EXPECT_FALSE(game.shows("logo_True.png"));
    EXPECT_TRUE(game.shows("logo_paused.png"));
    EXPECT_NEAR(pauseClock(clock, scale), stopped, 0.01) << "a paused clock stands still";

    pauseClock(clock, scale, 40);
    // The clock was put at 40 percent, so of ten seconds 10 x 0.6 = 6 are left. Three seconds
    // further on it has gained 30 percent and stands near 70.
    EXPECT_NEAR(resumeClock(clock, scale, 10), 6, 0.01);
    EXPECT_FALSE(game.shows("logo_paused.png"));
    game.wait(3);
    EXPECT_NEAR(pauseClock(clock, scale), 70, 2);
}

}  // namespace
