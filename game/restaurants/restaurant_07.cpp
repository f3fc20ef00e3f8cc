// Restaurant 7, the pancake stall at the city gate. A pancake is laid out piece by piece and rolled with a swipe. Tofu
// is boiled for all its bowls at once, and sausage is braised in woks and then garnished.
#include "restaurants/restaurant_07.h"
#include "engine/render/progress_timer.h"
#include "restaurants/restaurants.h"
#include "ui/toolkit.h"

using GameControl::BoolRectTouch;

using namespace restaurant07;

namespace {

// Sauce is left out on purpose of the count: it is required for rolling but uses up none of the
// places for fillings. A food added here also needs an entry in kOnTheWrapper, where layOnWrapper
// looks it up without a check.
constexpr int kFillings[] = {Scallion, Egg, Ham, Cabbage};
constexpr int kMostFillings = 2;
// How far up the finger must travel from where it touched down. From 190, the roll starts at 270.
constexpr double kSwipeHeight = 80;
constexpr double kRollSeconds = 0.25;
// A little longer than kRollSeconds, so the roll has come to rest for 0.07 seconds before the
// finished pancake replaces it.
constexpr double kRolledAfter = 0.32;

constexpr std::string_view kLaidOut = "Foods/Table_Foods_%d.png";
constexpr Piece kPancake{"Kitchens/Menu_Foods_%d.png"};
// The wrapper's layer, 2, is below the bare-board bar at 3 and the travelling roll at 4, which
// must cover it. The finished pancake at 5 lies above them all.
constexpr Pose kWrapperPlace{.at = {701, 224.5}, .z = 2};
constexpr Pose kRolledPlace{.at = {703, 230}, .z = 5};
constexpr Point kRollFrom{703, 186}, kRollTo{705, 269};

// Each piece needs the wrapper under it. The layers are fixed, from scallion at 2 to sauce at 6,
// so the picture does not depend on the order of the taps.
const Ingredient kOnTheWrapper[] = {
    {Sauce, {kLaidOut, 6, Point{56, 21}}, {Wrapper}},   {Scallion, {kLaidOut, 2, Point{56, 52}}, {Wrapper}},
    {Egg, {kLaidOut, 5, Point{57, 46}}, {Wrapper}},     {Ham, {kLaidOut, 4, Point{61, 76}}, {Wrapper}},
    {Cabbage, {kLaidOut, 3, Point{58, 51}}, {Wrapper}},
};

// Any other fillings make a mixed pancake.
const std::vector<Composition> kPancakes = {
    {0, {Scallion}}, {1, {Scallion, Egg}}, {2, {Egg, Ham}}, {3, {Ham, Cabbage}}};

// The stations must stay in the order of Appliance, because finishRoll uses Plates as an index
// into them.
const KitchenPlan kPlan{
    .stations =
        {
            {.row = Plates, .needs = Wrapper, .serves = Serves::AnyDish, .trash = Trash::Dish},
            {.row = TofuPot,
             .needs = Tofu,
             .shape = Shape::Single,
             .greys = false,
             .mainAnimation = {"NodeDouFu.csb"},
             .toppings = {{ChilliOil, PlainTofu, HotTofu, {"Kitchens/Ves_Foods_ID_%d.png"}}},
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::Vessel},
            {.row = Woks, .needs = Sausage, .cooks = Cooking{}},
            {.row = Bowls,
             .needs = Sausage,
             .dishes = withToppings({{PlainSausage, {Sausage}}}, {Coriander, Garlic}),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish},
        },
    // The station's vessel is the wrapper, and later the rolled pancake. While it rolls, it counts as cooking.
    .others = {{.row = RollingBoard,
                .picture = {},
                .places = {{{.at = kRolledPlace.at, .z = 1}, {698, 213}, {2.3, 1.5}}},
                .greys = false,
                .dishOn = DishOn::VesselInHolder,
                .serves = Serves::AnyDish,
                .trash = Trash::Anything,
                .clears = EnumDeleteType::Vessel}},
};

const Cues kBoiling{.sound = Sound::Boil,
                    .smoke = kOverThePot,
                    .start = Play::loopFrames(65, 105),
                    .lead = 0.6667,
                    .finish = Play::once("animation2")};

bool isFilling(int food) { return std::ranges::count(kFillings, food) > 0; }

// SlotAddId also holds the wrapper and the sauce. From Wrapper, Sauce, Egg, Ham this keeps Egg and
// Ham, in the order they were laid.
std::vector<int> fillingsOn(const Slot& station) {
    std::vector<int> fillings;
    std::ranges::copy_if(station.SlotAddId, std::back_inserter(fillings), isFilling);
    return fillings;
}

// The rolling board's slot goes through three stages. While pieces are laid, its state is still
// Empty and SlotAddId lists them; during the roll it is Cooking; afterwards it is Ripe, with a
// dish number and no list. Methods here tell a bare board from an unrolled pancake by vacant(),
// not by the state.
class Mark_7_layer : public KitchenFrame {
public:
    Mark_7_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        swipeArea_ = addTouchArea({698, 214}, {3.0, 2.8});
        cover_ = put(SceneTableNode, {"Foods/Table_Act_Top.png", 4, kRollFrom});
        rollBar_ = SceneTableNode->add(make<ProgressTimer>(kitchenPath("Other/TableCe.png"), Sweep::FromBottom), 3,
                                       {702, 227.1});
        // Comes last, since it uses both nodes made above.
        showRolling(false);
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Wrapper) layWrapper();
        if (pile == Sauce || isFilling(pile)) layOnWrapper(pile);
        if (pile == ChilliOil) addTopping(TofuPot, pile);
        if (pile == Sausage) cookInFirstFreeSlot(Woks, pile, Sound::Sizzle);
        if (pile == Coriander) addIngredient(Bowls, {pile, {kAddedFood, 6}, {Sausage}});
        if (pile == Garlic) addIngredient(Bowls, {pile, {kAddedFood, 5}, {Sausage}});
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Woks) moveInto(slot, Bowls, {Sausage, {kAddedFood, 4}});
        if (station == TofuPot) KitsClickCookingMainVes(*slot.item, PlainTofu, kBoiling);
    }

    // A rolled pancake that nobody has taken waits on a plate.
    void TableOtherClickFunc(int, Slot& station) override {
        // Nothing to do on a bare board, and a roll under way must not be disturbed.
        if (station.vacant() || station.is(SlotState::Cooking)) return;
        grey(station.SlotFoodSprite);
        Slot* plate = item(Plates).firstVacant();
        // An unrolled wrapper has no dish yet and stays where it is, as does a finished pancake
        // when no plate is vacant.
        if (station.SlotFoodId == kNone || !plate) return;
        ZpAudio::playEffect(Sound::TakeFood);
        // The dish number has to be copied before TrashDeleteGoods clears the board.
        plate->SlotFoodId = station.SlotFoodId;
        lay(*plate, kPancake, plate->SlotFoodId);
        TrashDeleteGoods(station);
    }

    // Starts the roll if there is sauce and at least one filling; the wrapper needs no check, as
    // neither can be laid without it. A long swipe calls this again with each further move, and
    // the state set below turns those calls away.
    void CreateJuanBing() {
        Slot& station = *find(kStation);
        if (!station.is(SlotState::Empty) || !station.has(Sauce) || fillingsOn(station).empty()) return;
        GameTeachSceneNextStep();
        station.SlotState = SlotState::Cooking;
        showRolling(true);
        rollBar_->setPercent(0);
        // The bar fills from the bottom in the same time as the roll moves up, so the wrapper
        // disappears just behind the roll.
        rollBar_->run(progressTo(kRollSeconds, 100));
        cover_->setPosition(kRollFrom);
        cover_->run(moveTo(kRollSeconds, kRollTo));
        after(kRolledAfter, [this, &station] { finishRoll(station); });
    }

    bool inSwipeArea(Point touch) const { return BoolRectTouch(swipeArea_, touch); }

