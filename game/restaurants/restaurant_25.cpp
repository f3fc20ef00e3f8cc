// Restaurant 25, the kitchen tent of the steppe camp. One oven bakes buns and bread: a bun goes onto a tray, where a
// filling is added only as far as the guests still want it, and bread is stacked to go into bowls of mutton soup,
// which one batch of the pot fills all at once. Lamb roasts in two stages and may take noodles on its plate; yoghurt
// is strained into a stock and spooned into cups that are set out first.
#include "restaurants/restaurant_25.h"
#include "restaurants/restaurants.h"
#include "ui/tweens.h"

using namespace restaurant25;

namespace {

constexpr float kSearSeconds = 3.0;  // of the lamb's first stage, whatever the oven's grade
constexpr Point kLambAt{72, 54};

const Piece kBun{"Kitchens/Bz_Main.png", 5};
const Piece kBread{"Kitchens/Yrt_Bing.png", 3};
const Piece kLamb{"Kitchens/Rou.png"};
const Piece kLambWithNoodles{"Kitchens/Rou_Mian.png"};
const Piece kYoghurt{"Kitchens/Sn_Main.png"};
const Fill kSoupInBowls{.dish = Soup, .piece = {"Kitchens/Yrt_Main.png"}};

// A filling is wanted for the bun with it alone and the bun with both together.
const WantedTopping kFilling{.rule = {.demand = Demand::EitherOrBoth}, .sound = Sound::None};

Piece lid(Point at) { return {"Other/GaiZi.png", 2, at}; }
Piece padlock(Point at) { return {kLightLock, 2, at}; }

Station served(Appliance row, Food needs) {
    return {
        .row = row, .needs = needs, .serves = Serves::AnyDish, .trash = Trash::Dish, .badge = Badge::UpgradesAtTouch};
}

const KitchenPlan kPlan{
    .stations = {
        {.row = BunOven,
         .needs = BunDough,
         .animation = {"OvenFire.csb", 3, Point{50, 47}},
         .cooks = Cooking{.smoke = EnumSmokeType::AtStart, .at = Point{50, 50}},
         .badge = Badge::UpgradesAtTouch,
         .locks = {lid({705, 163}), lid({844, 163}), lid({710, 262}), lid({841, 262})}},
        [] {
            Station trays = served(Trays, BunDough);
            trays.toppings =
                eitherOrBoth(PlainBun, Mutton, {"Kitchens/Bz_Rou.png", 3}, Chives, {"Kitchens/Bz_Cai.png", 8});
            return trays;
        }(),
        {.row = BreadStock,
         .needs = BreadDough,
         .shape = Shape::Single,
         .stock = Stock{.picture = {"Kitchens/Sao_Pile_%d.png", 2, Point{71, 54}}}},
        // Each bowl stands apart from the pot, with a touch area of its own.
        {.row = SoupPot,
         .needs = SoupBones,
         .shape = Shape::Single,
         .mainAnimation = {"YangTang.csb", 3, Point{72, 61}},
         .dishOn = DishOn::Vessel,
         .vessel = {kVessel},
         .serves = Serves::AnyDish,
         .trash = Trash::Dish,
         .clears = EnumDeleteType::VesselContents},
        {.row = LambOven,
         .needs = Lamb,
         .animation = {"OvenRou.csb", 3, kLambAt},
         .cooks = Cooking{.entry = EnumActType::None, .at = Point{72, 53.5}},
         .badge = Badge::UpgradesAtTouch},
        {.row = NoodlePot,
         .needs = Noodles,
         .shape = Shape::Single,
         .mainAnimation = {"ZhuMian.csb", 3, Point{69, 53}},
         .stock = Stock{.picture = {"Kitchens/Mian_Pile_%d.png", 8, Point{54, 68}},
                        .bubble = RefillBubble{.at = {1138, 142}, .icon = 15},
                        .clips = {Play::once("End")},
                        .clipsAsItFalls = true}},
        served(Plates, Lamb),
        // Its main animation is the yoghurt that spills when it burns.
        {.row = YoghurtMaker,
         .needs = Milk,
         .mostSlots = 1,
         .animation = {"SuanNai.csb", 3, Point{55, 44}},
         .mainAnimation = {"SuanNaiSuile.csb", 6, Point{60, 14}},
         .cooks = Cooking{.smoke = EnumSmokeType::AtStart, .smokeOffset = {0, 50}, .at = Point{84, 80}}},
        {.row = Strainer,
         .needs = Milk,
         .shape = Shape::Single,
         .mainAnimation = {"ShaiSn.csb", 3, Point{68, 57}},
         .stock = Stock{.picture = {"Kitchens/Sn_Pile_%d.png", 2, Point{67.5, 56.5}}, .fullPicture = 3}},
        [] {
            Station cups = served(CupPlaces, Milk);
            cups.mostSlots = 3;
            cups.hidden = true;
            cups.toppings = {{Berries, Yoghurt, YoghurtWithBerries, {"Kitchens/Sn_Guo.png", 3}}};
            cups.clears = EnumDeleteType::HolderContentsThenHide;
            cups.locks = {padlock({428, 176}), padlock({444, 271}), padlock({461, 367})};
            return cups;
        }(),
    },
    .scorchRescueCooksAgain = false,
};

// The pot is heard to be done a little before the soup is in the bowls, and is silent as it fills them.
const Cues kSoupBatch{.sound = Sound::Boil,
                      .ends = Sound::None,
                      .smoke = Point{2, 20},
                      .start = Play::loopFrames(60, 105, 15),
                      .lead = 0.9,
                      .finish = Play::once("Complete"),
                      .nearlyDone = [] { ZpAudio::playEffect(Sound::Ready); }};
const Cues kNoodleBatch{.sound = Sound::Boil,
                        .smoke = kOverThePan,
                        .start = Play::once("Start"),
                        .lead = 0.3,
                        .finish = Play::once("Complete")};
const Cues kStraining{.start = Play::once("Start"), .end = Play::once("Complete")};

class Mark_25_layer : public KitchenFrame {
public:
    Mark_25_layer() : KitchenFrame(kPlan) {}

protected:
    void TableFoodsClickFunc(int pile) override {
        if (pile == BunDough || pile == BreadDough) cookInFirstFreeSlot(BunOven, pile, Sound::TakeFood);
        if (pile == Lamb) searLamb();
        if (pile == Mutton || pile == Chives) {
            ZpAudio::playEffect(Sound::TakeFood);
            addWantedTopping(Trays, pile, kFilling);
        }
        if (pile == Cups && !setOutBowl(CupPlaces)) ZpAudio::playEffect(Sound::TakeFood);  // answers all the same
        if (pile == Berries) {
            ZpAudio::playEffect(Sound::TakeFood);
            addTopping(CupPlaces, pile, Sound::None);
        }
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == BunOven && slot.is(SlotState::Ripe)) takeFromOven(slot);
        if (station == BreadStock) drawFromStock(BreadStock, [this] { return breadIntoSoup(); });
        if (station == SoupPot) runBatchInto(item(SoupPot), SoupPot, kSoupInBowls, kSoupBatch);
        if (station == LambOven && !cookSecondStage(slot, Sound::Boil) && slot.is(SlotState::Ripe))
            KitOvenAddVes(slot, Plates, kLamb, RoastLamb, kNone, {.refused = Sound::None});
        if (station == NoodlePot)
            drawFromStock(
                NoodlePot, [this] { return noodlesOntoLamb(); }, kNoodleBatch);
        if (station == YoghurtMaker && slot.vacant()) {
            ZpAudio::playEffect(Sound::Boil);
            KitsClickCooking(slot, Milk);
        }
        if (station == YoghurtMaker && slot.is(SlotState::Ripe)) strain(slot);
        if (station == Strainer && item(Strainer).idle()) drawFromStock(Strainer, [this] { return spoonIntoCup(); });
    }

private:
    void searLamb() {
        GoodsInfoStruct& ovens = item(LambOven);
        Slot* oven = ovens.firstVacant();
        if (!oven) return;
        ZpAudio::playEffect(Sound::Sizzle);
        KitsClickCookingAgain(*oven, Lamb, true, kLambAt, kSearSeconds, true);
    }

