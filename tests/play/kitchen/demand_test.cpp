// The ways in which a topping finds the dish that a guest still waits for, as plain rules over what stands ready.
#include "play/kitchen/demand.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Offers = std::vector<Offer>;

struct Counter {
    std::map<int, int> wanted, standing;
    std::map<int, std::vector<int>> next;

    Standing reading() const {
        return {.shortOf = [this](int dish) { return value(wanted, dish) - value(standing, dish); },
                .next = [this](int dish) { return next.contains(dish) ? next.at(dish) : std::vector<int>{}; }};
    }
    static int value(const std::map<int, int>& counts, int dish) { return counts.contains(dish) ? counts.at(dish) : 0; }
};

struct Case {
    const char* story;
    Counter counter;
    Offers offers;
    DemandRule rule;
    std::optional<Offer> taken;
};

// Two toppings in either order: plain 0 takes 1 or 2, and each of those the other to make 3.
const std::map<int, std::vector<int>> kEitherOrBoth{{0, {1, 2}}, {1, {3}}, {2, {3}}};
// Slices on a plate: none, one (20), two (6), three (7).
constexpr int kOneSlice = 20;
const std::map<int, std::vector<int>> kSlices{{-1, {kOneSlice}}, {kOneSlice, {6}}, {6, {7}}};
const DemandRule kSliceRule{.demand = Demand::CountingLater, .otherwise = {kOneSlice, 6}};

class ChooseWanted : public testing::TestWithParam<Case> {};

TEST_P(ChooseWanted, TakesTheDishThatTheRuleNames) {
    const Case& c = GetParam();
    EXPECT_EQ(chooseWanted(c.offers, c.counter.reading(), c.rule), c.taken) << c.story;
}

// Slot order: chili goes where its dish is still short, and nowhere when nobody waits.
const Case kInSlotOrder[] = {
    {"nobody waits", {}, {{0, 6}, {1, 7}}, {}, {}},
    {"the first slot whose dish is short", {.wanted = {{7, 1}}}, {{0, 6}, {1, 7}, {2, 7}}, {}, Offer{1, 7}},
    {"what stands ready counts against the wish",
     {.wanted = {{2, 2}}, .standing = {{2, 1}}},
     {{0, 2}},
     {},
     Offer{0, 2}},
    {"and may meet it", {.wanted = {{2, 1}}, .standing = {{2, 1}}}, {{0, 2}}, {}, {}},
    {"a bowl before another wins whatever it makes", {.wanted = {{2, 1}, {4, 1}}}, {{0, 4}, {1, 2}}, {}, Offer{0, 4}},
    {"without a wish, the first that makes a listed dish",
     {},
     {{0, 9}, {1, 6}, {2, 4}},
     {.otherwise = {4, 6}},
     Offer{1, 6}},
};
INSTANTIATE_TEST_SUITE_P(InSlotOrder, ChooseWanted, testing::ValuesIn(kInSlotOrder));

// A finished dish is looked for first: greens on a roll with chili before greens on a plain roll.
const Case kFurthestFirst[] = {
    {"the finished dish first",
     {.wanted = {{1, 1}, {3, 1}}, .next = kEitherOrBoth},
     {{0, 1}, {1, 3}},
     {.demand = Demand::FurthestFirst},
     Offer{1, 3}},
    {"then the other",
     {.wanted = {{1, 1}}, .next = kEitherOrBoth},
     {{0, 1}, {1, 3}},
     {.demand = Demand::FurthestFirst},
     Offer{0, 1}},
    {"a wish for what comes later does not count",
     {.wanted = {{3, 1}}, .next = kEitherOrBoth},
     {{0, 1}},
     {.demand = Demand::FurthestFirst},
     {}},
    {"with no wish, the first in slot order",
     {.next = kEitherOrBoth},
     {{0, 1}, {1, 3}},
     {.demand = Demand::FurthestFirst, .otherwise = {1, 3}},
     Offer{0, 1}},
};
INSTANTIATE_TEST_SUITE_P(FurthestFirst, ChooseWanted, testing::ValuesIn(kFurthestFirst));

// A filling for a plain bun counts also for the bun with both that it may become.
const Case kCountingLater[] = {
    {"both wanted, and a bun with the other filling waits",
     {.wanted = {{3, 1}}, .standing = {{2, 1}}, .next = kEitherOrBoth},
     {{0, 1}, {1, 3}},
     {.demand = Demand::CountingLater},
     Offer{1, 3}},
    {"both wanted, and only plain buns",
     {.wanted = {{3, 1}}, .next = kEitherOrBoth},
     {{0, 1}, {1, 1}},
     {.demand = Demand::CountingLater},
     Offer{0, 1}},
    {"two wanted and two made",
     {.wanted = {{1, 2}}, .standing = {{1, 2}}, .next = kEitherOrBoth},
     {{0, 1}},
     {.demand = Demand::CountingLater},
     {}},
    {"a single left over meets the wish for both",
     {.wanted = {{3, 1}}, .standing = {{1, 1}}, .next = kEitherOrBoth},
     {{0, 1}},
     {.demand = Demand::CountingLater},
     {}},
    {"a plate of two is topped up for a wish of three",
     {.wanted = {{7, 1}}, .standing = {{kOneSlice, 1}, {6, 1}}, .next = kSlices},
     {{0, 6}, {1, 7}},
     kSliceRule,
     Offer{1, 7}},
    {"three wanted twice: the second plate begins once the first is full",
     {.wanted = {{7, 2}}, .standing = {{7, 1}}, .next = kSlices},
     {{1, kOneSlice}},
     kSliceRule,
     Offer{1, kOneSlice}},
    {"two wanted: the plate that has one slice",
     {.wanted = {{6, 1}}, .standing = {{kOneSlice, 1}}, .next = kSlices},
     {{0, kOneSlice}, {1, 6}},
     kSliceRule,
     Offer{1, 6}},
    {"nobody waits: plates grow to two, never to three",
     {.standing = {{6, 1}}, .next = kSlices},
     {{0, 7}, {1, kOneSlice}},
     kSliceRule,
     Offer{1, kOneSlice}},
};
INSTANTIATE_TEST_SUITE_P(CountingLater, ChooseWanted, testing::ValuesIn(kCountingLater));

TEST(ChooseWantedInACircle, EndsAllTheSame) {
    const Counter counter{.wanted = {{1, 1}}, .standing = {{1, 1}}, .next = {{1, {2}}, {2, {1}}}};
    for (const Demand demand : {Demand::FurthestFirst, Demand::CountingLater})
        EXPECT_EQ(chooseWanted(Offers{{0, 1}}, counter.reading(), {.demand = demand}), std::nullopt);
}

}  // namespace
