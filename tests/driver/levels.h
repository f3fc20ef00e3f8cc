// The driver's commands for levels.
#pragma once

#include "tests/driver/commands.h"

// `open 3 12 0 2` goes straight into level 12 of restaurant 3, in mode 0 (see `Mode`), with two upgrades of everything.
// It rewrites the save to fit, and reads it anew, so that what was `set` before counts too.
void openLevel(Driver& game, const Arguments& args, Reply& reply);

void describeLevel(Driver& game, const Arguments& args, Reply& reply);
