// Restaurant 6, the market tea house. Stewed meatballs and sliced terrine each take two toppings, one of them from a
// board that runs empty and must be chopped anew. Tofu threads are boiled, and tea is poured, for a whole row at once.
#include "restaurants/restaurants.h"

namespace {

enum Food { Mince, Cabbage, Carrot, Tofu, Shrimp, Terrine, Ginger, Cucumber, Tea };
enum Appliance { Bowls, Stoves, CarrotBoard, Pot, Plates, Blocks, CucumberBoard, Kettle };
enum Dish { Meatball = 0, TofuThreads = 4, ThreadsWithShrimp = 5, SlicedTerrine = 6, CupOfTea = 10 };

constexpr std::string_view kLayer = "Kitchens/Add_Foods_ID_%d.png";
constexpr Piece kFirstTopping{kLayer, 5};
constexpr Piece kCarrot{kLayer, 6};
constexpr Piece kCucumber{kLayer, 6, Point{62, 48}, 0.85};

constexpr Topping kToppings[] = {
    {Cabbage, 0, 1, kFirstTopping}, {Cabbage, 2, 3, kFirstTopping}, {Carrot, 0, 2, kCarrot},
    {Carrot, 1, 3, kCarrot},        {Ginger, 6, 7, kFirstTopping},  {Ginger, 8, 9, kFirstTopping},
    {Cucumber, 6, 8, kCucumber},    {Cucumber, 7, 9, kCucumber},
};

Station stockBoard(Food food, Piece whole, std::string_view portion, std::array<Point, 3> places, Point bubble,
                   Piece icon) {
    Stock stock{.startsFull = true, .bubble = Pose{bubble}, .icon = icon};
    for (int z = 5; const Point at : places) stock.portions.push_back({portion, z--, at});
    return {.needs = food, .shape = Shape::Single, .secondPicture = whole, .knife = 0.8, .stock = stock};
}

const KitchenPlan kPlan{
    .stations = {
        {.needs = Mince, .serves = Serves::AnyDish, .trash = Trash::Dish},
        {.needs = Mince, .cooks = Cooking{}},
        stockBoard(Carrot, {"Kitchens/Pile_Qie_7.png", 2, Point{70, 59}}, "Kitchens/Pile_Foods_7.png",
                   {{{86, 43}, {45, 60}, {81, 84}}}, {968, 368},
                   {"SceneGame/FoodNeed/Rep_1.png", 2, Point{36, 51}, 0.9}),
        {.needs = Tofu,
         .shape = Shape::Single,
         .greys = false,
         .mainAnimation = {"NodeZhuSi.csb"},
         .dishOn = DishOn::Vessel,
         .serves = Serves::AnyDish,
         .trash = Trash::Dish,
         .clears = EnumDeleteType::Vessel},
        {.needs = Terrine, .serves = Serves::AnyDish, .trash = Trash::Dish},
        {.needs = Terrine,
         .knife = 0.7,
         .cooks = Cooking{.entry = EnumActType::QuickFade, .smoke = EnumSmokeType::Never, .chops = true}},
        stockBoard(Cucumber, {"Kitchens/Pile_Qie_2.png", 2, Point{68, 60}}, "Kitchens/Pile_Foods_2.png",
                   {{{58, 41}, {92, 60}, {56, 80}}}, {984, 256},
                   {"SceneGame/FoodNeed/Rep_2.png", 2, Point{37, 51}, 0.78}),
        {.needs = Tea,
         .shape = Shape::Single,
         .animation = {"NodeTea.csb", 2, Point{50, 50}},
         .dishOn = DishOn::Vessel,
         .vessel = {"SceneGame/Null_T.png"},
         .serves = Serves::AnyDish,
         .trash = Trash::Never,
         .clears = EnumDeleteType::Nothing},
    }};

class Mark_6_layer : public KitchenFrame {
public:
    Mark_6_layer() : KitchenFrame(kPlan) {}

protected:
    // The whole vegetable lies on its board only while it is being chopped.
    void CreateTableGoodsInit() override {
        for (const Appliance board : {CarrotBoard, CucumberBoard}) play(item(board).MainSpriteB, Play::hide());
    }

    void TableFoodsClickFunc(int pile) override {
        switch (pile) {
            case Mince: cookInFirstFreeSlot(Stoves, Mince, Sound::Boil); break;
            case Terrine: cookInFirstFreeSlot(Blocks, Terrine, Sound::Chop); break;
            case Cabbage: addTopping(Bowls, pile, kToppings); break;
            case Shrimp: addShrimp(); break;
            case Ginger: addTopping(Plates, pile, kToppings); break;
        }
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        switch (station) {
            case Stoves: KitOvenAddVes(slot, Bowls, {"Kitchens/Add_Foods_ID_0.png", 4}, Meatball); break;
            case Blocks: KitOvenAddVes(slot, Plates, {"Kitchens/Add_Foods_ID_5.png", 4}, SlicedTerrine); break;
            case CarrotBoard: topFromBoard(CarrotBoard, Carrot, Bowls); break;
            case CucumberBoard: topFromBoard(CucumberBoard, Cucumber, Plates); break;
            case Kettle: KitsClickCookingTea(*slot.item, CupOfTea, {.sound = Sound::Pour}); break;
            case Pot:
                KitsClickCookingMainVes(*slot.item, TofuThreads,
                                        {.sound = Sound::Boil,
                                         .smoke = Point{0, 45},
                                         .start = Play::loopFrames(40, 85),
                                         .end = Play::once("animation2"),
                                         .teaches = true});
                break;
        }
    }

private:
    void addShrimp() {
        Slot* bowl = item(Pot).firstHolding(TofuThreads);
        if (!bowl) return;
        ZpAudio::playEffect(Sound::TakeFood);
        bowl->SlotFoodId = ThreadsWithShrimp;
        lay(*bowl, {"Kitchens/Ves_Foods_ID_4.png"})->setPosition({0, -2});
    }

    void topFromBoard(Appliance board, Food topping, Appliance dishes) {
        const Handle<> vegetable = item(board).MainSpriteB;
        drawFromStock(
            board, [&] { return addTopping(dishes, topping, kToppings); },
            {.sound = Sound::Chop, .chops = KnifeBoardType::SecondPicture, .done = [vegetable] { vegetable->hide(); }});
        vegetable->setVisible(!item(board).idle());
    }
};

class Level_6_main : public Mark_6_layer {};

const KitchenEntry<Level_6_main> kEntry(6);

}  // namespace
