// Restaurant 6, the market tea house. Stewed meatballs and sliced terrine each take two toppings, one of them from a
// board that runs empty and must be chopped anew. Tofu threads are boiled, and tea is poured, for a whole row at once.
#include "restaurants/restaurant_06.h"
#include "restaurants/restaurants.h"

using namespace restaurant06;

namespace {

// The second number is the layer. Carrot at 6 lies over cabbage at 5 whichever is added first, and
// cucumber lies over ginger in the same way.
constexpr Piece kCabbage{kAddedFood, 5};
constexpr Piece kCarrot{kAddedFood, 6};
constexpr Piece kGinger{kAddedFood, 5};
constexpr Piece kCucumber{kAddedFood, 6, Point{62, 48}, 0.85};

// Unlike the boards of restaurant 5, this one names no tray: its portions lie on the board itself,
// and one tap handler both takes them and has new ones chopped.
Station stockBoard(Appliance row, Food food, Piece whole, std::vector<Piece> portions, RefillBubble bubble) {
    return {.row = row,
            .needs = food,
            .shape = Shape::Single,
            .secondPicture = whole,
            .knife = 0.8,
            .stock = Stock{.portions = std::move(portions), .startsFull = true, .bubble = bubble}};
}

// Cabbage adds 1 to the meatball's dish number, carrot 2 and both 3, and the terrine's toppings do
// the same from 6, which ends at 9 just before tea. The pot has no toppings here, since addShrimp
// changes its dish by hand. The blocks treat slicing as cooking, with a knife in place of smoke.
const KitchenPlan kPlan{
    .stations = {
        {.row = Bowls,
         .needs = Mince,
         .toppings = eitherOrBoth(Meatball, Cabbage, kCabbage, Carrot, kCarrot),
         .serves = Serves::AnyDish,
         .trash = Trash::Dish},
        {.row = Stoves, .needs = Mince, .cooks = Cooking{}},
        stockBoard(CarrotBoard, Carrot, {"Kitchens/Pile_Qie_7.png", 2, Point{70, 59}},
                   portionsAt("Kitchens/Pile_Foods_7.png", {{86, 43}, {45, 60}, {81, 84}}),
                   {.at = {968, 368}, .icon = 1, .iconScale = 0.9}),
        {.row = Pot,
         .needs = Tofu,
         .shape = Shape::Single,
         .greys = false,
         .mainAnimation = {"NodeZhuSi.csb"},
         .dishOn = DishOn::Vessel,
         .serves = Serves::AnyDish,
         .trash = Trash::Dish,
         .clears = EnumDeleteType::Vessel},
        {.row = Plates,
         .needs = Terrine,
         .toppings = eitherOrBoth(SlicedTerrine, Ginger, kGinger, Cucumber, kCucumber),
         .serves = Serves::AnyDish,
         .trash = Trash::Dish},
        {.row = Blocks,
         .needs = Terrine,
         .knife = 0.7,
         .cooks = Cooking{.entry = EnumActType::QuickFade, .smoke = EnumSmokeType::Never, .chops = true}},
        stockBoard(CucumberBoard, Cucumber, {"Kitchens/Pile_Qie_2.png", 2, Point{68, 60}},
                   portionsAt("Kitchens/Pile_Foods_2.png", {{58, 41}, {92, 60}, {56, 80}}),
                   {.at = {984, 256}, .icon = 2, .iconAt = {37, 51}, .iconScale = 0.78}),
        {.row = Kettle,
         .needs = Tea,
         .shape = Shape::Single,
         .animation = {"NodeTea.csb", 2, Point{50, 50}},
         .dishOn = DishOn::Vessel,
         .vessel = {"SceneGame/Null_T.png"},
         .serves = Serves::AnyDish,
         .clears = EnumDeleteType::Nothing},
    }};

const Cues kBoiling{.sound = Sound::Boil,
                    .smoke = kOverThePot,
                    .start = Play::loopFrames(40, 85),
                    .end = Play::once("animation2"),
                    .teaches = true};

class Mark_6_layer : public KitchenFrame {
public:
    Mark_6_layer() : KitchenFrame(kPlan) {}

protected:
    // The whole vegetable lies on its board only while it is being chopped.
    void CreateTableGoodsInit() override {
        // Both boards start full, so nothing is being chopped yet. From then on topFromBoard shows
        // and hides the vegetable.
        for (const Appliance board : {CarrotBoard, CucumberBoard}) play(item(board).MainSpriteB, Play::hide());
    }

    // Carrot and cucumber have no line here because their portions are taken from the boards,
    // which are stations.
    void TableFoodsClickFunc(int pile) override {
        if (pile == Mince) cookInFirstFreeSlot(Stoves, pile, Sound::Boil);
        if (pile == Terrine) cookInFirstFreeSlot(Blocks, pile, Sound::Chop);
        if (pile == Cabbage) addTopping(Bowls, pile);
        if (pile == Ginger) addTopping(Plates, pile);
        if (pile == Shrimp) addShrimp();
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        // The picture's number matches the pile, Mince 0 and Terrine 5, while the last argument is
        // the dish, 0 and 6.
        if (station == Stoves) KitOvenAddVes(slot, Bowls, {"Kitchens/Add_Foods_ID_0.png", 4}, Meatball);
        if (station == Blocks) KitOvenAddVes(slot, Plates, {"Kitchens/Add_Foods_ID_5.png", 4}, SlicedTerrine);
        if (station == CarrotBoard) topFromBoard(CarrotBoard, Carrot, Bowls);
        if (station == CucumberBoard) topFromBoard(CucumberBoard, Cucumber, Plates);
        if (station == Pot) KitsClickCookingMainVes(*slot.item, TofuThreads, kBoiling);
        if (station == Kettle) KitsClickCookingTea(*slot.item, CupOfTea, {.sound = Sound::Pour});
    }

private:
    void addShrimp() {
        // Looks for plain threads, dish 4. The bowl becomes 5 below, so it is not found again and
        // gets shrimp only once.
        Slot* bowl = item(Pot).firstHolding(TofuThreads);
        if (!bowl) return;
        ZpAudio::playEffect(Sound::TakeFood);
        bowl->SlotFoodId = ThreadsWithShrimp;
        lay(*bowl, {"Kitchens/Ves_Foods_ID_4.png"})->setPosition({0, -2});
    }

    // Takes a portion from the board for a dish in the given row, or has the board chopped when it
    // has run empty. The topping callback borrows the parameters, so it has to run before this
    // method returns; the one for the end of the chopping holds its own copy of the handle, as it
    // may run long after.
    void topFromBoard(Appliance board, Food topping, Appliance dishes) {
        const Handle<> vegetable = item(board).MainSpriteB;
        drawFromStock(
            board, [&] { return addTopping(dishes, topping); },
            {.sound = Sound::Chop, .chops = KnifeBoardType::SecondPicture, .done = [vegetable] { vegetable->hide(); }});
        // Asked after the draw, because only then is it known whether chopping has begun. A board
        // at work shows the whole vegetable until the done callback hides it; if a portion was
        // merely taken, the board is idle and the picture stays hidden.
        vegetable->setVisible(!item(board).idle());
    }
};

class Level_6_main : public Mark_6_layer {
    KitchenRules rules() const override { return KitchenRules::pressedBeforeTheLesson(); }
};

const KitchenEntry<Level_6_main> kEntry(6);

}  // namespace
