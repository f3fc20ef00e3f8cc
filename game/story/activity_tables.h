// The fixed shape of the timed events' stories, which the baker checks the scripts against and the player obeys.
// Plain data without other headers, so that the baker can read it too.
#pragma once

#include <array>

namespace ActivityStory {

inline constexpr int kActivities = 10;
inline constexpr int kMostChapters = 10;
inline constexpr int kMostBackdrops = 6;

// The index of each chapter's last step; 0 for a chapter the activity does not have.
inline constexpr std::array<std::array<int, kMostChapters>, kActivities> kLastSteps{{
    {15, 15, 15, 17, 19, 16, 18, 16, 16, 23},
    {20, 17, 17, 18, 16, 18, 18, 16, 17, 19},
    {22, 21, 22, 19, 22, 21, 21, 20, 20, 22},
    {17, 15, 20, 16, 15, 16, 15, 15, 15, 27},
    {23, 20, 21, 20, 20, 0, 0, 0, 0, 0},
    {20, 18, 20, 20, 22, 0, 0, 0, 0, 0},
    {16, 15, 14, 15, 12, 15, 14, 16, 15, 18},
    {20, 20, 20, 20, 20, 0, 0, 0, 0, 0},
    {19, 19, 19, 19, 19, 0, 0, 0, 0, 0},
    {19, 19, 19, 19, 19, 0, 0, 0, 0, 0},
}};

// 0 when the activity or the chapter is not one of the table's.
constexpr int lastStep(int activity, int chapter) {
    if (activity < 0 || activity >= kActivities || chapter < 0 || chapter >= kMostChapters) return 0;
    return kLastSteps[activity][chapter];
}

// The lines whose speaker is not yet introduced, so has no name tag.
struct StepOf {
    int activity, chapter, step;
};
inline constexpr StepOf kUntaggedSteps[] = {{2, 0, 19}, {2, 1, 8}, {3, 0, 13}, {3, 1, 1},
                                            {3, 2, 5},  {3, 2, 8}, {6, 1, 8}};

constexpr bool isTagged(int activity, int chapter, int step) {
    for (const StepOf& untagged : kUntaggedSteps) {
        if (untagged.activity == activity && untagged.chapter == chapter && untagged.step == step) return false;
    }
    return true;
}

// Goods stand in these scenes only; scene 0 is the goods alone.
constexpr bool sceneHoldsGoods(int scene) { return scene == 0 || scene == 5 || scene == 7 || scene == 9; }

}  // namespace ActivityStory
