// A pet as itself: its figure of "GameAction/Pet", breathing and blinking in a loop. The pet screen, the eatery and the
// wishing shrine with its prize all show a pet so.
//
//     panel->add(petFigure(17), 3, {500, 278});
#pragma once

#include "ui/stagecraft.h"

// Such a pet has one clip for the day and one for the night; the others have one timeline.
constexpr bool petSleepsByDay(int pet) { return pet == 2 || pet == 13; }

// Already looping, for the caller to place. A pet that sleeps by day loops its clip of sleep when `asleep` says so.
NodeTree* petFigure(int pet, bool asleep = false);
