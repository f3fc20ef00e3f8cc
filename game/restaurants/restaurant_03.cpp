// Restaurant 3, the canal-side kitchen. Noodles go into a bowl that has been set out, and are a dish once hot oil has
// been splashed on them. Tea, jelly and shrimp dumplings come in batches, and fruit is cut ahead for the jelly.
#include "restaurants/restaurant_03.h"
#include "restaurants/restaurants.h"

using namespace restaurant03;

namespace {

// The station is the fruit itself, on a board that is only an ornament. Its pieces go into a bowl of their own.
Station fruitBoard(Appliance row, Food fruit, FruitBowl bowl, std::vector<Piece> pieces) {
    // The board owns the stock, but shownOn places its pieces in the bowl. That is why a tap on
    // the bowl ends in drawFromStock with the board's row.
    return {.row = row,
            .needs = fruit,
            .shape = Shape::Single,
            .knife = 1,
            .knifeZ = row == MangoBoard ? 9 : 10,
            .stock = Stock{.portions = std::move(pieces), .shownOn = other(bowl)}};
}

// Noodles are described by their ingredients, so only Noodles with Oil make a dish, to which
// Greens or Pork may be added; jelly and shrimp are described by steps from one dish to the next.
// Accordingly BowlPlaces is fed with addIngredient, JellyPot and Steamer with addTopping.
const KitchenPlan kPlan{
    .stations =
        {
            {.row = Pots, .needs = Noodles, .cooks = Cooking{.smokeOffset = {-5, 10}}},
            {.row = BowlPlaces,
             .needs = Noodles,
             .dishes = withToppings({{OilNoodles, {Noodles, Oil}}}, {Greens, Pork}),
             .dishOn = DishOn::VesselInHolder,
             .serves = Serves::AnyDish,
             .gives = Gives::Holder,
             .flightOffset = {-4, 17},
             .trash = Trash::Anything},
            {.row = JellyPot,
             .needs = Jelly,
             .shape = Shape::Single,
             .mainAnimation = {"NodeZhuGao.csb", 20, Point{68, 70}},
             .toppings = eitherOrBoth(PlainJelly, Melon, {kAddedFood, 10}, Mango, {kAddedFood, 8}),
             .dishOn = DishOn::Vessel,
             .vessel = {kVessel},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::VesselContents},
            fruitBoard(MelonBoard, Melon, MelonBowl,
                       portionsAt("Kitchens/XiGua_%d.png", {{57, 40}, {59, 65}, {64, 90}})),
            fruitBoard(MangoBoard, Mango, MangoBowl,
                       portionsAt("Kitchens/MangGuo_%d.png", {{65, 40}, {55, 58}, {56, 88}})),
            {.row = Kettle,
             .needs = Tea,
             .shape = Shape::Single,
             .animation = {"NodeDaoCha.csb", 2, Point{119, 122}},
             .dishOn = DishOn::Vessel,
             .vessel = {kVessel},
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::Nothing},
            {.row = Steamer,
             .needs = Shrimp,
             .shape = Shape::Single,
             .mainAnimation = {"NodeZhengXia.csb", 20, Point{60, 54}},
             .toppings = {{Sauce, PlainShrimp, ShrimpWithSauce, {kAddedFood}}},
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::Vessel},
        },
    .others = {{.row = MelonBowl, .needs = Melon, .picture = "Kitchens/Vessel_ID_3.png", .atVesselOf = MelonBoard},
               {.row = MangoBowl, .needs = Mango, .picture = "Kitchens/Vessel_ID_4.png", .atVesselOf = MangoBoard}},
    .ornaments = {{.needs = Melon, .layoutItem = 0}, {.needs = Mango, .layoutItem = 1}},
};

const Cues kBoilingJelly{
    .sound = Sound::TakeFood, .start = Play::loopFrames(30, 60), .lead = 0.4167, .finish = Play::once("animation2")};
const Cues kChopping{.sound = Sound::Chop, .chops = KnifeBoardType::Holder};
const Cues kSteaming{.sound = Sound::Boil, .smoke = kOverThePot, .start = Play::once(), .end = Play::still()};

class Mark_3_layer : public KitchenFrame {
public:
    Mark_3_layer() : KitchenFrame(kPlan) {}

protected:
    void furnish(Slot& slot) override {
        // Only the pots are dressed here. The bubbles at z 12 lie over the water at z 10.
        if (slot.item != &item(Pots)) return;
        put(slot.SlotNode, {"Kitchens/Water.png", 10, Point{65, 66}});
        play(put(slot.SlotNode, {kBubbles, 12, Point{-20, 8}}), Play::loop());
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Noodles) cookInFirstFreeSlot(Pots, pile, Sound::TakeFood);
        // A bowl has to be set out before noodles can be moved in, and the noodles have to be
        // there before oil, greens or pork, which name Noodles as what they come after. Among
        // themselves these three may come in any order: greens at z 5 lie over pork at z 3 either
        // way.
        if (pile == Bowl) setOutBowl(BowlPlaces, {"Foods/Foods_Id_1.png", 2, Point{66, 64}});
        if (pile == Oil) splashOil();
        if (pile == Greens) addIngredient(BowlPlaces, {pile, {kFoodInBowl, 5}, {Noodles}});
        if (pile == Pork) addIngredient(BowlPlaces, {pile, {kFoodInBowl, 3}, {Noodles}});
        if (pile == Sauce) addTopping(Steamer, pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Pots) moveInto(slot, BowlPlaces, {Noodles, {kFoodInBowl}});
        if (station == JellyPot) KitsClickCookingMain(*slot.item, Jelly, PlainJelly, kBoilingJelly);
        // Cutting fills the stock of the board rather than making a dish, so no dish number is
        // passed.
        if (station == MelonBoard || station == MangoBoard) KitsRepairGoods(*slot.item, kChopping);
        if (station == Kettle) KitsClickCookingTea(*slot.item, CupOfTea, {.sound = Sound::Pour});
        if (station == Steamer) steamShrimp(*slot.item);
    }

