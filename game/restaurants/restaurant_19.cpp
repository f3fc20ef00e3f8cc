// Restaurant 19, the river's trading town. An egg from the pan and a scoop from the rice bucket go into a mixing bowl
// in either order, and the bowl mixes them by itself; the mixed rice moves to a serving bowl for its toppings. Pork is
// cut on the board into a portion for each plate and fried one portion at a time, and corn porridge is ladled into a
// large bowl, or a small one that takes dates and beans. The pan, the bucket and the pot are refilled by a tap once
// they are empty, with no bubble to say so.
#include "restaurants/restaurant_19.h"
#include "restaurants/restaurants.h"

using namespace restaurant19;

namespace {

constexpr int kFullLooksLike = 3;  // the stocks' pictures have three portions at the most

// The mixing bowl: an egg or rice alone, both before they are mixed, and the mixed rice.
constexpr Piece kEggAlone{"Kitchens/BanFan_Egg.png", 3};
constexpr Piece kRiceAlone{"Kitchens/BanFan_Mi.png", 2};
constexpr Piece kEggAndRice{"Kitchens/BanFan_EM.png", 2};
constexpr Piece kMixed{"Kitchens/BanFan_End.png", 2};
constexpr int kAloneTag = 1;  // the first of the two, which an egg on the rice leaves in sight

constexpr Piece kPorkOnAPlate{"Kitchens/GuoBaoRou.png", 2};

// What goes into a serving bowl: the mixed rice first, then each topping once, drawn by its pile.
const Ingredient kMixedRice{.id = Rice, .piece = {"Kitchens/Foods_Logo_0.png", 2}};
Ingredient riceTopping(int pile) {
    return {.id = pile, .piece = {"Kitchens/Foods_Logo_%d.png", 6 - pile}, .after = {Rice}};
}

// And into a porridge bowl: one bowl of the two, the porridge in it, and on a small one dates and beans, which may
// go in before the porridge.
const Ingredient kLargeBowl{
    .id = LargeBowls, .piece = {"Kitchens/Z_Dw.png", 2, Point{77, 59}, 0.92}, .unless = {LargeBowls, SmallBowls}};
const Ingredient kSmallBowl{
    .id = SmallBowls, .piece = {"Kitchens/Z_Xw.png", 2, Point{55, 58}}, .unless = {LargeBowls, SmallBowls}};
const Ingredient kDates{.id = Dates, .piece = {"Kitchens/Z_Xw_H.png", 5, Point{113, 39}, 0.9}, .after = {SmallBowls}};
const Ingredient kBeans{.id = Beans, .piece = {"Kitchens/Z_Xw_D.png", 3, Point{117, 80}, 0.9}, .after = {SmallBowls}};
const Ingredient kPorridgeInLarge{.id = Porridge, .piece = {"Kitchens/Z_Dw_Z.png", 3, Point{77, 59}, 0.92}};
const Ingredient kPorridgeInSmall{.id = Porridge, .piece = {"Kitchens/Z_Xw_Z.png", 2, Point{55, 58}}};

// Each topping alone, then each pair, then all three.
const std::vector<Composition> kRiceBowls = {
    {PlainRice, {Rice}},
    {1, {Rice, Scallions}},
    {2, {Rice, Pickles}},
    {3, {Rice, Sausage}},
    {4, {Rice, Scallions, Pickles}},
    {5, {Rice, Scallions, Sausage}},
    {6, {Rice, Pickles, Sausage}},
    {RiceWithAll, {Rice, Scallions, Pickles, Sausage}},
};

const std::vector<Composition> kPorridges = {
    {LargePorridge, {Porridge, LargeBowls}},          {SmallPorridge, {Porridge, SmallBowls}},
    {WithDates, {Porridge, SmallBowls, Dates}},       {WithBeans, {Porridge, SmallBowls, Beans}},
    {WithBoth, {Porridge, SmallBowls, Dates, Beans}},
};

// A pan, bucket or pot whose stock starts empty and is refilled by a tap, its bubble never seen. Its refill ends in
// its own animation, not in a bounce.
Station refilled(Appliance row, Food food, Piece animation, Piece picture, RefillBubble bubble) {
    bubble.shows = BubbleShows::Never;
    return {
        .row = row,
        .needs = food,
        .shape = Shape::Single,
        .mainAnimation = animation,
        .stock = Stock{.picture = picture, .fullPicture = kFullLooksLike, .bubble = bubble, .refillBounces = false}};
}

Station row(Appliance row, Food food, Serves serves, Trash trash) {
    return {.row = row, .needs = food, .serves = serves, .trash = trash, .badge = Badge::Upgrades};
}

KitchenPlan plan() {
    Station mixers = row(MixingBowls, Rice, Serves::Never, Trash::Burnt);
    mixers.animation = {"JiaoBan.csb", 8, Point{59, 50}};
    Station riceBowls = row(RiceBowls, Rice, Serves::AnyDish, Trash::Dish);
    riceBowls.dishes = kRiceBowls;
    Station woks = row(Woks, Pork, Serves::Never, Trash::Burnt);
    woks.animation = {"YouGuo.csb", 2};
    woks.cooks = Cooking{.entry = EnumActType::None,
                         .entryAgain = EnumActType::Bounce,
                         .smokeOffset = {2, 2},
                         .smokeOffsetAgain = kOverThePan};
    Station bowls = row(Bowls, Porridge, Serves::AnyDish, Trash::Anything);
    bowls.dishes = kPorridges;
    return {.stations = {
                refilled(EggPan, Egg, {"ChaoDan.csb", 3, Point{78, 51.5}}, {"Kitchens/Egg_%d.png", 6},
                         {.at = {666, 140}, .icon = 12, .iconAt = {36.5, 52}}),
                refilled(RiceBucket, Rice, {"FanTong.csb", 3, Point{63, 46.1}}, {"Kitchens/Mi_%d.png", 2},
                         {.at = {893, 140}, .icon = 13, .iconAt = {36, 52}}),
                mixers,
                riceBowls,
                woks,
                row(PorkPlates, Pork, Serves::AnyDish, Trash::Dish),
                {.row = Board,
                 .needs = Pork,
                 .shape = Shape::Single,
                 .secondPicture = {"Kitchens/Pile_Rou.png", 2, Point{74, 66}},
                 .knife = 0.7},
                {.row = PorkPortions,
                 .needs = Pork,
                 .shape = Shape::Single,
                 .stock = Stock{.picture = {"Kitchens/P_R_%d.png", 2, Point{77.5, 52}}, .putIn = PutIn::Layer}},
                refilled(PorridgePot, Porridge, {"XiaoMiZhou.csb", 3}, {"Kitchens/Zhou_%d.png", 2},
                         {.at = {292, 240}, .icon = 14, .iconAt = {35.5, 52}}),
                bowls,
            }};
}

const KitchenPlan kPlan = plan();

// The three refills: the egg fries in its pan and is still again, the rice and the porridge steam and are done. Each
// smokes at a point of the counter of its own, which these offsets reach from where it stands.
const Cues kFryingEggs{.sound = Sound::Sizzle,
                       .smoke = Point{0, -5},
                       .start = Play::loopFrames(10, 46),
                       .end = Play::still(),
                       .teaches = true};
Cues steaming(Point smoke) {
    return {.sound = Sound::Boil,
            .smoke = smoke,
            .start = Play::loopFrames(30, 60),
            .end = Play::once("Complete"),
            .teaches = true};
}
const Cues kSteamingRice = steaming({3, 0});
const Cues kSteamingPorridge = steaming({-8, 94});
const Cues kMixing{.start = Play::loop("mixing"), .end = Play::hide(), .teaches = true};
const Cues kCutting{.sound = Sound::Chop, .chops = KnifeBoardType::SecondPicture, .teaches = true};

class Mark_19_layer : public KitchenFrame {
public:
    Mark_19_layer() : KitchenFrame(kPlan) {}

protected:
    void TableFoodsClickFunc(int pile) override {
        if (pile == Sausage || pile == Pickles || pile == Scallions) intoABowl(RiceBowls, riceTopping(pile));
        if (pile == LargeBowls) intoABowl(Bowls, kLargeBowl);
        if (pile == SmallBowls) intoABowl(Bowls, kSmallBowl);
        if (pile == Dates) intoABowl(Bowls, kDates);
        if (pile == Beans) intoABowl(Bowls, kBeans);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == EggPan)
            drawFromStock(
                EggPan, [this] { return intoTheMixer(Egg); }, kFryingEggs);
        if (station == RiceBucket)
            drawFromStock(
                RiceBucket, [this] { return intoTheMixer(Rice); }, kSteamingRice);
        if (station == MixingBowls && slot.is(SlotState::Ripe)) serveUp(slot);
        if (station == Woks) KitOvenAddVes(slot, PorkPlates, kPorkOnAPlate, SweetAndSourPork);
        if (station == Board) cutPork();
        if (station == PorkPortions)
            drawFromStock(PorkPortions, [this] { return cookInFirstFreeSlot(Woks, Pork, Sound::Sizzle); });
        if (station == PorridgePot)
            drawFromStock(
                PorridgePot, [this] { return ladlePorridge(); }, kSteamingPorridge);
    }

private:
    Slot* intoABowl(Appliance bowls, const Ingredient& ingredient) {
        Slot* bowl = addIngredient(bowls, ingredient);
        if (!bowl) shake(slot(bowls));
        return bowl;
    }

