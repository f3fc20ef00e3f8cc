// The fixed shape of the event heroes' stories, which the baker checks the scripts against and the player obeys.
// Plain data without other headers, so that the baker can read it too.
#pragma once

#include <array>

namespace Scene_Thing_Data {

inline constexpr int kHeroes = 6;
inline constexpr int kStages = 7;
inline constexpr int kQuestionStages = 3;  // stages 0 to 2 end with a question; 3 to 6 are endings
inline constexpr int kMostBackdrops = 5;   // in each branch

// A stage's main line, then the two replies to its question.
enum class Branch { Main, A, B };

// The index of each branch's last step by hero and stage; 0 where an ending has no reply.
inline constexpr std::array<std::array<std::array<int, kStages>, kHeroes>, 3> kLastSteps{{
    {{{19, 18, 13, 16, 18, 17, 20},
      {23, 17, 20, 25, 8, 19, 15},
      {19, 15, 14, 22, 20, 14, 11},
      {26, 16, 13, 17, 23, 14, 15},
      {16, 5, 15, 19, 24, 15, 17},
      {23, 11, 15, 18, 17, 15, 16}}},
    {{{10, 15, 10}, {7, 7, 9}, {8, 18, 18}, {13, 18, 16}, {9, 6, 6}, {6, 5, 5}}},
    {{{9, 15, 12}, {8, 19, 10}, {10, 18, 16}, {12, 13, 8}, {6, 8, 6}, {5, 5, 6}}},
}};

constexpr bool asks(int stage) { return stage >= 0 && stage < kQuestionStages; }

// -1 when the hero, the stage or the branch is not one of the table's.
constexpr int lastStep(int hero, int stage, Branch branch) {
    if (hero < 0 || hero >= kHeroes || stage < 0 || stage >= kStages) return -1;
    if (branch != Branch::Main && !asks(stage)) return -1;
    return kLastSteps[static_cast<int>(branch)][hero][stage];
}

// The stage that answering a question opens: option A of stage s leads to 2s + 1, option B to 2s + 2.
constexpr int stageAfter(int stage, Branch answer) { return 2 * stage + (answer == Branch::A ? 1 : 2); }

}  // namespace Scene_Thing_Data
