// What the home screen announces: red dots on the buttons of the timed activities, and the rooftop's evening story.
#pragma once

#include <array>

#include "engine/base/geometry.h"

// In activity money, by the number of chapters played.
inline constexpr std::array kActivityChapterPrices{10, 15, 30, 35, 50, 55, 70, 75, 90, 100};

namespace DataLevelRead {

// The story activity is new, has a box to claim, or has a chapter that the player can afford.
bool BoolActRedEnd();
// The clothing activity, the guest-outfit activity or the activity shop has not been looked at yet.
bool BoolActClothRed();
bool BoolActGuestRed();
bool BoolActRedEndCoin();

// A rooftop story is waiting, and it is evening.
bool BoolRunHouseTop();
// Which of the eight festival stories belongs to tonight, -1 for none.
int GetHouseTopStoryId();

}  // namespace DataLevelRead

namespace GameControl {

// Where the running activity's logo stands in screen layout 0, 1 or 2.
engine::Point GetActivityLogoPost(int layout);

}  // namespace GameControl
