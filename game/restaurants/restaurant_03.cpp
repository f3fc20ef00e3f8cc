// Restaurant 3, the canal-side kitchen. Noodles go into a bowl that has been set out, and are a dish once hot oil has
// been splashed on them. Tea, jelly and shrimp dumplings come in batches, and fruit is cut ahead for the jelly.
#include "restaurants/restaurants.h"

namespace {

enum Food { Noodles, Bowl, Oil, Greens, Pork, Jelly, Melon, Mango, Tea, Shrimp, Sauce };
enum Appliance { Pots, BowlPlaces, JellyPot, MelonBoard, MangoBoard, Kettle, Steamer };
enum FruitBowl { MelonBowl, MangoBowl };
enum Dish {
    OilNoodles,
    NoodlesWithGreens,
    NoodlesWithPork,
    NoodlesWithBoth,
    CupOfTea,
    PlainJelly,
    JellyWithMelon,
    JellyWithMango,
    JellyWithBoth,
    PlainShrimp,
    ShrimpWithSauce,
};

constexpr std::string_view kInBowl = "Foods/Foods_Id_%d.png";
constexpr std::string_view kAdded = "Kitchens/Add_Foods_ID_%d.png";
constexpr std::string_view kVessel = "Kitchens/Vessel_ID_%d.png";
constexpr std::string_view kBoard = "Other/Other_ID_%d.png";

constexpr Topping kFruits[] = {
    {Melon, PlainJelly, JellyWithMelon, {kAdded, 10}},
    {Melon, JellyWithMango, JellyWithBoth, {kAdded, 10}},
    {Mango, PlainJelly, JellyWithMango, {kAdded, 8}},
    {Mango, JellyWithMelon, JellyWithBoth, {kAdded, 8}},
};
constexpr Topping kSauce[] = {{Sauce, PlainShrimp, ShrimpWithSauce, {kAdded, 2}}};

// The station is the fruit itself, on a board that is only an ornament. Its pieces go into a bowl of their own.
Station fruitBoard(Food fruit, FruitBowl bowl, std::vector<Piece> pieces) {
    return {.needs = fruit,
            .shape = Shape::Single,
            .knife = 1,
            .stock = Stock{.portions = std::move(pieces), .shownOn = other(bowl)}};
}

const KitchenPlan kPlan{
    .stations =
        {
            {.needs = Noodles, .cooks = Cooking{.smokeOffset = {-5, 10}}},
            {.needs = Noodles,
             .dishes = {{OilNoodles, {Noodles, Oil}},
                        {NoodlesWithGreens, {Noodles, Oil, Greens}},
                        {NoodlesWithPork, {Noodles, Oil, Pork}},
                        {NoodlesWithBoth, {Noodles, Oil, Greens, Pork}}},
             .dishOn = DishOn::VesselInHolder,
             .serves = Serves::AnyDish,
             .gives = Gives::Holder,
             .flightOffset = {-4, 17},
             .trash = Trash::Anything},
            {.needs = Jelly,
             .shape = Shape::Single,
             .mainAnimation = {"NodeZhuGao.csb", 20, Point{68, 70}},
             .dishOn = DishOn::Vessel,
             .vessel = {kVessel},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::VesselContents},
            fruitBoard(Melon, MelonBowl,
                       {{"Kitchens/XiGua_0.png", 5, Point{57, 40}},
                        {"Kitchens/XiGua_1.png", 4, Point{59, 65}},
                        {"Kitchens/XiGua_2.png", 3, Point{64, 90}}}),
            fruitBoard(Mango, MangoBowl,
                       {{"Kitchens/MangGuo_0.png", 5, Point{65, 40}},
                        {"Kitchens/MangGuo_1.png", 4, Point{55, 58}},
                        {"Kitchens/MangGuo_2.png", 3, Point{56, 88}}}),
            {.needs = Tea,
             .shape = Shape::Single,
             .animation = {"NodeDaoCha.csb", 2, Point{119, 122}},
             .dishOn = DishOn::Vessel,
             .vessel = {kVessel},
             .serves = Serves::AnyDish,
             .trash = Trash::Never,
             .clears = EnumDeleteType::Nothing},
            {.needs = Shrimp,
             .shape = Shape::Single,
             .mainAnimation = {"NodeZhengXia.csb", 20, Point{60, 54}},
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::Vessel},
        },
    .others = {{.needs = Melon, .picture = "Kitchens/Vessel_ID_3.png", .atVesselOf = MelonBoard},
               {.needs = Mango, .picture = "Kitchens/Vessel_ID_4.png", .atVesselOf = MangoBoard}},
    .ornaments = {{{kBoard}, Melon, 0}, {{kBoard}, Mango, 1}},
};

class Mark_3_layer : public KitchenFrame {
public:
    Mark_3_layer() : KitchenFrame(kPlan) {}

protected:
    void furnish(Slot& slot) override {
        if (slot.item != &item(Pots)) return;
        put(slot.SlotNode, {"Kitchens/Water.png", 10, Point{65, 66}});
        play(put(slot.SlotNode, {kBubbles, 12, Point{-20, 8}}), Play::loop());
    }

