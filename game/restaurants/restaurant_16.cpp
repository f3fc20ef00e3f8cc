// Restaurant 16, the spring fair at Peony. Clay is dug from the pit, heaped and cut into portions; two of them wrap a
// hen on the clay table, with a leaf or a rope and a few extras, and the parcel bakes in an oven until it cracks.
// Beside it, fish cakes set in their moulds and take peanuts or petals, and taro balls steam and take a glaze.
#include "restaurants/restaurant_16.h"
#include "restaurants/restaurants.h"

using namespace restaurant16;

namespace {

constexpr std::string_view kTuDui = "TuDui.csb";
constexpr float kHeapGrowsFor = 2.6666667;  // seconds of the heap's first clip, at a pace of one
constexpr float kPotClipSeconds = 3;        // of the moulds' and the pots' clips, which end as the food is done
constexpr Point kParcelOnTable{47, 72};
constexpr Point kOverTheOven{0, 10};
constexpr Point kBurntSignOverTheOven{0, 28};

// The parcel's picture by its wrapping (dish mod 3), and the glazes of the taro balls by their pile.
constexpr int kWrappingLooks[] = {0, 1, 3};
constexpr std::string_view kGlazes[] = {"Shu_Red.csb", "Shu_Yello.csb", "Shu_Blue.csb"};

// Two portions of clay make the table's parcel, dish 0: the first lies there as a lump, the second wraps the hen.
const Ingredient kClayLayer{
    .id = Clay,
    .most = 2,
    .looks = {{{"Kitchens/Nr_Table_NiBa.png", 2, Point{43, 40}}}, {{"Kitchens/Nr_Table_0.png", 2, kParcelOnTable}}}};

// What goes on a parcel: one wrapping of the two, and each extra once.
const Ingredient kOnTheParcel[] = {
    {.id = LotusLeaf, .unless = {StrawRope}},
    {.id = Mushrooms},
    {.id = StrawRope, .unless = {LotusLeaf}},
    {.id = Chestnuts},
};

// The twelve parcels: (dish mod 3) says the wrapping, (dish div 3) the extras.
std::vector<Composition> parcels() {
    const std::vector<std::vector<int>> wrappings = {{}, {LotusLeaf}, {StrawRope}};
    const std::vector<std::vector<int>> extras = {{}, {Mushrooms}, {Chestnuts}, {Mushrooms, Chestnuts}};
    std::vector<Composition> all;
    for (int e = 0; e < std::ssize(extras); ++e) {
        for (int w = 0; w < std::ssize(wrappings); ++w) {
            Composition parcel{.dish = PlainParcel + w + 3 * e, .of = {Clay, Clay}};
            parcel.of.insert(parcel.of.end(), wrappings[w].begin(), wrappings[w].end());
            parcel.of.insert(parcel.of.end(), extras[e].begin(), extras[e].end());
            all.push_back(parcel);
        }
    }
    return all;
}

Station pot(Appliance row, Food food, std::string_view animation, Point at, std::vector<Topping> toppings = {},
            Point flightOffset = {}) {
    return {.row = row,
            .needs = food,
            .animation = {animation, 2, at},
            .toppings = std::move(toppings),
            .serves = Serves::WhenRipe,
            .flightOffset = flightOffset,
            .trash = Trash::Dish,
            .badge = Badge::Upgrades};
}

Station lender(Appliance row, Food food) {
    return {.row = row, .needs = food, .shape = Shape::Unseen, .badge = Badge::Never};
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = ClayPit, .needs = Clay, .shape = Shape::Single, .mainAnimation = {"WaTu.csb", 2, Point{69, 12}}},
            {.row = ClayHeap, .needs = Clay, .shape = Shape::Single, .mainAnimation = {kTuDui, 2, Point{88, 58}}},
            {.row = ClayStock,
             .needs = Clay,
             .shape = Shape::Single,
             .stock = Stock{.picture = {"Kitchens/NiBa_Logo_Max_%d.png", 2, Point{94, 61}}, .putIn = PutIn::Layer}},
            {.row = Ovens,
             .needs = Clay,
             .mostSlots = 3,
             .cooks = Cooking{},
             .serves = Serves::WhenRipe,
             .flightOffset = {4, 32},
             .trash = Trash::Dish,
             .badge = Badge::Upgrades,
             .bases = {{"Other/Oven_Id_%d.png", 1, Point{620, 361}},
                       {"Other/Oven_Id_%d.png", 1, Point{778, 361}},
                       {"Other/Oven_Id_%d.png", 1, Point{937, 361}}}},
            pot(FishMoulds, FishBatter, "MuYuNode.csb", {81.5, 49.5},
                eitherOrBoth(PlainFish, Peanuts, {"Kitchens/Logo_My_6.png", 6}, Petals, {"Kitchens/Logo_My_7.png", 5})),
            lender(MouldTimer, FishBatter),
            pot(TaroPots, Taro, "ShuMake.csb", {75, 48}, {}, {0, 4}),
            lender(TaroTimer, Taro),
        },
    .others = {{.row = ClayTable,
                .needs = Clay,
                .picture = "Kitchens/Nr_Table.png",
                .places = {{{{785, 240}, 1, 2}, {780, 230}, {1.6, 1.3}}},
                .dishes = parcels(),
                .trash = Trash::Anything}},
    .ornaments = {{{"GameAction/GameScene/SceneID_16_Act/WatuRes/td.png", 10, Point{973.5, 28}}, Clay}},
    .scorchRescueCooksAgain = false,
};

