/*
 * Splits the bouts from 0 up to stageCount() among eight parameterised tests and expects none of
 * them to throw.
 */
#include <gtest/gtest.h>

#include "tests/driver/bouts.h"

namespace {

constexpr int kActions = 120;
constexpr int kShares = 8;  // of the stages, so that they run side by side

class MonkeyBouts : public testing::TestWithParam<int> {};

TEST_P(MonkeyBouts, NothingBreaksAndTheWayHomeStaysOpen) {
    MonkeyLog log;
    // Share 3 plays bouts 3, 11, 19 and so on.
    for (int bout = GetParam(); bout < stageCount(); bout += kShares)
        EXPECT_NO_THROW(runBout(bout, kActions, log)) << describeBout(bout);
    EXPECT_TRUE(log.scenes.contains("SceneHome"));
    EXPECT_TRUE(log.scenes.contains("SceneGame"));
}

INSTANTIATE_TEST_SUITE_P(EveryStage, MonkeyBouts, testing::Range(0, kShares));

}  // namespace
