// Restaurant 12, the lotus village. Any three ingredients go into the wok, which never burns: cut pork or shoots from
// the two boards, and the piles around it. Lotus root is sliced for all its bowls at once, and tofu-skin rolls are
// fried and plated.
#include "restaurants/restaurant_12.h"
#include "restaurants/restaurants.h"

using namespace restaurant12;

namespace {

constexpr int kInAWok = 3;

// What goes into the wok, from the boards and the piles, shows there in the order it went in.
constexpr Piece kInTheWok[kInAWok] = {{"Kitchens/M_ID_%d.png", 2, Point{99, 89}},
                                      {"Kitchens/M_ID_%d.png", 3, Point{66, 50}},
                                      {"Kitchens/M_ID_%d.png", 4, Point{131, 50}}};
constexpr Piece kStirFry{"Kitchens/Menu_Id_%d_Ripe.png", 2, Point{99, 69}, 0.95};
constexpr Piece kStirFryOnAPlate{"Kitchens/Menu_Id_%d_Ripe.png", 2, Point{50, 50}, 0.9};
constexpr float kTossingSpeed = 0.92F;
constexpr int kStirFryZ = 2;  // of the tossing animation on the counter
constexpr float kStirFryFlies = 0.95F;

const std::vector<Composition> kStirFries = {{PorkAndShrimp, {Pork, Peppers, Shrimp}},
                                             {PorkAndMushrooms, {Pork, Mushrooms, Chillies}},
                                             {ShootsAndPeppers, {Shoots, Peppers, Chillies}},
                                             {ShootsAndShrimp, {Shoots, Mushrooms, Shrimp}}};

// A board cuts as many portions as it has places, and lays them on the dish beside it.
Station board(Appliance row, Food food, OtherItem portions, std::initializer_list<Point> places) {
    return {
        .row = row,
        .needs = food,
        .shape = Shape::Single,
        .mostSlots = kInAWok,
        .knife = 0.7,
        .stock = Stock{.portions = portionsAt(
                           row == PorkBoard ? "Kitchens/Ves_Foods_ID_1.png" : "Kitchens/Ves_Foods_ID_2.png", places),
                       .shownOn = other(portions)},
        .badge = Badge::Upgrades};
}

Station portionsOf(OtherItem row, Food food, Appliance board) {
    return {.row = row, .needs = food, .picture = "SceneGame/Null_T.png", .atVesselOf = board};
}

const KitchenPlan kPlan{
    .stations =
        {
            {.row = Wok,
             .needs = Pork,
             .mostSlots = 1,
             .putIn = PutIn::Layer,  // the dish lands in the wok
             .serves = Serves::WhenRipe,
             .flightOffset = {0, 6},
             .flightScale = kStirFryFlies},
            board(PorkBoard, Pork, PorkPortions, {{30, 69}, {74, 47}, {24, 28}}),
            board(ShootBoard, Shoots, ShootPortions, {{68, 73}, {28, 46}, {73, 24}}),
            {.row = WokPlates,
             .needs = Pork,
             .mostSlots = kInAWok,
             .picture = "SceneGame/Null_T.png",
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades,
             .bases = {{"Other/Plate_%d.png", 1, Point{607, 380}},
                       {"Other/Plate_%d.png", 1, Point{738, 379}},
                       {"Other/Plate_%d.png", 1, Point{867, 379}}}},
            {.row = LotusBoard,
             .needs = Lotus,
             .shape = Shape::Single,
             .mostSlots = kInAWok,
             .hidden = true,
             .knife = 0.8,
             .toppings = eitherOrBoth(SweetLotus, Syrup, {"Kitchens/Add_LO_Yz.png", 2}, Osmanthus,
                                      {"Kitchens/Add_LO_Hr.png", 4}),
             .dishOn = DishOn::Vessel,
             .vessel = {"Kitchens/Ves_Foods_ID_4.png"},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::VesselContentsThenHide,
             .badge = Badge::Upgrades},
            {.row = Fryer, .needs = Rolls, .mostSlots = kInAWok, .cooks = Cooking{}, .badge = Badge::Upgrades},
            {.row = RollPlates,
             .needs = Rolls,
             .mostSlots = kInAWok,
             .toppings = eitherOrBoth(PlainRolls, Scallions, {"Kitchens/Add_Xl_Cao.png", 4}, Sauce,
                                      {"Kitchens/Add_Xl_TiaoL.png", 5}),
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades},
        },
    .others = {portionsOf(PorkPortions, Pork, PorkBoard), portionsOf(ShootPortions, Shoots, ShootBoard)},
};

const Cues kChopping{.sound = Sound::Chop, .chops = KnifeBoardType::Holder, .start = Play::loop(), .teaches = true};

class Mark_12_layer : public KitchenFrame {
public:
    Mark_12_layer() : KitchenFrame(kPlan) {}

