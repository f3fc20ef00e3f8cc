// Restaurant 2, the ferry inn. Fish is poached and sauced, and noodles are boiled for all their plates at once.
// Braised pork is finished with a topping and with rice, which a cooker of its own sets out on a tray.
#include <ranges>

#include "restaurants/restaurants.h"

namespace {

enum Food { Fish, SweetSauce, Scallion, Pork, Rice, Broccoli, Noodles, Egg, Mushroom };
enum Appliance { FishPots, FishPlates, Casseroles, PorkBowls, RiceCooker, NoodlePot };
enum Dish { PlainNoodles = 0, PlainFish = 4, PlainPork = 8 };

constexpr Piece kSweetSauce{"Kitchens/Vessel_ID_1.png", 5};
constexpr Piece kScallion{"Kitchens/Vessel_ID_2.png", 6};
constexpr Piece kRice{"Kitchens/Add_Foods_ID_4.png", 4};
constexpr Piece kBroccoli{"Kitchens/Add_Foods_ID_5.png", 5};
constexpr Piece kEgg{"Kitchens/Add_Foods_ID_8.png", 4};
constexpr Piece kMushroom{"Kitchens/Add_Foods_ID_9.png", 3};

constexpr Topping kToppings[] = {
    {Egg, 0, 1, kEgg},
    {Egg, 2, 3, kEgg},
    {Mushroom, 0, 2, kMushroom},
    {Mushroom, 1, 3, kMushroom},
    {SweetSauce, 4, 5, kSweetSauce},
    {SweetSauce, 6, 7, kSweetSauce},
    {Scallion, 4, 6, kScallion},
    {Scallion, 5, 7, kScallion},
    {Rice, 8, 9, kRice},
    {Rice, 10, 11, kRice},
    {Broccoli, 8, 10, kBroccoli},
    {Broccoli, 9, 11, kBroccoli},
};

const KitchenPlan kPlan{
    .stations =
        {
            {.needs = Fish, .cooks = Cooking{}},
            {.needs = Fish, .serves = Serves::AnyDish, .flightOffset = {0, 19}, .trash = Trash::Dish},
            {.needs = Pork, .cooks = Cooking{.entry = EnumActType::QuickFade}},
            {.needs = Pork, .serves = Serves::AnyDish, .trash = Trash::Dish},
            {.needs = Rice, .shape = Shape::Single, .mainAnimation = {"NodeZhuFan.csb", 5}},
            {.needs = Noodles,
             .shape = Shape::Single,
             .mainAnimation = {"NodeYinEr.csb", 2, Point{69, 61}},
             .dishOn = DishOn::Vessel,
             .vessel = {"Kitchens/Vessel_ID_%d.png"},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::VesselContents},
        },
    // One touch area for all the rice on the tray.
    .others = {{.needs = Rice, .picture = "SceneGame/Null_T.png", .atVesselOf = RiceCooker}},
    .ornaments = {{{"Kitchens/MiFanPanzi.png", 2, Point{467, 181}, 0.95}, Rice}},
};

class Mark_2_layer : public KitchenFrame {
public:
    Mark_2_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        if (Slot* tub = find(pile(Fish))) play(put(tub->SlotNode, {"NodeFish.csb", 2, Point{83, 82}}), Play::loop());
        for (const Appliance pot : {RiceCooker, NoodlePot}) play(item(pot).MainActNode, Play::hide());
    }

    void TableFoodsClickFunc(int pile) override {
        switch (pile) {
            case Fish: cookInFirstFreeSlot(FishPots, Fish, Sound::Sizzle); return;
            case Pork: cookInFirstFreeSlot(Casseroles, Pork, Sound::Boil); return;
            case Noodles: return;
            case SweetSauce:
            case Scallion: addTopping(FishPlates, pile, kToppings, Sound::None); break;
            case Rice: addRice(); break;
            case Broccoli: addTopping(PorkBowls, pile, kToppings, Sound::None); break;
            case Egg:
            case Mushroom: addTopping(NoodlePot, pile, kToppings, Sound::None); break;
        }
        ZpAudio::playEffect(Sound::TakeFood);  // whether or not a dish took the topping
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        switch (station) {
            case FishPots: KitOvenAddVes(slot, FishPlates, {"Kitchens/Vessel_ID_0.png", 4}, PlainFish); break;
            case Casseroles: KitOvenAddVes(slot, PorkBowls, {"Kitchens/Add_Foods_ID_3.png", 4}, PlainPork); break;
            case RiceCooker:
                ZpAudio::playEffect(Sound::Boil);
                KitsClickCookingMain(*slot.item, kNone,
                                     {.start = Play::loopFrames(40, 65),
                                      .lead = 1.0833,
                                      .finish = Play::once("wancheng"),
                                      .end = Play::hide()});
                break;
            case NoodlePot:
                ZpAudio::playEffect(Sound::TakeFood);
                KitsClickCookingMain(*slot.item, Noodles, PlainNoodles, {.lead = 0.6667, .finish = Play::once()});
                break;
        }
    }

    void TableOtherClickFunc(int, Slot&) override {
        for (Slot& rice : item(RiceCooker).slots) grey(rice.SlotFoodSprite);
        if (lastRice()) addRice();
    }

    // Pork too arrives with a bounce when it starts over.
    void cookAgain(Slot& slot, int food) override { KitsClickCookingSetPost(slot, food, Cooking{}); }

private:
    Slot* lastRice() {
        for (Slot& rice : item(RiceCooker).slots | std::views::reverse)
            if (rice.SlotFull) return &rice;
        return nullptr;
    }

    void addRice() {
        if (!addTopping(PorkBowls, Rice, kToppings)) return;
        if (Slot* rice = lastRice()) DeleteKitsVesInfo(*rice, EnumDeleteType::Vessel);
    }
};

class Level_2_main : public Mark_2_layer {};

const KitchenEntry<Level_2_main> kEntry(2);

}  // namespace
