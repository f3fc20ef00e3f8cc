// Where a pet sits in the finished eatery: on the left table, or in its corner of a themed backdrop.
#pragma once

#include "engine/base/geometry.h"

struct PetPlace {
    engine::Point point;
    float scale = 1;
    engine::Point markOffset;  // of the quiz mark above its head
};

PetPlace petPlace(int pet, int backdrop, int tableItem, bool night);