    // A bun goes onto a free tray, and with none is heard all the same; bread onto its stack while there is room. What
    // finds no room stays in the oven and may burn.
    void takeFromOven(Slot& oven) {
        if (oven.SlotFoodId == BunDough) {
            KitOvenAddVes(oven, Trays, kBun, PlainBun, kNone, {.refused = Sound::TakeFood});
            return;
        }
        GoodsInfoStruct& stack = item(BreadStock);
        if (!stack.built()) return;
        if (!addToStock(stack)) return FoodsPileShake(stack.slots[0].SlotNode, stack.slots[0].home.at);
        ZpAudio::playEffect(Sound::TakeFood);
        ZpAnimation::PutInVesselActNoPost(stack.slots[0].SlotNode, stack.slots[0].home.scale);
        TrashDeleteGoods(oven);
    }

    Slot* breadIntoSoup() {
        ZpAudio::playEffect(Sound::TakeFood);
        Slot* bowl = item(SoupPot).firstHolding(Soup);
        if (!bowl) return nullptr;
        bowl->SlotFoodId = SoupWithBread;
        lay(*bowl, kBread);
        return bowl;
    }

    Slot* noodlesOntoLamb() {
        Slot* plate = item(Plates).firstHolding(RoastLamb);
        if (!plate) return nullptr;
        ZpAudio::playEffect(Sound::TakeFood);
        plate->SlotFoodId = LambNoodles;
        redraw(*plate, kLambWithNoodles);
        return plate;
    }

    // The strainer takes the maker's yoghurt only while it is idle; its batch makes a full stock.
    void strain(Slot& maker) {
        ZpAudio::playEffect(Sound::TakeFood);
        GoodsInfoStruct& strainer = item(Strainer);
        if (!runBatch(strainer, kStraining, [this, &strainer] { fillStock(strainer); })) return;
        TrashDeleteGoods(maker);
    }

    Slot* spoonIntoCup() {
        ZpAudio::playEffect(Sound::TakeFood);
        Slot* cup =
            item(CupPlaces).first([](const Slot& place) { return place.SlotFull && place.SlotFoodId == kNone; });
        if (!cup) return nullptr;
        cup->SlotFoodId = Yoghurt;
        lay(*cup, kYoghurt);
        return cup;
    }
};

class Level_25_main : public Mark_25_layer {};

const KitchenEntry<Level_25_main> kEntry(25);

}  // namespace
