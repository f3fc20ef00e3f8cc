// Restaurant 8, the alley stall. One bowl at a time is ladled from either broth and stuck with skewers. Wontons are
// boiled, tipped into a bowl that has been set out, and dressed. Sweet rice balls are boiled for all bowls at once.
#include "restaurants/restaurant_08.h"
#include "data/records.h"
#include "restaurants/restaurants.h"

using namespace restaurant08;

namespace {

constexpr std::string_view kBrothBowl = "Kitchens/BB_Main_%d.png";
// Tofu has the highest layer and the third skewer the lowest, so they overlap the same way in
// whatever order they are added. The broth's number picks the row, so the two broths must be
// numbered 0 and 1.
constexpr Piece kSkewers[2][3] = {
    // by broth, and from the tofu on
    {{"Kitchens/BB_DF_H.png", 5}, {"Kitchens/BB_MG_H.png", 4}, {"Kitchens/BB_JZ_H.png", 3}},
    {{"Kitchens/BB_DF_Q.png", 5}, {"Kitchens/BB_MG_Q.png", 4}, {"Kitchens/BB_JZ_Q.png", 3}},
};

const Ingredient kBoiledWontons{Wontons, {"Foods/Cs_Main.png", 2}};
// The first list is what the bowl must hold, the second what it must not. Chilli oil and soup thus
// exclude each other, while herbs go with either or with plain wontons.
const Ingredient kDressings[] = {
    {ChilliOil, {"Foods/Cs_Hong.png", 3}, {Wontons}, {Soup}},
    {Soup, {"Foods/Cs_Qing.png", 3}, {Wontons}, {ChilliOil}},
    {Herbs, {"Foods/Cs_Xcai.png", 4}, {Wontons}},
};
// Over the wonton bowls' places, each at its place's scale and a little askew.
const std::vector<Piece> kWontonBowlLocks = {{kLightLock, 2, Point{956, 199}, 1, -1},
                                             {kLightLock, 2, Point{944, 274}, 0.95, -1},
                                             {kLightLock, 2, Point{934, 350}, 0.9, -1}};

// The stock is drawn as one picture of the whole pot whose number is the level, with 3 for a full
// one, instead of as separate portions.
Station brothPot(Appliance row, Food broth, std::string_view level, RefillBubble bubble) {
    return {
        .row = row,
        .needs = broth,
        .shape = Shape::Single,
        .stock = Stock{.picture = {level}, .fullPicture = 3, .showsEmpty = true, .startsFull = true, .bubble = bubble}};
}

// Counts the trays from Tofu, which gets layout item 0.
Ornament skewerTray(Food skewer) { return {.needs = skewer, .layoutItem = skewer - Tofu}; }

// Each skewer dish needs a broth and at least two different skewers: 1 to 4 are red, 5 to 8 clear,
// with all three skewers last in each group. A bowl with fewer matches nothing, which
// CountVesMenuSum deals with. Herbs alone leave wontons undressed, so both of those compositions
// give the same dish.
const KitchenPlan kPlan{
    .stations =
        {
            brothPot(RedPot, RedBroth, "Kitchens/Tang_H_%d.png", {.at = {530, 147}, .icon = 3}),
            brothPot(ClearPot, ClearBroth, "Kitchens/Tang_L_%d.png", {.at = {756, 147}, .icon = 4, .iconAt = {35, 50}}),
            {.row = Stove, .needs = Wontons, .cooks = Cooking{}},
            {.row = WontonBowls,
             .needs = Wontons,
             .hidden = true,
             .dishes = {{UndressedWontons, {Wontons}},
                        {UndressedWontons, {Wontons, Herbs}},
                        {11, {Wontons, ChilliOil}},
                        {12, {Wontons, ChilliOil, Herbs}},
                        {13, {Wontons, Soup}},
                        {14, {Wontons, Soup, Herbs}}},
             .serves = Serves::AnyDish,
             .trash = Trash::Dish,
             .clears = EnumDeleteType::HolderContentsThenHide,
             .locks = kWontonBowlLocks},
            {.row = RiceBallPot,
             .needs = RiceBalls,
             .shape = Shape::Single,
             .mainAnimation = {"TangYuan.csb"},
             .dishOn = DishOn::Vessel,
             .serves = Serves::AnyDish,
             .clears = EnumDeleteType::Vessel},
        },
    .others = {{.row = SkewerBowl,
                .picture = kBrothBowl,
                .places = {{{{672, 358}, 0.9}, {672, 359}, {2.12, 1.5}}},
                .hidden = true,
                .greys = false,
                .dishes = {{1, {RedBroth, Tofu, Mushroom}},
                           {2, {RedBroth, Tofu, Broccoli}},
                           {3, {RedBroth, Mushroom, Broccoli}},
                           {4, {RedBroth, Tofu, Mushroom, Broccoli}},
                           {5, {ClearBroth, Tofu, Mushroom}},
                           {6, {ClearBroth, Tofu, Broccoli}},
                           {7, {ClearBroth, Mushroom, Broccoli}},
                           {8, {ClearBroth, Tofu, Mushroom, Broccoli}}},
                .serves = Serves::AnyDish,
                .trash = Trash::Anything,
                .clears = EnumDeleteType::HolderContentsThenHide}},
    .ornaments = {skewerTray(Tofu), skewerTray(Mushroom), skewerTray(Broccoli)},
};

const Cues kBoiling{.sound = Sound::Boil, .lead = 0.6667, .finish = Play::once()};

// The skewer bowl is filled in a fixed order: a tap on a broth pot sets it out and records the
// broth, and only then do skewers stick. Wontons go the other way about, for their bowl is set out
// empty from a pile, then filled from the stove and dressed.
class Mark_8_layer : public KitchenFrame {
public:
    Mark_8_layer() : KitchenFrame(kPlan) {}

protected:
    void CreateTableGoodsInit() override {
        if (Slot* bowl = find(kSkewerBowl)) bowl->SlotTouchNode->setZ(2);
    }

