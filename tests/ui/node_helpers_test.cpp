// The helpers that place, test, grey, pause and animate nodes.
#include "tests/ui/ui_fixture.h"

using namespace GameControl;

namespace {

Node* addTagged(Node* parent, int tag = kNoTag) {
    Node* node = parent->add(make());
    node->setTag(tag);
    return node;
}

}  // namespace

using Pictures = UiFixture;
using Nodes = BareUiFixture;

TEST_F(Pictures, AMissingOneIsBlankInItsPlaceAndNoted) {
    Sprite* sprite = CreateSprite("Nowhere.png", scene, 3, {10, 20}, {2, -1}, {0, 0.5});
    EXPECT_EQ(sprite->picture(), "bai.png");
    EXPECT_EQ(sprite->position(), Point(10, 20));
    EXPECT_EQ(sprite->scale(), Scale(2, -1));
    EXPECT_EQ(assets().missing().files, std::set<std::string>{"Nowhere.png"});
}

TEST_F(Pictures, TheBarsCoverWhatATallScreenShowsBeyondTheContent) {
    stage().setWindowSize({1024, 768});
    // At a fixed width of 1180 the 1024 x 768 window shows 1180 * 768 / 1024 = 885 units of
    // height. That is 165 more than the content's 720, or 82.5 above and below it. Each bar
    // reaches 3 units into the content: 82.5 + 3 = 85.5 below and 885 - 85.5 = 799.5 above.
    stage().setDesignSize({1180, 720}, Fit::FixedWidth);
    CreateBaseTopSprete(scene, 1);
    const Rect base = scene->children()[0]->box(), top = scene->children()[1]->box();
    EXPECT_FLOAT_EQ(base.top(), 85.5);
    EXPECT_FLOAT_EQ(top.bottom(), 799.5);
    EXPECT_TRUE(base.contains({0, 0}) && top.contains({1180, 885}));
    EXPECT_EQ(addContentLayer(scene)->box().origin, Point(-190, 82.5));
}

TEST_F(Nodes, TheRooftopFollowsSeasonAndHour) {
    // Months 1 and 3 share season 0, month 4 begins season 1, month 9 is still in season 2, and
    // months 10 and 0 both give season 3. The letter is N by night and B by day.
    const std::tuple<int, bool, const char*> cases[] = {{0, false, "3_B"}, {1, true, "0_N"}, {3, false, "0_B"},
                                                        {4, false, "1_B"}, {9, true, "2_N"}, {10, true, "3_N"}};
    for (const auto& [month, night, picture] : cases) {
        DataServerData.ClockMonth = month;
        DataServerData.NightFlag = night;
        EXPECT_EQ(GetHouseTopSceneSpreite()->picture(), fill("StoryScene/Scene/HouseTop/Season_%s.png", picture));
    }
}

TEST_F(Nodes, AnAncestorsScaleMovesTheHitBoxWithoutResizingIt) {
    Node* parent = addTagged(scene);
    parent->setScale(2);
    Node* node = parent->add(make(), 0, {100, 100});
    node->setSize({50, 50});
    // The parent's scale of 2 carries the corner from 100 to 200, but the box stays 50 wide and
    // ends at 250, edge included. Were the size scaled too, 251 would still hit. A null node is
    // never hit.
    EXPECT_TRUE(BoolRectTouch(node, {200, 200}));
    EXPECT_TRUE(BoolRectTouch(node, {250, 250}));
    EXPECT_FALSE(BoolRectTouch(node, {251, 250}));
    EXPECT_FALSE(BoolRectTouch(nullptr, {}));
}

TEST_F(Nodes, GreyingSparesTaggedTreesButNotTheChildrenOfATaggedStart) {
    Node *plain = addTagged(addTagged(scene)), *spared = addTagged(scene, kKeepColourTag), *inner = addTagged(spared);
    SetGoodsColourGray(scene, true);
    EXPECT_EQ(plain->color(), kGrey);
    EXPECT_EQ(inner->color(), kWhite);
    // The tag is looked at differently on the starting node: it keeps its own colour, yet its
    // children are greyed.
    SetGoodsColourGray(spared, true);
    EXPECT_EQ(spared->color(), kWhite);
    EXPECT_EQ(inner->color(), kGrey);
}

TEST_F(Nodes, PausingSparesTheRootAndWhatKeepsRunning) {
    Node *level = addTagged(scene), *pot = addTagged(level), *finger = addTagged(addTagged(level, kKeepRunningTag));
    Node* held = addTagged(level, kStayPausedTag);
    // Pausing twice needs only one resume, so calls are not counted.
    PauseNodeFunc();
    PauseNodeFunc();
    EXPECT_TRUE(level->paused() && pot->paused());
    EXPECT_FALSE(scene->paused() || finger->paused());
    ResumeNodeFunc();
    EXPECT_FALSE(pot->paused());
    EXPECT_TRUE(held->paused());
    // A plain resume passes over a node tagged to stay paused. Naming its parent as the start
    // wakes it.
    ResumeNodeFunc(level);
    EXPECT_FALSE(held->paused());
}

TEST_F(Nodes, PlayingATimelineStopsTweensAndShowsTheNodeExceptForAPlainRange) {
    // The only child moves from x 0 to x 20 over frames 0 to 20, so its x tells which frame is
    // showing.
    writeAsset("Pot.csb", R"({"frames": 21, "clips": {"boil": [10, 20]},
        "root": {"children": [{"keys": {"position": [[0, 0, 0], [20, 20, 0]]}}]}})");
    Node* pot = ReturnStudioNode("Pot.csb", scene, 1, {});
    const Node* lid = pot->children().at(0);
    pot->hide();
    pot->run(scaleTo(1, 3));
    // A plain range halts the running scaleTo, which is why the scale is still 1 a second later,
    // but leaves a hidden node hidden.
    playFrames(pot, 5, 5);
    wait(1);
    EXPECT_FALSE(pot->visible());
    EXPECT_EQ(pot->scale(), Scale(1));
    EXPECT_EQ(lid->position().x, 5);

    // A named clip starts at its own first frame, 10, and shows the node, then rests on its last
    // frame, 20.
    playOnce(pot, "boil");
    EXPECT_TRUE(pot->visible());
    EXPECT_EQ(lid->position().x, 10);
    wait(1);
    EXPECT_EQ(lid->position().x, 20);

    // A null node is logged and otherwise passed over.
    playLoop(nullptr);
    EXPECT_TRUE(logged("ActNode Null!!!!!!!!"));
}
