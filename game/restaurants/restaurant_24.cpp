// Restaurant 24, the oasis inn. Each fruit is cut on a board of its own, and the cut fruit lies on its plate; two
// different fruits make a platter, named by the one laid first. A fruit pile is empty once its fruit is taken, and
// fills again by itself. Dried fruit and honey steam into a cake, which is turned out whole and sliced onto two
// plates, each built up to what the guests want. Three drinks are poured into cups, and two of them take a topping.
#include "restaurants/restaurant_24.h"
#include "data/scene_info.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant24;

namespace {

constexpr float kRefillSeconds = 8;  // of a fruit pile, less a second for each grade of its fruit
constexpr float kPourDelay = 0.5;    // before a cup's drink starts to rise
constexpr int kClockZ = 30;

// Indexed by fruit number, 0 to 2, as are the two tables below. The food, its pile, its board and
// its plate share that number, so one index serves them all.
constexpr Point kFruitOnPile[kFruits] = {{78, 63}, {78, 62}, {72, 63}};
constexpr Point kPileClock[kFruits] = {{1342, 45}, {1320, 170}, {1291, 292}};
constexpr Piece kFruitOnPlate[kFruits] = {{"Foods/Ves_0_%d.png", 2, Point{62, 56}},
                                          {"Foods/Ves_1_%d.png", 2, Point{68, 60}},
                                          {"Foods/Ves_2_%d.png", 2, Point{72, 55}}};

constexpr Piece kFirstFruit{"Kitchens/Main_One_%d.png"};
// The number in the file name is the dish from platterOf, 0 to 5, whereas kFirstFruit above is
// numbered by the fruit itself.
constexpr Piece kPlatter{"Kitchens/Main_Menu_%d.png", 2, Point{71, 60}};
// Indexed by ingredient less DriedFruit, so dried fruit is 0 and honey is 1. Both have the same
// place, and intoTheSteamer relies on that.
constexpr Piece kSteamerIngredient[] = {{"Kitchens/Gao_GanGuo.png", 2, Point{76, 63}},
                                        {"Kitchens/Gao_FengMi.png", 3, Point{76, 63}}};
constexpr Piece kSlices{"Other/Gao_Num_%d.png", 2, Point{49, 47}};
constexpr Piece kCupFront{"Kitchens/Drink_Foods_Main.png", 8, Point{62, 49.5}};
// Numbered by the drink's pile, 5 to 7, like the rising drink below, and not by the dish it
// becomes.
constexpr Piece kPouring{"GameAction/GameScene/SceneID_24_Act/Drink_Id_%d.csb", 3, Point{70, 50}};
constexpr Piece kRisingDrink{"Kitchens/Drink_Foods_%d.png", 2, Point{61, 31}};
constexpr Piece kRaisins{"Kitchens/Drink_Foods_PtGan.png", 4, Point{60, 50}};
constexpr Piece kIce{"Kitchens/Drink_Foods_Ice.png", 3, Point{62, 49.5}};

// Dish numbers of the drinks lie four apart: yoghurt (5) gives 8, melon juice (6) gives 12 and
// milk tea (7) gives 16. A change to either enum must keep this spacing.
constexpr int drinkOf(int base) { return YoghurtDrink + 4 * (base - Yoghurt); }

// Each board must have its cooking settings, because cutFruit dereferences them without a test.
Station board(Appliance row, Food fruit, std::string_view animation, Point at) {
    return {.row = row,
            .needs = fruit,
            .shape = Shape::Single,
            .mostSlots = 1,  // the table's count is how many portions a cut gives
            .animation = {animation, 3, at},
            .cooks = Cooking{.smoke = EnumSmokeType::Never, .at = Point{66, 60}}};
}

// This overload hides the header's fruitPlate(int) from unqualified calls in this namespace, which
// is why ontoThePlate writes the name with a leading ::.
Station fruitPlate(OtherItem row, Food fruit, Point at, Point touchAt) {
    return {.row = row,
            .needs = fruit,
            .picture = "Other/Plate_Fruits_%d.png",
            .places = {{{at, 1, 4}, touchAt, {1.25, 1.1}}},
            .badge = Badge::Never};
}

// Raisins turn dish 8 into 9 and ice turns 12 into 14; milk tea has no topping entry. Cups name no
// animation here because it differs by drink, so pour puts one in. A cake plate lists dishes for
// two and three slices, and none for a single slice.
const KitchenPlan kPlan{
    .stations =
        {
            board(WatermelonBoard, Watermelon, "Fruits_Xg.csb", {73, 57}),
            board(GrapeBoard, Grapes, "Fruits_Pt.csb", {87, 59}),
            board(MelonBoard, HamiMelon, "Fruits_Hm.csb", {73, 57}),
            {.row = Platters,
             .needs = Watermelon,
             .serves = Serves::AnyDish,
             .trash = Trash::Anything,
             .badge = Badge::UpgradesAtTouch},
            {.row = Steamer,
             .needs = DriedFruit,
             .shape = Shape::Single,
             .mostSlots = 1,
             .animation = {"GaiZiNode.csb", 3, Point{77, 70}},
             .cooks = Cooking{.smoke = EnumSmokeType::AtStartAndRipe, .smokeOffset = {0, 15}, .at = Point{76, 63}}},
            {.row = Cake,
             .needs = DriedFruit,
             .shape = Shape::Single,
             .mostSlots = 1,  // and the table's count is its slices
             .mainAnimation = {"GaoVes.csb", 3, Point{78, 64}},
             .stock = Stock{.picture = {"Kitchens/Qie_Gao_%d.png", 2, Point{75, 74}},
                            .fullName = "Kitchens/Qie_Gao_Max.png"}},
            {.row = Cups,
             .needs = Yoghurt,
             .toppings = {{Raisins, YoghurtDrink, YoghurtWithRaisins, kRaisins}, {Ice, JuiceDrink, IcedJuice, kIce}},
             .serves = Serves::WhenRipe,
             .trash = Trash::Dish,
             .badge = Badge::UpgradesAtTouch,
             .bases = {{"Other/Drink_Base.png", 1, Point{435, 165}},
                       {"Other/Drink_Base.png", 1, Point{451, 263}, 0.98},
                       {"Other/Drink_Base.png", 1, Point{467, 359}, 0.96}}},
        },
    .others =
        {
            fruitPlate(WatermelonPlate, Watermelon, {852, 231}, {851, 232}),
            fruitPlate(GrapePlate, Grapes, {984, 231}, {983, 232}),
            fruitPlate(MelonPlate, HamiMelon, {1116, 231}, {1116, 232}),
            {.row = CakePlates,
             .needs = DriedFruit,
             .picture = "Other/Gao_Plate.png",
             .places = {{{{587, 336}, 1, 3}, {587, 335}, {1.3, 1.2}}, {{{720, 336}, 1, 3}, {719, 335}, {1.3, 1.2}}},
             .dishes = {{TwoSlices, {kSlice, kSlice}}, {ThreeSlices, {kSlice, kSlice, kSlice}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Anything,
             .bases = {{"Other/Gao_Base.png", 1, Point{586, 333}}, {"Other/Gao_Base.png", 1, Point{720, 333}}}},
        },
    .scorchRescueCooksAgain = false,  // what is cut or steamed is thrown away with what burnt
};

const Cues kTurningOut{.start = Play::once("Start"), .end = Play::once("Complete")};
const Cues kPouringCues{.start = Play::loopFrames(35, 85), .end = Play::once("Complete")};

// SlotAddId has a different meaning by station: on a platter the fruits in the order laid, in the
// steamer the ingredients put in so far, on a cake plate one kSlice for each slice. Fruit plates
// count in SlotPortionSum instead.
class Mark_24_layer : public KitchenFrame {
public:
    Mark_24_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        for (int fruit = 0; fruit < kFruits; ++fruit) {
            Slot* pile = find(::pile(fruit));
            if (!pile) continue;
            // The tag is how refill finds this picture again to hide and show it.
            put(pile->SlotNode, {"Kitchens/Pile_Fruits_%d.png", 2, kFruitOnPile[fruit]}, fruit)->setTag(kFruitTag);
            // The clock hangs on the table's node, not on the pile's, so its place is in table
            // coordinates.
            pileClocks_[fruit] = SceneTableNode->add(engine::make(), kClockZ, kPileClock[fruit]);
        }
    }

    // The kind is tested along with the index because numbers repeat between kinds: 6 is Cups
    // among the appliances and MelonJuice among the foods.
    void furnish(Slot& slot) override {
        if (slot.spot.kind == EnumKindType::Appliance && slot.spot.index == Cups) put(slot.SlotNode, kCupFront);
    }

    // Relies on the order of Food: fruits first, then the two steamer ingredients, then the three
    // drinks; what remains is a topping. A topping is heard even if no cup takes it, so addTopping
    // is told to be silent.
    void TableFoodsClickFunc(int pile) override {
        if (pile < kFruits) return cutFruit(pile);
        if (pile == DriedFruit || pile == Honey) return intoTheSteamer(pile);
        if (pile >= Yoghurt && pile <= MilkTea) return pour(pile);
        ZpAudio::playEffect(Sound::TakeFood);
        addTopping(Cups, pile, Sound::None);
    }

    // A board's station number is passed on as its fruit number.
    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station < kFruits && slot.is(SlotState::Ripe)) return ontoThePlate(station, slot);
        if (station == Steamer && slot.is(SlotState::Ripe)) return turnOut(slot);
        if (station == Cake) cutASlice();
    }

