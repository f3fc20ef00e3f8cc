// The rules by which a topping finds the dish that a guest still waits for, and the verbs that lay it there.
#include "play/kitchen/demand.h"

#include <algorithm>

#include "play/kitchen/kitchen_frame.h"
#include "play/scene_game.h"

namespace {

// Chains of toppings are short; this only keeps a plan whose toppings go round in a circle from hanging.
constexpr int kLongestChain = 8;

// How many more toppings the dish can still take.
int stepsLeft(const Standing& standing, int dish, int depth = 0) {
    if (depth == kLongestChain) return 0;
    int most = 0;
    for (const int later : standing.next(dish)) most = std::max(most, 1 + stepsLeft(standing, later, depth + 1));
    return most;
}

// Its own shortfall, and whatever the dishes that it leads to lack beyond what stands ready of it.
int shortCountingLater(const Standing& standing, int dish, int depth = 0) {
    int lacking = standing.shortOf(dish);
    if (depth == kLongestChain) return lacking;
    for (const int later : standing.next(dish)) lacking += std::max(0, shortCountingLater(standing, later, depth + 1));
    return lacking;
}

bool stillShort(const Standing& standing, Demand demand, int dish) {
    return (demand == Demand::CountingLater ? shortCountingLater(standing, dish) : standing.shortOf(dish)) > 0;
}

}  // namespace

std::optional<Offer> chooseWanted(std::span<const Offer> offers, const Standing& standing, const DemandRule& rule) {
    std::vector<Offer> looked(offers.begin(), offers.end());
    if (rule.demand != Demand::InSlotOrder)
        std::ranges::stable_sort(looked, {}, [&](const Offer& offer) { return stepsLeft(standing, offer.makes); });
    for (const Offer& offer : looked)
        if (stillShort(standing, rule.demand, offer.makes)) return offer;
    for (const Offer& offer : offers)
        if (std::ranges::count(rule.otherwise, offer.makes) > 0) return offer;
    return {};
}

Slot* KitchenFrame::addWantedTopping(ItemId station, int pile, const WantedTopping& how) {
    GoodsInfoStruct& dishes = item(station);
    const std::vector<Topping>& toppings = dishes.plan->toppings;
    const auto toppingFor = [&](const Slot& slot) {
        return std::ranges::find_if(
            toppings, [&](const Topping& topping) { return topping.pile == pile && topping.from == slot.SlotFoodId; });
    };

    std::vector<Offer> offers;
    for (const Slot& slot : dishes.slots)
        if (const auto topping = toppingFor(slot);
            topping != toppings.end() && !slot.is(SlotState::Cooking) && !slot.is(SlotState::Burnt))
            offers.push_back({slot.spot.slot, topping->to});
    const Standing standing{.shortOf = [&](int dish) { return wanted(dish) - dishes.holding(dish); },
                            .next =
                                [&](int dish) {
                                    std::vector<int> later;
                                    for (const Topping& topping : toppings)
                                        if (topping.from == dish) later.push_back(topping.to);
                                    return later;
                                }};
    const std::optional<Offer> taken = chooseWanted(offers, standing, how.rule);
    if (!taken) return nullptr;

    Slot& slot = dishes.slots[taken->slot];
    const Topping& topping = *toppingFor(slot);
    slot.SlotFoodId = topping.to;
    if (how.replaces)
        redraw(slot, topping.piece, pile);
    else
        lay(slot, topping.piece, pile);
    if (how.sound != Sound::None) ZpAudio::playEffect(how.sound);
    return &slot;
}
