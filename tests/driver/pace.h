// How quick the autoplayer is. Left as it is, it is an expert; a person new to the game is more like {1.5, 1}.
#pragma once

inline constexpr int kMostTapsASecond = 3;

struct Pace {
    double tapsASecond = kMostTapsASecond;
    double reactionSeconds = 0;  // to read a new order, and between looks at a kitchen that had nothing to do
};