    void TableOtherClickFunc(int plate, Slot& slot) override {
        if (plate >= kFruits) return;
        ZpAudio::playEffect(Sound::TakeFood);
        if (slot.SlotPortionSum < 1) return;
        // A platter that already has this fruit is passed over, so touching grapes twice starts
        // two platters. With no platter to take it, the method returns before the plate loses a
        // portion.
        Slot* platter =
            item(Platters).first([plate](const Slot& each) { return each.SlotAddId.size() < 2 && !each.has(plate); });
        if (!platter) return;
        platter->SlotAddId.push_back(plate);
        // The dish must be worked out before the drawing: kNone then means a single fruit, drawn
        // by fruit number, and anything else a finished platter, drawn by dish number. Grapes (1)
        // then watermelon (0) give 1 * 2 + 0 = 2.
        CountVesMenuSum(*platter);
        if (platter->SlotFoodId == kNone)
            redraw(*platter, kFirstFruit, plate);
        else
            redraw(*platter, kPlatter, platter->SlotFoodId);
        showPortions(slot, slot.SlotPortionSum - 1);
    }

    void CountVesMenuSum(Slot& slot) override {
        // Platters and CakePlates are both number 3, in different kinds. Without the test of the
        // kind, a cake plate with two slices would be taken for a platter of two equal fruits and
        // get no dish.
        if (slot.spot.kind == EnumKindType::Appliance && slot.spot.index == Platters) {
            const auto& fruits = slot.SlotAddId;
            slot.SlotFoodId = fruits.size() == 2 ? platterOf(fruits[0], fruits[1]) : kNone;
        } else {
            KitchenFrame::CountVesMenuSum(slot);
        }
    }

private:
    // Also marks the ingredients in the steamer; the two uses hang on different slot nodes and do
    // not meet.
    static constexpr int kFruitTag = 24;

