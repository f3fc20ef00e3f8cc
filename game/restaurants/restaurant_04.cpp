// Restaurant 4, the tofu shop by the bridge. Tofu and shrimp balls share three bowl places, each in a bowl of its own
// kind, and a topping goes only where a seated guest is waiting for it. Egg soup is made for all its cups at once.
#include "restaurants/restaurant_04.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant04;

namespace {

enum SoupPotHolds { Base, BaseAndEgg };

// Plain tofu is dish 0 and plain shrimp balls 5: either topping of their kind adds 1 or 2, and both 3.
std::vector<Topping> garnishes() {
    auto toppings = eitherOrBoth(0, Scallion, {kFoodInBowl, 5}, Chilli, {kFoodInBowl, 4});
    std::ranges::copy(eitherOrBoth(5, Mushroom, {kFoodInBowl, 5}, Corn, {kFoodInBowl, 4}),
                      std::back_inserter(toppings));
    return toppings;
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = TofuPots, .needs = Tofu, .cooks = Cooking{}},
            {.row = Bowls,
             .needs = Tofu,
             .mostSlots = 3,
             .dishes = {{0, {TofuBowl, Tofu}}, {5, {SoupBowl, ShrimpBalls}}},
             .toppings = garnishes(),
             .dishOn = DishOn::VesselInHolder,
             .serves = Serves::AnyDish,
             .gives = Gives::Holder,
             .flightOffset = {0, 16},  // of a soup bowl; a tofu bowl's is its own
             .trash = Trash::Anything},
            {.row = SoupPot,
             .needs = Egg,
             .shape = Shape::Single,
             .dishOn = DishOn::Vessel,
             .vessel = {kVessel},
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::VesselContents},
            {.row = BallPots, .needs = ShrimpBalls, .cooks = Cooking{}},
        },
    .ornaments = {{.needs = ShrimpBalls, .layoutItem = 0}},
};

class Mark_4_layer : public KitchenFrame {
public:
    Mark_4_layer() : KitchenFrame(kPlan) {}

protected:
    Point flightOffset(const Slot& slot) const override {
        const bool tofuBowl = slot.spot.index == Bowls && !slot.SlotAddId.empty() && slot.SlotAddId[0] == TofuBowl;
        return tofuBowl ? Point{-1, 14} : KitchenFrame::flightOffset(slot);
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Tofu) cookInFirstFreeSlot(TofuPots, pile, Sound::Sizzle);
        if (pile == ShrimpBalls) cookInFirstFreeSlot(BallPots, pile, Sound::Boil);
        if (pile == TofuBowl) setOut(pile, {"Foods/Foods_Id_1.png", 2, Point{75, 68}});
        if (pile == SoupBowl) setOut(pile, {"Foods/Foods_Id_7.png", 2, Point{76, 73}});
        if (pile == SoupBase) pourSoupBase();
        if (pile == Egg) stirInEgg();
        // Only a topping that brings the bowls nearer to the guests' orders is taken.
        if (pile == Scallion || pile == Chilli || pile == Mushroom || pile == Corn)
            addWantedTopping(Bowls, pile, {.rule = {.demand = Demand::EitherOrBoth}});
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == TofuPots) moveInto(slot, Bowls, {Tofu, {kFoodInBowl}, {TofuBowl}});
        if (station == BallPots) moveInto(slot, Bowls, {ShrimpBalls, {kFoodInBowl}, {SoupBowl}});
    }

private:
    // The bowl counts as the first ingredient, which is how a place knows its kind.
    void setOut(int kind, const Piece& bowl) {
        if (Slot* place = setOutBowl(Bowls, bowl)) place->SlotAddId = {kind};
    }

    void pourSoupBase() {
        GoodsInfoStruct& pot = item(SoupPot);
        if (!pot.idle() || pot.MainFoodId != kNone) return;
        ZpAudio::playEffect(Sound::TakeFood);
        pot.MainFoodId = Base;
        put(pot.slots[0].SlotNode, {"Kitchens/Egg_Tang.png", 2, Point{65, 64}});
        ZpAnimation::PutInVesselActNoPost(pot.slots[0].SlotNode);
    }

    void stirInEgg() {
        GoodsInfoStruct& pot = item(SoupPot);
        if (!pot.idle() || pot.MainFoodId != Base) return;
        pot.MainFoodId = BaseAndEgg;
        pot.MainActNode = put(pot.slots[0].SlotNode, {"NodeZhuEgg.csb", 2, Point{65, 59}});
        const auto emptyPot = [&pot] {
            pot.slots[0].SlotNode->removeChildren();
            pot.MainFoodId = kNone;
        };
        KitsClickCookingMain(
            pot, Egg, EggSoup,
            {.sound = Sound::Boil, .smoke = kOverThePot, .start = Play::loopFrames(170, 200, 90), .done = emptyPot});
    }
};

class Level_4_main : public Mark_4_layer {
    KitchenRules rules() const override { return KitchenRules::pressedBeforeTheLesson(); }
};

const KitchenEntry<Level_4_main> kEntry(4);

}  // namespace
