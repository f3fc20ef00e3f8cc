#include "play/kitchen/goods_info.h"

Node* Slot::dishNode() const {
    if (item->plan->dishOn == DishOn::Holder) return SlotNode;
    return item->plan->dishOn == DishOn::Animation ? SlotActNode : SlotFoodSprite;
}

Pose Slot::dishHome() const { return item->plan->dishOn == DishOn::Holder ? home : vesselHome; }

Node* Slot::dishTouch() const { return dishStandsApart() ? SlotTouchNodeB : SlotTouchNode; }

bool Slot::dishStandsApart() const {
    return item->plan->dishOn == DishOn::Vessel || item->plan->dishOn == DishOn::Animation;
}

int lookUpDish(const std::vector<Composition>& dishes, const std::vector<int>& ingredients) {
    for (const Composition& row : dishes)
        if (std::ranges::is_permutation(row.of, ingredients)) return row.dish;
    return kNone;
}

std::vector<Composition> withToppings(std::vector<Composition> plain, std::initializer_list<int> toppings) {
    std::vector<Composition> dishes = std::move(plain);
    for (int worth = 1; const int topping : toppings) {
        for (Composition topped : std::vector(dishes)) {
            topped.dish += worth;
            topped.of.push_back(topping);
            dishes.push_back(std::move(topped));
        }
        worth *= 2;
    }
    return dishes;
}
