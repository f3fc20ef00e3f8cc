// Odds and ends. The game itself needs only the seeding of the dice; the rest is in toolbox/.
#pragma once

namespace Utils {

// Seeds the dice from the clock and from their own next draw, so the same seed and date still give the same run.
void initRandomSeed();
void exitApp();

}  // namespace Utils
