// Restaurant 18, the hill inn at Pine. Rice noodles boil and go into bowls, the broth pot ladles over them, and three
// groups of toppings make the bowl. The tea pot fills cups for oil tea, which takes three toppings of its own. The wine
// jar brews one batch for every empty jug, but only while the firewood fire burns; the fire dies down by itself and
// must be fed.
#include "restaurants/restaurant_18.h"

#include <algorithm>

#include "data/level_records.h"
#include "data/player_records.h"
#include "engine/render/progress_timer.h"
#include "restaurants/restaurants.h"

using namespace restaurant18;

namespace {

constexpr double kFeedingSeconds = 0.5;  // the bar rises, and the firewood takes no more meanwhile
constexpr double kEmptyFadesIn = 0.5;
constexpr Point kFireBarAt{1269, 118};
constexpr Point kFireAt{1274, 88};
constexpr Point kFeedingAt{1283, 55};
constexpr Play kFireBurns = Play::loopFrames(25, 135);

// The jugs stand closer together the more there are; their touch areas go with them.
constexpr int kMostJugs = 3;
constexpr Point kJugPlaces[kMostJugs][kMostJugs] = {
    {{1254, 348}},
    {{1214, 326}, {1297, 358}},
    {{1211, 322}, {1311, 326}, {1261, 382}},
};

const Ingredient kNoodlesIn{Noodles, {"Kitchens/Fen_Mian.png", 2}};
const Ingredient kBrothOn{.id = Broth, .piece = {"Kitchens/Fen_Lu.png", 3}, .after = {Noodles}};
// One of beef and crisp pork, the peanuts, and one of beans and chilli, each over the broth.
const Ingredient kNoodleToppings[] = {
    {.id = Beef, .piece = {"Kitchens/Fen_Add_0.png", 4}, .after = {Broth}, .unless = {CrispPork}},
    {.id = CrispPork, .piece = {"Kitchens/Fen_Add_1.png", 4}, .after = {Broth}, .unless = {Beef}},
    {.id = Peanuts, .piece = {"Kitchens/Fen_Add_2.png", 7}, .after = {Broth}},
    {.id = Beans, .piece = {"Kitchens/Fen_Add_3.png", 6}, .after = {Broth}, .unless = {Chilli}},
    {.id = Chilli, .piece = {"Kitchens/Fen_Add_4.png", 6}, .after = {Broth}, .unless = {Beans}},
};
const Ingredient kTeaIn{TeaLeaves, {"Kitchens/Yc_Add_0.png", 2}};
const Ingredient kTeaToppings[] = {
    {.id = PuffedRice, .piece = {"Kitchens/Yc_Add_1.png", 4}, .after = {TeaLeaves}},
    {.id = Scallions, .piece = {"Kitchens/Yc_Add_2.png", 3}, .after = {TeaLeaves}},
    {.id = DoughBits, .piece = {"Kitchens/Yc_Add_3.png", 5}, .after = {TeaLeaves}},
};
const Fill kWineInJugs{.dish = Wine, .piece = {"Kitchens/Jiu_Node.png", 2, Point{44, 64}}};

std::vector<Composition> dishesOf(int first, std::vector<int> base, const std::vector<std::vector<int>>& toppings) {
    std::vector<Composition> all;
    for (const std::vector<int>& on : toppings) {
        Composition dish{.dish = first + static_cast<int>(all.size()), .of = base};
        dish.of.insert(dish.of.end(), on.begin(), on.end());
        all.push_back(dish);
    }
    return all;
}

std::vector<Composition> bowls() {
    std::vector<Composition> all = {{PlainNoodles, {Noodles}}, {NoodlesInBroth, {Noodles, Broth}}};
    for (const Composition& dish : dishesOf(FirstNoodleBowl, kInABowl, kBowlToppings)) all.push_back(dish);
    return all;
}

// A pot stays as it is under a finger, and its refill ends in its own animation, not in a bounce.
Station pot(Appliance row, Food food, std::string_view animation, std::string_view level, RefillBubble bubble) {
    return {.row = row,
            .needs = food,
            .shape = Shape::Single,
            .greys = false,
            .mainAnimation = {animation, 3},
            .stock = Stock{.picture = {level}, .showsEmpty = true, .bubble = bubble, .refillBounces = false}};
}

Station row(Appliance row, Food food, std::vector<Composition> dishes) {
    return {.row = row,
            .needs = food,
            .dishes = std::move(dishes),
            .serves = Serves::AnyDish,
            .trash = Trash::Dish,
            .badge = Badge::Upgrades};
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = NoodlePots,
             .needs = Noodles,
             .animation = {"ZhuFenNode.csb", 2},
             .cooks = Cooking{.entry = EnumActType::None, .entryAgain = EnumActType::Bounce, .smokeOffset = {-18, 12}},
             .badge = Badge::Upgrades},
            pot(BrothPot, Noodles, "LuShuiNode.csb", "Kitchens/LuShui_%d.png",
                {.at = {1070, 160}, .icon = 9, .iconAt = {36, 52}}),
            row(Bowls, Noodles, bowls()),
            // The tea pot starts empty, and its bubble is first seen when its last cup has been poured.
            pot(TeaPot, TeaLeaves, "ZhuChaNode.csb", "Kitchens/ZhuCha_%d.png",
                {.at = {332, 140}, .icon = 10, .iconAt = {36, 52}, .shows = BubbleShows::OnceEmptied}),
            [] {
                Station cups = row(Cups, TeaLeaves, dishesOf(PlainTea, kInACup, kCupToppings));
                cups.flightOffset = {5.5, 9.5};
                return cups;
            }(),
            // Its bubble says that it is idle, and it is away while the jar brews.
            {.row = WineJar,
             .needs = Grain,
             .shape = Shape::Single,
             .mainAnimation = {"NiangJiu.csb", 2, Point{52, 18}},
             .stock = Stock{.bubble = RefillBubble{.at = {1267, 320}, .icon = 11, .iconAt = {36, 50}}}},
            // The jugs close up as there are more of them, so a jug still to be bought has no place to be marked.
            {.row = Jugs,
             .needs = Grain,
             .mostSlots = kMostJugs,
             .serves = Serves::AnyDish,
             .flightOffset = {5.5, 9.5},
             .badge = Badge::Upgrades},
        },
    .others = {{.row = Firewood,
                .needs = Grain,
                .shape = Shape::Single,
                .picture = "Other/FirewoodNode.png",
                .places = {{{{1187, 46}}, {1248, 65}, {2.0, 1.3}}}}},
};

