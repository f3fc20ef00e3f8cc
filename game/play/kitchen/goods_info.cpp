/*
 * Finds a slot's dish by its station's plan, and the dish that a set of ingredients makes.
 */
#include "play/kitchen/goods_info.h"

Node* Slot::dishNode() const {
    if (item->plan->dishOn == DishOn::Holder) return SlotNode;
    return item->plan->dishOn == DishOn::Animation ? SlotActNode : SlotFoodSprite;
}

Pose Slot::dishHome() const { return item->plan->dishOn == DishOn::Holder ? home : vesselHome; }

Node* Slot::dishTouch() const { return dishStandsApart() ? SlotTouchNodeB : SlotTouchNode; }

bool Slot::dishStandsApart() const { return standsApart(item->plan->dishOn); }

// Order is ignored but repeats count: {2, 1} matches {1, 2}, {1, 1, 2} does not. The first match
// wins.
int lookUpDish(const std::vector<Composition>& dishes, const std::vector<int>& ingredients) {
    for (const Composition& row : dishes)
        if (std::ranges::is_permutation(row.of, ingredients)) return row.dish;
    return kNone;
}