    // The bowls only stand for their boards: a tap is turned into the board that holds the stock
    // and the fruit it gives.
    void TableOtherClickFunc(int bowl, Slot&) override {
        if (bowl == MelonBowl) TableAddShiHuaGao(MelonBoard, Melon);
        if (bowl == MangoBowl) TableAddShiHuaGao(MangoBoard, Mango);
    }

private:
    void splashOil() {
        // addIngredient gives null when no bowl with noodles can take the oil, and then nothing is
        // splashed. The oil has no picture of its own; the animation hangs on the dish node, so it
        // belongs to the bowl that took the oil.
        if (const Slot* bowl = addIngredient(BowlPlaces, {.id = Oil, .after = {Noodles}}, Sound::Scorch))
            play(put(bowl->dishNode(), {"NodeYoPo.csb", 4, Point{58, 52}}), Play::once());
    }

    void TableAddShiHuaGao(Appliance board, Food fruit) {
        // The callback's result tells drawFromStock whether a jelly took the fruit.
        drawFromStock(board, [this, fruit] { return addTopping(JellyPot, fruit); });
    }

    void steamShrimp(GoodsInfoStruct& steamer) {
        // The lambda sets out the plate it is handed. The dish is PlainShrimp, which a tap on the
        // Sauce pile can later turn into ShrimpWithSauce.
        fillVessels(steamer, PlainShrimp, kSteaming, [this](Slot& plate) { setOutVessel(plate, kAddedFood, Shrimp); });
    }
};

// A touch reaches every pile under it, and only taps move the lesson on.
class Level_3_main : public Mark_3_layer {
    KitchenRules rules() const override {
        KitchenRules rules = KitchenRules::pressedBeforeTheLesson();
        rules.lessonHearsEvents = false;
        // This changes only the first step of the preset, so it counts on that step being the one
        // for the piles.
        rules.touchOrder.front().everyHit = true;
        return rules;
    }
};

const KitchenEntry<Level_3_main> kEntry(3);

}  // namespace