private:
    void layWrapper() {
        Slot& station = *find(kStation);
        if (!station.vacant()) return;
        ZpAudio::playEffect(Sound::TakeFood);
        station.SlotAddId = {Wrapper};
        // Set for each wrapper, because the previous pancake left the home at kRolledPlace.
        station.vesselHome = kWrapperPlace;
        setOutVessel(station, kLaidOut, Wrapper);
    }

    void layOnWrapper(int food) {
        // Only fillings are limited, so sauce can still be added after the second one.
        if (isFilling(food) && std::ssize(fillingsOn(*find(kStation))) == kMostFillings) return;
        addIngredient(kStation, *std::ranges::find(kOnTheWrapper, food, &Ingredient::id));
    }

    void finishRoll(Slot& station) {
        ZpAudio::playEffect(Sound::Poured);
        showRolling(false);
        // Read before the list is cleared below. Egg with ham gives 2, while egg alone or scallion
        // with ham is not in kPancakes and becomes MixedPancake, 4.
        const int named = lookUpDish(kPancakes, fillingsOn(station));
        station.SlotState = SlotState::Ripe;
        station.SlotFoodId = named == kNone ? MixedPancake : named;
        station.SlotAddId.clear();
        station.vesselHome = kRolledPlace;
        put(setOutVessel(station, kPlan.stations[Plates].picture, Plates), kPancake, station.SlotFoodId);
        GameTeachSceneNextStep();
    }

    void showRolling(bool rolling) {
        cover_->setVisible(rolling);
        rollBar_->setVisible(rolling);
    }

    Handle<> swipeArea_;
    Handle<> cover_;                 // the roll, as it travels up the wrapper
    Handle<ProgressTimer> rollBar_;  // the bare board, which hides the wrapper behind the roll
};

// Adds the swipe. One that begins on a filling's pile does not count, so that taking a filling never rolls by accident.
class Level_7_main : public Mark_7_layer {
    // Serving from the board is listed before the board's own tap, so a rolled pancake is offered
    // to the guests before TableOtherClickFunc moves it to a plate.
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::Asked},
                               {Reach::Appliances},
                               {Reach::ServeAppliances},
                               {.reach = Reach::ServeOthers, .endsBatch = true},
                               {Reach::Others, InLesson::Barred},
                               {Reach::Trash, InLesson::Barred}}};
    }

    void anyTouch(TouchPhase phase, const Touch& touch) override {
        const Point at = touch.position;
        // Decided once, at touch-down, and kept for the whole gesture, so a finger that slides
        // from a filling onto the wrapper does not roll it.
        if (phase == TouchPhase::Began) maySwipe_ = !onFillingPile(at);
        if (maySwipe_ && inSwipeArea(at)) {
            if (phase == TouchPhase::Began) swipeStartY_ = at.y;
            if (phase == TouchPhase::Moved && at.y - swipeStartY_ >= kSwipeHeight) CreateJuanBing();
        }
        // The frame gets the touch in any case, so watching for swipes takes no taps away from it.
        Mark_7_layer::anyTouch(phase, touch);
    }

    bool onFillingPile(Point touch) {
        return std::ranges::any_of(kFillings, [&](int filling) {
            const Slot* heap = find(pile(filling));
            return heap && !heap->tapped && BoolRectTouch(heap->SlotTouchNode, touch);
        });
    }

    bool maySwipe_ = true;
    double swipeStartY_ = 0;
};

const KitchenEntry<Level_7_main> kEntry(7);

}  // namespace
