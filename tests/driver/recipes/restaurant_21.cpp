// The mountain gate. Skewers grill onto their ready piles and are laid on a plate kind by kind, in the order of their
// numbers, before any seasoning; a plate in the rack takes rice then fish, or fish three times; ice and balls, each
// taken from its machine, charge the dispenser that fills the cups.
#include <set>

#include "restaurants/restaurant_21.h"
#include "tests/driver/recipes.h"

using namespace restaurant21;

namespace {

constexpr int kFirstSeasoning = Chilli;

Recipes recipes() {
    Recipes gate;
    for (int skewer = Lamb; skewer <= Corn; ++skewer) {
        gate.steps.push_back({food(Grill, skewer), {}, pile(skewer)});
        gate.steps.push_back({portion(readyPile(skewer)), {food(Grill, skewer)}});
    }

    // Each plate dish is laid skewer by skewer from the lowest kind, then seasoned.
    std::set<std::vector<int>> laid;
    for (int dish = 0; dish < std::ssize(kPlateDishes); ++dish) {
        std::vector<int> before;
        for (const int id : kPlateDishes[dish]) {
            std::vector<int> after = before;
            after.push_back(id);
            std::vector<Thing> from;
            if (!before.empty()) from.push_back(mix(kSkewerPlates, before));
            if (id < kFirstSeasoning) from.push_back(portion(readyPile(id)));
            const Spot tap = id < kFirstSeasoning ? slot(readyPile(id)) : pile(id);
            if (laid.insert(after).second) gate.steps.push_back({mix(kSkewerPlates, after), from, tap});
            if (after.size() == kPlateDishes[dish].size()) gate.steps.push_back({food(kSkewerPlates, dish), from, tap});
            before = after;
        }
    }

    const Thing bare = mix(FishRack, {});
    gate.steps.insert(gate.steps.end(), {
                                            {bare, {}, pile(FishPlates)},
                                            {portion(RiceCooker), {}, slot(RiceCooker)},
                                            {mix(FishRack, {Rice}), {bare, portion(RiceCooker)}, slot(RiceCooker)},
                                            {food(FishRack, FishOnRice), {mix(FishRack, {Rice})}, pile(Fish)},
                                            {mix(FishRack, {Fish}), {bare}, pile(Fish)},
                                            {mix(FishRack, {Fish, Fish}), {mix(FishRack, {Fish})}, pile(Fish)},
                                            {food(FishRack, ThreeFish), {mix(FishRack, {Fish, Fish})}, pile(Fish)},
                                        });

    const Thing ice = heldBatch(IceMachine, kNone), balls = heldBatch(BallsPot, kNone);
    gate.steps.insert(gate.steps.end(), {
                                            {ice, {}, slot(IceMachine), {IceMachine}},
                                            {balls, {}, slot(BallsPot), {BallsPot}},
                                            {mix(Dispenser, {Ice}), {ice}, slot(IceMachine)},
                                            {mix(Dispenser, {Balls}), {balls}, slot(BallsPot)},
                                            {portion(Dispenser), {mix(Dispenser, {Ice}), balls}, slot(BallsPot)},
                                            {portion(Dispenser), {mix(Dispenser, {Balls}), ice}, slot(IceMachine)},
                                            {food(Cups, PlainCup), {portion(Dispenser)}, slot(Dispenser)},
                                        });
    gate.topping(Cups, pile(Mango), {{PlainCup, CupWithMango}, {CupWithJelly, CupWithBoth}});
    gate.topping(Cups, pile(GrassJelly), {{PlainCup, CupWithJelly}, {CupWithMango, CupWithBoth}});
    gate.keepReady = {portion(RiceCooker), portion(Dispenser)};
    return gate;
}

const RecipesEntry kEntry(21, recipes);

}  // namespace
