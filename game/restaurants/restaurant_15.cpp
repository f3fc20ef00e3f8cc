// Restaurant 15, the autumn fair at Maple. Noodles boil in the pots and are scooped into bowls; a bowl with beef or
// chilli oil is ready to be pulled, which takes a tap and a fixed second. Cabbage is laid in a pot and stewed by a
// ladle of the broth that has been on since dawn. Lotus pastries fry a batch at a time, enough for every empty plate.
#include "restaurants/restaurant_15.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant15;

namespace {

constexpr float kPullSeconds = 1;       // whatever the cooking speed
constexpr float kFryerClipSeconds = 3;  // of the fryer's clip, which is paced to end with the frying
constexpr Point kBubblesFromPot{-80, -50};
constexpr double kBubblesApart = 0.5;  // from pot to pot, so that they do not boil in step
constexpr Point kScoopFromPot{30, 0};
constexpr double kScoopSeconds = 2;
constexpr Point kCabbageInPot{65, 44.5};
constexpr Point kFryerFood{84, 55};

constexpr Piece kPlate{"Other/Other_ID_0.png", 2};

const Ingredient kNoodlesInBowl{Dough, {"Kitchens/Add_Lm_Main.png", 2}};
// Beef and chilli oil each make a bowl of their own; scallions go on either.
const Ingredient kOnNoodles[] = {
    {.id = Beef, .piece = {"Kitchens/Add_Lm_%d.png", 3}, .after = {Dough}, .unless = {ChilliOil}},
    {.id = Scallions, .piece = {"Kitchens/Add_Lm_%d.png", 5}, .after = {Dough}},
    {.id = ChilliOil, .piece = {"Kitchens/Add_Lm_%d.png", 3}, .after = {Dough}, .unless = {Beef}},
};
const std::vector<Composition> kPulled =
    withToppings({{BeefNoodles, {Dough, Beef}}, {ChilliNoodles, {Dough, ChilliOil}}}, {Scallions});

const Fill kPastriesOnPlates{.dish = PlainPastry, .piece = {"Kitchens/Ves_Foods_ID_5.png", 3}};

std::vector<Topping> pastryToppings() {
    std::vector<Topping> toppings;
    for (const int pile : {Osmanthus, Sesame, RedBean})
        toppings.push_back({pile, PlainPastry, pile, {"Kitchens/Add_Ls_%d.png", 4}});
    return toppings;
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = NoodlePots,
             .needs = Dough,
             .mostSlots = 3,
             .animation = {"ZhuMian.csb", 1, Point{0, 0}},
             .cooks = Cooking{},
             .badge = Badge::Upgrades},
            {.row = Bowls,
             .needs = Dough,
             .serves = Serves::WhenRipe,
             .trash = Trash::Anything,
             .badge = Badge::Upgrades,
             .bases = {{kPlate.file, kPlate.z, Point{620, 340}},
                       {kPlate.file, kPlate.z, Point{779, 340}},
                       {kPlate.file, kPlate.z, Point{938, 340}}}},
            {.row = CabbagePots,
             .needs = Cabbage,
             .cooks = Cooking{.entry = EnumActType::None},
             .badge = Badge::Upgrades},
            {.row = BrothPot,
             .needs = Cabbage,
             .shape = Shape::Single,
             .stock = Stock{.picture = {"Kitchens/Repair_Id_3_Max_%d_Sum.png", 2},
                            .startsFull = true,
                            .bubble = RefillBubble{.at = {1150, 135}, .icon = 8, .iconAt = {36, 52}}}},
            {.row = CabbageBowls,
             .needs = Cabbage,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades},
            {.row = Fryer, .needs = Pastry, .shape = Shape::Single, .cooks = Cooking{.at = kFryerFood}},
            {.row = PastryPlates,
             .needs = Pastry,
             .toppings = pastryToppings(),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades},
        },
};

const Cues kRefilling{.sound = Sound::TakeFood};

class Mark_15_layer : public KitchenFrame {
public:
    Mark_15_layer() : KitchenFrame(kPlan) {}

protected:
    // Each pot bubbles on its own, half a second after the one before it.
    void CreateTableGoodsInit() override {
        for (const Slot& pot : item(NoodlePots).slots) {
            const Point at = pot.home.at + kBubblesFromPot;
            after(kBubblesApart * pot.spot.slot, [this, at] {
                play(put(SceneTableNode, {kBubbles, 4, at}), Play::loop());
            });
        }
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile >= Beef && pile <= ChilliOil) topNoodles(kOnNoodles[pile - Beef]);
        if (pile == Cabbage) layCabbage();
        if (pile == Pastry) tendFryer();
        if (pile >= Osmanthus) addTopping(PastryPlates, pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == NoodlePots) tendPot(slot);
        if (station == Bowls) pull(slot);
        if (station == CabbagePots) KitOvenAddVes(slot, CabbageBowls, {"Kitchens/Add_Bc_XmBc.png", 3}, StewedCabbage);
        if (station == BrothPot)
            drawFromStock(
                BrothPot, [this] { return stewCabbage(); }, kRefilling);
        if (station == Fryer) tendFryer();
    }

    // A bowl that is thrown away or served loses its ready mark with it.
    void TrashDeleteGoods(Slot& slot) override {
        KitchenFrame::TrashDeleteGoods(slot);
        if (slot.spot == ::slot(Bowls, slot.spot.slot)) DeleteProBarTimerFunc(slot);
    }

    void cookAgain(Slot& slot, int food) override {
        if (slot.spot.index == Fryer) startFryerClip(slot);
        KitchenFrame::cookAgain(slot, food);
    }

