// Every screen and popup of the game, reached as a player reaches it: it opens with nothing missing, outlasts a spell
// in the background, leaves by its own way out, and then what lies beneath answers a tap again.
#include <gtest/gtest.h>

#include "tests/driver/every_screen.h"

namespace {

class EveryScreen : public testing::TestWithParam<ScreenVisit> {};

}  // namespace

// Beside the row's own namespace, for the test's name.
void PrintTo(const ScreenVisit& screen, std::ostream* out) { *out << screen.name; }

TEST_P(EveryScreen, OpensWholeOutlastsTheBackgroundAndLeavesTouchesToWhatIsBeneath) {
    const ScreenVisit& screen = GetParam();
    auto game = screen.open();
    ASSERT_TRUE(screen.showing(game)) << "it did not open";
    EXPECT_TRUE(game.missing().files.empty() && game.missing().keys.empty()) << "the pack lacks what it shows";

    game.background(60).wait(1);
    ASSERT_TRUE(screen.showing(game)) << "it did not come back from the background";

    screen.leave(game);
    EXPECT_FALSE(screen.showing(game)) << "its own way out left it open";
    EXPECT_TRUE(screen.beneathAnswers(game)) << "what lies beneath took no tap";
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(everyScreen()),
                         [](const testing::TestParamInfo<ScreenVisit>& row) { return std::string(row.param.name); });