    // A pile with its fruit starts the board, if that is free, and is then empty for a while.
    void cutFruit(int fruit) {
        ZpAudio::playEffect(Sound::TakeFood);
        Slot* pile = find(::pile(fruit));
        Slot* board = find(slot(fruit));
        if (!pile || !pile->item->idle() || !board) return;
        // Each return from here on comes before refill, so a board that cannot take the fruit
        // leaves it on the pile.
        if (board->is(SlotState::Burnt)) return FoodsPileShake(board->SlotNode, board->home.at);
        if (!board->vacant()) return;
        KitsClickCookingSetPost(*board, fruit, *board->item->plan->cooks);
        refill(*pile, fruit);
    }

    // Needs the tagged picture that CreateTableGoodsInit put on the pile.
    void refill(Slot& pile, int fruit) {
        Node* onPile = pile.SlotNode->childWithTag(kFruitTag);
        onPile->hide();
        // A fruit of grade 2 is back after 8 - 2 = 6 seconds.
        const float seconds = kRefillSeconds - static_cast<float>(DataSceneInfo.DishLevel[24][fruit]);
        // The callback keeps a reference to the pile and a pointer to its picture, so both must
        // outlive the wait.
        FoodsAutoCookingTime(pile, pileClocks_[fruit], seconds, [&pile, onPile] {
            ZpAudio::playEffect(Sound::Ready);
            // cutFruit refuses a pile that is not idle, so this is what lets the fruit be taken
            // again.
            pile.item->MainState = MachineState::Idle;
            onPile->show();
            ZpAnimation::PutInVesselAct(onPile, onPile->position(), 1);
        });
    }

