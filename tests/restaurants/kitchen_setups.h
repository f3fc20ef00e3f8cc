// Levels set up for a test of their kitchen.
#pragma once

#include "play/scene_game.h"
#include "tests/driver/autoplayer.h"

int levelCount(int restaurant);

// With every upgrade that can be bought by that level, counted from 0.
Driver upgradedLevel(int restaurant, int level, Mode mode = Mode::Campaign);

// The whole kitchen and nobody waiting: the last level, upgraded, with no guests, no fail rule and no end.
Driver quietKitchen(int restaurant);

// From now on each guest orders just this, and waits long for it.
void orderOnly(int dish);
// Lets one such guest into a quiet kitchen, and waits for the order.
Handle<PeopleNeedFood> seatGuest(Driver& game, int dish);

void throwAway(Driver& game, const Slot& slot);
