// What the numbers of the level and kitchen tables may be for a level to be played and to end: guests who come, dishes
// that can be cooked, a clock that runs out, and a counter whose every place is in sight. The baker holds its sources
// to these ranges, and level entry refuses a table with any number outside them, as it refuses one cut short.
#pragma once

#include "sizes.h"

struct TableRange {
    double least = 0;
    double most = 0;

    constexpr bool holds(double value) const { return least <= value && value <= most; }
};

namespace TableRanges {

// A level's row: goal kind, fail rule, limit, pace, dishes per guest, coin percent or play kind, spawn interval.
inline constexpr TableRange kGoalKinds{0, 2};
inline constexpr TableRange kFailRules{0, 7};
inline constexpr TableRange kPlayKinds{0, 7};
inline constexpr TableRange kGuests{1, 29};  // a larger limit is the seconds of a timed level
inline constexpr TableRange kSeconds{30, 600};
inline constexpr TableRange kLimits{kGuests.least, kSeconds.most};
inline constexpr TableRange kCoinPercent{1, 150};
inline constexpr TableRange kPace{1, 30};  // seconds a guest; in a night level without a clock, its money factor
inline constexpr TableRange kDishesPerGuest{1, 3};
inline constexpr TableRange kSpawn{0.5, 20};
inline constexpr TableRange kFreePlayPace{2.5, 30};  // keeps free play within its 30 guests
inline constexpr int kRowNumbers = 7;

// The guests and the dishes of a level, in floats, as level preparation plans them.
inline constexpr float kGuestGap = 0.5f;  // the seconds that a timed level leaves between one guest and the next
constexpr int guestsWithin(int seconds, float period, float gap) {
    return static_cast<int>(static_cast<float>(seconds) / (period + gap));
}
constexpr int dishesOf(int guests, float dishesPerGuest) {
    return static_cast<int>(dishesPerGuest * static_cast<float>(guests));
}
inline constexpr TableRange kPlannedGuests{1, kMaxGuests};
inline constexpr TableRange kPlannedDishes{1, kMaxOrderedDishes};

// A grade of a food or a station. The first grade costs nothing, the others have a price.
inline constexpr TableRange kUnlockLevels{1, 99};
inline constexpr TableRange kUpgradeCosts{1, 1e6};
inline constexpr TableRange kPrices{0, 9999};
inline constexpr TableRange kSlots{1, kStationSlots};
inline constexpr TableRange kStock{1, 9};
inline constexpr TableRange kStationCapacity{kSlots.least, kStock.most};  // the table does not tell the two apart
inline constexpr TableRange kCookTimes{0, 60};                            // 0 for a station that only holds
inline constexpr int kShortestCookTime = 3;  // the cooking animations need two seconds at the best speed bonus
inline constexpr TableRange kBurnTimes{0, 120};

constexpr bool cooksInTime(double cookTime) { return cookTime == 0 || cookTime >= kShortestCookTime; }

// The counter's layout: where its pictures, touch areas and cooking clocks stand, in the counter's points, y up.
struct PlaceRange {
    TableRange x, y;
};
// The counter is as wide as the content, and a narrow window shows only its middle, but all of its height: every place
// stands there.
inline constexpr double kCounterWidth = 1560, kCounterHeight = 720, kNarrowWidth = 1180;
inline constexpr PlaceRange kInSight{{(kCounterWidth - kNarrowWidth) / 2, (kCounterWidth + kNarrowWidth) / 2},
                                     {0, kCounterHeight}};
// A vessel without a touch area of its own is drawn on its holder's picture, from that one's lower-left corner; no
// holder is larger.
inline constexpr PlaceRange kOnHolder{{0, 240}, {0, 240}};
// The place of an item that the table does not lay out.
inline constexpr PlaceRange kNowhere{{0, 0}, {0, 0}};
inline constexpr TableRange kScales{0.05, 10};
inline constexpr TableRange kDepths{-100, 100};

constexpr PlaceRange vesselRange(bool hasTouchArea) { return hasTouchArea ? kInSight : kOnHolder; }

}  // namespace TableRanges