    // The cut fruit takes the place of whatever was left on its plate.
    void ontoThePlate(int fruit, Slot& board) {
        // With no plate the cut fruit stays on its board.
        Slot* plate = find(::fruitPlate(fruit));
        if (!plate) return;
        ZpAudio::playEffect(Sound::TakeFood);
        // The board's capacity is the number of portions and replaces the old count: a plate with
        // 1 left and a capacity of 3 shows 3, not 4.
        showPortions(*plate, item(fruit).capacity);
        TrashDeleteGoods(board);
    }

    // A plate that is filled bounces; one that gives a portion only shows one less.
    void showPortions(Slot& plate, int count) {
        // Going from 1 to 3 redraws, from 3 to 2 repaints the picture in place, and from 1 to 0
        // hides it. An equal count, as when a full plate is filled again, is only repainted.
        const bool fills = count > plate.SlotPortionSum;
        plate.SlotPortionSum = count;
        // Only fruit plates may come here, since the table ends at index 2 and the cake plates are
        // number 3.
        const Piece& piece = kFruitOnPlate[plate.spot.index];
        const std::vector<Node*> shown = plate.SlotNode->children();
        if (fills || shown.empty()) return redraw(plate, piece, count);
        shown.front()->setVisible(count > 0);
        if (count > 0) repaint(shown.front(), piece.file, count);
    }

    void intoTheSteamer(int ingredient) {
        ZpAudio::playEffect(Sound::TakeFood);
        Slot* steamer = find(slot(Steamer));
        // Each ingredient goes in once, in either order.
        if (!steamer || !steamer->is(SlotState::Empty) || steamer->has(ingredient)) return;
        steamer->SlotAddId.push_back(ingredient);
        Node* added = put(steamer->SlotNode, kSteamerIngredient[ingredient - DriedFruit]);
        added->setTag(kFruitTag);
        // Uses the first entry's place for honey too, which holds while both entries have the same
        // point.
        ZpAnimation::PutInVesselAct(added, *kSteamerIngredient[0].at, 1);
        // The first ingredient only waits. The second starts the steaming: the loop takes off the
        // tagged pictures one by one, and the cake cooks as DriedFruit whichever came last.
        if (steamer->SlotAddId.size() < 2) return;
        ZpAudio::playEffect(Sound::Boil);
        while (Node* each = steamer->SlotNode->childWithTag(kFruitTag)) each->removeFromParent();
        KitsClickCookingSetPost(*steamer, DriedFruit, *steamer->item->plan->cooks);
    }

    void turnOut(Slot& steamer) {
        GoodsInfoStruct& cake = item(Cake);
        // While the cake station is busy, the steamed cake stays in the steamer.
        if (!cake.idle()) return;
        ZpAudio::playEffect(Sound::TakeFood);
        // Slices left from the last cake are dropped before the new one is turned out; the stock
        // fills only when that batch ends.
        setStock(cake, 0);
        runBatch(cake, kTurningOut, [this, &cake] { fillStock(cake); });
        TrashDeleteGoods(steamer);
    }

