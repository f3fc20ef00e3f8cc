// A place that a later level or an upgrade opens shows its kitchen's lock mark until then, and a kitchen marks only
// the places that its plan lists.
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "tests/driver/levels.h"
#include "tests/restaurants/kitchen_setups.h"

namespace {

// One row is one test: the level to enter, a point on the counter, and whether a padlock must be
// found there.
struct Place {
    int restaurant, level, upgrades;  // the level counted from 0
    Point at;                         // on the counter
    bool locked;
    const char* what;
};

// Several places appear twice, before and after the level or upgrade that opens them. Rows with
// `false` matter as much as the others, since they catch a mark drawn where the plan lists none.
constexpr Place kPlaces[] = {
    {7, 0, 0, {703, 354}, false, "the first plate"},
    {7, 0, 0, {577, 354}, false, "the second plate: the kitchen marks no place"},
    {7, 0, 0, {282, 90}, false, "nor the tofu pot"},
    {7, 0, 0, {256, 222}, false, "nor its first bowl"},
    {7, 1, 0, {282, 90}, false, "the tofu pot, at its level"},
    {7, 1, 0, {374, 222}, false, "its second bowl"},
    {7, 1, 0, {270, 322}, false, "nor its third bowl"},
    {7, 6, 1, {270, 322}, false, "which the first upgrade opens"},
    {7, 6, 1, {384, 322}, false, "nor the fourth"},
    {0, 0, 0, {1060, 334}, false, "a locked oven, which has a lid with a padlock of its own"},
    {0, 0, 0, {348, 203}, true, "the second jar, by the kitchen's own padlock"},
    {0, 0, 0, {491, 87}, false, "the beef block, unmarked"},
    {0, 11, 0, {491, 87}, false, "the beef block, at its level"},
    {0, 11, 0, {532, 286}, false, "its second plate, unmarked"},
    {1, 0, 0, {1250, 332}, false, "the second noodle pot, unmarked"},
    {1, 0, 0, {478, 343}, true, "a chicken plate, by the kitchen's own padlock"},
    {9, 0, 0, {875, 226}, false, "the oven's third hearth, whose padlock is in the oven's picture"},
    {9, 0, 0, {757, 352}, false, "the second tray, unmarked"},
    {9, 5, 0, {312, 199}, false, "the first leaf place, at its level"},
    {9, 5, 0, {336, 281}, true, "the second leaf place, under its mark"},
    {9, 0, 0, {282, 80}, false, "the basket of leaves, unmarked"},
    {9, 5, 0, {282, 80}, false, "the basket of leaves, at its level"},
    {10, 0, 0, {307, 229}, false, "a plate of dips, unmarked"},
    {10, 3, 0, {307, 229}, false, "at its level"},
    {10, 0, 0, {806, 372}, false, "a small pot, whose places are hidden until it is used"},
    {5, 0, 0, {705, 190}, false, "an abalone plate, whose padlocks stand once the station is built"},
    {5, 7, 0, {709, 274}, true, "the second abalone plate"},
    {14, 0, 0, {470, 195}, false, "a pastry plate, unmarked"},
    {8, 0, 0, {944, 274}, true, "a wonton bowl place, before the wontons"},
    {8, 13, 0, {956, 199}, false, "the first, at their level"},
    {8, 13, 0, {944, 274}, true, "but not the second, until an upgrade"},
    {14, 0, 0, {305, 195}, true, "an oven, by the kitchen's own padlock"},
};

// GoogleTest finds this by the type of its argument and prints the words instead of the raw bytes
// of the row.
void PrintTo(const Place& place, std::ostream* out) { *out << place.what; }

class LockedPlaces : public testing::TestWithParam<Place> {};

TEST_P(LockedPlaces, ShowAPadlockUntilTheyOpen) {
    const Place& place = GetParam();
    // Each row enters its own level, so nothing carries over from the row before. The level must
    // stay alive while the loop below reads the positions of its sprites.
    const auto game =
        Driver::inLevel({.restaurant = place.restaurant, .level = place.level, .upgrades = place.upgrades});
    // Wide enough to forgive a small offset and far narrower than the gap between neighbours. The
    // closest two places listed for one restaurant, the wonton places at (956, 199) and (944,
    // 274), are about 76 apart.
    constexpr float kNear = 12;
    int near = 0;
    for (const Sprite* padlock : padlocks()) near += (padlock->position() - place.at).length() < kNear ? 1 : 0;
    // The count is compared and not just tested for being above 0, so two padlocks stacked on one
    // locked place fail as well.
    EXPECT_EQ(near, place.locked ? 1 : 0) << place.what;
}

INSTANTIATE_TEST_SUITE_P(Kitchens, LockedPlaces, testing::ValuesIn(kPlaces), [](const auto& info) {
    const Place& place = info.param;
    // The level is counted from 1 here, so the row {7, 6, 1, {270, 322}} becomes
    // R7_Level7_Upgrades1_At270_322. Coordinates are cut to whole numbers because a test name may
    // hold only letters, digits and underscores. Names must also be unique: two rows that differ
    // only in `locked` or `what` would clash.
    return fmt::format("R{}_Level{}_Upgrades{}_At{}_{}", place.restaurant, place.level + 1, place.upgrades,
                       static_cast<int>(place.at.x), static_cast<int>(place.at.y));
});

}  // namespace
