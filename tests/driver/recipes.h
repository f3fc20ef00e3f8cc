// How the autoplayer makes a restaurant's dishes: a table of steps, each one tap that makes a thing from others.
//
//     {food(Pots, Noodles), {}, pile(Noodles)},            // a tap on the pile starts them boiling
//     {food(Bowls, Plain), {food(Pots, Noodles)}},         // once they are done, a tap on them fills a bowl
//     {food(Bowls, WithEgg), {food(Bowls, Plain)}, pile(Egg)},
//
// The waits follow from the kitchen's state. An order is worked backwards from its dish to what stands on the counter,
// so a step that several dishes share is written once. What makes itself needs no step.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "play/kitchen/goods_info.h"

// Something that a slot or a stock can hold.
struct Thing {
    enum class Kind { Food, Staged, Mix, Portion, Own };

    Kind kind;
    Spot item;
    int id = kNone;
    std::vector<int> ingredients;
    std::function<bool(const Slot&)> test;

    bool operator==(const Thing& other) const;
};

Thing food(ItemId item, int id);                       // by its `SlotFoodId`, and not burnt
Thing staged(ItemId item, int id);                     // the same, waiting for the tap that starts its second stage
Thing mix(ItemId item, std::vector<int> ingredients);  // by its `SlotAddId`; none is a bowl that has been set out
Thing portion(ItemId stock);
Thing own(ItemId item, int id, std::function<bool(const Slot&)> test);  // for what only its kitchen knows; any id
Thing heldBatch(ItemId item, int id);  // what a station made in a batch that `holds`, until it is taken

struct Step {
    Thing makes;
    std::vector<Thing> from;
    std::optional<Spot> tap;    // the first of `from`, if none is named
    std::vector<ItemId> waits;  // while one of these is at work, the thing is on its way
    bool swipesUp = false;
    bool whenEmpty = false;  // a batch of portions that starts only once its stock is used up
};

struct Recipes {
    std::vector<Step> steps;
    std::vector<Thing> keepReady;  // made when there is nothing better to do; twice for two

    // A step for each {from, to}: a tap turns one dish into another where it stands, using up `with` if there is one.
    Recipes& topping(ItemId item, Spot tap, std::initializer_list<std::pair<int, int>> dishes,
                     std::optional<Thing> with = {});
};

// Each file in recipes/ enters one: `const RecipesEntry kEntry(0, recipes);`
struct RecipesEntry {
    RecipesEntry(int restaurant, Recipes (*recipes)());
};

Recipes recipesOf(int restaurant);  // throws DriverError if it has none
