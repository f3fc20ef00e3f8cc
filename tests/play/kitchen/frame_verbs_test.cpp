// The verbs that fill a whole station, lay a topping only where it is wanted, serve candies and serve before the taps
// on other items, on a small kitchen of their own in the breakfast stall's room.
#include <gtest/gtest.h>

#include "play/guests/people_need_food.h"
#include "restaurants/restaurants.h"
#include "tests/restaurants/kitchen_setups.h"
#include "tutorial/teach_scene.h"

namespace {

// The stall's foods and stations, and the pictures that go with them.
enum Food { Soup, Tofu, Chilli, Herbs, Buns, Pastry, Salad };
// The values number the entries of kPlan.stations in order, from Pot for the first to Plates for
// the seventh, so an entry that is moved or removed there needs the same change here.
enum Appliance { Pot, Boiler, Rack, Pan, Tray, Ovens, Plates };
// Chilli adds 1 to a soup bowl's number and herbs add 2, so a bowl with both is 0 + 1 + 2 = 3. The
// check on the chilli pictures relies on odd numbers meaning chilli, so BunBowl has to stay even.
enum Dish { SoupBowl = 0, WithChilli = 1, WithHerbs = 2, WithBoth = 3, BunBowl = 12 };
constexpr Spot kServingBowl = other(0);

constexpr std::string_view kSoup = "Hlt_M_H.png";
constexpr std::string_view kBuns = "Sjb_2.png";
constexpr std::string_view kCandy = "Sjb_1.png";

// The tray is marked startsFull and the pot is not, so candies are there from the start while the
// pot holds nothing until the boiler has run. The two empty entries keep the numbers of Ovens and
// Plates valid.
const KitchenPlan kPlan{
    .stations =
        {
            {.shape = Shape::Single, .stock = Stock{.picture = {"Kitchens/Hlt_%d.png"}, .fullPicture = 4}},
            {.shape = Shape::Single, .mainAnimation = {"HuLaTang.csb", 3}},
            {.toppings =
                 eitherOrBoth(SoupBowl, Chilli, {"Kitchens/Hlt_M_LJ.png", 3}, Herbs, {"Kitchens/Hlt_M_X.png", 4}),
             .dishOn = DishOn::VesselInHolder,
             .vessel = {"Kitchens/Hlt_Wan.png", 1, Point{79, 74}},
             .serves = Serves::AnyDish,
             .gives = Gives::Holder,
             .trash = Trash::Anything},
            {.animation = {"ShuiJianBao.csb", 5, Point{52, 53}}, .cooks = Cooking{}},
            {.shape = Shape::Single,
             .stock = Stock{.picture = {"Kitchens/Add_Sjb_%d.png"}, .startsFull = true},
             .candy = Candy{{"Other/Sjb_1.png"}}},
            {},
            {},
        },
    .others = {{.picture = "Kitchens/Hlt_Wan.png",
                .places = {{{{783, 345}}, {784, 342}, {1.5, 1.1}}},
                .serves = Serves::AnyDish,
                .trash = Trash::Anything}},
};

// Used both when a pastry tap fills the rack and when a boiler tap fills the pot, since the same
// machine runs for both. The frames loop while it works and the end clip follows.
const Cues kBoiling{.sound = Sound::Boil, .start = Play::loopFrames(45, 105), .end = Play::once("animation2")};

// Turns each kind of tap into one verb of the frame, so that a test can reach a verb by touching
// the screen. The public fields vary the verbs and are read at the tap, so a test may change them
// between taps.
class SmallKitchen : public KitchenFrame {
public:
    explicit SmallKitchen(KitchenRules rules) : KitchenFrame(kPlan), rules_(std::move(rules)) {}

