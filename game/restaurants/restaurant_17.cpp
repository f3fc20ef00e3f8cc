// Restaurant 17, the hill inn at Cloud. Noodles and snails boil in their pots and go into a bowl in that order; a
// seasoning and one topping finish it. The jelly pot boils a batch that the cutter then cuts by itself, and a tap on
// the cutter pours it onto every free plate. The steamer lays slices on the three cake piles, and three slices on a
// plate make a layered cake, named by how many of each flavour it holds.
#include "restaurants/restaurant_17.h"
#include "restaurants/restaurants.h"
#include "ui/toolkit.h"

using namespace restaurant17;

namespace {

constexpr float kCutClipSeconds = 1;  // of the cutter's clip, which ends as the cut is done
constexpr Point kJellyOnPlate{67, 51};
constexpr Point kOverTheSteamer{25, 30};

constexpr Piece kNoodlesInBowl{"Kitchens/M_Main.png", 2};
constexpr Piece kSnailsInBowl{"Kitchens/M_LuoSi.png", 3};
constexpr Piece kToppings[] = {
    {"Kitchens/M_Foods_0.png", 5}, {"Kitchens/M_Foods_1.png", 5}, {"Kitchens/M_Foods_2.png", 5}};
constexpr Piece kJelly{"Kitchens/Glg_Main.png", 2, kJellyOnPlate};

// Each layer of a cake has its place on the plate; the picture is numbered by the slice's flavour.
constexpr Piece kCakeLayers[kSlicesInACake] = {
    {"Other/T_%d_0.png", 2, Point{60, 70}},
    {"Other/T_%d_1.png", 3, Point{37, 39}},
    {"Other/T_%d_2.png", 4, Point{84, 38}},
};

std::vector<Composition> cakes() {
    std::vector<Composition> all;
    for (const Cake& cake : kCakes) all.push_back({cake.dish, slicesOf(cake)});
    return all;
}

// Both pots come with the noodles, as the bowls do.
Station pot(Appliance row, std::string_view animation) {
    return {.row = row,
            .needs = Noodles,
            .animation = {animation, 2},
            .cooks = Cooking{.entry = EnumActType::None, .entryAgain = EnumActType::Bounce},
            .badge = Badge::Upgrades};
}

Station machine(Appliance row, Food needs, std::string_view animation) {
    return {.row = row, .needs = needs, .shape = Shape::Single, .mainAnimation = {animation, 2}};
}

Station plates(Appliance row, Food needs) {
    return {.row = row,
            .needs = needs,
            .mostSlots = 3,
            .serves = Serves::AnyDish,
            .trash = Trash::Dish,
            .badge = Badge::Upgrades};
}

// The slices left on a pile, by flavour.
constexpr std::string_view kSliceStacks[kFlavours] = {"Kitchens/Tg_0_%d.png", "Kitchens/Tg_1_%d.png",
                                                      "Kitchens/Tg_2_%d.png"};

StockedPile slices(Food food) { return {food, Stock{.picture = {kSliceStacks[food - ChestnutSlices], 2}}}; }

KitchenPlan plan() {
    KitchenPlan inn{
        .stations =
            {
                pot(NoodlePot, "ZhuMianNode.csb"),
                pot(SnailPot, "ZhuLuoNode.csb"),
                plates(Bowls, Noodles),
                machine(JellyPot, JellyPowder, "ZhuGuiNode.csb"),
                machine(Cutter, JellyPowder, "QieGaoNode.csb"),
                plates(JellyPlates, JellyPowder),
                machine(Steamer, ChestnutSlices, "ZhengGaoNode.csb"),
            },
        .others = {{.row = CakePlates,
                    .needs = ChestnutSlices,
                    .picture = "Other/Other_ID_0.png",
                    .places = {{{{403, 229}, 0.95}, {405, 230}, {1.2, 1}}, {{{420, 323}, 0.9}, {419, 330}, {1.2, 1}}},
                    .dishes = cakes(),
                    .serves = Serves::AnyDish,
                    .trash = Trash::Anything}},
        .stockedPiles = {slices(ChestnutSlices), slices(SugarSlices), slices(OsmanthusSlices)},
    };
    Station& bowls = inn.stations[Bowls];
    bowls.trash = Trash::Anything;
    bowls.toppings = {{Seasoning, NoodlesWithSnails, SeasonedNoodles, {"Kitchens/M_Liao.png", 4}}};
    for (const int topping : {Peanuts, TofuSkin, Egg})
        bowls.toppings.push_back(
            {topping, SeasonedNoodles, PeanutNoodles + topping - Peanuts, kToppings[topping - Peanuts]});
    bowls.bases = {{"Other/Plan_0.png", 1, Point{670, 336}},
                   {"Other/Plan_1.png", 1, Point{782, 336}},
                   {"Other/Plan_2.png", 1, Point{895, 336}}};
    inn.stations[JellyPlates].flightOffset = {5.5, 9.5};
    // The jelly pot and the steamer stay as they are under a finger.
    inn.stations[JellyPot].greys = inn.stations[Steamer].greys = false;
    return inn;
}

const KitchenPlan kPlan = plan();

// Their boiling sound is `boil`'s, which every start in this kitchen shares. The jelly pot ends in silence, as the
// cutter takes over.
const Cues kBoiling{
    .ends = Sound::None, .smoke = kOverThePan, .start = Play::loopFrames(25, 50), .end = Play::once("CookingComplete")};
const Cues kSteaming{.smoke = kOverTheSteamer, .start = Play::loopFrames(20, 70), .end = Play::once("CookingComplete")};

class Mark_17_layer : public KitchenFrame {
public:
    Mark_17_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override { slicesPerSteaming_ = kSlicesAtGradeZero + stationGrade(Steamer); }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Noodles && cookInFirstFreeSlot(NoodlePot, pile, Sound::None)) boil();
        if (pile == Snails && cookInFirstFreeSlot(SnailPot, pile, Sound::None)) boil();
        if (pile >= Seasoning && pile <= Egg) addTopping(Bowls, pile);
        if (pile == Honey || pile == Mint) topJelly(pile);
        if (pile >= ChestnutSlices) drawFromStock(::pile(pile), [this, pile] { return laySlice(pile); });
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == NoodlePot) KitOvenAddVes(slot, Bowls, kNoodlesInBowl, PlainNoodles);
        if (station == SnailPot) KitOvenAddVes(slot, Bowls, kSnailsInBowl, NoodlesWithSnails, PlainNoodles);
        if (station == JellyPot) boilJelly();
        if (station == Cutter) pour();
        if (station == Steamer && runBatch(item(Steamer), kSteaming, [this] { layOutSlices(); })) boil();
    }

