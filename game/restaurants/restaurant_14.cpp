// Restaurant 14, the harbour's breakfast stall. Two ladles of pepper soup or tofu make a bowl, which takes its toppings
// in the serving place. Buns are set in the pan, fried, and counted onto plates; pastries bake one by one.
#include "restaurants/restaurant_14.h"
#include "restaurants/restaurants.h"
#include "ui/tags.h"

using namespace restaurant14;

namespace {

// It is also the soup pot's stock when the lesson starts, so changing it changes both the recipe's
// portion count and how soon the lesson's refill comes.
constexpr int kLadlesInABowl = 2;
// This is the most a plate takes, not the least that can be served: two buns already make a dish
// in the plan.
constexpr int kBunsOnAPlate = 3;
constexpr float kSettingTime = 1.5;  // of the buns in the pan, before they can be fried

constexpr std::string_view kBowl = "Kitchens/Hlt_Wan.png";
constexpr Scale kPlateTouch{1.4, 1.05};

// Indexed by food number, so the order must stay Soup (0), then Tofu (1).
constexpr Piece kFirstLadle[] = {{"Kitchens/Hlt_B_H.png"}, {"Kitchens/Hlt_B_D.png"}};
constexpr Piece kPastry{"Kitchens/Add_SB_Main.png", 3, Point{67, 58}};
constexpr Piece kSalad{"Kitchens/Add_SB_Cai.png", 4, Point{118, 39}, 0.9};

// The rack and the serving place share this list, so a dish number means the same bowl in both.
// The three bases are numbered 0, 4 and 8 in the header, which leaves numbers between them for
// bowls with chilli, herbs or both.
const std::vector<Composition> kBowls =
    withToppings({{SoupBowl, {Soup, Soup}}, {TofuBowl, {Tofu, Tofu}}, {MixedBowl, {Soup, Tofu}}}, {Chilli, Herbs});

// Knows the three untopped bowls only; a number that is neither MixedBowl nor SoupBowl gets the
// tofu picture. That is enough because toppings are added in the serving place, after this picture
// is laid.
Piece fullBowl(int dish) {
    if (dish == MixedBowl) return {"Kitchens/Hlt_M_L.png"};
    return {dish == SoupBowl ? "Kitchens/Hlt_M_H.png" : "Kitchens/Hlt_M_D.png"};
}

Station pot(Appliance row, Food food, std::string_view level, std::string_view animation, RefillBubble bubble) {
    return {.row = row,
            .needs = food,
            .shape = Shape::Single,
            .mainAnimation = {animation, 3},
            .stock = Stock{.picture = {level}, .fullPicture = 4, .startsFull = true, .bubble = bubble}};
}

const KitchenPlan kPlan{
    .stations =
        {
            pot(SoupPot, Soup, "Kitchens/Hlt_%d.png", "HuLaTang.csb", {.at = {692, 155}, .icon = 6}),
            pot(TofuPot, Tofu, "Kitchens/Dfn_%d.png", "DouFuNao.csb", {.at = {928, 155}, .icon = 7}),
            {.row = Rack,
             .needs = Soup,
             .dishes = kBowls,
             .dishOn = DishOn::VesselInHolder,
             .vessel = {kBowl, 1, Point{79, 74}},
             .serves = Serves::AnyDish,
             .gives = Gives::Holder,
             .trash = Trash::Anything,
             .badge = Badge::Upgrades},
            {.row = Pan,
             .needs = Buns,
             .animation = {"ShuiJianBao.csb", 5, Point{52, 53}},
             .cooks = Cooking{},
             .trash = Trash::BurntOrStaged},
            {.row = BunTray,
             .needs = Buns,
             .shape = Shape::Single,
             .stock = Stock{.picture = {"Kitchens/Add_Sjb_%d.png"}, .putIn = PutIn::Layer}},
            {.row = Ovens,
             .needs = Pastry,
             .cooks = Cooking{},
             .trash = Trash::BurntOrStaged,
             .badge = Badge::Upgrades,
             .locks = {{kLightLock, 1, Point{305, 195}},
                       {kLightLock, 1, Point{338, 277}, 0.95},
                       {kLightLock, 1, Point{365, 352}, 0.9}}},
            {.row = PastryPlates,
             .needs = Pastry,
             .toppings = {{Salad, PlainPastry, PastryWithSalad, kSalad}},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .badge = Badge::Upgrades},
        },
    .others =
        {
            {.row = ServingBowl,
             .needs = Soup,
             .picture = kBowl,
             .places = {{{{783, 345}}, {784, 342}, {1.5, 1.1}}},
             .hidden = true,
             .dishes = kBowls,
             .serves = Serves::AnyDish,
             .trash = Trash::Anything,
             .clears = EnumDeleteType::HolderContentsThenHide},
            {.row = BunPlates,
             .needs = Buns,
             .picture = "Other/Other_ID_0.png",
             .places = {{{{1074, 345}}, {1075, 347}, kPlateTouch}, {{{1227, 345}}, {1226, 347}, kPlateTouch}},
             .dishes = {{TwoBuns, {Buns, Buns}}, {ThreeBuns, {Buns, Buns, Buns}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Anything},
        },
    .ornaments = {{{"Kitchens/Add_Luzhi.png", 11, Point{1021, 51}, 0.67}, Tofu}},
};

// For the two pots alone. The bun tray is drawn from without these cues, as its stock comes from
// the pan.
const Cues kRefilling{
    .sound = Sound::Boil, .start = Play::loopFrames(45, 105), .end = Play::once("animation2"), .teaches = true};

class Mark_14_layer : public KitchenFrame {
public:
    Mark_14_layer() : KitchenFrame(kPlan) {}

protected:
    // A pot without an animation node is passed over.
    void CreateTableGoodsInit() override {
        for (const int pot : {SoupPot, TofuPot})
            if (Node* animation = item(pot).MainActNode) animation->setTag(kKeepColourTag);
    }

    // Soup and tofu have no branch here, since they are drawn by tapping their pots. Chilli and
    // herbs go to the serving place and never to a bowl on the rack.
    void TableFoodsClickFunc(int pile) override {
        if (pile == Chilli) addIngredient(kServingBowl, {pile, {"Kitchens/Hlt_M_LJ.png", 3}});
        if (pile == Herbs) addIngredient(kServingBowl, {pile, {"Kitchens/Hlt_M_X.png", 4}});
        if (pile == Buns) setBunsInThePan();
        if (pile == Pastry) cookInFirstFreeSlot(Ovens, pile, Sound::Sizzle);
        if (pile == Salad) addTopping(PastryPlates, pile);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        // The station number is passed on as the food, which holds only while SoupPot and TofuPot
        // are 0 and 1 like Soup and Tofu.
        if (station == SoupPot || station == TofuPot)
            drawFromStock(
                station, [=, this] { return ladle(station); }, kRefilling);
        if (station == Rack) moveToServingPlace(slot);
        // The second stage of cooking gets the tap first; the pan is tipped only if that declines
        // it.
        if (station == Pan && !cookSecondStage(slot, Sound::Sizzle)) tipOntoTray(slot);
        if (station == BunTray) drawFromStock(BunTray, [this] { return plateBun(); });
        // The pastry is plated as PlainPastry, the dish that the plan's salad topping turns into
        // PastryWithSalad.
        if (station == Ovens) KitOvenAddVes(slot, PastryPlates, kPastry, PlainPastry);
    }

private:
    // The dish stays kNone until the ladles match a composition. Soup alone shows the first
    // picture in kFirstLadle; tofu on top of it makes MixedBowl, 8, and the full picture. If no
    // bowl takes the ladle, the rack shakes and null goes back to the stock drawing.
    Slot* ladle(int food) {
        Slot* bowl = addPortion(Rack, food, kLadlesInABowl);
        if (bowl)
            redraw(*bowl, bowl->SlotFoodId == kNone ? kFirstLadle[food] : fullBowl(bowl->SlotFoodId));
        else
            shake(slot(Rack));
        return bowl;
    }

    // A half-filled bowl has no dish yet and stays on the rack, as does a full one while the
    // serving place is taken.
    void moveToServingPlace(Slot& bowl) {
        Slot* place = item(kServingBowl).firstVacant();
        if (!place || bowl.SlotFoodId == kNone) return;
        ZpAudio::playEffect(Sound::TakeFood);
        // The ladles are copied along with the dish, because toppings are matched against the
        // whole list: Soup, Soup and then Chilli. The copying must come before the rack's bowl is
        // cleared below.
        place->SlotAddId = bowl.SlotAddId;
        place->SlotFoodId = bowl.SlotFoodId;
        lay(*place, fullBowl(bowl.SlotFoodId));
        TrashDeleteGoods(bowl);
    }

    // Buns go only into a vacant pan, so a batch that is setting, frying or done is not disturbed
    // by another tap on the pile.
    void setBunsInThePan() {
        Slot* pan = find(slot(Pan));
        if (!pan || !pan->vacant()) return;
        KitsClickCookingAgain(*pan, Buns, true, pan->vesselHome.at, kSettingTime, true);
        ZpAudio::playEffect(Sound::Sizzle);
    }

    // Without a built tray the ripe buns stay in the pan, as there is nowhere to count them.
    void tipOntoTray(Slot& pan) {
        GoodsInfoStruct& tray = item(BunTray);
        if (!pan.is(SlotState::Ripe) || !tray.built()) return;
        ZpAudio::playEffect(Sound::TakeFood);
        fillStock(tray);
        TrashDeleteGoods(pan);
    }

    // The picture's number is the count of buns after this one is added: a second bun shows
    // Sjb_2.png and makes TwoBuns, a third shows Sjb_3.png and makes ThreeBuns.
    Slot* plateBun() {
        Slot* plate = addPortion(kBunPlates, Buns, kBunsOnAPlate);
        if (plate) redraw(*plate, {"Other/Sjb_%d.png"}, static_cast<int>(plate->SlotAddId.size()));
        return plate;
    }
};

// A full bowl on the rack is served if it is wanted, and only otherwise moved on. The lesson has no say in the piles.
class Level_14_main : public Mark_14_layer {
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles},
                               {Reach::ServeAppliances},
                               {Reach::Appliances, InLesson::Asked},
                               {Reach::ServeOthers},
                               {Reach::Others},
                               {Reach::Trash, InLesson::Barred}}};
    }

    // The lesson waits for a refill after one bowl. The level's own pot holds two ladles; a larger one, from a save
    // with upgrades the level has not unlocked, is cut to that, or the refill would never come.
    void lessonStarted() override { setStock(item(SoupPot), kLadlesInABowl); }

    // In this plan the two pots and the bun tray are declared with the single shape, so taps on
    // the rack, the pan, the ovens or the pastry plates do not count.
    bool countsInLesson(const Slot& tapped) const override { return tapped.item->plan->shape == Shape::Single; }
};

const KitchenEntry<Level_14_main> kEntry(14);

}  // namespace