const Cues kSimmeringBroth{
    .sound = Sound::Boil, .start = Play::loopFrames(30, 50), .end = Play::once("Complete"), .teaches = true};
const Cues kBrewingTea{
    .sound = Sound::Boil, .start = Play::loopFrames(40, 100), .end = Play::once("Complete"), .teaches = true};

class Mark_18_layer : public KitchenFrame {
public:
    Mark_18_layer() : KitchenFrame(kPlan) {}

protected:
    void InitGoodsPostData() override {
        auto& layout = GameSaveData;
        const int jugs = std::clamp(GoodsData.StationRecords[Jugs].SlotCount, 1, kMostJugs);
        for (int i = 0; i < jugs; ++i) {
            const Point touch = layout.SlotTouchPos[Jugs][i] - layout.SlotPos[Jugs][i];
            layout.SlotPos[Jugs][i] = kJugPlaces[jugs - 1][i];
            layout.SlotTouchPos[Jugs][i] = kJugPlaces[jugs - 1][i] + touch;
        }
    }

    void CreateTableGoodsInit() override {
        GoodsInfoStruct& firewood = item(kFirewood);
        if (!firewood.built()) return;
        fireBar_ = SceneTableNode->add(make<ProgressTimer>(kitchenPath("Other/FirewoodBar.png"), Sweep::FromLeft), 2,
                                       kFireBarAt);
        firewood.MainSprite = fireBar_.get();
        fire_ = put(SceneTableNode, {"ShaoChai.csb", 2, kFireAt});
        feeding_ = put(SceneTableNode, {"AddHuoChai.csb", 5, kFeedingAt});
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile >= Beef && pile <= Chilli) addIngredient(Bowls, kNoodleToppings[pile - Beef]);
        if (pile >= PuffedRice && pile <= DoughBits) addIngredient(Cups, kTeaToppings[pile - PuffedRice]);
        if (pile == Noodles && cookInFirstFreeSlot(NoodlePots, pile, Sound::None)) PlaySoundFunc(Sound::Boil);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == NoodlePots && slot.is(SlotState::Ripe)) moveInto(slot, Bowls, kNoodlesIn);
        if (station == BrothPot) drawFromPot(BrothPot, Bowls, kBrothOn, kSimmeringBroth);
        if (station == TeaPot) drawFromPot(TeaPot, Cups, kTeaIn, kBrewingTea);
        if (station == WineJar) startBrew();
    }

    void TableOtherClickFunc(int, Slot& wood) override { feedFire(*wood.item); }

