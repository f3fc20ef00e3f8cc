// What a good cook would do next. It remembers nothing: each plan starts from what stands on the counter, so a guest
// who leaves or a topping on the wrong bowl needs no care of its own.
#pragma once

#include <span>
#include <vector>

#include "play/kitchen/kitchen_frame.h"
#include "tests/driver/recipes.h"

struct Chore {
    // The most pressing first. `Risky` would land on a dish that another order is counting on.
    enum class Rank { Serve, SaveFromBurning, StartCooking, Assemble, Trash, Prepare, Risky };
    using Gesture = Lesson::Pointer::Gesture;

    Rank rank;
    const Node* target;  // a touch area
    Gesture gesture = Gesture::Tap;
};

struct Wishes {
    std::vector<int> dishes;    // to be served, the most urgent first
    std::vector<Thing> things;  // to be made and left standing
    bool tidy = true;           // also saves and clears what nobody asked for, and works ahead
};

// All that could be done now, the most pressing first. Nothing breaks the level's fail rule.
std::vector<Chore> planChores(KitchenFrame& kitchen, const Recipes& recipes, const Wishes& wishes);

Slot* slotWith(KitchenFrame& kitchen, const Thing& thing);                // where it stands ready, or null
std::vector<Slot*> slotsWith(KitchenFrame& kitchen, const Thing& thing);  // each place where it stands ready
