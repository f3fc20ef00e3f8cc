// Restaurant 21, the grill at Crane's mountain gate. Skewers grill two at a time onto their ready piles and are laid
// on the two plates, two kinds to a plate (three in raised free play) with at most one seasoning after them. A plate
// set into the rack takes three pieces of fish, or rice from the cooker and then fish. Ice from the ice machine and
// balls from the pot charge the dispenser, which fills a cup from each charge until it is empty again.
#include "restaurants/restaurant_21.h"
#include "data/queries.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant21;

namespace {

constexpr int kSkewerKinds = 4;
constexpr int kSkewersGrilled = 2;  // from each grill slot onto its ready pile
constexpr int kMostSkewers = 2, kMostSkewersInRaisedPlay = 3;

// A ready pile shows each skewer at its own point, in a row of five from three skewers on; a pile holds five at the
// most. One skewer, or two, lie apart from the row.
constexpr Point kOneOnThePile[kSkewerKinds] = {{48, 50}, {49, 49}, {50, 50}, {51, 48}};
constexpr Point kTwoOnThePile[kSkewerKinds][2] = {
    {{38, 59}, {62, 36}}, {{33, 58}, {60, 38}}, {{38, 60}, {61, 39}}, {{35, 60}, {63, 38}}};
constexpr Point kPileSpots[kSkewerKinds][5] = {
    {{30, 67}, {48, 50}, {68, 33}, {40, 61}, {57, 45}},
    {{30, 66}, {49, 49}, {70, 33}, {41, 61}, {61, 44}},
    {{33, 67}, {50, 50}, {68, 33}, {42, 62}, {58, 46}},
    {{30, 64}, {51, 48}, {71, 32}, {43, 63}, {64, 45}},
};

// The skewers on a plate, by how many there are and whether a seasoning lies beside them.
constexpr Point kPlateSpots[3][2][3] = {
    {{{60, 58}}, {{57, 60}}},
    {{{50, 69}, {69, 46}}, {{45, 77}, {63, 55}}},
    {{{45, 76}, {60, 58}, {76, 40}}, {{35, 75}, {43, 47}, {74, 33}}},
};
constexpr int kSkewerZ[] = {3, 5, 6};
constexpr Piece kSeasoningBeside{"Kitchens/Plate_Foods_%d.png", 8, Point{83, 34}, 0.85};
constexpr Piece kSeasoningUnderThree{"Kitchens/Plate_Foods_%d.png", 4, Point{95, 80}, 0.85};

std::vector<Composition> skewerPlateDishes() {
    std::vector<Composition> dishes;
    for (int dish = 0; const std::vector<int>& on : kPlateDishes) dishes.push_back({dish++, on});
    return dishes;
}

// A plate in the rack: rice and then fish, or three pieces of fish, each in its own place.
constexpr Point kOnThePlate{74, 60.5};
const Ingredient kRice{.id = Rice, .piece = {"Kitchens/Plate_Mi.png", 2, kOnThePlate}, .unless = {Rice, Fish}};
const Ingredient kFishOnRice{.id = Fish, .piece = {"Kitchens/Plate_Mi_Yu.png", 3, kOnThePlate}, .after = {Rice}};
constexpr Piece kFishPieces[] = {{"Kitchens/Plate_Yu.png", 2, Point{49, 84}},
                                 {"Kitchens/Plate_Yu.png", 3, Point{70, 68}},
                                 {"Kitchens/Plate_Yu.png", 4, Point{94, 52}}};
const Ingredient kFish{
    .id = Fish,
    .unless = {Rice},
    .most = 3,
    .looks = {{kFishPieces[0]}, {kFishPieces[0], kFishPieces[1]}, {std::begin(kFishPieces), std::end(kFishPieces)}}};

// A cup is filled from the dispenser with ice and balls together.
const Ingredient kIceAndBalls{.id = Ice, .piece = {"Kitchens/Logo_10_Bing.png", 2}, .unless = {Ice}};
constexpr Piece kBallsInCup{"Kitchens/Logo_10_WanZi.png", 3};

// What the dispenser shows of a charge under way.
constexpr Piece kIceIn{"Kitchens/Logo_9_Bing.png", 2};
constexpr Piece kBallsIn{"Kitchens/Logo_9_WanZi.png", 2};
constexpr int kPartTag = 21;

constexpr float kPileSkewerScale = 0.8F;
constexpr double kEmptyCookerFadeSeconds = 0.5;

constexpr std::string_view kIceWaiting = "Kitchens/Logo_Bing_Init.png";
constexpr std::string_view kIceMade = "Kitchens/Logo_Bing_Com.png";

// The stones under the grill, by how many slots it has.
struct GrillStone {
    Piece piece;
    int fromSlots;
};
constexpr GrillStone kGrillStones[] = {{{"Other/Oven_1.png", 1, Point{850, 155}}, 1},
                                       {{"Other/Oven_2.png", 1, Point{722, 155}}, 1},
                                       {{"Other/Oven_4.png", 0, Point{846, 254}}, 3},
                                       {{"Other/Oven_3.png", 0, Point{724, 254}}, 4}};

constexpr std::string_view kGrilled[kSkewerKinds] = {"Kitchens/Ves_Foods_0_Ripe.png", "Kitchens/Ves_Foods_1_Ripe.png",
                                                     "Kitchens/Ves_Foods_2_Ripe.png", "Kitchens/Ves_Foods_3_Ripe.png"};

Station readySkewers(Appliance row) {
    const int kind = row - LambPile;
    std::vector<Piece> portions;
    for (int z = 2; const Point at : kPileSpots[kind]) portions.push_back({kGrilled[kind], z++, at, kPileSkewerScale});
    return {.row = row, .needs = kind, .shape = Shape::Single, .stock = Stock{.portions = portions}};
}

Station single(Appliance row, Food needs, Piece animation) {
    return {.row = row, .needs = needs, .shape = Shape::Single, .mainAnimation = animation};
}

KitchenPlan plan() {
    Station iceMachine = single(IceMachine, Ice, {"BingWan.csb", 3});
    iceMachine.secondPicture = {kIceWaiting, 2};
    return {
        .stations =
            {
                {.row = Grill, .needs = Lamb, .cooks = Cooking{}, .trash = Trash::Burnt, .badge = Badge::Upgrades},
                readySkewers(LambPile),
                readySkewers(ChickenPile),
                readySkewers(MushroomPile),
                readySkewers(CornPile),
                {.row = FishRack,
                 .needs = Fish,
                 .hidden = true,
                 .dishes = {{ThreeFish, {Fish, Fish, Fish}}, {FishOnRice, {Rice, Fish}}},
                 .putIn = PutIn::Layer,  // a plate set there bounces, and then each new piece on it alone
                 .serves = Serves::AnyDish,
                 .trash = Trash::Anything,
                 .clears = EnumDeleteType::HolderContentsThenHide,
                 .badge = Badge::Upgrades,
                 // Beyond its slots; while no plates can be set there, the kitchen locks the others too.
                 .locks = {{kRedLightLock, 2, Point{1128, 92}},
                           {kRedLightLock, 2, Point{1112, 198}},
                           {kRedLightLock, 2, Point{1096, 304}}}},
                {.row = RiceCooker,
                 .needs = Rice,
                 .shape = Shape::Single,
                 .mainAnimation = {"ZhuFan.csb", 3},
                 // Drawn full as three, whatever it holds; the picture for none fades in as it is emptied.
                 .stock = Stock{.picture = {"Kitchens/Repair_Id_6_Max_%d_Sum.png", 2},
                                .fullPicture = 3,
                                .showsEmpty = true,
                                .bubble = RefillBubble{.at = {1235, 415}, .icon = 13, .iconAt = {36, 52}}}},
                iceMachine,
                single(BallsPot, Balls, {"WanZi.csb", 3}),
                {.row = Dispenser,
                 .needs = Ice,
                 .shape = Shape::Single,
                 .stock = Stock{.picture = {"Kitchens/Logo_9_Max_%d.png", 3}, .fullPicture = 3}},
                {.row = Cups,
                 .needs = Ice,
                 .dishes = {{PlainCup, {Ice}}},
                 .toppings = eitherOrBoth(PlainCup, Mango, {"Kitchens/Logo_10_MangGuo.png", 5}, GrassJelly,
                                          {"Kitchens/Logo_10_Cao.png", 4}),
                 .serves = Serves::AnyDish,
                 .trash = Trash::Dish,
                 .badge = Badge::Upgrades},
            },
        .others = {{.row = SkewerPlates,
                    .needs = Lamb,
                    .picture = "Kitchens/Plate_Main.png",
                    .places = {{{{729, 354}, 0.9}, {729, 357}, {1.15, 1.05}},
                               {{{844, 354}, 0.9}, {844, 357}, {1.15, 1.05}}},
                    .dishes = skewerPlateDishes(),
                    .serves = Serves::AnyDish,
                    .trash = Trash::Anything}},
    };
}

const KitchenPlan kPlan = plan();

// Its steam stays until the last portion is taken.
const Cues kCookingRice{.sound = Sound::Boil,
                        .smoke = Point{3, 27},
                        .smokeStays = true,
                        .start = Play::loopFrames(35, 75),
                        .end = Play::once("Complete"),
                        .teaches = true};

int skewersOn(const Slot& plate) {
    return static_cast<int>(std::ranges::count_if(plate.SlotAddId, [](int id) { return id < kSkewerKinds; }));
}
bool seasoned(const Slot& plate) { return plate.has(Chilli) || plate.has(Cumin); }

class Mark_21_layer : public KitchenFrame {
public:
    Mark_21_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        mostSkewers_ = DataLevelRead::GetBoolGameDiffKn() ? kMostSkewersInRaisedPlay : kMostSkewers;
        const auto grillSlots = std::ssize(item(Grill).slots);
        if (grillSlots <= 4)
            for (const GrillStone& stone : kGrillStones)
                if (grillSlots >= stone.fromSlots) put(SceneTableNode, stone.piece);
        if (!available(FishPlates)) {  // the frame has locked the places beyond the rack's own
            const Station& rack = *item(FishRack).plan;
            for (int place = 0; place < std::ssize(item(FishRack).slots); ++place)
                put(SceneTableNode, rack.locks.at(place), place);
        }
        if (item(RiceCooker).built()) showEmptyCooker(item(RiceCooker));
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile < kSkewerKinds) cookInFirstFreeSlot(Grill, pile, Sound::Sizzle);
        if (pile == Chilli || pile == Cumin) season(pile);
        if (pile == FishPlates) setOutBowl(FishRack);
        if (pile == Fish) addFish();
        if (pile == Mango || pile == GrassJelly) addTopping(Cups, pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Grill && slot.is(SlotState::Ripe)) ontoReadyPile(slot);
        if (station >= LambPile && station <= CornPile &&
            drawFromStock(station, [this, station] { return layOnPlate(station - LambPile); }))
            layOutPile(item(station), item(station).StockSum);
        if (station == RiceCooker) serveRice();
        if (station == IceMachine || station == BallsPot) workOrCharge(station);
        if (station == Dispenser) drawFromStock(Dispenser, [this] { return fillCup(); });
    }

    // Whether the tap would do anything, where it otherwise might pass for a lesson's step.
    bool wouldAct(const Slot& tapped) const {
        const GoodsInfoStruct& machine = *tapped.item;
        if (tapped.spot != slot(IceMachine) && tapped.spot != slot(BallsPot)) return true;
        const Slot& dispenser = applianceAt(Dispenser).slots.at(0);
        return machine.idle() || (machine.MainState == MachineState::Done &&
                                  !dispenser.has(tapped.spot.index == IceMachine ? Ice : Balls));
    }