    void TableFoodsClickFunc(int food) override {
        switch (food) {
            case Noodles: cookInFirstFreeSlot(Pots, Noodles, Sound::TakeFood); break;
            case Bowl: setOutBowl(BowlPlaces, {"Foods/Foods_Id_1.png", 2, Point{66, 64}}); break;
            case Oil: splashOil(); break;
            case Greens: addIngredient(BowlPlaces, {Greens, {kInBowl, 5}, {Noodles}}); break;
            case Pork: addIngredient(BowlPlaces, {Pork, {kInBowl, 3}, {Noodles}}); break;
            case Sauce: addTopping(Steamer, Sauce, kSauce); break;
        }
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        switch (station) {
            case Pots: liftNoodles(slot); break;
            case JellyPot: boilJelly(); break;
            case MelonBoard:
            case MangoBoard:
                KitsRepairGoods(*slot.item, {.sound = Sound::Chop, .chops = KnifeBoardType::Holder});
                break;
            case Kettle: KitsClickCookingTea(*slot.item, CupOfTea, {.sound = Sound::Pour}); break;
            case Steamer: steamShrimp(); break;
        }
    }

    void TableOtherClickFunc(int bowl, Slot&) override {
        bowl == MelonBowl ? TableAddShiHuaGao(MelonBoard, Melon) : TableAddShiHuaGao(MangoBoard, Mango);
    }

private:
    void liftNoodles(Slot& pot) {
        if (!pot.is(SlotState::Ripe)) return;
        Slot* bowl = item(BowlPlaces).first([](const Slot& place) { return place.SlotFull && !place.has(Noodles); });
        if (bowl)
            moveInto(pot, bowl, {Noodles, {kInBowl, 2}}, slot(BowlPlaces));
        else if (const Slot* place = find(slot(BowlPlaces)))
            FoodsPileShake(place->SlotNode, place->home.at);
    }

    void splashOil() {
        if (const Slot* bowl = addIngredient(BowlPlaces, {.id = Oil, .after = {Noodles}}, Sound::Scorch))
            play(put(bowl->dishNode(), {"NodeYoPo.csb", 4, Point{58, 52}}), Play::once());
    }

    void boilJelly() {
        KitsClickCookingMain(item(JellyPot), Jelly, PlainJelly,
                             {.sound = Sound::TakeFood,
                              .start = Play::loopFrames(30, 60),
                              .lead = 0.4167,
                              .finish = Play::once("animation2")});
    }

    void TableAddShiHuaGao(Appliance board, Food fruit) {
        drawFromStock(board, [this, fruit] { return addTopping(JellyPot, fruit, kFruits); });
    }

    void steamShrimp() {
        fillVessels(item(Steamer), PlainShrimp,
                    {.sound = Sound::Boil, .smoke = Point{0, 45}, .start = Play::once(), .end = Play::still()},
                    [this](Slot& plate) { setOutVessel(plate, kAdded, Shrimp); });
    }
};

// A touch reaches every pile under it, and only taps move the lesson on.
class Level_3_main : public Mark_3_layer {
    KitchenRules rules() const override {
        KitchenRules rules{.lessonHearsEvents = false};
        rules.touchOrder.front().everyHit = true;
        return rules;
    }
};

const KitchenEntry<Level_3_main> kEntry(3);

}  // namespace
