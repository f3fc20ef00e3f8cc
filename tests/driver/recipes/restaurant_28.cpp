// The plum garden. Pork and duck cook in the ovens and are stacked by a tap; a tap on a stack, a bowl or one of the
// three plain piles lays that kind on the combination plate, and a full plate is served from where it stands. A tap on
// the syrup sets the jelly pot, and a tap on the pot pours a cup that sets by itself. A tap on the steamer sets out a
// plate, and the batter steams a roll onto every plate set out.
#include "restaurants/restaurant_28.h"
#include "tests/driver/recipes.h"

using namespace restaurant28;

namespace {

// Where a kind is taken from, and what must stand ready there.
Spot source(int kind) {
    for (const auto [each, station] : kSources)
        if (each == kind) return slot(station);
    return pile(kind);
}

std::vector<Thing> readyFor(int kind) {
    const Spot from = source(kind);
    if (from.kind == EnumKindType::Appliance) return {portion(from)};
    return {};
}

Recipes recipes() {
    Recipes garden{.steps = {
                       {food(Ovens, Pork), {}, pile(Pork)},
                       {food(Ovens, Duck), {}, pile(Duck)},
                       {portion(PorkStack), {food(Ovens, Pork)}},
                       {portion(DuckStack), {food(Ovens, Duck)}},
                       {portion(PicklesBowl), {}, slot(PicklesBowl), {PicklesBowl}, false, true},
                       {portion(TofuBowl), {}, slot(TofuBowl), {TofuBowl}, false, true},
                       {portion(JellyPot), {}, pile(Syrup), {JellyPot}, false, true},
                       {food(Cups, Jelly), {portion(JellyPot)}, slot(JellyPot), {Cups}},
                       {food(RollPlates, EmptyPlate), {}, slot(Steamer)},
                       {food(RollPlates, PlainRoll), {food(RollPlates, EmptyPlate)}, pile(Batter), {Steamer}},
                   }};
    // Each three, a kind at a time in its own order; the plate is served from where it stands.
    for (const Three& three : kThrees) {
        std::vector<int> laid;
        for (const int kind : three.kinds) {
            std::vector<Thing> from = readyFor(kind);
            if (!laid.empty()) from.insert(from.begin(), mix(kPlate, laid));
            laid.push_back(kind);
            const Thing makes = std::ssize(laid) == kOnAPlate ? food(kPlate, three.dish) : mix(kPlate, laid);
            garden.steps.push_back({makes, from, source(kind)});
        }
    }
    garden.topping(RollPlates, pile(Sauce), {{PlainRoll, SaucedRoll}});
    garden.topping(RollPlates, pile(Chili), {{SaucedRoll, ChiliRoll}, {ChivesRoll, FullRoll}});
    garden.topping(RollPlates, pile(Chives), {{SaucedRoll, ChivesRoll}, {ChiliRoll, FullRoll}});
    garden.keepReady = {portion(PorkStack), portion(DuckStack), portion(PicklesBowl), portion(TofuBowl)};
    return garden;
}

const RecipesEntry kEntry(28, recipes);

}  // namespace
