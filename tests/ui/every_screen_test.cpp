// Every screen and popup of the game, reached as a player reaches it: it opens with nothing missing, outlasts a spell
// in the background, leaves by its own way out, and then what lies beneath answers a tap again.
#include <gtest/gtest.h>

#include "engine/widgets/slider.h"
#include "tests/data/every_key.h"
#include "tests/driver/every_screen.h"
#include "tests/driver/monkey.h"
#include "tests/driver/sight.h"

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

namespace {

// Every int at one end, and the rating prompt answered, since it would hide every screen but itself.
std::vector<SavedValue> everyIntAt(End end, const ScreenVisit& screen) {
    std::vector<SavedValue> save = everyIntAt(end);
    if (screen.name != "MapGoodLayer") save.emplace_back(SaveKey::kLessonPending.at(2), false);
    return save;
}

class EveryScreenAtTheEnds : public testing::TestWithParam<std::tuple<ScreenVisit, End>> {
protected:
    void TearDown() override { beneathEverySave.clear(); }
};

// Whatever a screen shows, counts or sums of a stored value, no arithmetic may overflow: the sanitizers end the run.
TEST_P(EveryScreenAtTheEnds, TakesEveryValueThatACopyMayBringWithoutOverflowing) {
    const auto& [screen, end] = GetParam();
    beneathEverySave = everyIntAt(end, screen);
    auto game = screen.open();
    ASSERT_TRUE(screen.showing(game)) << "it did not open";
    // Each slider from end to end and back, which the monkey seldom does.
    for (const engine::Slider* slider : game.findAll<engine::Slider>()) {
        const auto box = sight::boxOnScreen(*slider);
        if (!box) continue;
        const engine::Point left{box->left() + 1, box->centre().y}, right{box->right() - 1, box->centre().y};
        game.drag(left, right).drag(right, left).wait(0.5);
    }
    MonkeyLog log;
    runMonkey(game, 60, log);
}

INSTANTIATE_TEST_SUITE_P(, EveryScreenAtTheEnds,
                         testing::Combine(testing::ValuesIn(everyScreen()), testing::Values(End::Highest, End::Lowest)),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) == End::Highest ? "_Highest" : "_Lowest");
                         });

}  // namespace
