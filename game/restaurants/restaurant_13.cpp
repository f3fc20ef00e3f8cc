// Restaurant 13, the breakfast street at dawn. Noodles boil in the pots and go into bowls, where their toppings count
// only once the bamboo shoots are on. A paper umbrella is a frame on a stand, papered at the workbench and then
// painted. The stove steams one batch of buns at a time, as many as the steamer holds, and they are plated one by one.
#include "restaurants/restaurant_13.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant13;

namespace {

constexpr std::string_view kBlueLock = "PublicRes/Lock_Logo_Blue.png";
constexpr int kFramesOfPapering = 55;  // of the frame's "Start", at 60 a second
constexpr double kPaintSeconds = 1;
constexpr double kLidLead = 4.0 / 15;  // the steamer's lid lifts this long before the buns are done
constexpr Point kSteamerAnimation{290, 100};
constexpr Point kFire{378, 60};
constexpr double kSteamY[] = {130, 160, 180};  // over a steamer of one, two and three buns, the most it holds

constexpr Piece kNoodlesInBowl{"Kitchens/Add_PC_Main.png", 2};
constexpr Piece kFramePiece{"YzsanTie.csb", 2, Point{50, 50}};
constexpr Piece kPaint{"YzsanRs.csb", 5, Point{22, 12}};

const Ingredient kInBowl[] = {
    {Noodles, kNoodlesInBowl},
    {Bamboo, {"Kitchens/Add_PC_Sun.png", 3}, {Noodles}},
    {Greens, {"Kitchens/Add_PC_ShuCai.png", 5}, {Noodles}},
    {Chilli, {"Kitchens/Add_PC_LaJiao.png", 4}, {Noodles}},
};
// A bun is set on its plate, and its toppings go on the bun, which bounces as each lands.
constexpr Piece kBun{"Kitchens/Add_Bao_Main.png", 2, Point{50, 50}};
const Ingredient kOnBun[] = {
    {.id = Sauce, .piece = {"Kitchens/Add_Bao_TiaoLiao.png", 5}, .after = {Buns}},
    {.id = Tomato, .piece = {"Kitchens/Add_Bao_FanQie.png", 4}, .after = {Buns}},
};

// Greens and chilli wait on plain noodles, and count once the bamboo shoots are on.
std::vector<Composition> noodleBowls() {
    std::vector<Composition> bowls = withToppings({{BambooNoodles, {Noodles, Bamboo}}}, {Greens, Chilli});
    for (const std::vector<int>& plain : std::initializer_list<std::vector<int>>{
             {Noodles}, {Noodles, Greens}, {Noodles, Chilli}, {Noodles, Greens, Chilli}})
        bowls.push_back({PlainNoodles, plain});
    return bowls;
}

std::vector<Piece> blueLocks(std::initializer_list<Pose> places) {
    std::vector<Piece> locks;
    for (const Pose& place : places) locks.push_back({kBlueLock, 1, place.at, place.scale});
    return locks;
}

struct Paint {
    Food pile;
    Dish dish;
    Play clip;
    std::string_view coat;
};
constexpr Paint kPaints[] = {
    {GreenPaint, GreenUmbrella, Play::once("Green"), "Kitchens/Add_S_Lv.png"},
    {WhitePaint, WhiteUmbrella, Play::once("White"), "Kitchens/Add_S_Bai.png"},
};

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Pots,
             .needs = Noodles,
             .mostSlots = 3,
             .animation = {"ZhuMian.csb", 5, Point{0, 0}},
             .cooks = Cooking{},
             .badge = Badge::Upgrades},
            {.row = Bowls,
             .needs = Noodles,
             .dishes = noodleBowls(),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades,
             .locks = blueLocks({{{640, 355}, 0.8}, {{781, 355}, 0.8}, {{920, 355}, 0.8}}),
             .locksOnlyIfBuilt = true},
            {.row = Workbench, .needs = Frame, .badge = Badge::Upgrades},
            {.row = Stands,
             .needs = Frame,
             .serves = Serves::WhenRipe,
             .trash = Trash::Anything,
             .badge = Badge::Upgrades,
             .locks = blueLocks({{{1121, 207}, 0.9}, {{1095, 299}, 0.86}, {{1074, 380}, 0.82}})},
            {.row = Steamer,
             .needs = Buns,
             .shape = Shape::Single,
             .stock = Stock{.clips = {Play::hide(), Play::once("Yi"), Play::once("Er")}}},
            {.row = Stove, .needs = Buns, .badge = Badge::Upgrades},
            {.row = BunPlates,
             .needs = Buns,
             .dishes = withToppings({{PlainBun, {Buns}}}, {Sauce, Tomato}),
             .dishOn = DishOn::VesselInHolder,
             .serves = Serves::AnyDish,
             .gives = Gives::Holder,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades,
             .locks = blueLocks({{{441, 208}, 0.9}, {{463, 298}, 0.86}, {{484, 380}, 0.82}})},
        },
};

