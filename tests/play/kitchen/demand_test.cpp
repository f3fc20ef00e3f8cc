// The ways in which a topping finds the dish that a guest still waits for, as plain rules over what stands ready.
#include "play/kitchen/demand.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Offers = std::vector<Offer>;

struct Counter {
    std::map<int, int> wanted, standing;
    std::map<int, std::vector<int>> next;
    std::vector<int> makes;  // by the tapped topping

    Standing reading() const {
        return {.shortOf = [this](int dish) { return value(wanted, dish) - value(standing, dish); },
                .next = [this](int dish) { return next.contains(dish) ? next.at(dish) : std::vector<int>{}; },
                .makes = makes};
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

// The first topping of a pair makes 1 alone and 3 with the second, which makes 2 alone: the trays' dishes and the
// guests' orders decide where it goes, and the offers are what it could make on each tray.
Case eitherOrBoth(const char* story, std::map<int, int> wanted, std::map<int, int> standing, Offers offers,
                  std::optional<Offer> taken) {
    return {story,
            {.wanted = std::move(wanted), .standing = std::move(standing), .next = kEitherOrBoth, .makes = {1, 3}},
            std::move(offers),
            {.demand = Demand::EitherOrBoth},
            taken};
}

const Case kEitherOrBothCases[] = {
    eitherOrBoth("nobody waits for either", {{2, 1}}, {}, {{0, 1}, {1, 3}}, {}),
    eitherOrBoth("both wanted, and only plain ones: the first is begun", {{3, 1}}, {}, {{0, 1}, {1, 1}}, Offer{0, 1}),
    eitherOrBoth("both wanted, and one has the other topping: it is finished", {{3, 1}}, {{2, 1}}, {{0, 1}, {1, 3}},
                 Offer{1, 3}),
    eitherOrBoth("one with this topping already stands for the one with both", {{3, 1}}, {{1, 1}}, {{0, 1}}, {}),
    eitherOrBoth("one with each topping stand for the one with both, and neither is finished", {{3, 1}},
                 {{1, 1}, {2, 1}}, {{1, 3}, {2, 1}}, {}),
    eitherOrBoth("as many alone as wanted", {{1, 2}}, {{1, 2}}, {{0, 1}}, {}),
    eitherOrBoth("alone and with both wanted: the one with both first", {{1, 1}, {3, 1}}, {{2, 1}}, {{0, 1}, {1, 3}},
                 Offer{1, 3}),
    eitherOrBoth("the one with both stands ready: a plain one is begun", {{1, 1}, {3, 1}}, {{2, 1}, {3, 1}},
                 {{0, 1}, {1, 3}}, Offer{0, 1}),
    eitherOrBoth("enough of the two, but alone is short: a plain one", {{1, 2}}, {{1, 1}, {3, 1}}, {{2, 1}},
                 Offer{2, 1}),
    eitherOrBoth("enough of the two, and alone is not short", {{1, 1}, {3, 1}}, {{1, 1}, {3, 1}}, {{0, 1}, {1, 3}}, {}),
    eitherOrBoth("short, but nothing to put it on", {{3, 1}}, {}, {}, {}),
};
INSTANTIATE_TEST_SUITE_P(EitherOrBoth, ChooseWanted, testing::ValuesIn(kEitherOrBothCases));

TEST(ChooseWantedInACircle, EndsAllTheSame) {
    const Counter counter{.wanted = {{1, 1}}, .standing = {{1, 1}}, .next = {{1, {2}}, {2, {1}}}};
    EXPECT_EQ(chooseWanted(Offers{{0, 1}}, counter.reading(), {.demand = Demand::FurthestFirst}), std::nullopt);
}

}  // namespace
