// A kitchen whose plan does not fit its restaurant's table is refused by name, and the level goes on without it.
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "play/scene_game.h"
#include "restaurants/restaurant_00.h"
#include "restaurants/restaurants.h"
#include "tests/driver/driver.h"

namespace {

using namespace restaurant00;

// Foods are counted from 0, so 6 is the last that fits, and `kFoods` itself is the smallest number
// past the table. The cases below use that edge.
constexpr int kFoods = 7, kStations = 3;

// A plan and the exact line that `misfit` must give for it; an empty line means that the plan
// fits.
struct Misfit {
    const char* what;
    KitchenPlan plan;
    std::string line;
};

TEST(PlanFit, NamesTheFirstRowThatDoesNotFitTheTable) {
    const Station oven{.row = Oven}, jars{.row = Jars}, block{.row = BeefBlock, .needs = Beef};
    // The first plan fits, and each later one departs from it in one respect, so the expected line
    // can come from that departure alone. Where a shift upsets several rows, as in the swapped
    // pair, the line names the first of them.
    const Misfit cases[] = {
        {"fits", {.stations = {oven, jars, block}, .others = {{.row = 0}, {.row = 1}}}, ""},
        {"the last row left out",
         {.stations = {oven, jars}},
         "the table has 3 stations and the plan 2: station 2 has no row"},
        {"a row too many",
         {.stations = {oven, jars, block, {.row = 3}}},
         "the table has 3 stations and the plan 4: station 3 is not in the table"},
        {"a middle row left out",
         {.stations = {oven, block}},
         "station row 1 is labelled 2: a row is missing or out of order"},
        {"rows swapped",
         {.stations = {jars, oven, block}},
         "station row 0 is labelled 1: a row is missing or out of order"},
        {"a row without its label", {.stations = {oven, {}, block}}, "station row 1 has no label"},
        {"an other item out of order",
         {.stations = {oven, jars, block}, .others = {{.row = 1}}},
         "other item row 0 is labelled 1: a row is missing or out of order"},
        {"a food past the table",
         {.stations = {oven, jars, {.row = BeefBlock, .needs = kFoods}}},
         "station 2 needs food 7 of 7"},
        {"a topping from a pile past the table",
         {.stations = {oven, jars, block}, .others = {{.row = 0, .toppings = {{kFoods + 1, 0, 1, {}}}}}},
         "other item 0 takes a topping from pile 8 of 7"},
        {"an ornament that needs a food past the table",
         {.stations = {oven, jars, block}, .ornaments = {{.needs = kFoods}}},
         "an ornament needs food 7 of 7"},
    };
    for (const Misfit& each : cases) EXPECT_EQ(misfit(each.plan, kFoods, kStations), each.line) << each.what;
}

// The flatbread inn's plan with its last row left out.
const KitchenPlan kRowTooFew{.stations = {{.row = Oven}, {.row = Jars}}};

// A kitchen that can be built but whose plan lists two stations where the table has three. Its tap
// handlers are empty because it is refused before anyone could tap it.
class RowTooFew : public KitchenFrame {
public:
    RowTooFew() : KitchenFrame(kRowTooFew) {}

protected:
    void TableFoodsClickFunc(int) override {}
    void TableKitsClickFunc(int, Slot&) override {}
};

TEST(PlanFit, AKitchenWithARowTooFewIsRefusedWithOneLine) {
    auto game = Driver::inLevel({.level = 3});
    // The sink below writes into `lines`, and each view is copied into a string of its own because
    // the text behind it need not outlast the call.
    std::vector<std::string> lines;
    const engine::LogSink former = engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    SceneGame& host = *game.find<SceneGame>();
    // This form of `buildKitchen` is given the function that makes the kitchen, so the misfit can
    // stand in for restaurant 0 while the table stays the real one.
    EXPECT_EQ(buildKitchen(
                  0, []() -> KitchenFrame* { return make<RowTooFew>(); }, host),
              nullptr);
    // The former sink must return before the test ends: `lines` is destroyed before `game`, and a
    // line logged while the level is torn down would otherwise be written into a dead vector. It
    // also keeps later messages out of the comparison.
    engine::setLogSink(former);
    EXPECT_EQ(lines,
              std::vector<std::string>{"restaurant 0's kitchen is refused: the table has 3 stations and the plan "
                                       "2: station 2 has no row"});
    EXPECT_EQ(kitchenMisfit(0), "") << "the kitchen that is entered fits";
    game.wait(1);  // the refused kitchen goes with the frame
    // Checked after a second of play, so a refused kitchen that was still attached would have had
    // time to go.
    EXPECT_EQ(game.find<KitchenFrame>(), host.LevelNode) << "the level keeps its own kitchen";
}

}  // namespace
