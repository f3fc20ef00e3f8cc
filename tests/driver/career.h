// Finds the way from level to level of the campaign, through touches: results, stories, repairs, prompts, lessons,
// the home screen and the level entry.
#pragma once

#include "tests/driver/pace.h"

class Driver;

enum class Shopping { None, WhatItCanAfford };

// One touch of that way, from any screen but a running level.
void stepOnwards(Driver& game, Shopping shopping = Shopping::None);
// From any screen to the home screen, whose play button must then open the level entry. Throws DriverError if stuck.
void goHome(Driver& game);

// From any screen into the next campaign level. A level that is running already counts as entered.
void enterNextLevel(Driver& game, Shopping shopping = Shopping::None);

struct CareerResult {
    int won = 0;
    int lost = 0;
};

// Enters and plays until so many levels are won. Three losses in a row throw DriverError.
CareerResult playCareer(Driver& game, int wins, Pace pace = {});
