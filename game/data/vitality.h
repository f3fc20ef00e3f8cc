// Vitality, the energy that some levels cost. It grows back by itself, also while the game is closed.
#pragma once

inline constexpr int kFullVitality = 10;  // growth stops here; rewards may go beyond
inline constexpr int kSecondsPerVitality = 360;

namespace DataLevelRead {

// Adds what has grown back since the last change.
void VitDiffTimeSec();
// Spends or adds points.
void VitAddNumData(int delta);

}  // namespace DataLevelRead
