/*
 * Checks the toolbox helpers for random seeds, number texts, data files, throws and armatures
 * against results worked out by hand. Tests that read a file write it first, because the bare
 * fixture starts without assets. Time moves only through the test's own clock and wait calls, so
 * durations can be compared closely.
 */
#include "tests/ui/ui_fixture.h"
#include "ui/toolbox/armatures.h"
#include "ui/toolbox/atlas_labels.h"
#include "ui/toolbox/data_files.h"
#include "ui/toolbox/node_tools.h"
#include "ui/toolbox/paths.h"
#include "ui/toolbox/stopwatch.h"
#include "ui/utils.h"

using namespace Utils;
using Toolbox = BareUiFixture;

TEST_F(Toolbox, TheLaunchSeedFollowsFromTheGivenSeedAndTheClock) {
    // Reseeds the dice on every call, so a draw depends on the two arguments and not on earlier
    // draws.
    const auto firstDraw = [&](int seed, std::string_view date) {
        dice.seed(seed);
        setDate(date);
        initRandomSeed();
        return dice.next();
    };
    EXPECT_EQ(firstDraw(1, "2026-05-14"), firstDraw(1, "2026-05-14"));
    EXPECT_NE(firstDraw(1, "2026-05-14"), firstDraw(2, "2026-05-14"));
    EXPECT_NE(firstDraw(1, "2026-05-14"), firstDraw(1, "2026-05-15"));
}

TEST_F(Toolbox, NumbersAndTimesAreWrittenForElevenGlyphs) {
    // The colon splits off the thousands and the lower group keeps its zeros: 12005 is 12 and 005.
    EXPECT_EQ(getFormatString4Num(12005), "12:005");
    EXPECT_EQ(getFormatString4Time(0, 5, 9), "05:09");
    EXPECT_EQ(getFormatString4Time(1, 5, 9), "01:05:09");
    // A negative minute drops out of the text altogether, where a zero would be written as 00.
    EXPECT_EQ(getFormatString4Time(0, -1, 9), "09");
    EXPECT_EQ(addFormatNum(scene, {}, -1, "Digits.png"), nullptr);

    const auto start = logPeriodTimeStart();
    clock.advance(2.25);
    logPeriodTimeEnd(start, "bake");
    EXPECT_TRUE(logged("bake Period Time: 2 s, 250 ms"));
}

TEST_F(Toolbox, TheFirstChosenResolutionDecides) {
    // The row with use 0 is passed over and the one with 2 wins, so any later row is ignored. Its
    // 720 by 1280 comes back turned, as 1280 by 720.
    writeAsset(RESOLUTION_PATH, "w,h,scale,use\r\n640,960,1,0\r\n720,1280,0.5,2\r\n1,1,1,1\r\n");
    const auto screen = initResolutionPara4Simulation();
    ASSERT_TRUE(screen);
    EXPECT_EQ(std::tuple(screen->width, screen->height, screen->scale), std::tuple(1280, 720, 0.5f));
    // The first chosen row has scale 1.5 and yields no result; the row with scale 1 after it must
    // not be tried instead.
    writeAsset(RESOLUTION_PATH, "w,h,scale,use\n720,1280,1.5,1\n720,1280,1,1\n");
    EXPECT_FALSE(initResolutionPara4Simulation());
}

TEST_F(Toolbox, ATileMapIsReadUpToItsGapsAndABrokenOneIsSkipped) {
    // Kept tiles come out less 10, so 11 and 12 give 1 and 2, while the 3 between them is skipped.
    // In the second row the 0 after 13 cuts off 14 and 15. The third row yields nothing, and 16
    // below it is lost. The layer that is just 7 is passed over.
    writeAsset("map.json", R"({"width": 4, "height": 4, "layers": [
        {"data": [0,11,3,12, 13,0,14,15, 0,0,5,0, 16,0,0,0]}, {"data": [20]}, 7]})");
    writeAsset("broken.json", R"({"width": 4, "hei)");
    decodeJson("map.json");
    decodeJson("broken.json");
    EXPECT_EQ(ALL_LEVEL_DATA, (std::vector<std::vector<int>>{{1, 2}, {3}, {10}}));
}

TEST_F(Toolbox, AThrowLandsBesideItsTarget) {
    Node* dish = scene->add(make());
    dish->run(createParabolaAction({}, {400, 0}, 20, 1));
    wait(0.5);
    // Halfway along a cubic Bezier the weights are 0.125, 0.375, 0.375 and 0.125. The start adds
    // 0, the control points 0.375 * 325 and the end 0.125 * 20, about 124.4 in all.
    EXPECT_NEAR(dish->position().y, 0.375 * 325 + 0.125 * 20, 0.1);
    wait(0.5);
    EXPECT_NEAR(getDistanceBetween2Points(dish->position(), {370, 20}), 0, 0.01);
    EXPECT_NEAR(getAngelBetween2Points({5, 5}, getOffsetStartPos(120, 10, {5, 5})), 120, 0.01);
}

TEST_F(Toolbox, AFiguresBonesGiveItsBoxesAndAPlayedFileRemovesItself) {
    writeAsset("Cook.csb", R"({"frames": 30, "root": {"children": [{"name": "arm", "position": [10, 0]}]}})");
    Node* holder = scene->add(make(), 0, {300, 300});
    holder->setTag(5);
    NodeTree* cook = holder->add(getSceneNodeFromFile("Cook.csb"));
    cook->setScale(2);
    Node* ladle = make();
    ladle->setSize({20, 10});
    addChildBone(cook, "hand", "arm", ladle, {0, 5});
    // The arm at (10, 0) plus the offset (0, 5) is (10, 5), which the scale of 2 turns into (20,
    // 10); the ladle's 20 by 10 becomes 40 by 20.
    EXPECT_EQ(getBoneBoundingBox(cook, "hand"), (Rect{{20, 10}, {40, 20}}));
    EXPECT_TRUE(isPointInStudioArmature({280, 310}, scene, 5));
    EXPECT_FALSE(isPointInStudioArmature({279, 310}, scene, 5));

    const Handle<NodeTree> passing = playCsbAnimAndRemoveSelfWhenDone(scene, {}, "Cook.csb");
    wait(0.55);
    EXPECT_TRUE(passing);
    wait(0.1);
    EXPECT_FALSE(passing);
}
