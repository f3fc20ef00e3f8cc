// Restaurant 11, the lake village's waterside kitchen. Fried dough sticks come off the griddle into pancake wrappers,
// one to three to a wrap, with scallion and bean sauce on top. The shrimp pot fills every empty bowl at once. A board
// cuts fish by itself; the fish is poached, then braised in the sauce pot, which serves it or sets it on a plate.
#include "restaurants/restaurant_11.h"
#include "restaurants/restaurants.h"
#include "ui/toolkit.h"

using namespace restaurant11;

namespace {

constexpr int kMostSticks = 3;
constexpr double kFirstCutAfter = 1;  // seconds from the start of the level
constexpr double kKnifeAfter = 0.5;   // the fish has come to the board
constexpr double kCutFor = 2;
constexpr double kBraisingSeconds = 2;
constexpr int kFishArrivingOpacity = 100;

constexpr Piece kCutFish{"QieYu.csb", 3, Point{65, 50}};
constexpr Play kFishComes{.kind = Play::Kind::Frames, .first = 0, .last = 10};
constexpr Play kFishCut{.kind = Play::Kind::Frames, .first = 11, .last = 35};

constexpr Piece stick(int z, Point at) { return {"Kitchens/Ves_Foods_0_Ripe.png", z, at}; }

// Each stick more redraws the sticks of the wrap.
const Ingredient kStick{
    .id = Stick,
    .most = kMostSticks,
    .looks = {{stick(2, {62, 71})},
              {stick(2, {50, 81}), stick(3, {77, 62})},
              {stick(2, {50, 81}), stick(3, {77, 62}), stick(4, {66, 80})}},
};
const Ingredient kToppings[] = {
    {.id = Scallion, .piece = {kAddedFood, 6, Point{93, 35}}, .after = {Stick}},
    {.id = BeanSauce, .piece = {kAddedFood, 5, Point{121, 60}}, .after = {Stick}},
};

std::vector<Composition> wraps() {
    std::vector<Composition> plain;
    for (int sticks = 1; sticks <= kMostSticks; ++sticks)
        plain.push_back({OneStick + 4 * (sticks - 1), std::vector<int>(sticks, Stick)});
    return withToppings(plain, {Scallion, BeanSauce});
}

std::vector<Piece> griddleLocks() {
    return {{"Kitchens/Lock_0.png", 5, Point{1113, 240}},
            {"Kitchens/Lock_1.png", 5, Point{1248, 240}},
            {"Kitchens/Lock_0.png", 5, Point{1084, 344}, 0.9},
            {"Kitchens/Lock_1.png", 5, Point{1209, 344}, 0.9}};
}

// At the places of the table's slots.
std::vector<Piece> locksAt(std::string_view lock, std::initializer_list<Point> places) {
    std::vector<Piece> locks;
    for (const Point at : places) locks.push_back({lock, 5, at});
    return locks;
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Griddle, .needs = Stick, .cooks = Cooking{}, .locks = griddleLocks()},
            {.row = Wrappers,
             .needs = Stick,
             .dishes = wraps(),
             .serves = Serves::AnyDish,
             .trash = Trash::Anything,
             .badge = Badge::Upgrades,
             .locks = locksAt(kRedLock, {{800, 230}, {930, 230}, {865, 345}})},
            {.row = ShrimpPot,
             .needs = Shrimp,
             .shape = Shape::Single,
             .greys = false,
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::Vessel},
            {.row = FishPot, .needs = Fish, .mostSlots = 1, .cooks = Cooking{}},
            {.row = FishPlates,
             .needs = Fish,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades,
             .locks = locksAt(kLightLock, {{600, 100}, {715, 100}, {830, 100}})},
        },
    .others =
        {
            {.row = Board,
             .needs = Fish,
             .picture = kOtherItem,
             .places = {{{{518, 345}, 1, 3}, {518, 353}, {1.35, 1.15}}},
             .mainAnimation = {kKnifeBoard, 5, Point{65, 62}, 0.85},
             .secondPicture = kCutFish},
            {.row = SaucePot,
             .needs = Fish,
             .picture = kOtherItem,
             .places = {{{{460, 100}, 1, 4}, {460, 103}, {1.45, 1.25}}},
             .mainAnimation = {"LuYuZhi.csb", 5},
             .serves = Serves::AnyDish,
             .gives = Gives::Nothing,
             .clears = EnumDeleteType::Nothing},
        },
};

const Cues kBoilingShrimp{
    .sound = Sound::Sizzle, .smoke = Point{0, 35}, .start = Play::loop("animation1"), .end = Play::still()};