// The pit hands its clay to the heap in silence; the heap chimes as the clay is ready.
const Cues kDigging{.sound = Sound::TakeFood,
                    .ends = Sound::None,
                    .start = Play::loop("animation0"),
                    .end = Play::hide(),
                    .teaches = true};
const Cues kHeaping{.start = Play::once("animation1"), .end = Play::hide(), .teaches = true};

class Mark_16_layer : public KitchenFrame {
public:
    Mark_16_layer() : KitchenFrame(kPlan) {}

protected:
    void TableFoodsClickFunc(int pile) override {
        if (pile >= LotusLeaf && pile <= Chestnuts) dressParcel(pile);
        if (pile == FishBatter) setInPot(FishMoulds, MouldTimer, PlainFish, Play::once({}, potClipSpeed()), true);
        if (pile == Peanuts || pile == Petals) addTopping(FishMoulds, pile);
        if (pile == Taro) setInPot(TaroPots, TaroTimer, PlainTaro, Play::once("make", potClipSpeed()), false);
        if (pile >= Haws) glaze(pile);
    }

    void TableKitsClickFunc(int station, Slot&) override {
        if (station == ClayPit) dig();
        if (station == ClayStock) drawFromStock(ClayStock, [this] { return addIngredient(kClayTable, kClayLayer); });
    }

    // The parcel goes into the first free oven, and the table is cleared for the next.
    void TableOtherClickFunc(int, Slot& table) override {
        Slot* oven = item(Ovens).firstVacant();
        if (table.SlotFoodId == kNone || !oven) return;
        ZpAudio::playEffect(Sound::TakeFood);
        bake(*oven, table.SlotFoodId);
        TrashDeleteGoods(table);
    }

private:
    float potClipSpeed() const { return kPotClipSeconds / cookSeconds(applianceAt(TaroTimer)); }

    // The heap grows while the pit is dug, at the pace of the pots' timer, and is cut into the stock's portions once
    // it is done.
    void dig() {
        GoodsInfoStruct& heap = item(ClayHeap);
        if (!heap.idle() || !runBatch(item(ClayPit), kDigging, [this] { heapUp(); })) return;
        play(heap.MainActNode, Play::once("animation0", kHeapGrowsFor / cookSeconds(applianceAt(TaroTimer))));
    }

    void heapUp() {
        runBatch(item(ClayHeap), kHeaping, [this] { fillStock(item(ClayStock)); });
    }

    // Both layers of clay come first; the sound says that the table heard, and the parcel is made up again, even when
    // the pile does not fit.
    void dressParcel(int pile) {
        Slot* table = find(kClayTable);
        if (!table || table->SlotFoodId == kNone) return;
        ZpAudio::playEffect(Sound::TakeFood);
        addIngredient(kClayTable, kOnTheParcel[pile - LotusLeaf], Sound::None);
        table->SlotNode->removeChildren();
        layParcel(table->SlotNode, table->SlotFoodId, kParcelOnTable, 3);
        bounce(*table);
    }

    void bake(Slot& oven, int dish) {
        const int look = kWrappingLooks[dish % 3];
        oven.SlotFoodSprite = layParcel(oven.SlotNode, dish, oven.vesselHome.at, 2);
        const auto show = [&oven, look](SlotState state) {
            repaint(oven.SlotFoodSprite,
                    state == SlotState::Ripe ? "Kitchens/Nr_Table_%d_Ripe.png" : "Kitchens/Nr_Table_%d_Bad.png", look);
        };
        runChain(oven, dish,
                 {.seconds = cookSeconds(*oven.item),
                  .show = show,
                  .smokeAt = oven.home.at + kOverTheOven,
                  .mishapAt = oven.home.at + kBurntSignOverTheOven});
    }

    // The wrapping, with the mushrooms tucked in behind it and the chestnuts before it.
    static Node* layParcel(Node* on, int dish, Point at, int z) {
        const int look = kWrappingLooks[dish % 3];
        const int extras = dish / 3;
        Node* parcel = put(on, {"Kitchens/Nr_Table_%d.png", z, at}, look);
        if (extras == 1 || extras == 3) put(parcel, {"Kitchens/Nr_Table_%d_2.png", -2}, look);
        if (extras >= 2) put(parcel, {"Kitchens/Nr_Table_%d_4.png", 4}, look);
        return parcel;
    }

    // Neither the moulds nor the pots burn; each takes as long as its lender says, and its clip ends with it.
    void setInPot(Appliance pots, Appliance timer, int dish, const Play& clip, bool chimes) {
        Slot* free = item(pots).firstVacant();
        if (!free) return;
        ZpAudio::playEffect(Sound::TakeFood);
        KitsCookingIndexIdNoBad(*free, static_cast<float>(applianceAt(timer).cookTime), dish, chimes);
        play(free->SlotActNode, clip);
    }

    void glaze(int pile) {
        Slot* pot = item(TaroPots).first(
            [](const Slot& each) { return each.is(SlotState::Ripe) && each.SlotFoodId == PlainTaro; });
        if (!pot) return;
        ZpAudio::playEffect(Sound::TakeFood);
        pot->SlotFoodId = HawTaro + pile - Haws;
        pot->SlotNode->removeChildren();
        play(put(pot->SlotNode, {kGlazes[pile - Haws], 2, Point{74, 48.3}}), Play::once());
        bounce(*pot);
    }
};

// The lesson has its say in the clay table as well, which then bakes.
class Level_16_main : public Mark_16_layer {
    KitchenRules rules() const override { return KitchenRules::othersInLesson(); }
};

const KitchenEntry<Level_16_main> kEntry(16);

}  // namespace
