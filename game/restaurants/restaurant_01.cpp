// Restaurant 1, the noodle shop. Boiled noodles go into a bowl, take the clear or the red broth and then up to two
// toppings. Chickens bake in clay and are garnished on their plates, and the grill does lamb for all its plates at
// once.
#include "restaurants/restaurant_01.h"
#include "restaurants/restaurants.h"

using namespace restaurant01;

namespace {

constexpr int kPlaces = 3;
constexpr int kFoodInCooker = 2;  // the number of its pictures
// Indexed by the cooker's slot number, so there must be an entry for each cooker slot.
constexpr Point kFires[kPlaces] = {{466, 85}, {588, 84}, {702, 86}};
constexpr std::string_view kCover = "Hua_%d.png";
constexpr std::string_view kBareVessel = "Kitchens/Vessel_ID_%d_Null.png";

constexpr Piece kGreensOnClear{"Kitchens/Vessel_ID_1_Qing_Sc.png", 4};
constexpr Piece kGreensOnRed{"Kitchens/Vessel_ID_1_Hong_Sc.png", 4};
constexpr Piece kEggOnClear{"Kitchens/Vessel_ID_1_Qing_Jd.png", 5};
constexpr Piece kEggOnRed{"Kitchens/Vessel_ID_1_Hong_Jd.png", 5};
// Each row reads topping, dish before, dish after. Either order leads to the same bowl: Greens on
// Clear gives ClearWithGreens, then Egg gives ClearWithBoth. What has no row is refused, such as a
// second broth, a repeated topping or a topping on noodles without broth. The z numbers 3, 4 and 5
// keep broth, greens and egg in one order of layers however they were added.
const std::vector<Topping> kNoodleToppings = {
    {ClearBroth, PlainNoodles, Clear, {"Kitchens/Vessel_ID_1_Qing.png", 3}},
    {RedBroth, PlainNoodles, Red, {"Kitchens/Vessel_ID_1_Hong.png", 3}},
    {Greens, Clear, ClearWithGreens, kGreensOnClear},
    {Greens, ClearWithEgg, ClearWithBoth, kGreensOnClear},
    {Greens, Red, RedWithGreens, kGreensOnRed},
    {Greens, RedWithEgg, RedWithBoth, kGreensOnRed},
    {Egg, Clear, ClearWithEgg, kEggOnClear},
    {Egg, ClearWithGreens, ClearWithBoth, kEggOnClear},
    {Egg, Red, RedWithEgg, kEggOnRed},
    {Egg, RedWithGreens, RedWithBoth, kEggOnRed},
};

constexpr Piece kLime{"Kitchens/Vessel_ID_3_JL.png", 3, Point{79, 30}, 0.75};
constexpr Piece kChilli{"Kitchens/Vessel_ID_3_LJ.png", 2, Point{107, 56}, 0.75};

// Pots and Cookers only cook; TableKitsClickFunc moves their food on to the row that follows,
// Bowls or Plates. The grill keeps its food and serves it itself.
const KitchenPlan kPlan{
    .stations = {
        {.row = Pots, .needs = Noodles, .mostSlots = kPlaces, .cooks = Cooking{}, .badge = Badge::EverySlot},
        {.row = Bowls,
         .needs = Noodles,
         .toppings = kNoodleToppings,
         .dishOn = DishOn::VesselInHolder,
         .vessel = {kBareVessel},
         .serves = Serves::AnyDish,
         .flightOffset = {0, 19},
         .pressedFrom = 1,
         .easesBackWhenLetGo = true,  // it has no touch area of its own for the dish
         .trash = Trash::Dish,
         .clears = EnumDeleteType::VesselContents,
         .badge = Badge::EverySlot},
        {.row = Cookers,
         .needs = Chicken,
         .cooks = Cooking{.entry = EnumActType::QuickFade, .entryAgain = EnumActType::Bounce},
         .badge = Badge::EverySlot,
         .locks = {{kCover, 5, Point{465, 96}}, {kCover, 5, Point{585, 96}}, {kCover, 5, Point{705, 96}}}},
        {.row = Plates,
         .needs = Chicken,
         .shape = Shape::Unseen,
         .hidden = true,
         .toppings = eitherOrBoth(PlainChicken, Lime, kLime, Chilli, kChilli),
         .dishOn = DishOn::Vessel,
         .vessel = {kBareVessel},
         .serves = Serves::AnyDish,
         .pressedFrom = 1,
         .trash = Trash::Dish,
         .clears = EnumDeleteType::VesselContentsThenHide,
         .badge = Badge::Never,
         .locks = {{kRedLock, 5, Point{478, 343}}, {kRedLock, 5, Point{597, 343}}, {kRedLock, 5, Point{715, 343}}}},
        {.row = Grill,
         .needs = Lamb,
         .shape = Shape::Single,
         .dishOn = DishOn::Vessel,
         .serves = Serves::AnyDish,
         .pressedFrom = 1,
         .clears = EnumDeleteType::Vessel},
    }};

class Mark_1_layer : public KitchenFrame {
public:
    Mark_1_layer() : KitchenFrame(kPlan) {}

