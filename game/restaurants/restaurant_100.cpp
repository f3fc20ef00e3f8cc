// Restaurant 100, the night market's noodle stall. Noodles boil in the pot and go into bowls, which take meat from its
// pile, then chili and egg. Dough rests on its tray before it fries, and one fried cake fills the whole stack again.
// One steaming fills every empty steamer bowl and one tossing of the wok every empty plate; both take two toppings.
// The jade bought for candies gives a pile of them, which any waiting guest takes.
#include "restaurants/restaurant_100.h"

#include "data/bonuses.h"
#include "data/player_records.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant100;

namespace {

constexpr Point kCandyPileAt{1103, 166};
constexpr int kMostCakesShown = 3;  // a larger stack looks as full as that

int candies() { return GameControl::nightCandies(); }
bool hasCandies() { return candies() > 0; }

constexpr Piece kNoodlesInABowl{"Kitchens/Mian_Null.png", 2};
constexpr Piece kMeatInABowl{"Kitchens/Mian_Rou.png", 3};
constexpr Piece kCakeOnAPlate{"Kitchens/Yogao_Com.png", 2, Point{58, 57}, 0.95f};
constexpr Piece kRestingDough{"Kitchens/Yogao_Null.png", 2, Point{77, 51}};
constexpr Piece kSteamedPork{"Kitchens/Zi_Null.png", 2};
constexpr Piece kWokMeat{"Kitchens/Wo_Null.png", 2};
constexpr Piece kSign{"Other/Other_Goods.png", 5, Point{1110, 69}};
constexpr Piece kSignGlow{"Other/Other_Goods_Light.png", 2, Point{73, 47}};
constexpr Piece kSteamerNode{"ZhengNode.csb", 4, Point{65, 55}};

// What each self-running machine makes, for every empty place of its serving station, and rises from it once done.
struct Machine {
    Appliance station, servedOn;
    Piece raw;
    int dish;
    Piece made;
    float risesAt;  // the scale of what rises
};
const Machine kSteaming{Steamer, SteamBowls, kSteamedPork, SteamedBowl, {"Kitchens/Zi_Com.png", 2, Point{55, 66}}, 1};
const Machine kTossing{Wok, WokPlates, kWokMeat, WokPlate, {"Kitchens/Wo_Com.png", 2, Point{65, 69}}, 0.9f};

Station served(Appliance row, Food needs, std::vector<Topping> toppings = {}) {
    return {.row = row,
            .needs = needs,
            .toppings = std::move(toppings),
            .serves = Serves::AnyDish,
            .trash = Trash::Dish,
            .badge = Badge::UpgradesAtTouch};
}

Station machine(Appliance row, Food needs) {
    return {.row = row, .needs = needs, .shape = Shape::Single, .mainAnimation = kSteamerNode};
}

KitchenPlan plan() {
    Station bowls =
        served(Bowls, Noodles,
               eitherOrBoth(MeatNoodles, Chili, {"Kitchens/Mian_La.png", 4}, Egg, {"Kitchens/Mian_Dan.png", 5}));
    bowls.mostSlots = 2;  // each has its chopsticks
    bowls.bases = {{"Kitchens/KuaiZi.png", 1, Point{668, 246}}, {"Kitchens/KuaiZi.png", 1, Point{670, 345}}};
    Station plate = served(CakePlate, CakeDough);
    plate.trash = Trash::Burnt;  // nothing burns there, so a cake is never thrown away
    plate.badge = Badge::FirstSlot;
    return {.stations =
                {
                    {.row = NoodlePot,
                     .needs = Noodles,
                     .animation = {"ZhuMianNode.csb", 2, Point{-0.5, 1}},
                     .cooks = Cooking{.entry = EnumActType::None,
                                      .smoke = EnumSmokeType::AtStart,
                                      .smokeOffset = {10, 15},
                                      .at = Point{76, 54.5}},
                     .badge = Badge::UpgradesAtTouch},
                    {.row = MeatPile,
                     .needs = Noodles,
                     .shape = Shape::Single,
                     .stock = Stock{.picture = {"Kitchens/Rou_Pile_%d.png", 2, Point{59, 50.5}},
                                    .startsFull = true,
                                    .bubble = RefillBubble{.at = {775, 210}, .icon = 42}}},
                    bowls,
                    {.row = DoughTray, .needs = CakeDough, .shape = Shape::Single},
                    {.row = Fryer,
                     .needs = CakeDough,
                     .mostSlots = 1,
                     .cooks = Cooking{.entry = EnumActType::None,
                                      .smoke = EnumSmokeType::AtStart,
                                      .smokeOffset = {-10, 10},
                                      .at = Point{76, 54.5}}},
                    {.row = CakeStack,
                     .needs = CakeDough,
                     .shape = Shape::Single,
                     .stock = Stock{.picture = {"Kitchens/YoGao_Pile_%d.png", 2},
                                    .shownAs = [](int cakes) { return std::min(cakes, kMostCakesShown); }}},
                    plate,
                    machine(Steamer, SteamedPork),
                    served(SteamBowls, SteamedPork,
                           eitherOrBoth(SteamedBowl, Pickles, {"Kitchens/Zi_S.png", 4, Point{59, 47.5}}, ChiliOil,
                                        {"Kitchens/Zi_L.png", 3})),
                    machine(Wok, WokMeat),
                    served(WokPlates, WokMeat,
                           eitherOrBoth(WokPlate, Peanuts, {"Kitchens/Wo_R.png", 4, Point{66, 54}}, Scallions,
                                        {"Kitchens/Wo_S.png", 3, Point{64, 48}})),
                },
            .others = {{.row = Candies,
                        .builtIf = hasCandies,
                        .picture = "SceneGame/Gs_Candies/Pile_Candies_0.png",
                        .places = {{{kCandyPileAt, 1, 4}, kCandyPileAt, {1.35, 1.05}}},
                        .stock = Stock{.picture = {"SceneGame/Gs_Candies/Pile_ID_0_%d.png", 2, Point{59.5, 50.5}}},
                        .candy = Candy{{"SceneGame/Gs_Candies/Pile_ID_0_Move.png", 2,
                                        kCandyPileAt}}}},  // bought with jade: no level unlocks it
            .scorchRescueCooksAgain = false};
}

const KitchenPlan kPlan = plan();

// The topping piles, each with the station whose dishes it tops.
constexpr std::pair<Food, Appliance> kToppings[] = {{Chili, Bowls},        {Egg, Bowls},
                                                    {Pickles, SteamBowls}, {ChiliOil, SteamBowls},
                                                    {Peanuts, WokPlates},  {Scallions, WokPlates}};

class Mark_100_layer : public KitchenFrame {
public:
    Mark_100_layer() : KitchenFrame(kPlan) {}

protected:
    KitchenRules rules() const override { return KitchenRules::servingFirst(); }