private:
    void tendPot(Slot& pot) {
        if (pot.vacant()) {
            KitsClickCooking(pot, Dough);
            return ZpAudio::playEffect(Sound::Boil);
        }
        const Point at = pot.home.at + kScoopFromPot;
        if (!moveInto(pot, Bowls, kNoodlesInBowl)) return;
        Node* scoop = put(SceneTableNode, {"LaoMian.csb", 5, at});
        play(scoop, Play::once());
        scoop->run(sequence(delay(kScoopSeconds), removeSelf()));
    }

    // Only before the pull; beef or chilli oil makes the bowl ready for it.
    void topNoodles(const Ingredient& topping) {
        Slot* bowl = item(Bowls).first([&](const Slot& each) {
            return !each.is(SlotState::Cooking) && !each.is(SlotState::Ripe) && topping.fits(each);
        });
        if (!bowl) return;
        ZpAudio::playEffect(Sound::TakeFood);
        mixIn(*bowl, topping);
        if (!bowl->is(SlotState::Empty) || !(bowl->has(Beef) || bowl->has(ChilliOil))) return;
        bowl->SlotState = SlotState::Waiting;
        CreateProgressTimer(*bowl, ClockFace::Ready, 0);
    }

    // The pull takes its own second, which the cooking speed leaves as it is.
    void pull(Slot& bowl) {
        if (!bowl.is(SlotState::Waiting)) return;
        const int dish = lookUpDish(kPulled, bowl.SlotAddId);
        bowl.SlotFoodId = dish;
        bowl.SlotAddId.clear();  // what it was made of is now the dish
        bowl.SlotActNode = put(bowl.SlotNode, {"Mian_Id_%d.csb", 5, Point{0, 0}}, dish - 1);
        runInSlot(bowl, {.sound = Sound::TakeFood, .start = Play::loop(), .seconds = kPullSeconds},
                  [this, &bowl, dish] {
                      bowl.SlotState = SlotState::Ripe;
                      redraw(bowl, {"Kitchens/Lm_Menu_%d.png", 2}, dish);
                  });
    }

    void layCabbage() {
        Slot* pot = item(CabbagePots).firstVacant();
        if (!pot) return;
        ZpAudio::playEffect(Sound::TakeFood);
        pot->SlotFull = true;
        put(pot->SlotNode, {"Kitchens/Add_Bc_Main.png", 2, kCabbageInPot});
        bounce(*pot);
    }

    Slot* stewCabbage() {
        Slot* pot =
            item(CabbagePots).first([](const Slot& each) { return each.is(SlotState::Empty) && each.SlotFull; });
        if (!pot) return nullptr;
        pot->SlotNode->removeChildren();
        KitsClickCooking(*pot, Broth);
        bounce(*pot);
        ZpAudio::playEffect(Sound::Sizzle);
        return pot;
    }

    // An empty fryer starts a batch; a done one fills every empty plate, and waits if there is none.
    void tendFryer() {
        Slot* fryer = find(slot(Fryer));
        if (!fryer) return;
        if (fryer->vacant()) {
            ZpAudio::playEffect(Sound::Sizzle);
            CreateSmokeNode(*fryer, true, fryer->home.at + kOverThePot);
            startFryerClip(*fryer);
            return KitsClickCooking(*fryer, Pastry);
        }
        if (fryer->is(SlotState::Ripe) && !moveIntoEvery(*fryer, PastryPlates, kPastriesOnPlates))
            shake(slot(PastryPlates));
    }

    void startFryerClip(Slot& fryer) {
        const float seconds = cookSeconds(*fryer.item);
        fryer.item->MainActNode = put(fryer.SlotNode, {"LianHuaSu.csb", 1, Point{0, 0}});
        play(fryer.item->MainActNode, Play::once("animation1", seconds > 0 ? kFryerClipSeconds / seconds : 1));
    }
};

class Level_15_main : public Mark_15_layer {};

const KitchenEntry<Level_15_main> kEntry(15);

}  // namespace
