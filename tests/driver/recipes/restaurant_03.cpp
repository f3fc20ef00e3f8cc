// The canal-side kitchen.
#include "tests/driver/recipes.h"

namespace {

enum Food { Noodles, Bowl, Oil, Greens, Pork, Jelly, Melon, Mango, Tea, Shrimp, Sauce };
enum Appliance { Pots, BowlPlaces, JellyPot, MelonBoard, MangoBoard, Kettle, Steamer };
constexpr int kOilNoodles = 0, kCupOfTea = 4, kPlainJelly = 5, kPlainShrimp = 9;
constexpr Spot kMelonBowl = other(0), kMangoBowl = other(1);

Recipes recipes() {
    Recipes canal{.steps = {
                      {food(Pots, Noodles), {}, pile(Noodles)},
                      {mix(BowlPlaces, {}), {}, pile(Bowl)},
                      {mix(BowlPlaces, {Noodles}), {food(Pots, Noodles), mix(BowlPlaces, {})}},
                      {food(BowlPlaces, kOilNoodles), {mix(BowlPlaces, {Noodles})}, pile(Oil)},
                      {food(Kettle, kCupOfTea), {}, slot(Kettle)},
                      {food(JellyPot, kPlainJelly), {}, slot(JellyPot)},
                      {portion(MelonBoard), {}, slot(MelonBoard)},
                      {portion(MangoBoard), {}, slot(MangoBoard)},
                      {food(Steamer, kPlainShrimp), {}, slot(Steamer)},
                  }};
    canal.topping(BowlPlaces, pile(Greens), {{0, 1}, {2, 3}});
    canal.topping(BowlPlaces, pile(Pork), {{0, 2}, {1, 3}});
    canal.topping(JellyPot, kMelonBowl, {{5, 6}, {7, 8}}, portion(MelonBoard));
    canal.topping(JellyPot, kMangoBowl, {{5, 7}, {6, 8}}, portion(MangoBoard));
    canal.topping(Steamer, pile(Sauce), {{9, 10}});
    canal.keepReady = {food(BowlPlaces, kOilNoodles), food(Kettle, kCupOfTea), food(JellyPot, kPlainJelly),
                       food(Steamer, kPlainShrimp),   portion(MelonBoard),     portion(MangoBoard)};
    return canal;
}

const RecipesEntry kEntry(3, recipes);

}  // namespace