    void cutASlice() {
        GoodsInfoStruct& cake = item(Cake);
        GoodsInfoStruct& plates = item(kCakePlates);
        // Both plates are read by index below, so fewer than two slots must stop here.
        if (!cake.idle() || cake.StockSum < 1 || plates.slots.size() < 2) return;
        // With a plate of three wanted, none held and slices of 1 and 2, the target is 3 and the
        // fuller second plate takes the slice. Equal plates favour the first.
        const SliceChoice choice = sliceFor({.wantedTwo = wanted(TwoSlices),
                                             .wantedThree = wanted(ThreeSlices),
                                             .holdingTwo = plates.holding(TwoSlices),
                                             .holdingThree = plates.holding(ThreeSlices),
                                             .slices = {static_cast<int>(plates.slots[0].SlotAddId.size()),
                                                        static_cast<int>(plates.slots[1].SlotAddId.size())}});
        // Nothing has changed yet, so a slice that no plate can take stays in the cake.
        if (choice.plate == kNone) return;
        Slot& plate = plates.slots[choice.plate];
        plate.SlotAddId.push_back(kSlice);
        // Must follow the added slice, as the dish depends on how many there are.
        CountVesMenuSum(plate);
        redraw(plate, kSlices, static_cast<int>(plate.SlotAddId.size()));
        RepairReduceGoods(cake);
        ZpAudio::playEffect(Sound::TakeFood);
    }

    // The first empty cup takes the drink, which rises in it while it pours; it is known at once what it will be.
    void pour(int base) {
        Slot* cup = item(Cups).first([](const Slot& each) { return each.vacant(); });
        if (!cup) return;
        ZpAudio::playEffect(Sound::TakeFood);
        // The dish is set now, but the cup turns Ripe only when the pouring ends, and the plan
        // serves cups only when ripe.
        cup->SlotFoodId = drinkOf(base);
        cup->SlotActNode = put(cup->SlotNode, kPouring, base);
        Node* drink = put(cup->SlotNode, kRisingDrink, base);
        // Anchored at the middle of its bottom edge, so that scaling makes the drink grow upwards.
        drink->setAnchor({0.5, 0});
        drink->setScale({0.5, 0.2});
        drink->setOpacity(0);
        // Two equal steps fill the time after the delay: with 3 seconds of pouring, each takes (3
        // - 0.5) * 0.5 = 1.25. A time shorter than the delay gives 0 instead of a negative length.
        const double rise = std::max(0.0, (cookSeconds(item(Cups)) - kPourDelay) * 0.5);
        drink->run(sequence(delay(kPourDelay), scaleTo(rise, Scale{0.75, 0.6}), scaleTo(rise, Scale{1, 1})));
        // Run apart from the scaling so that the drink fades in while it starts to rise.
        drink->run(sequence(delay(kPourDelay), fadeIn(0.2)));
        runInSlot(*cup, kPouringCues, [cup] { cup->SlotState = SlotState::Ripe; });
    }

    // By fruit number; the entry of a pile that was not found is left unset, and refill is reached
    // only for piles that were.
    std::array<Handle<>, kFruits> pileClocks_;
};

// The lesson has its say in the plates as well as in the piles and the boards.
class Level_24_main : public Mark_24_layer {
    // The plates' own touches rank after the appliances and ahead of both kinds of serving. Trash
    // comes last and is the one entry barred in a lesson.
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::Asked},
                               {Reach::Appliances, InLesson::Asked},
                               {Reach::Others, InLesson::Asked},
                               {Reach::ServeAppliances},
                               {Reach::ServeOthers},
                               {Reach::Trash, InLesson::Barred}}};
    }
};

// Names the derived class, as the touch order above would not apply with Mark_24_layer.
const KitchenEntry<Level_24_main> kEntry(24);

}  // namespace