    WantedTopping topping;
    std::optional<Cues> potRunsTheRack;  // a tap on the pot runs the rack's first place instead
    // Unset means no limit: a pan of buns then fills as many rack places as are vacant.
    std::optional<int> bunBowlsAtMost;

protected:
    // While the base class is being constructed a virtual call cannot reach this override, so the
    // rules given to the constructor count from init on.
    KitchenRules rules() const override { return rules_; }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Pastry) runBatchInto(item(Boiler), Rack, {SoupBowl, {"Kitchens/Hlt_M_H.png"}}, kBoiling);
        if (pile == Buns) cookInFirstFreeSlot(Pan, Buns, Sound::Sizzle);
        if (pile == Chilli || pile == Herbs) addWantedTopping(Rack, pile, topping);
        if (pile == Salad) fillEvery(kServingBowl, {SoupBowl, {"Kitchens/Hlt_M_H.png"}});
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Pot && potRunsTheRack) runInSlot(item(Rack).slots[0], *potRunsTheRack, [] {});
        // The drawn portion goes to the place that was tapped. The lambda names a place whatever
        // happens, so the stock alone decides whether a tap draws.
        if (station == Pot && !potRunsTheRack) drawFromStock(Pot, [&slot] { return &slot; });
        // The pot is filled in the callback at the end of the batch, not at the tap, so a test has
        // to wait before it reads the stock.
        if (station == Boiler) runBatch(item(Boiler), kBoiling, [this] { fillStock(item(Pot)); });
        if (station == Pan)
            moveIntoEvery(slot, Rack, {.dish = BunBowl, .piece = {"Other/Sjb_2.png"}, .most = bunBowlsAtMost});
    }

    // A tap on the serving bowl empties it, which shows who comes first.
    void TableOtherClickFunc(int, Slot& bowl) override { TrashDeleteGoods(bowl); }

private:
    KitchenRules rules_;
};

// In place of the level's kitchen.
SmallKitchen& buildSmallKitchen(Driver& game, KitchenRules rules = {}) {
    SceneGame& host = *game.find<SceneGame>();
    game.find<KitchenFrame>()->removeFromParent();
    SmallKitchen* kitchen = make<SmallKitchen>(std::move(rules));
    kitchen->init(host);
    // The scene keeps its kitchen in LevelNode. Without this assignment it would still refer to
    // the one removed above.
    host.LevelNode = host.PlayLayer->add(kitchen);
    return *kitchen;
}

class WholeStation : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the game has to stand before the
    // kitchen that is built inside it.
    Driver game = quietKitchen(14);
    SmallKitchen& kitchen = buildSmallKitchen(game);

    Slot& at(Spot spot) { return *kitchen.find(spot); }
    std::vector<int> rack() {
        std::vector<int> dishes;
        for (const Slot& place : kitchen.item(Rack).slots) dishes.push_back(place.SlotFoodId);
        return dishes;
    }
    // Not in the guests' bubbles.
    int shownOnTheRack(std::string_view picture) {
        // Climbs from the picture through its parents until it meets the node of a rack place. A
        // picture in a guest's bubble reaches the root without meeting one and is not counted.
        const auto onTheRack = [this](const Node* node) {
            for (; node; node = node->parent())
                for (const Slot& place : kitchen.item(Rack).slots)
                    if (node == place.SlotNode) return true;
            return false;
        };
        return static_cast<int>(std::ranges::count_if(sight::pictures(picture), onTheRack));
    }
    void fillTheRack() { game.tap(pile(Pastry)).wait(4); }
};

using Dishes = std::vector<int>;

TEST_F(WholeStation, OneBatchFillsEveryVacantPlaceAndLeavesTheOthers) {
    ASSERT_EQ(kitchen.item(Rack).slots.size(), 3U);
    // The pastry batch starts while the rack is vacant, and the buns are laid before it ends. All
    // three places still take buns, so a running batch reserves nothing.
    game.tap(pile(Buns)).wait(6).tap(pile(Pastry)).tap(slot(Pan));
    ASSERT_EQ(rack(), (Dishes{BunBowl, BunBowl, BunBowl}));
    // The middle place is emptied, so that a batch which merely began at the first place or at the
    // end would be found out.
    throwAway(game, at(slot(Rack, 1)));
    EXPECT_EQ(game.count(kBuns), 2);

    fillTheRack();
    EXPECT_EQ(rack(), (Dishes{BunBowl, SoupBowl, BunBowl}));
    EXPECT_EQ(game.count(kSoup), 1);
    fillTheRack();
    EXPECT_EQ(game.count(kSoup), 1) << "a batch with nowhere to go is lost";
}

TEST_F(WholeStation, RipeFoodWaitsWhileNoPlaceIsVacant) {
    fillTheRack();
    game.tap(pile(Buns)).wait(6).tap(slot(Pan));
    EXPECT_TRUE(at(slot(Pan)).is(SlotState::Ripe));
    EXPECT_FALSE(game.shows(kBuns));

    // One free place is enough: the same ripe food goes there and the pan becomes vacant, although
    // the other two places took nothing.
    throwAway(game, at(slot(Rack, 2)));
    game.tap(slot(Pan));
    EXPECT_EQ(rack(), (Dishes{SoupBowl, SoupBowl, BunBowl}));
    EXPECT_TRUE(at(slot(Pan)).vacant());
}