    // Whichever comes second covers the first, and the bowl starts mixing.
    Slot* intoTheMixer(int food) {
        const int other = food == Egg ? Rice : Egg;
        Slot* bowl = intoABowl(MixingBowls, {.id = food});
        if (!bowl) return nullptr;
        if (!bowl->has(other)) {
            lay(*bowl, food == Egg ? kEggAlone : kRiceAlone)->setTag(kAloneTag);
        } else {
            Node* first = bowl->dishNode()->childWithTag(kAloneTag);
            if (food == Rice && first) first->removeFromParent();
            lay(*bowl, kEggAndRice);
            runInSlot(*bowl, kMixing, [this, bowl] {
                bowl->SlotState = SlotState::Ripe;
                redraw(*bowl, kMixed);
            });
        }
        return bowl;
    }

    // The mixed rice into the first empty serving bowl; with none, it stays mixed until there is one.
    void serveUp(Slot& mixer) {
        if (intoABowl(RiceBowls, kMixedRice)) TrashDeleteGoods(mixer);
    }

    // A cut lays out a portion for each plate, in place of any that were left.
    void cutPork() {
        runBatch(item(Board), kCutting, [this] { fillStock(item(PorkPortions), item(PorkPlates).capacity); });
    }

    Slot* ladlePorridge() {
        Slot* bowl = item(Bowls).first(
            [](const Slot& place) { return (place.has(LargeBowls) || place.has(SmallBowls)) && !place.has(Porridge); });
        if (!bowl) {
            shake(slot(Bowls));
            return nullptr;
        }
        ZpAudio::playEffect(Sound::TakeFood);
        mixIn(*bowl, bowl->has(LargeBowls) ? kPorridgeInLarge : kPorridgeInSmall);
        return bowl;
    }
};

// The single machines are the lesson's, and a tap that only shakes does not move it on. The egg pan stays as it is
// under a finger while it fries.
class Level_19_main : public Mark_19_layer {
    bool greysUnderFinger(const Slot& tapped) const override {
        return tapped.spot != slot(EggPan) || tapped.item->idle();
    }

    bool countsInLesson(const Slot& tapped) const override {
        return tapped.item->plan->shape == Shape::Single || tapped.is(SlotState::Ripe);
    }
};

const KitchenEntry<Level_19_main> kEntry(19);

}  // namespace