    int ClickPeoplGoods(const Slot& slot) const override {
        // A bowl without broth reports no dish, so it cannot be matched to an order.
        const int dish = KitchenFrame::ClickPeoplGoods(slot);
        return dish == PlainNoodles ? kNone : dish;
    }

protected:
    void CreateTableGoodsInit() override {
        simmer(ClearBroth, 0);
        // Starts a second later than the clear broth, so the two pots do not bubble in step.
        simmer(RedBroth, 1);
        // The lamb is no pile to take from: its picture is what lies on the grill.
        if (Slot* lamb = find(pile(Lamb))) {
            lamb->SlotNode->hide();
            // With the touch node gone the lamb cannot be tapped; grillLamb is started from the
            // grill and only borrows this slot to show the meat.
            lamb->SlotTouchNode.remove();
        }
    }

    // An empty pot shows still water, and an empty cooker has no fire.
    void furnish(Slot& slot) override {
        const auto& [at, scale, z] = slot.home;
        if (slot.spot.index == Pots) {
            // Created on the first call and only shown again on later ones. boilNoodles hides the
            // water, and calling furnish again brings it back.
            if (!water(slot))
                water(slot) = put(SceneTableNode, {"Kitchens/WaterSprite.png", z, at + Point{2.15, 1.35}, scale});
            water(slot)->show();
        } else if (slot.spot.index == Cookers) {
            const int i = slot.spot.slot;
            if (!slot.SlotActNode)
                slot.SlotActNode = put(SceneTableNode, {"SceneAct/Jhua_%d.png", z + 5, kFires[i]}, i);
            play(slot.SlotActNode, Play::hide());
        }
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Noodles) boilNoodles();
        if (pile == ClearBroth || pile == RedBroth) pourBroth(pile);
        if (pile == Greens || pile == Egg) topNoodles(pile);
        if (pile == Lime || pile == Chilli) addTopping(Plates, pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Pots) KitOvenAddVes(slot, Bowls, {"Kitchens/Vessel_ID_1_Mian.png"}, PlainNoodles);
        if (station == Cookers) tendCooker(slot);
        if (station == Grill) grillLamb(*slot.item);
    }

private:
    static Handle<>& water(Slot& pot) { return pot.SlotActNodeC; }

    void simmer(int broth, double delay) {
        const Slot* pot = find(pile(broth));
        if (!pot) return;
        Node* bubbles = put(pot->SlotNode, {kBubbles, 2, Point{-2, 12}});
        after(delay, [bubbles] { play(bubbles, Play::loop()); });
    }

    void boilNoodles() {
        // The helper is given no sound because the boiling has its own, played only when a pot
        // took the noodles.
        Slot* pot = cookInFirstFreeSlot(Pots, Noodles, Sound::None);
        if (!pot) return;
        PlaySoundFunc(Sound::Boil);
        water(*pot)->hide();
    }

    void pourBroth(int broth) {
        // If no bowl of plain noodles takes the broth, an empty bowl shakes to show where noodles
        // are needed. When every bowl already has its broth, nothing happens.
        if (addTopping(Bowls, broth)) return;
        if (const Slot* empty = item(Bowls).firstVacant()) shake(empty->spot);
    }

    void topNoodles(int topping) {
        // A topping refused while some bowl holds plain noodles means that broth must come first,
        // so the clear broth shakes. Egg on PlainNoodles, for example, has no row in
        // kNoodleToppings.
        if (!addTopping(Bowls, topping) && item(Bowls).holding(PlainNoodles) > 0) shake(pile(ClearBroth));
    }

    void tendCooker(Slot& cooker) {
        // A vacant cooker starts a chicken, and one in use offers its chicken to the plates;
        // whether it is done is not checked here but left to KitOvenAddVes.
        if (cooker.vacant()) {
            ZpAudio::playEffect(Sound::TakeFood);
            KitsClickCooking(cooker, kFoodInCooker);
        } else {
            KitOvenAddVes(cooker, Plates, {}, PlainChicken);
        }
    }

    void grillLamb(GoodsInfoStruct& grill) {
        Slot* lamb = find(pile(Lamb));
        // Takes the looping animation off the lamb when the batch is done, so that the next batch
        // does not add a second one.
        const auto takeOff = [lamb] {
            if (!lamb) return;
            lamb->SlotNode->removeChildren();
            lamb->SlotNode->hide();
        };
        const Cues cues{.sound = Sound::Sizzle, .smoke = kOverThePan, .done = takeOff};
        // The lamb is dressed only if a batch really started, so a tap that the grill refuses
        // changes nothing.
        if (!KitsClickCookingMain(grill, Skewers, cues) || !lamb) return;
        play(put(lamb->SlotNode, {"NodeYrc.csb", 2, Point{70, 80}}), Play::loop());
        bounce(*lamb);
    }
};

// Its lessons leave serving and the trash alone.
class Level_1_main : public Mark_1_layer {
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::Asked},
                               {Reach::Appliances, InLesson::Asked},
                               {Reach::ServeAppliances},
                               {Reach::Trash}}};
    }
};

const KitchenEntry<Level_1_main> kEntry(1);

}  // namespace