private:
    Slot* pourOrShake(Appliance into, const Ingredient& what) {
        Slot* taker = addIngredient(into, what);
        if (!taker) shake(slot(into));
        return taker;
    }

    // The last portion taken, the empty pot fades into sight.
    void drawFromPot(Appliance pot, Appliance into, const Ingredient& what, const Cues& refill) {
        GoodsInfoStruct& stock = item(pot);
        const bool taken = drawFromStock(
                               pot, [&] { return pourOrShake(into, what); }, refill) != nullptr;
        if (!taken || stock.StockSum > 0 || !stock.stockPicture) return;
        stock.stockPicture->setOpacity(1);
        stock.stockPicture->run(fadeIn(kEmptyFadesIn));
    }

    // A brew begins with its clock at nothing, and waits there while there is no fire.
    void startBrew() {
        GoodsInfoStruct& jar = item(WineJar);
        if (!jar.idle()) return;
        Slot& slot = jar.slots[0];
        ZpAudio::playEffect(Sound::TakeFood);
        play(jar.MainActNode, Play::once("Start"));
        SetKitsRepairLogo(jar, false);
        slot.SlotState = SlotState::Cooking;
        item(kFirewood).MainFoodId = Wine;
        pauseClock(slot.ProBarNode, slot.clockScale, 0, ClockFace::Stopped);
        if (fireBar_ && fireBar_->percent() > 0)
            resumeBrew(jar);
        else
            jar.MainState = MachineState::Waiting;
    }

    void resumeBrew(GoodsInfoStruct& jar) {
        Slot& slot = jar.slots[0];
        jar.MainState = MachineState::Busy;
        const float rest = resumeClock(slot.ProBarNode, slot.clockScale, cookSeconds(jar));
        later(slot, rest, [this, &jar] { brewDone(jar); });
    }

    void pauseBrew(GoodsInfoStruct& jar) {
        Slot& slot = jar.slots[0];
        jar.MainState = MachineState::Waiting;
        slot.SlotTouchNode->stopActions();
        pauseClock(slot.ProBarNode, slot.clockScale, ClockFace::Stopped);
    }

    void brewDone(GoodsInfoStruct& jar) {
        Slot& slot = jar.slots[0];
        ZpAudio::playEffect(Sound::Ready);
        play(jar.MainActNode, Play::once("Complete"));
        SetKitsRepairLogo(jar, true);
        jar.MainState = MachineState::Idle;
        slot.SlotState = SlotState::Empty;
        item(kFirewood).MainFoodId = kNone;
        DeleteSmokeNode(slot);
        closeClock(slot.ProBarNode, slot.clockScale);
        fillEvery(Jugs, kWineInJugs);
        GameTeachSceneNextStep();
    }

    // A feeding adds to what is left, up to a full fire, and the bar then burns down from there.
    void feedFire(GoodsInfoStruct& firewood) {
        ZpAudio::playEffect(Sound::TakeFood);
        if (firewood.MainState != MachineState::Idle || !fireBar_) return;
        play(feeding_, Play::once());
        firewood.MainState = MachineState::Busy;
        fireBar_->stopActions();
        const float fuel = std::min(fireLeft(firewood) + kFeedSeconds, kFullFireSeconds);
        fireBar_->run(progressTo(kFeedingSeconds, fuel / kFullFireSeconds * 100));
        after(kFeedingSeconds, [this, &firewood, fuel] {
            firewood.MainState = MachineState::Idle;
            fireBar_->run(sequence(progressTo(fuel, 0), call([this] { fireOut(); })));
        });
        if (GoodsInfoStruct& jar = item(WineJar); jar.MainState == MachineState::Waiting) resumeBrew(jar);
        if (!burning_) {
            burning_ = true;
            play(fire_, kFireBurns);
        }
    }

    void fireOut() {
        if (!DataServerData.LevelRunning) return;
        if (GoodsInfoStruct& jar = item(WineJar); jar.MainState == MachineState::Busy) pauseBrew(jar);
        burning_ = false;
        play(fire_, Play::once("Bad"));
        GameTeachSceneNextStep();
    }

    Handle<ProgressTimer> fireBar_;
    Handle<> fire_, feeding_;
    bool burning_ = false;
};

// The firewood is an item of its own, and the lesson has its say in it as in the piles and the appliances.
class Level_18_main : public Mark_18_layer {
    KitchenRules rules() const override { return KitchenRules::othersInLesson(); }
};

const KitchenEntry<Level_18_main> kEntry(18);

}  // namespace

namespace restaurant18 {

float fireLeft(const GoodsInfoStruct& firewood) {
    const auto* bar = dynamic_cast<const ProgressTimer*>(firewood.MainSprite.get());
    return bar ? bar->percent() / 100 * kFullFireSeconds : 0;
}

}  // namespace restaurant18