    void TableFoodsClickFunc(int pile) override {
        // The range test relies on the three skewers having neighbouring numbers, as does the
        // index into kSkewers.
        if (pile >= Tofu && pile <= Broccoli) addSkewer(pile);
        if (pile == Wontons) cookInFirstFreeSlot(Stove, Wontons, Sound::Boil);
        if (pile == EmptyBowls) setOutBowl(WontonBowls);
        // The dressings have different ids, so at most one of them matches. A pile that is not a
        // dressing falls through.
        for (const Ingredient& dressing : kDressings)
            if (dressing.id == pile) addIngredient(WontonBowls, dressing);
    }

    void TableKitsClickFunc(int station, Slot& slot) override {
        // The pot's number is passed on as the broth's, so each pot must have the same number as
        // its broth.
        if (station == RedPot || station == ClearPot)
            drawFromStock(station, [=, this] { return ladleBroth(station); }, {.sound = Sound::TakeFood});
        if (station == Stove) moveInto(slot, WontonBowls, kBoiledWontons);
        if (station == RiceBallPot) KitsClickCookingMainVes(*slot.item, BowlOfRiceBalls, kBoiling);
    }

    // Gives an unfinished skewer bowl a dish number of its own instead of none. Red broth with
    // tofu alone is in no composition and becomes TooFewSkewers; counted again with mushroom
    // added, it is dish 1.
    void CountVesMenuSum(Slot& bowl) override {
        KitchenFrame::CountVesMenuSum(bowl);
        if (bowl.SlotFoodId == kNone) bowl.SlotFoodId = TooFewSkewers;
    }

private:
    Slot* ladleBroth(int broth) {
        Slot* bowl = setOutBowl(kSkewerBowl);
        // No bowl could be set out, so no broth is ladled, and the null tells drawFromStock so.
        if (!bowl) return nullptr;
        repaint(bowl->SlotNode, kBrothBowl, broth);
        // The broth must be on the list before the count, which works from it, and before any
        // skewer, which asks for it.
        bowl->SlotAddId.push_back(broth);
        CountVesMenuSum(*bowl);
        return bowl;
    }

    void addSkewer(int skewer) {
        // Red also stands in when there is no broth at all. The skewer then asks for a red broth
        // that the bowl does not hold, so it is not added. With clear broth, the second row of
        // pictures is used.
        const int broth = find(kSkewerBowl)->has(ClearBroth) ? ClearBroth : RedBroth;
        addIngredient(kSkewerBowl, {skewer, kSkewers[broth][skewer - Tofu], {broth}});
    }
};

class Level_8_main : public Mark_8_layer {
    // The skewer bowl is reached only for serving and for the trash. Reach::Others is not listed,
    // as this kitchen has no tap handler for its other items.
    KitchenRules rules() const override {
        return {.touchOrder = {{Reach::Piles},
                               {Reach::Appliances},
                               {Reach::ServeAppliances},
                               {.reach = Reach::ServeOthers, .endsTouch = true},
                               {Reach::Trash}}};
    }
};

const KitchenEntry<Level_8_main> kEntry(8);

}  // namespace
