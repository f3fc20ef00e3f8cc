// Where a pet sits in the finished eatery: on the left table, or in its corner of a themed backdrop.
#pragma once

#include "engine/base/geometry.h"

struct PetPlace {
    engine::Point point;
    float scale = 1;
    engine::Point markOffset;  // of the quiz mark above its head
};

// Such a pet has one clip for the day and one for the night.
constexpr bool petSleepsByDay(int pet) { return pet == 2 || pet == 13; }

PetPlace petPlace(int pet, int backdrop, int tableItem, bool night);