TEST_F(WholeStation, AtMostSoManyPlacesAreFilledFromTheFirst) {
    kitchen.bunBowlsAtMost = 2;
    game.tap(pile(Buns)).wait(6).tap(slot(Pan));
    EXPECT_EQ(rack(), (Dishes{BunBowl, BunBowl, kNone}));
    EXPECT_EQ(game.count(kBuns), 2);
}

TEST_F(WholeStation, AStockOfSixIsFilledByAnotherMachineAndGivesSixWithFourPlaces) {
    const GoodsInfoStruct& pot = kitchen.item(Pot);
    ASSERT_EQ(pot.capacity, 6);
    EXPECT_EQ(pot.slots.size(), 4U);
    EXPECT_EQ(pot.StockSum, 0);

    // Each round starts from the six of the round before, apart from the first, which starts from
    // nothing. With 2 drawn, 4 are left and the boiler brings them to 6, not to 10.
    for (const int draws : {0, 2, 6}) {
        for (int i = 0; i < draws; ++i) game.tap(slot(Pot)).wait(0.2);
        game.tap(slot(Boiler)).wait(4);
        EXPECT_EQ(pot.StockSum, 6) << "after " << draws << " were drawn";
        EXPECT_TRUE(game.shows("Hlt_4.png"));
    }
    // Seven taps meet six portions, so the last one finds an empty pot and must leave the stock at
    // 0 instead of taking it below.
    for (int i = 0; i < 7; ++i) game.tap(slot(Pot)).wait(0.2);
    EXPECT_EQ(pot.StockSum, 0);
    EXPECT_FALSE(game.shows("Hlt_1.png"));
}

// One row of the table: the guests are seated and the piles tapped in the order given, and rack is
// what the three places must hold afterwards.
struct WantedCase {
    const char* story;
    std::vector<int> guests;
    WantedTopping topping;
    std::vector<int> piles;
    Dishes rack;
};

// WholeStation is a plain fixture without a parameter, so the parameter comes in through the
// separate interface.
class WantedToppings : public WholeStation, public testing::WithParamInterface<WantedCase> {};

TEST_P(WantedToppings, GoOnlyWhereTheRuleFindsThemWanted) {
    const WantedCase& c = GetParam();
    kitchen.topping = c.topping;
    fillTheRack();
    for (const int dish : c.guests) seatGuest(game, dish);
    for (const int food : c.piles) game.tap(pile(food)).wait(0.2);
    EXPECT_EQ(rack(), c.rack);
    // The count by picture confirms the dish numbers: a rack of 3, 2, 0 has one odd number and so
    // must show chilli once.
    EXPECT_EQ(shownOnTheRack("Hlt_M_LJ.png"), std::ranges::count_if(c.rack, [](int dish) { return dish % 2 == 1; }));
}

// In the third row herbs make the first bowl 2, chilli finishes it to 3 instead of starting
// another, and the last herbs make the second bowl 2. In the fourth row herbs would make a 2,
// which nobody wants and otherwise does not list, so they stay off.
const WantedCase kWantedCases[] = {
    {"nobody waits", {}, {}, {Chilli, Herbs}, {SoupBowl, SoupBowl, SoupBowl}},
    {"one bowl for one guest", {WithChilli}, {}, {Chilli, Chilli}, {WithChilli, SoupBowl, SoupBowl}},
    {"a bowl with both, finished first",
     {WithHerbs, WithBoth},
     {.rule = {.demand = Demand::FurthestFirst}},
     {Herbs, Chilli, Herbs},
     {WithBoth, WithHerbs, SoupBowl}},
    {"unwanted, yet laid where the kitchen says",
     {},
     {.rule = {.otherwise = {WithChilli}}},
     {Chilli, Chilli, Herbs},
     {WithChilli, WithChilli, SoupBowl}},
};
INSTANTIATE_TEST_SUITE_P(SmallKitchen, WantedToppings, testing::ValuesIn(kWantedCases));

TEST_F(WholeStation, AnUnwantedToppingIsSilentAndAReplacingOneTakesThePlaceOfTheSoup) {
    fillTheRack();
    // Clears what the filling of the rack has left in the host's record, so that the next check
    // hears the chilli tap alone.
    game.host().takeEvents();
    game.tap(pile(Chilli));
    EXPECT_FALSE(game.host().played(toInt(Sound::TakeFood)));

    kitchen.topping = {.rule = {.otherwise = {WithChilli}}, .replaces = true};
    game.tap(pile(Chilli));
    EXPECT_TRUE(game.host().played(toInt(Sound::TakeFood)));
    // Three bowls showed soup, and the chilli took the picture's place in one of them, which
    // leaves two.
    EXPECT_EQ(game.count(kSoup), 2);
}

