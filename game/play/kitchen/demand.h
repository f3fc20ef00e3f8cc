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
    CountingLater,  // as the last, and a dish counts as wanted also for what the dishes it leads to still lack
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
// what it can still become by one more topping.
struct Standing {
    std::function<int(int)> shortOf;
    std::function<std::vector<int>(int)> next;
};

// The offer taken, or none. `offers` are in slot order.
std::optional<Offer> chooseWanted(std::span<const Offer> offers, const Standing& standing, const DemandRule& rule);
