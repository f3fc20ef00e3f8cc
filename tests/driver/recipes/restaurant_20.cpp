// The jade town. Pork is cut when the board is bare and fried a portion to a pot; noodles and an extra go on, and a tap
// boils the bowl. Dumplings are put in, and the switch steams them twice. A sauce fills its counter when that is empty,
// and a plate takes a sauce and then each of its toppings.
#include "restaurants/restaurant_20.h"
#include "tests/driver/recipes.h"

using namespace restaurant20;

namespace {

enum Stage { FriedPork = 100, NoodlesOn = 110, Boiled = 120, Filled = 130, SkinSet };

Thing noodlesOn(int dish) {
    return own(Pot, NoodlesOn + dish,
               [dish](const Slot& s) { return s.is(SlotState::Waiting) && s.SlotFoodId == dish; });
}

Thing boiled(int dish) {
    return own(Pot, Boiled + dish, [dish](const Slot& s) {
        return (s.is(SlotState::Cooking) || s.is(SlotState::Ripe)) && s.SlotFoodId == dish;
    });
}

Recipes recipes() {
    const Thing pork =
        own(Pot, FriedPork, [](const Slot& s) { return !s.is(SlotState::Empty) && s.SlotFoodId == kNone; });
    const Thing filled = own(Steamer, Filled, [](const Slot& s) { return s.SlotFull && s.is(SlotState::Empty); });
    const Thing skinSet = own(
        Steamer, SkinSet, [](const Slot& s) { return s.SlotFull && s.SlotFoodId == kNone && !s.is(SlotState::Empty); });
    Recipes town{.steps = {
                     {.makes = portion(Board), .tap = slot(Board), .waits = {Board}, .whenEmpty = true},
                     {pork, {portion(Board)}, slot(Board)},
                     {noodlesOn(PlainNoodles), {pork}, pile(Noodles)},
                     {noodlesOn(WithScallions), {noodlesOn(PlainNoodles)}, pile(Scallions)},
                     {noodlesOn(WithMushrooms), {noodlesOn(PlainNoodles)}, pile(Mushrooms)},
                     {filled, {}, pile(Dumplings)},
                     {skinSet, {filled}, slot(Switch)},
                     {food(Steamer, SteamedDumplings), {skinSet}, slot(Switch)},
                     {food(DumplingBowls, SteamedDumplings), {food(Steamer, SteamedDumplings)}},
                     {food(SaucePot, Chillies), {}, pile(Chillies)},
                     {food(SaucePot, Sesame), {}, pile(Sesame)},
                     {.makes = portion(ChilliCounter), .from = {food(SaucePot, Chillies)}, .whenEmpty = true},
                     {.makes = portion(SesameCounter), .from = {food(SaucePot, Sesame)}, .whenEmpty = true},
                     {mix(kPlates, {Chillies}), {portion(ChilliCounter)}, slot(ChilliCounter)},
                     {mix(kPlates, {Sesame}), {portion(SesameCounter)}, slot(SesameCounter)},
                 }};
    for (const int dish : {PlainNoodles, WithScallions, WithMushrooms}) {
        town.steps.push_back({boiled(dish), {noodlesOn(dish)}});
        town.steps.push_back({food(NoodleBowls, dish), {boiled(dish)}});
    }
    // A plate with some toppings comes from the same plate with one of them fewer.
    for (const int sauce : {Chillies, Sesame}) {
        for (int toppings = 1; toppings < 8; ++toppings) {
            std::vector<int> on = {sauce};
            for (int i = 0; i < 3; ++i)
                if (toppings & (1 << i)) on.push_back(Peanuts + i);
            for (std::size_t last = 1; last < on.size(); ++last) {
                std::vector<int> fewer = on;
                fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(last));
                town.steps.push_back({mix(kPlates, on), {mix(kPlates, fewer)}, pile(on[last])});
            }
        }
    }
    // Fried pork, noodles on it and dumplings with their skins set all wait without spoiling.
    town.keepReady = {portion(Board), noodlesOn(PlainNoodles), skinSet, portion(ChilliCounter), portion(SesameCounter)};
    return town;
}

const RecipesEntry kEntry(20, recipes);

}  // namespace
