// A bout is the monkey let loose on a save from some stage of the game. Its number decides everything: the stage, the
// purse, the date, the language, the screen's shape, the servers, and every action.
#pragma once

#include <string>

#include "tests/driver/monkey.h"

int stageCount();  // so many bouts in a row visit every stage
std::string describeBout(int number);

// The game is started again whenever it quits. Now and then, and at the end, the way home must be open from wherever
// the monkey stands. Throws DriverError if it is not, or if the game has asked for something that the pack lacks.
void runBout(int number, int actions, MonkeyLog& log);
