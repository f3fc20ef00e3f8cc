// Odds and ends. The game itself calls only the seeding of the dice; `exitApp` and the helpers in toolbox/ have no
// caller in the game.
#pragma once

namespace Utils {

// Seeds the dice from the clock and from their own next draw, so the same seed and date still give the same run.
void initRandomSeed();
void exitApp();

}  // namespace Utils
