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

// An offer either begins a plain dish, which may take the other topping later, or finishes one that has it.
std::optional<Offer> eitherOrBoth(std::span<const Offer> offers, const Standing& standing) {
    int lacking = 0;
    for (const int dish : standing.makes) lacking += standing.shortOf(dish);
    const auto first = [&](bool finishing, bool onlyShort) -> std::optional<Offer> {
        for (const Offer& offer : offers)
            if (standing.next(offer.makes).empty() == finishing && (!onlyShort || standing.shortOf(offer.makes) > 0))
                return offer;
        return std::nullopt;
    };
    if (lacking <= 0) return first(false, true);
    if (const auto both = first(true, true)) return both;
    return first(false, false);
}

}  // namespace

std::optional<Offer> chooseWanted(std::span<const Offer> offers, const Standing& standing, const DemandRule& rule) {
    if (rule.demand == Demand::EitherOrBoth) {
        if (const auto taken = eitherOrBoth(offers, standing)) return taken;
    } else {
        std::vector<Offer> looked(offers.begin(), offers.end());
        if (rule.demand == Demand::FurthestFirst)
            std::ranges::stable_sort(looked, {}, [&](const Offer& offer) { return stepsLeft(standing, offer.makes); });
        for (const Offer& offer : looked)
            if (standing.shortOf(offer.makes) > 0) return offer;
    }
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
    Standing standing{.shortOf = [&](int dish) { return wanted(dish) - dishes.holding(dish); },
                      .next =
                          [&](int dish) {
                              std::vector<int> later;
                              for (const Topping& topping : toppings)
                                  if (topping.from == dish) later.push_back(topping.to);
                              return later;
                          }};
    for (const Topping& topping : toppings)
        if (topping.pile == pile) standing.makes.push_back(topping.to);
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