    void CreateTableGoodsInit() override {
        if (GoodsInfoStruct& pile = item(other(Candies)); pile.built()) {
            pile.capacity = candies();
            setStock(pile, pile.capacity);
        }
        Node* sign = put(SceneTableNode, kSign);
        if (DataServerData.NightFlag) ZpAnimation::ActNodeLightAct(put(sign, kSignGlow), 2);
    }

    void TableFoodsClickFunc(int pile) override {
        if (pile == Noodles) cookInFirstFreeSlot(NoodlePot, Noodles, Sound::AddFood);
        for (const auto& [topping, station] : kToppings) {
            if (pile != topping) continue;
            ZpAudio::playEffect(Sound::AddFood);  // whether or not a dish takes it
            addTopping(station, pile, Sound::None);
        }
        if (pile == CakeDough && item(DoughTray).idle()) {
            ZpAudio::playEffect(Sound::AddFood);
            GoodsInfoStruct& tray = item(DoughTray);
            runBatch(tray, {.teaches = true, .holds = true}, [this, &tray] { lay(tray.slots[0], kRestingDough); });
        }
        if (pile == SteamedPork) work(kSteaming);
        if (pile == WokMeat) work(kTossing);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == NoodlePot && slot.is(SlotState::Ripe)) noodlesIntoABowl(slot);
        if (station == MeatPile) {
            ZpAudio::playEffect(Sound::AddFood);
            drawFromStock(MeatPile, [this] { return meatOntoNoodles(); });
        }
        if (station == DoughTray) fry(slot);
        if (station == Fryer && slot.is(SlotState::Ripe)) {
            ZpAudio::playEffect(Sound::AddFood);
            fillStock(item(CakeStack));
            TrashDeleteGoods(slot);
        }
        if (station == CakeStack && item(CakeStack).StockSum > 0) {
            ZpAudio::playEffect(Sound::AddFood);
            drawFromStock(CakeStack, [this] { return cakeOntoThePlate(); });
        }
    }

private:
    void noodlesIntoABowl(Slot& pot) {
        Slot* bowl = item(Bowls).firstVacant();
        if (!bowl) return;
        ZpAudio::playEffect(Sound::AddFood);
        bowl->SlotFoodId = PlainNoodles;
        lay(*bowl, kNoodlesInABowl);
        TrashDeleteGoods(pot);
    }

    Slot* meatOntoNoodles() {
        Slot* bowl = item(Bowls).firstHolding(PlainNoodles);
        if (!bowl) return nullptr;
        bowl->SlotFoodId = MeatNoodles;
        lay(*bowl, kMeatInABowl);
        return bowl;
    }

    // The rested dough goes into the fryer only while it is empty; the tray then waits for new dough.
    void fry(Slot& tray) {
        Slot* fryer = find(slot(Fryer));
        if (item(DoughTray).MainState != MachineState::Done || !fryer || !fryer->vacant()) return;
        ZpAudio::playEffect(Sound::Sizzle);
        KitsClickCooking(*fryer, CakeDough);
        bounce(*fryer);
        takeBatch(item(DoughTray));
        DeleteKitsVesInfo(tray, EnumDeleteType::HolderContents);
    }

    // A cake is taken from the stack only when the plate is free for it.
    Slot* cakeOntoThePlate() {
        Slot* plate = item(CakePlate).firstVacant();
        if (!plate) return nullptr;
        plate->SlotFoodId = FriedCake;
        lay(*plate, kCakeOnAPlate);
        return plate;
    }

    // The steamer or the wok works by itself, and its end fills every empty place of its serving station.
    void work(const Machine& how) {
        GoodsInfoStruct& machine = item(how.station);
        if (!machine.idle()) return;
        Slot& place = machine.slots[0];
        Handle<> raw = put(place.SlotNode, how.raw);
        const Cues cues{.sound = Sound::Boil,
                        .smoke = Point{0, 25},
                        .start = Play::loopFrames(80, 170),
                        .end = Play::once("animation2"),
                        .done =
                            [this, &place, raw, &how]() mutable {
                                raw.remove();
                                Pose lid = place.home;
                                lid.at.y += 10;
                                lid.scale = how.risesAt;
                                ++lid.z;
                                ZpAnimation::PlayMoveFadeOut(put(SceneTableNode, how.made.file, lid));
                                bounce(place);
                            },
                        .teaches = true};
        runBatchInto(machine, how.servedOn, {.dish = how.dish, .piece = how.made}, cues);
    }
};

class Level_100_main : public Mark_100_layer {};

const KitchenEntry<Level_100_main> kEntry(100);

}  // namespace
