// Restaurant 2, the ferry inn. Fish is poached and sauced, and noodles are boiled for all their plates at once.
// Braised pork is finished with a topping and with rice, which a cooker of its own sets out on a tray.
#include <ranges>

#include "restaurants/restaurant_02.h"
#include "restaurants/restaurants.h"

using namespace restaurant02;

namespace {

constexpr Piece kSweetSauce{"Kitchens/Vessel_ID_1.png", 5};
constexpr Piece kScallion{"Kitchens/Vessel_ID_2.png", 6};
constexpr Piece kRice{kAddedFood, 4};
constexpr Piece kBroccoli{kAddedFood, 5};
constexpr Piece kEgg{"Kitchens/Add_Foods_ID_8.png", 4};
constexpr Piece kMushroom{"Kitchens/Add_Foods_ID_9.png", 3};

// The plain dishes are numbered four apart, 0, 4 and 8, which leaves room for each topping alone
// and for both: plain fish is 4, sauced fish 5 and fish with both 7.
const KitchenPlan kPlan{
    .stations =
        {
            {.row = FishPots, .needs = Fish, .cooks = Cooking{}},
            {.row = FishPlates,
             .needs = Fish,
             .toppings = eitherOrBoth(PlainFish, SweetSauce, kSweetSauce, Scallion, kScallion),
             .serves = Serves::AnyDish,
             .flightOffset = {0, 19},
             .pressedFrom = 1,
             .trash = Trash::Dish},
            {.row = Casseroles,
             .needs = Pork,
             .cooks = Cooking{.entry = EnumActType::QuickFade, .entryAgain = EnumActType::Bounce}},
            {.row = PorkBowls,
             .needs = Pork,
             .toppings = eitherOrBoth(PlainPork, Rice, kRice, Broccoli, kBroccoli),
             .serves = Serves::AnyDish,
             .pressedFrom = 1,
             .trash = Trash::Dish},
            {.row = RiceCooker, .needs = Rice, .shape = Shape::Single, .mainAnimation = {"NodeZhuFan.csb", 5}},
            {.row = NoodlePot,
             .needs = Noodles,
             .shape = Shape::Single,
             .mainAnimation = {"NodeYinEr.csb", 2, Point{69, 61}},
             .toppings = eitherOrBoth(PlainNoodles, Egg, kEgg, Mushroom, kMushroom),
             .dishOn = DishOn::Vessel,
             .vessel = {kVessel},
             .serves = Serves::AnyDish,
             .pressedFrom = 1,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::VesselContents},
        },
    // One touch area for all the rice on the tray.
    .others = {{.row = RiceTray, .needs = Rice, .picture = "SceneGame/Null_T.png", .atVesselOf = RiceCooker}},
    .ornaments = {{{"Kitchens/MiFanPanzi.png", 2, Point{467, 181}, 0.95}, Rice}},
};

const Cues kCookingRice{
    .start = Play::loopFrames(40, 65), .lead = 1.0833, .finish = Play::once("wancheng"), .end = Play::hide()};
const Cues kBoilingNoodles{.lead = 0.6667, .finish = Play::once()};

class Mark_2_layer : public KitchenFrame {
public:
    Mark_2_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        if (Slot* tub = find(pile(Fish))) play(put(tub->SlotNode, {"NodeFish.csb", 2, Point{83, 82}}), Play::loop());
        // The main animations stay hidden until a batch starts.
        for (const Appliance pot : {RiceCooker, NoodlePot}) play(item(pot).MainActNode, Play::hide());
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Fish) cookInFirstFreeSlot(FishPots, pile, Sound::Sizzle);
        if (pile == Pork) cookInFirstFreeSlot(Casseroles, pile, Sound::Boil);
        if (pile == SweetSauce || pile == Scallion) offerTopping(FishPlates, pile);
        if (pile == Broccoli) offerTopping(PorkBowls, pile);
        if (pile == Egg || pile == Mushroom) offerTopping(NoodlePot, pile);
        // Rice is used up only if a pork bowl took it; the && keeps this order, so a refused
        // portion stays on the tray.
        if (pile == Rice && offerTopping(PorkBowls, pile)) useUpRice();
    }

    // The two batches are heard at every tap, even while they are busy.
    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == FishPots) KitOvenAddVes(slot, FishPlates, {"Kitchens/Vessel_ID_0.png", 4}, PlainFish);
        if (station == Casseroles) KitOvenAddVes(slot, PorkBowls, {"Kitchens/Add_Foods_ID_3.png", 4}, PlainPork);
        if (station == RiceCooker) {
            ZpAudio::playEffect(Sound::Boil);
            // Rice alone is not a dish, hence kNone where the noodle pot names PlainNoodles.
            KitsClickCookingMain(*slot.item, kNone, kCookingRice);
        }
        if (station == NoodlePot) {
            ZpAudio::playEffect(Sound::TakeFood);
            KitsClickCookingMain(*slot.item, Noodles, PlainNoodles, kBoilingNoodles);
        }
    }

    void TableOtherClickFunc(int, Slot&) override {
        // The tray has a single touch area, so a tap greys every portion although at most one is
        // used.
        for (Slot& rice : item(RiceCooker).slots) grey(rice.SlotFoodSprite);
        // lastRice is asked first, so that with an empty tray no pork bowl gets rice. Nothing is
        // used up unless addTopping finds a bowl.
        if (lastRice() && addTopping(PorkBowls, Rice)) useUpRice();
    }

private:
    // Heard whether or not a dish takes it.
    Slot* offerTopping(Appliance dishes, int pile) {
        ZpAudio::playEffect(Sound::TakeFood);
        // The sound has just been played, so addTopping is told to stay silent. The result is the
        // dish that took the topping, or null.
        return addTopping(dishes, pile, Sound::None);
    }

    // Searches from the back, so the rice is used from the last slot to the first: with slots 0 to
    // 2 full, slot 2 goes first, then 1 and 0. The result is null when none is full.
    Slot* lastRice() {
        for (Slot& rice : item(RiceCooker).slots | std::views::reverse)
            if (rice.SlotFull) return &rice;
        return nullptr;
    }

    void useUpRice() {
        // To be called only after a bowl has taken the rice, when lastRice still finds the same
        // portion. With no full slot it does nothing.
        if (Slot* rice = lastRice()) DeleteKitsVesInfo(*rice, EnumDeleteType::Vessel);
    }
};

// Adds nothing to Mark_2_layer, so the lessons follow the default rules of KitchenFrame.
class Level_2_main : public Mark_2_layer {};

const KitchenEntry<Level_2_main> kEntry(2);

}  // namespace
