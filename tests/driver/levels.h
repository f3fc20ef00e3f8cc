// The driver's commands for levels.
#pragma once

#include "tests/driver/commands.h"

// `open 3 12 0 2` goes straight into level 12 of restaurant 3, in mode 0 (see `Mode`), with two upgrades of everything.
// It rewrites the save to fit, and reads it anew, so that what was `set` before counts too. In a night-market stall
// the mode is the run (see `NightMode`: 0 and 1 the main run, normal and hard, 2 and 3 the second), the level of the
// second run is a row of its table, and there are no upgrades: `open 100 5 2 0`.
void openLevel(Driver& game, const Arguments& args, Reply& reply);

void describeLevel(Driver& game, const Arguments& args, Reply& reply);