    // The wok is emptied once it is done, or once anything is in it that is not yet cooking.
    bool trashable(const Slot& each) const override {
        if (each.spot != slot(Wok)) return KitchenFrame::trashable(each);
        return each.is(SlotState::Ripe) || (each.is(SlotState::Empty) && !each.vacant());
    }

protected:
    void CreateTableGoodsInit() override {
        if (Slot* wok = find(slot(Wok))) {
            wok->SlotActNode = put(SceneTableNode, "ChaoCai.csb", {wok->home.at, wok->home.scale, kStirFryZ});
            play(wok->SlotActNode, Play::hide());
        }
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile >= Peppers && pile <= Shrimp && AddTableFoods(pile)) GameTeachSceneNextStep();
        if (pile == Syrup || pile == Osmanthus) addTopping(LotusBoard, pile);
        if (pile == Rolls) cookInFirstFreeSlot(Fryer, pile, Sound::Sizzle);
        if (pile == Scallions || pile == Sauce) addTopping(RollPlates, pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == Wok) plateStirFry(slot);
        if (station == PorkBoard || station == ShootBoard) KitsRepairGoods(*slot.item, kChopping);
        if (station == LotusBoard)
            runBatchInto(*slot.item, LotusBoard, {.dish = SweetLotus, .piece = {"Kitchens/Add_LO_Main.png", 3}},
                         {.sound = Sound::Chop, .chops = KnifeBoardType::Holder, .start = Play::loop()});
        if (station == Fryer) KitOvenAddVes(slot, RollPlates, {"Kitchens/Add_Xl_Main.png", 3}, PlainRolls);
    }

    // A portion of the board's goes into the wok. The lesson counts the tap itself, so this tells it nothing.
    void TableOtherClickFunc(int portions, Slot&) override {
        if (portionReady(portions)) AddTableFoods(portions == PorkPortions ? Pork : Shoots);
    }

    // The wok is not a cooking station, so the frame leaves its clock and smoke to it.
    void TrashDeleteGoods(Slot& emptied) override {
        const bool isWok = emptied.spot == slot(Wok);
        if (isWok) stopCooking(emptied);
        KitchenFrame::TrashDeleteGoods(emptied);
        if (!isWok) return;
        emptied.SlotNode->show();
        play(emptied.SlotActNode, Play::hide());
    }

    bool wokTakes() const {
        const GoodsInfoStruct& wok = applianceAt(Wok);
        return wok.built() && wok.slots[0].is(SlotState::Empty) && std::ssize(wok.slots[0].SlotAddId) < kInAWok;
    }

    // By the portions, or by the ingredient that they are, which are numbered alike.
    static Appliance boardOf(int portions) { return portions == PorkPortions ? PorkBoard : ShootBoard; }
    bool portionReady(int portions) const { return applianceAt(boardOf(portions)).StockSum > 0; }

private:
    // One more ingredient, the third of which starts the wok.
    bool AddTableFoods(int ingredient) {
        if (!wokTakes()) return false;
        if (ingredient == Pork || ingredient == Shoots) RepairReduceGoods(item(boardOf(ingredient)));
        Slot& wok = *find(slot(Wok));
        put(wok.SlotNode, kInTheWok[wok.SlotAddId.size()], ingredient);
        wok.SlotAddId.push_back(ingredient);
        bounce(wok);
        if (std::ssize(wok.SlotAddId) < kInAWok) {
            ZpAudio::playEffect(Sound::TakeFood);
            return true;
        }
        std::ranges::sort(wok.SlotAddId);
        const int dish = lookUpDish(kStirFries, wok.SlotAddId);
        wok.SlotNode->hide();
        play(wok.SlotActNode, Play::loop({}, kTossingSpeed));
        KitsClickCookingNoBad(wok, dish == kNone ? Jumble : dish, [this, &wok] {
            wok.SlotNode->show();
            play(wok.SlotActNode, Play::hide());
            lay(wok, kStirFry, wok.SlotFoodId);
        });
        ZpAudio::playEffect(Sound::Sizzle);
        return true;
    }

    void plateStirFry(Slot& wok) {
        if (wok.is(SlotState::Ripe) && item(WokPlates).firstHolding(kNone))
            KitOvenAddVes(wok, WokPlates, kStirFryOnAPlate, wok.SlotFoodId);
    }
};

// What is ready is served before the appliances are offered the touch. In a lesson a portion is taken only where the
// lesson points, and a tap that would do nothing is no step.
class Level_12_main : public Mark_12_layer {
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::Asked},
                               {Reach::ServeAppliances},
                               {.reach = Reach::Appliances, .inLesson = InLesson::Asked, .onlyIfUnused = true},
                               {Reach::Others, InLesson::Asked},
                               {Reach::Trash, InLesson::Barred}}};
    }

    bool countsInLesson(const Slot& tapped) const override {
        if (tapped.spot.kind == EnumKindType::Other) return portionReady(tapped.spot.index) && wokTakes();
        if (tapped.spot.kind == EnumKindType::Pile) return wokTakes();
        return tapped.item->idle();
    }
};

const KitchenEntry<Level_12_main> kEntry(12);

}  // namespace
