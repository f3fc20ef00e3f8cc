// Restaurant 10, the hot-pot hall. A broth and two ingredients boil in the big pot, which is served as it is or kept
// warm in a small one. Beside it are two plates of dips, and a flask that fills all its cups at once.
#include "restaurants/restaurant_10.h"
#include "restaurants/restaurants.h"

using namespace restaurant10;

namespace {

// The finished and the burnt pot are both drawn here, so one takes the exact place of the other.
constexpr Point kPotMiddle{113, 84};
constexpr Scale kPlateTouch{1.4, 0.95};
constexpr double kPourSeconds = 1.8333334;  // a cup's animation, which ends as the clock is full
constexpr int kFullCupFrame = 110;

// Two foods take turns at each of the pot's three places.
Ingredient inThePot(Food food, Food rival, int z, Point at) {
    // The exclusion is one-sided, so each pair is listed both ways: Lamb names Corn and Corn names
    // Lamb. With one of them left out, the order of the taps would matter.
    return {.id = food, .piece = {"Kitchens/Foods_S_%d.png", z, at}, .unless = {rival}};
}

// Indexed by pile number, so the rows must keep the order of Food from RedBroth, 0, to Mushrooms,
// 5. Pile 4, for example, reads the fifth row, Corn.
const Ingredient kPotIngredients[] = {
    inThePot(RedBroth, WhiteBroth, 5, {116, 51}),
    inThePot(Lamb, Corn, 3, {72, 87}),
    inThePot(Greens, Mushrooms, 4, {155, 88}),
    inThePot(WhiteBroth, RedBroth, 5, {116, 51}),
    inThePot(Corn, Lamb, 3, {70, 90}),
    inThePot(Mushrooms, Greens, 4, {153, 95}),
};

constexpr Piece kDipBowl{"Kitchens/TL_Goods_%d.png", 5, Point{60, 64}, 0.98};
// Indexed by pile number less HerbOil, so these follow the order of Food too: Sesame is 9, and 9 -
// 7 picks row 2.
const Ingredient kDips[] = {
    {.id = HerbOil, .piece = kDipBowl, .unless = {Vinegar}},
    {.id = Vinegar, .piece = kDipBowl, .unless = {HerbOil}},
    {.id = Sesame, .piece = {"Kitchens/TL_Zmj.png", 4, Point{124, 39}}, .afterAny = true},
    {.id = Chilli, .piece = {"Kitchens/TL_Jo.png", 3, Point{137, 82}}, .afterAny = true},
};

// Two broths and two pairs of foods make 2 x 2 x 2 = 8 full pots, and all eight are listed for the
// big pot. Four have dishes of their own, 0 to 3, and the rest share MixedPot, so no full set is
// left without a dish to cook.
const KitchenPlan kPlan{
    .stations =
        {
            {.row = BigPot,
             .needs = RedBroth,
             .cooks = Cooking{.ripeDish = {"Kitchens/Menu_%d.png", 3, kPotMiddle},
                              .burntDish = {"Kitchens/Kitchens_Bad.png", 3, kPotMiddle}},
             .dishes = {{0, {RedBroth, Lamb, Greens}},
                        {1, {WhiteBroth, Lamb, Greens}},
                        {2, {RedBroth, Corn, Mushrooms}},
                        {3, {WhiteBroth, Corn, Mushrooms}},
                        {MixedPot, {RedBroth, Lamb, Mushrooms}},
                        {MixedPot, {RedBroth, Corn, Greens}},
                        {MixedPot, {WhiteBroth, Lamb, Mushrooms}},
                        {MixedPot, {WhiteBroth, Corn, Greens}}},
             .serves = Serves::WhenRipe,
             .trash = Trash::BurntOrBegun},
            {.row = SmallPots,
             .needs = RedBroth,
             .hidden = true,
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::HolderContentsThenHide},
            {.row = Flask,
             .needs = Drink,
             .shape = Shape::Single,
             .greys = false,
             .animation = {"ZhuYe.csb"},
             .dishOn = DishOn::Animation,
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::HideAnimation},
        },
    .others =
        {
            {.row = DipPlates,
             .needs = HerbOil,
             .picture = "Other/TL_Plate.png",
             .places = {{{{307, 229}, 0.9, 4}, {308, 233}, kPlateTouch},
                        {{{343, 334}, 0.86, 3}, {341, 338}, kPlateTouch}},
             .dishes = withToppings({{6, {HerbOil}}, {10, {Vinegar}}}, {Sesame, Chilli}),
             .serves = Serves::AnyDish,
             .trash = Trash::Anything},
            {.row = Lamp,
             .picture = "Other/Light_Node.png",
             .places = {{{{1091, 61}}, {1090, 75}, {1.12, 1}}},
             .greys = false},
        },
    .ornaments = {{.layoutItem = 0}, {{"Other/Fire_Node.png", 1, Point{806, 209}}}},
};

class Mark_10_layer : public KitchenFrame {
public:
    Mark_10_layer() : KitchenFrame(kPlan) {}

protected:
    // The bases are put on the table and not on the pots' own nodes, so they stay in view while a
    // small pot is hidden.
    void CreateTableGoodsInit() override {
        for (const Slot& pot : item(SmallPots).slots)
            put(SceneTableNode, {"Other/Base_HuoGuo.png", 1, pot.home.at - Point{0, 8}});
    }