TEST(ServingFirst, AWantedDishIsServedBeforeATapOnItsPlaceCanEmptyIt) {
    for (const bool servingFirst : {false, true}) {
        auto game = quietKitchen(14);
        SmallKitchen& kitchen = buildSmallKitchen(game, servingFirst ? KitchenRules::servingFirst() : KitchenRules{});
        const auto guest = seatGuest(game, SoupBowl);
        game.tap(pile(Salad)).tap(kServingBowl).wait(1);
        // Without the rule the tap goes to TableOtherClickFunc, which throws the bowl away, and
        // the guest still waits for her dish. With it the dish has reached her first.
        EXPECT_EQ(guest->openDishes().empty(), servingFirst);
        EXPECT_TRUE(kitchen.find(kServingBowl)->vacant()) << "the tap has emptied it either way";
    }
}

// The kitchen's tap handlers have no branch for Tray, so these tests reach what the frame itself
// does with the plan's Candy entry.
class Candies : public testing::Test {
protected:
    Driver game = quietKitchen(14);
    SmallKitchen& kitchen = buildSmallKitchen(game, KitchenRules::servingFirst());
    const GoodsInfoStruct& tray = kitchen.item(Tray);
};

TEST_F(Candies, GoToTheLeastPatientGuestAndCostAPortion) {
    game.tap(slot(Tray));
    EXPECT_EQ(tray.StockSum, 6) << "nobody to give one to";

    const auto later = seatGuest(game, SoupBowl);
    game.wait(2);
    const auto first = seatGuest(game, WithChilli);
    // The guest who came second is made the less patient one, so seating order would pick the
    // wrong guest. Her patience must then rise from 3 to above 10.
    first->WaitTime = 3;
    game.tap(slot(Tray)).step();
    EXPECT_EQ(tray.StockSum, 5);
    EXPECT_TRUE(game.shows(kCandy));
    EXPECT_TRUE(game.wait(1).shows("Add_Sjb_5.png"));
    EXPECT_GT(first->WaitTime, 10);
    EXPECT_FALSE(first->openDishes().empty()) << "the order stands";
    EXPECT_FALSE(game.wait(2).shows(kCandy));
}

TEST_F(Candies, OneFingerOnTheTrayLeavesTheOtherFingersTheirTouches) {
    seatGuest(game, SoupBowl);
    // Both fingers stay down and share one step, so the candy must not swallow the second touch:
    // the tray loses a portion and the buns start to cook.
    game.down(0, kitchen.find(slot(Tray))->SlotTouchNode->worldBox().centre());
    game.down(1, kitchen.find(pile(Buns))->SlotTouchNode->worldBox().centre()).step();
    EXPECT_EQ(tray.StockSum, 5);
    EXPECT_TRUE(kitchen.find(slot(Pan))->is(SlotState::Cooking));
}

TEST_F(Candies, LastUntilTheStockIsEmpty) {
    seatGuest(game, SoupBowl);
    for (int i = 0; i < 7; ++i) game.tap(slot(Tray)).wait(0.3);
    EXPECT_EQ(tray.StockSum, 0);
    EXPECT_FALSE(game.shows("Add_Sjb_0.png"));
}

// At the stall's first level its lesson runs, and only the ends that say so move it on.
TEST(SlotBatches, MoveALessonOnOnlyWhereTheirCuesSaySo) {
    for (const bool teaches : {false, true}) {
        auto game = Driver::inLevel({.restaurant = 14});
        SmallKitchen& kitchen = buildSmallKitchen(game);
        kitchen.potRunsTheRack = Cues{.teaches = teaches};
        const TeachScene& lesson = *game.wait(2.5).findAll<TeachScene>().back();
        game.tap(slot(Pot));
        // Read after the tap, because the tap itself may move the lesson. The difference a second
        // later then comes from the end of the batch alone.
        const int tapped = lesson.step();
        game.wait(1);
        EXPECT_EQ(lesson.step(), tapped + (teaches ? 1 : 0)) << "teaches " << teaches;
        EXPECT_TRUE(kitchen.find(slot(Rack))->is(SlotState::Empty));
    }
}

}  // namespace
