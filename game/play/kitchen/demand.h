// Toppings that go only where a seated guest still waits for what they make. Kitchens read that wish in one of a few
// ways; each is a plain rule over what stands ready, which a test can ask without a level.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

enum class Demand {
    InSlotOrder,    // the first dish, from slot 0, that would become one wanted more often than it stands ready
    FurthestFirst,  // the same, but the dishes that it would finish are looked at before those that take more
    // Of two toppings that go on in either order, the dish with this one alone and the dish with both are wanted
    // together. While fewer of the two stand ready than the guests want, the dish with both is finished first where
    // more of it are wanted than stand ready, or else a plain one is begun; with enough of the two, a plain one is
    // begun only while the dish with this topping alone is short.
    EitherOrBoth,
};

struct DemandRule {
    Demand demand = Demand::InSlotOrder;
    std::vector<int> otherwise;  // with nothing wanted, the first that would become one of these takes it all the same
};

// A dish that the topping fits: where it stands, and what it would become.
struct Offer {
    int slot;
    int makes;

    bool operator==(const Offer&) const = default;
};

// What the kitchen knows of a dish: how many more the guests want than stand ready (below 0 if too many stand), and
// what it can still become by one more topping; and every dish that the topping makes, wherever it goes.
struct Standing {
    std::function<int(int)> shortOf;
    std::function<std::vector<int>(int)> next;
    std::vector<int> makes;
};

// The offer taken, or none. `offers` are in slot order.
std::optional<Offer> chooseWanted(std::span<const Offer> offers, const Standing& standing, const DemandRule& rule);