    // Piles 0 to 5 go to the big pot and 7 to 10 to the plates. Drink, 6, passes neither test, as
    // the flask is worked by tapping it.
    void TableFoodsClickFunc(int pile) override {
        if (pile <= Mushrooms) HuoGuoOvenCom(kPotIngredients[pile]);
        if (pile < HerbOil) return;
        ZpAudio::playEffect(Sound::TakeFood);
        // The tap has already made its sound, whether or not a plate takes the dip, so none is
        // asked for here.
        addIngredient(kPlates, kDips[pile - HerbOil], Sound::None);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        if (station == BigPot)
            KitOvenAddVes(slot, SmallPots, {"Kitchens/Menu_%d_x.png", 2, Point{68, 52}}, slot.SlotFoodId);
        // The small pots have no branch, because a tap on one can only serve it or throw it away.
        if (station == Flask) fillCups(slot);
    }

    void TableOtherClickFunc(int, Slot& slot) override {
        // The dip plates arrive here as well, and must not switch the lamp.
        if (slot.spot != kLamp) return;
        ZpAudio::playEffect(Sound::TakeFood);
        slot.SlotNode->setVisible(!slot.SlotNode->visible());
    }

private:
    void HuoGuoOvenCom(const Ingredient& ingredient) {
        Slot* pot = find(slot(BigPot));
        // A pot still counts as Empty while its ingredients gather, and stops doing so once it
        // cooks. That keeps further food out of a boiling, finished or burnt pot.
        if (!pot || !pot->is(SlotState::Empty)) return;
        if (ingredient.fits(*pot)) mixIn(*pot, ingredient);
        // No dish number means the set is incomplete. Red broth and then lamb both end here;
        // mushrooms as the third make MixedPot, and the boiling starts. A food that does not fit
        // changes nothing but still gives the sound.
        if (pot->SlotFoodId == kNone) return ZpAudio::playEffect(Sound::TakeFood);
        ZpAudio::playEffect(Sound::Boil);
        play(put(pot->SlotNode, {"PaoPao.csb", 10}), Play::loop());
        cookTheSet(*pot);
    }

    // The finished pot, and later the burnt one, shows over its ingredients and bubbles, which stay until it is
    // emptied.
    void cookTheSet(Slot& pot) {
        const Cooking& how = *pot.item->plan->cooks;
        // This can run long after the call has returned, so it holds the slot itself by reference
        // and its own copy of the cooking settings.
        const auto show = [&pot, how](SlotState state) {
            // The ripe picture has to go before the burnt one takes over the handle, or it would
            // stay in the pot with nothing left to remove it by.
            pot.SlotFoodSprite.remove();
            pot.SlotFoodSprite =
                put(pot.SlotNode, state == SlotState::Ripe ? how.ripeDish : how.burntDish, pot.SlotFoodId);
        };
        runChain(pot, pot.SlotFoodId,
                 {.seconds = cookSeconds(*pot.item),
                  .show = show,
                  .smokeAt = pot.SlotTouchNode->position() + kOverThePan,
                  .mishapAt = pot.home.at});
    }

    // The flask leaves its place to be part of each cup's animation.
    void fillCups(Slot& flask) {
        if (!flask.item->idle()) return;
        grey(flask.SlotNode);
        // Runs shortly before the batch ends, early enough for the cups' animation to play out.
        // With no vacant cup there is nothing to pour, so the flask stays in its place and no
        // sound is made.
        const auto pour = [&flask] {
            if (!flask.item->firstVacant()) return;
            for (const Slot& cup : flask.item->slots)
                if (cup.vacant()) play(cup.SlotActNode, Play::once());
            ZpAudio::playEffect(Sound::Pour);
            flask.SlotNode->hide();
        };
        // Does no harm if the flask was never hidden.
        const auto putBack = [&flask] { flask.SlotNode->show(); };
        fillVessels(*flask.item, CupOfDrink,
                    {.sound = Sound::TakeFood, .lead = kPourSeconds, .nearlyDone = pour, .done = putBack},
                    [](Slot& cup) {
                        // A served cup has its animation hidden, so it must be shown again.
                        // Freezing it on the full frame makes the cup look full whether or not the
                        // pouring played to its end.
                        cup.SlotActNode->show();
                        play(cup.SlotActNode, Play::still(kFullCupFrame));
                    });
    }
};

// A tap on the finished pot serves it if it is wanted, and only otherwise moves it on.
class Level_10_main : public Mark_10_layer {
    // Both serving steps come before the steps marked onlyIfUnused, so a tap that serves a cup
    // does not also start the flask.
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles, InLesson::Asked},
                               {Reach::ServeAppliances},
                               {Reach::ServeOthers},
                               {.reach = Reach::Appliances, .onlyIfUnused = true},
                               {.reach = Reach::Others, .onlyIfUnused = true},
                               {Reach::Trash, InLesson::Barred}}};
    }
};

const KitchenEntry<Level_10_main> kEntry(10);

}  // namespace
