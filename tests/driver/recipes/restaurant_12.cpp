// The lotus village. The wok takes a portion from a board first, then two piles; what nobody wants yet goes to a plate.
#include <set>

#include "restaurants/restaurant_12.h"
#include "tests/driver/recipes.h"

using namespace restaurant12;

namespace {

// One dish of the wok with its three ingredients in the order they go in: cut comes from a board,
// the other two from piles.
struct StirFry {
    int dish;
    Food cut, second, third;
};
constexpr StirFry kStirFries[] = {{PorkAndShrimp, Pork, Peppers, Shrimp},
                                  {PorkAndMushrooms, Pork, Mushrooms, Chillies},
                                  {ShootsAndPeppers, Shoots, Peppers, Chillies},
                                  {ShootsAndShrimp, Shoots, Mushrooms, Shrimp}};

// Turns kStirFries into wok steps and adds the lotus and roll dishes by hand. A stir-fry passes
// through the cut alone, the cut with its second ingredient, and the finished dish, which is then
// moved to WokPlates.
Recipes recipes() {
    Recipes village{.steps = {
                        {portion(PorkBoard), {}, slot(PorkBoard), {PorkBoard}},
                        {portion(ShootBoard), {}, slot(ShootBoard), {ShootBoard}},
                        {mix(Wok, {Pork}), {portion(PorkBoard)}, kPorkPortions},
                        {mix(Wok, {Shoots}), {portion(ShootBoard)}, kShootPortions},
                        {food(LotusBoard, SweetLotus), {}, slot(LotusBoard), {LotusBoard}},
                        {food(Fryer, Rolls), {}, pile(Rolls)},
                        {food(RollPlates, PlainRolls), {food(Fryer, Rolls)}},
                    }};
    // Remembers which first two ingredients already have a step, so that rows sharing them do not
    // enter it twice.
    std::set<std::pair<int, int>> halfway;
    for (const auto& [dish, cut, second, third] : kStirFries) {
        // emplace reports true only for a new pair. The four rows now have four different pairs,
        // so each gets this step; a fifth with Pork and Peppers would reuse the first row's.
        if (halfway.emplace(cut, second).second)
            village.steps.push_back({mix(Wok, {cut, second}), {mix(Wok, {cut})}, pile(second)});
        village.steps.push_back({food(Wok, dish), {mix(Wok, {cut, second})}, pile(third)});
        village.steps.push_back({food(WokPlates, dish), {food(Wok, dish)}});
    }
    // Either topping may come first: 5, 6, 8 or 5, 7, 8.
    village.topping(LotusBoard, pile(Syrup), {{5, 6}, {7, 8}});
    village.topping(LotusBoard, pile(Osmanthus), {{5, 7}, {6, 8}});
    village.topping(RollPlates, pile(Scallions), {{9, 10}, {11, 12}});
    village.topping(RollPlates, pile(Sauce), {{9, 11}, {10, 12}});
    village.keepReady = {portion(PorkBoard), portion(ShootBoard), food(LotusBoard, SweetLotus)};
    return village;
}

const RecipesEntry kEntry(12, recipes);

}  // namespace