class Mark_11_layer : public KitchenFrame {
public:
    Mark_11_layer() : KitchenFrame(kPlan) {}

protected:
    // The shrimp pot is its animation, which stands on the counter in place of its picture.
    void CreateTableGoodsInit() override {
        GoodsInfoStruct& pot = item(ShrimpPot);
        if (pot.built()) {
            Slot& place = pot.slots[0];
            place.SlotNode->hide();
            pot.MainActNode = put(SceneTableNode, "ZhuXia.csb", place.home);
        }
        if (Node* fish = item(kBoard).MainSpriteB) fish->setOpacity(0);
        // With nowhere to poach it, no fish is cut.
        if (item(FishPot).built()) later(item(kBoard).slots[0], kFirstCutAfter, [this] { LuYuInitAuto(); });
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Stick) cookInFirstFreeSlot(Griddle, Stick, Sound::TakeFood);
        if (pile == Scallion || pile == BeanSauce) addIngredient(Wrappers, kToppings[pile - Scallion]);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Griddle) moveInto(slot, Wrappers, kStick);
        if (station == ShrimpPot) KitsClickCookingMainVes(*slot.item, BowlOfShrimp, kBoilingShrimp);
        if (station == FishPot && slot.is(SlotState::Ripe)) braise(slot);
    }

    void TableOtherClickFunc(int, Slot& slot) override {
        if (slot.spot == kBoard) poachTheCutFish();
        if (slot.spot == kSaucePot) plateTheFish(slot);
    }

    // The sauce pot is ready again once its fish has gone, whether served or plated.
    void TrashDeleteGoods(Slot& slot) override {
        KitchenFrame::TrashDeleteGoods(slot);
        if (slot.spot != kSaucePot) return;
        slot.item->MainState = MachineState::Idle;
        play(slot.item->MainActNode, Play::still());
    }

private:
    // Fish comes to the board and is cut, and waits there until it is taken.
    void LuYuInitAuto() {
        GoodsInfoStruct& board = item(kBoard);
        if (!board.idle()) return;
        board.MainState = MachineState::Busy;
        Node* fish = board.MainSpriteB;
        play(fish, kFishComes);
        fish->setOpacity(kFishArrivingOpacity);
        fish->run(fadeIn(kKnifeAfter));
        Slot& place = board.slots[0];
        later(place, kKnifeAfter, [this, &board] {
            ZpAudio::playEffect(Sound::Chop);
            startChopping(board.MainSpriteB, board.MainActNode);
        });
        later(place, kKnifeAfter + kCutFor, [this, &board] {
            board.MainState = MachineState::Done;
            ActStopBoard(board.MainSpriteB, board.MainActNode);
            play(board.MainSpriteB, kFishCut);
        });
    }

    void poachTheCutFish() {
        Slot* pot = find(slot(FishPot));
        if (!pot || !pot->vacant() || !takeBatch(item(kBoard))) return;
        LuYuInitAuto();
        KitsClickCooking(*pot, Fish);
        ZpAudio::playEffect(Sound::TakeFood);
    }

    void braise(Slot& fish) {
        GoodsInfoStruct& sauce = item(kSaucePot);
        if (!sauce.idle()) return shake(kSaucePot);
        sauce.MainState = MachineState::Busy;
        play(sauce.MainActNode, Play::once());
        later(sauce.slots[0], kBraisingSeconds, [&sauce] {
            sauce.MainState = MachineState::Done;
            sauce.slots[0].SlotFoodId = BraisedFish;
            ZpAudio::playEffect(Sound::Ready);
        });
        KitchenFrame::TrashDeleteGoods(fish);
        ZpAudio::playEffect(Sound::TakeFood);
    }

    void plateTheFish(Slot& sauce) {
        if (sauce.SlotFoodId != BraisedFish) return;
        Slot* plate = item(FishPlates).firstHolding(kNone);
        if (!plate) return shake(slot(FishPlates));
        plate->SlotFoodId = BraisedFish;
        lay(*plate, {kAddedFood, 2, Point{80, 65}}, Fish);
        TrashDeleteGoods(sauce);
        ZpAudio::playEffect(Sound::TakeFood);
    }
};

// A braised fish that a guest wants is served from the sauce pot, and no touch of that moment goes further; only one
// that has tapped neither a pile nor an appliance reaches the board and the sauce pot.
class Level_11_main : public Mark_11_layer {
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles},
                               {.reach = Reach::Appliances, .onlyIfUnused = true},
                               {.reach = Reach::ServeOthers, .endsBatch = true},
                               {.reach = Reach::Others, .onlyIfUnused = true},
                               {Reach::ServeAppliances},
                               {Reach::Trash, InLesson::Barred}}};
    }
};

const KitchenEntry<Level_11_main> kEntry(11);

}  // namespace