private:
    // However quickly pots, the jelly pot and the steamer are started, their sound starts at most once in 0.3 s.
    void boil() { PlaySoundFunc(Sound::Boil); }

    // A batch waiting in the cutter must be poured before the pot boils again.
    void boilJelly() {
        GoodsInfoStruct& cutter = item(Cutter);
        if (cutter.MainState == MachineState::Done)
            return FoodsPileShake(cutter.slots[0].SlotNode, cutter.slots[0].home.at);
        if (cutter.idle() && runBatch(item(JellyPot), kBoiling, [this] { cut(); })) boil();
    }

    // The cutter works by itself, and holds what it cut until it is poured; its start moves a lesson on, as its end.
    void cut() {
        GoodsInfoStruct& cutter = item(Cutter);
        const float seconds = cookSeconds(cutter);
        const Cues cutting{.start = Play::once("cut", seconds > 0 ? kCutClipSeconds / seconds : 1),
                           .end = Play::loop("full"),
                           .teaches = true,
                           .holds = true};
        runBatch(cutter, cutting, [] {});
        GameTeachSceneNextStep();
    }

    // One batch fills every free plate.
    void pour() {
        GoodsInfoStruct& cutter = item(Cutter);
        if (cutter.MainState != MachineState::Done) return;
        int poured = 0;
        for (Slot& plate : item(JellyPlates).slots) {
            if (!plate.vacant()) continue;
            plate.SlotFull = true;
            plate.SlotFoodId = PlainJelly;
            plate.SlotFoodSprite = lay(plate, kJelly);
            put(plate.SlotFoodSprite, {"Kitchens/Glg_Plan.png", -2});
            put(plate.SlotFoodSprite, {"Kitchens/Glg_Sz.png", 5});
            ++poured;
        }
        if (poured == 0) return shake(slot(JellyPlates));
        ZpAudio::playEffect(Sound::TakeFood);
        takeBatch(cutter);
        play(cutter.MainActNode, Play::once("idle"));
    }

    // Honey adds 1 to the plain jelly's number and mint 2, each once, onto the first plate that lacks it.
    void topJelly(int pile) {
        const int bit = pile == Honey ? 1 : 2;
        Slot* plate = item(JellyPlates).first([bit](const Slot& each) {
            return each.SlotFoodId >= PlainJelly && ((each.SlotFoodId - PlainJelly) & bit) == 0;
        });
        if (!plate) return;
        ZpAudio::playEffect(Sound::TakeFood);
        plate->SlotFoodId += bit;
        if (pile == Honey)
            repaint(plate->SlotFoodSprite, "Kitchens/Glg_Main_Mg.png");
        else
            put(plate->SlotFoodSprite, {"Kitchens/Glg_Bhc.png", 6});
        ZpAnimation::PutInVesselAct(plate->SlotFoodSprite, kJellyOnPlate, 1);
    }

    // The first plate with room takes the slice, in the place of its layer.
    Slot* laySlice(int food) {
        Slot* plate = item(kCakePlates).first([](const Slot& each) { return each.SlotAddId.size() < kSlicesInACake; });
        if (!plate) return nullptr;
        ZpAudio::playEffect(Sound::TakeFood);
        const int layer = static_cast<int>(plate->SlotAddId.size());
        plate->SlotAddId.push_back(food);
        lay(*plate, kCakeLayers[layer], food - ChestnutSlices);
        CountVesMenuSum(*plate);
        return plate;
    }

    // Each pile gets a fresh steaming in place of what it had left.
    void layOutSlices() {
        for (const int food : {ChestnutSlices, SugarSlices, OsmanthusSlices})
            fillStock(item(::pile(food)), slicesPerSteaming_);
    }

    int slicesPerSteaming_ = kSlicesAtGradeZero;
};

const KitchenEntry<Mark_17_layer> kEntry(17);

}  // namespace