private:
    // Two skewers to the ready pile of their kind, as many as it has room for; a full pile shakes.
    void ontoReadyPile(Slot& grill) {
        GoodsInfoStruct& ready = item(readyPile(grill.SlotFoodId));
        if (!ready.built()) return;
        if (ready.StockSum >= ready.capacity) return shake(slot(readyPile(grill.SlotFoodId)));
        ZpAudio::playEffect(Sound::TakeFood);
        const int before = ready.StockSum;
        if (before + kSkewersGrilled > ready.capacity) {
            layOutPile(ready, ready.capacity);
        } else {
            layOutPile(ready, before + 1);
            layOutPile(ready, before + kSkewersGrilled);
        }
        TrashDeleteGoods(grill);
    }

    // Shows so many skewers on the pile, one or two apart and more in a row, and the last of them bounces.
    void layOutPile(GoodsInfoStruct& pile, int count) {
        setStock(pile, count);
        if (count < 1) return;
        const int kind = pile.slots[0].spot.index - LambPile;
        for (int i = 0; i < count; ++i) {
            const Point at = count == 1   ? kOneOnThePile[kind]
                             : count == 2 ? kTwoOnThePile[kind][i]
                                          : kPileSpots[kind][i];
            pile.portions[i]->setPosition(at);
        }
        Node* last = pile.portions[count - 1];
        ZpAnimation::PutInVesselAct(last, last->position(), kPileSkewerScale);
    }

    // A portion onto the first plate in the rack that waits for rice; an empty cooker cooks again instead.
    void serveRice() {
        GoodsInfoStruct& cooker = item(RiceCooker);
        const Slot* plate = drawFromStock(
            RiceCooker, [this] { return addIngredient(FishRack, kRice); }, kCookingRice);
        if (plate && cooker.StockSum == 0) showEmptyCooker(cooker);
    }

    void showEmptyCooker(GoodsInfoStruct& cooker) {
        DeleteSmokeNode(cooker.slots[0]);
        Node* rice = cooker.stockPicture;
        if (!rice) return;
        rice->setOpacity(1);
        rice->run(fadeIn(kEmptyCookerFadeSeconds));
    }

    // Onto the first plate with room that holds no skewer of this kind yet.
    Slot* layOnPlate(int skewer) {
        Slot* plate = item(kSkewerPlates).first([this, skewer](const Slot& each) {
            return skewersOn(each) < mostSkewers_ && !each.has(skewer);
        });
        if (!plate) return nullptr;
        ZpAudio::playEffect(Sound::TakeFood);
        plate->SlotAddId.push_back(skewer);
        CountVesMenuSum(*plate);
        drawPlate(*plate);
        return plate;
    }

    // A seasoning goes only after a skewer, and once.
    void season(int seasoning) {
        Slot* plate =
            item(kSkewerPlates).first([](const Slot& each) { return skewersOn(each) > 0 && !seasoned(each); });
        if (!plate) return;
        ZpAudio::playEffect(Sound::TakeFood);
        plate->SlotAddId.push_back(seasoning);
        CountVesMenuSum(*plate);
        drawPlate(*plate);
    }

    // The skewers move apart as more are laid, and make room for a seasoning.
    void drawPlate(Slot& plate) {
        Node* dish = plate.dishNode();
        dish->removeChildren();
        const int count = skewersOn(plate);
        const bool withSeasoning = seasoned(plate);
        for (int i = 0, laid = 0; const int id : plate.SlotAddId) {
            if (id >= kSkewerKinds) continue;
            put(dish, {"Kitchens/Plate_Foods_%d.png", kSkewerZ[laid], kPlateSpots[count - 1][withSeasoning][i]}, id);
            ++i, ++laid;
        }
        if (withSeasoning)
            put(dish, count == 3 ? kSeasoningUnderThree : kSeasoningBeside, plate.has(Chilli) ? Chilli : Cumin);
        bounce(plate);
    }

    // Into the first plate in the rack that can take it: onto its rice, or as the next of three pieces.
    void addFish() {
        for (Slot& plate : item(FishRack).slots) {
            if (!plate.SlotFull) continue;
            for (const Ingredient* fish : {&kFishOnRice, &kFish}) {
                if (!fish->fits(plate)) continue;
                ZpAudio::playEffect(Sound::TakeFood);
                return mixIn(plate, *fish);
            }
        }
    }

    // The ice machine and the balls pot each make their part; once made, a tap adds it to the dispenser, which is
    // charged when both are in.
    void workOrCharge(int station) {
        GoodsInfoStruct& machine = item(station);
        const bool ice = station == IceMachine;
        if (machine.idle()) {
            const Cues cues{.sound = ice ? Sound::TakeFood : Sound::Boil,
                            .smoke = ice ? std::nullopt : std::optional<Point>{Point{3, 25}},
                            .smokeStays = true,  // until the balls go into the dispenser
                            .start = ice ? Play::once("Start") : Play::loopFrames(35, 75),
                            .end = Play::once("Complete"),
                            .teaches = true,
                            .holds = true};
            runBatch(machine, cues, [this, ice, &machine] {
                if (ice) repaint(machine.MainSpriteB, kIceMade);
                bounce(machine.slots[0]);
            });
            return;
        }
        Slot* charged = find(slot(Dispenser));
        const int part = ice ? Ice : Balls;
        if (machine.MainState != MachineState::Done || !charged || charged->has(part)) return;
        Slot& dispenser = *charged;
        ZpAudio::playEffect(Sound::TakeFood);
        takeBatch(machine);
        dispenser.SlotAddId.push_back(part);
        if (ice) {
            repaint(machine.MainSpriteB, kIceWaiting);
            machine.MainSpriteB->setOpacity(0);
            machine.MainSpriteB->run(fadeIn(0.5));
        } else {
            play(machine.MainActNode, Play::still());
            DeleteSmokeNode(machine.slots[0]);
        }
        if (dispenser.has(Ice) && dispenser.has(Balls)) {
            while (Node* shown = dispenser.SlotNode->childWithTag(kPartTag)) shown->removeFromParent();
            fillStock(item(Dispenser));
        } else {
            put(dispenser.SlotNode, ice ? kIceIn : kBallsIn)->setTag(kPartTag);
        }
        ZpAnimation::PutInVesselAct(dispenser.SlotNode, dispenser.home.at, dispenser.home.scale);
    }

    // Each charge fills as many cups as the dispenser holds; then it waits for ice and balls again.
    Slot* fillCup() {
        Slot* cup = addIngredient(Cups, kIceAndBalls);
        if (!cup) return nullptr;
        lay(*cup, kBallsInCup);
        GoodsInfoStruct& dispenser = item(Dispenser);
        if (dispenser.StockSum <= 1) dispenser.slots[0].SlotAddId.clear();
        return cup;
    }

    int mostSkewers_ = kMostSkewers;
};

// Only an empty plate stands in the rack without being trashable, and a tap that would do nothing is no lesson step.
class Level_21_main : public Mark_21_layer {
public:
    bool trashable(const Slot& slot) const override {
        if (slot.spot.kind == EnumKindType::Appliance && slot.spot.index == FishRack && slot.SlotAddId.empty())
            return false;
        return Mark_21_layer::trashable(slot);
    }

protected:
    bool countsInLesson(const Slot& tapped) const override { return wouldAct(tapped); }
};

const KitchenEntry<Level_21_main> kEntry(21);

}  // namespace