class Mark_13_layer : public KitchenFrame {
public:
    Mark_13_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        GoodsInfoStruct& steamer = item(Steamer);
        if (!steamer.built()) return;
        steamer.capacity = std::min(steamer.capacity, static_cast<int>(std::size(kSteamY)));
        steamer.MainActNode = put(SceneTableNode, {"BzoZi_%d.csb", 5, kSteamerAnimation}, steamer.capacity);
        steamer.MainActNode->hide();
        fire_ = put(SceneTableNode, {"ShaoCai.csb", 2, kFire});
        fire_->hide();
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile >= Bamboo && pile <= Chilli) addIngredient(Bowls, kInBowl[pile]);
        if (pile == Frame) setFrameOnAStand();
        if (pile == GreenPaint || pile == WhitePaint) paint(kPaints[pile - GreenPaint]);
        if (pile == Sauce) addIngredient(BunPlates, kOnBun[0]);
        if (pile == Tomato) addIngredient(BunPlates, kOnBun[1]);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Pots) tendPot(slot);
        if (station == Workbench) paperAFrame();
        if (station == Stove) steamBuns();
        if (station == Steamer) drawFromStock(Steamer, [this] { return plateABun(); });
    }

private:
    void tendPot(Slot& pot) {
        if (!pot.vacant()) return void(moveInto(pot, Bowls, kInBowl[Noodles]));
        KitsClickCooking(pot, Noodles);
        ZpAudio::playEffect(Sound::Boil);
    }

    void setFrameOnAStand() {
        Slot* stand = item(Stands).first([](const Slot& each) { return !each.SlotFull; });
        if (!stand) return;
        ZpAudio::playEffect(Sound::TakeFood);
        stand->SlotFull = true;
        stand->SlotActNode = put(stand->SlotNode, kFramePiece);
        stand->SlotActNodeB = put(stand->SlotActNode, kPaint);
        stand->SlotActNodeB->hide();
        ZpAnimation::PutInVesselAct(stand->SlotActNode, *kFramePiece.at, 1);
    }

    // The first frame that waits is papered in the workbench's time, and its animation is fitted to that time.
    void paperAFrame() {
        Slot* stand = item(Stands).first(
            [](const Slot& each) { return each.SlotFull && each.is(SlotState::Empty) && each.SlotFoodId == kNone; });
        if (!stand) return;
        const float seconds = cookSeconds(item(Workbench));
        const float speed = seconds > 0 ? kFramesOfPapering / (seconds * 60) : 1;
        runInSlot(*stand, {.start = Play::once("Start", speed), .timedBy = Workbench}, [stand] {
            stand->SlotState = SlotState::Ripe;
            stand->SlotFoodId = PaperedUmbrella;
        });
        ZpAudio::playEffect(Sound::TakeFood);
    }

    // Only a papered umbrella that is ready takes paint, on whichever of the stands there are.
    void paint(const Paint& how) {
        Slot* stand = item(Stands).first(
            [](const Slot& each) { return each.SlotFoodId == PaperedUmbrella && each.is(SlotState::Ripe); });
        if (!stand) return;
        ZpAudio::playEffect(Sound::Burnt);  // its hiss, as the paint goes on
        stand->SlotState = SlotState::Cooking;
        stand->SlotFoodId = how.dish;
        play(stand->SlotActNodeB, how.clip);
        Node* coat = put(stand->SlotActNode, {how.coat, 2, Point{0, 0}});
        coat->setOpacity(0);
        coat->run(fadeIn(kPaintSeconds));
        later(*stand, kPaintSeconds, [stand] { stand->SlotState = SlotState::Ripe; });
    }

    // One batch at a time: the stove lights only under an empty steamer, and the buns count as the steamer's stock.
    void steamBuns() {
        GoodsInfoStruct& steamer = item(Steamer);
        if (!steamer.built() || steamer.StockSum > 0) return;
        const Cues cues{.sound = Sound::Boil,
                        .ends = Sound::Ripe,
                        .start = Play::once("Start"),
                        .lead = kLidLead,
                        .finish = Play::once("Gaizi"),
                        .done = [this] { play(fire_, Play::hide()); },
                        .timedBy = Stove};
        if (!runBatch(steamer, cues, [this, &steamer] { fillStock(steamer); })) return;
        play(fire_, Play::loopFrames(75, 320));
        CreateSmokeNode(steamer.slots[0], true, {293, kSteamY[steamer.capacity - 1]});
    }

    Slot* plateABun() {
        Slot* plate = setOutBowl(BunPlates, kBun);
        if (!plate) return nullptr;
        plate->SlotAddId.push_back(Buns);
        CountVesMenuSum(*plate);
        DeleteSmokeNode(item(Steamer).slots[0]);
        return plate;
    }

    Handle<> fire_;
};

// A pile tap is the whole of a touch, and the lesson leaves the piles alone; the trash is always at hand.
class Level_13_main : public Mark_13_layer {
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::Barred},
                               {.reach = Reach::Appliances, .inLesson = InLesson::Asked, .onlyIfUnused = true},
                               {Reach::ServeAppliances},
                               {Reach::Trash}}};
    }
};

const KitchenEntry<Level_13_main> kEntry(13);

}  // namespace
