/*
 * Builds a tree of nodes from a JSON file and checks that playing its key frames moves, swaps,
 * hides and fades them. The fixture writes the files before it puts the tree that reads them; a
 * test then plays a Timeline on that tree and steps frame by frame. Runner's x tells which frame
 * is showing.
 */
#include "tests/support/easel.h"

namespace {

using namespace engine;

// The runner's x is the number of the frame.
constexpr std::string_view kFile = R"({"frames": 41, "clips": {"middle": [10, 20]}, "root": {"children": [
    {"name": "runner", "z": 3, "keys": {"position": [[0, 0, 0], [40, 40, 0]]}},
    {"tag": 2, "picture": "a.png", "position": [100, 50], "scale": [2, 1], "color": [255, 0, 0],
     "keys": {"picture": [[0, "a.png"], [10, "b.png"]], "visible": [[0, 1], [20, 0]], "opacity": [[10, 255], [20, 55]]},
     "children": [{"name": "inner", "visible": false}]}]}})";

struct Timelines : testing::Test, Easel {
    Timelines() {
        writePicture("a.png", {10, 10}, {kWhite});
        writePicture("b.png", {20, 20}, {kWhite});
        writeAsset("tree.csb", kFile);
        tree = put<NodeTree>({}, "tree.csb");
    }

    void play(const Timeline& timeline) { timeline.play(*tree, "tree.csb"); }
    float frame() const { return tree->childNamed("runner")->position().x; }

    NodeTree* tree;
};

TEST_F(Timelines, TheTreeIsBuiltAsWritten) {
    EXPECT_EQ(tree->children().back()->name(), "runner");
    EXPECT_FALSE(tree->childWithTag(2)->childNamed("inner")->visible());
    // The 10 by 10 white picture, scaled to 20 by 10 and tinted red around (100, 50), starts at
    // (90, 45).
    EXPECT_EQ(count(kRed, {{90, 45}, {20, 10}}), 200);
    EXPECT_EQ(timelineFrames("tree.csb"), 41);
}

TEST_F(Timelines, StartAtOnceAndHoldOrLoopAtTheEndOfTheirRange) {
    using Frames = Timeline::Frames;
    const struct {
        Timeline timeline;
        // The last figure is after 5 + 45 steps. A loop over 41 frames is then at 50 - 41 = 9;
        // "middle" has 11 frames, so 100 frames on at speed 2 it shows 10 + 100 % 11 = 11. The
        // third number of Frames is where play starts: in 10 to 19 from 17, five steps reach 22,
        // which wraps to 12. An end of 500 is cut to 40, and a backward range holds its start.
        std::array<float, 3> after0And5And50Steps;
    } cases[] = {
        {{}, {0, 5, 40}},
        {{.loop = true}, {0, 5, 9}},
        {{.speed = 0.5}, {0, 2.5, 25}},
        {{.clip = "middle"}, {10, 15, 20}},
        {{.clip = "middle", .loop = true, .speed = 2}, {10, 20, 11}},
        {{.frames = Frames{7, 7}, .loop = true}, {7, 7, 7}},
        {{.frames = Frames{10, 19, 17}, .loop = true}, {17, 12, 17}},
        {{.frames = Frames{20, 29, 0}, .loop = true}, {0, 5, 20}},
        {{.frames = Frames{38, 500}}, {38, 40, 40}},
        {{.frames = Frames{30, 10}}, {30, 30, 30}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        play(each.timeline);
        EXPECT_NEAR(frame(), each.after0And5And50Steps[0], 0.01);
        step(5);
        EXPECT_NEAR(frame(), each.after0And5And50Steps[1], 0.01);
        step(45);
        EXPECT_NEAR(frame(), each.after0And5And50Steps[2], 0.01);
    }
}

TEST_F(Timelines, PicturesAndVisibilityStepWhileNumbersGlide) {
    const auto& sprite = dynamic_cast<Sprite&>(*tree->childWithTag(2));
    play({});
    step(9);
    EXPECT_EQ(sprite.picture(), "a.png");
    step();
    EXPECT_EQ(sprite.size(), (Size{20, 20}));
    step(9);
    // Frame 19 is nine tenths of the way from 255 to 55: 255 - 180 = 75.
    EXPECT_EQ(sprite.opacity(), 75);
    EXPECT_TRUE(sprite.visible());
    step();
    EXPECT_FALSE(sprite.visible());
}

TEST_F(Timelines, AnUnknownClipIsIgnoredAndTheTreeMayChangeWhilePlaying) {
    play({.clip = "middle"});
    play({.clip = "nothing"});
    EXPECT_EQ(tree->clip(), "middle");
    tree->childWithTag(2)->removeFromParent();
    // At z -1 the guest comes before runner, so keys bound to children by place would move the
    // wrong node.
    const Node* guest = tree->add(make(), -1, {5, 5});
    step(4);
    EXPECT_NEAR(frame(), 14, 0.01);
    EXPECT_EQ(guest->position(), (Point{5, 5}));
}

TEST_F(Timelines, ABadFileGivesAnEmptyNodeAndALogLine) {
    // The brackets all match, so the depth of 50,000 is the only fault.
    std::string deep = R"({"root":)";
    for (int i = 0; i < 50000; ++i) deep += R"({"children":[)";
    for (int i = 0; i < 50000; ++i) deep += "]}";
    const std::string faults[] = {
        "",
        "[]",
        std::string(kFile.substr(0, 90)),
        deep + "}",
        R"({"frames": 1e30})",
        R"({"clips": {"a": [1]}})",
        R"({"root": {"children": [{}, 7]}})",
        R"({"root": {"children": [{"position": "here"}]}})",
        R"({"root": {"children": [{"keys": {"picture": [[0]]}}]}})",
    };
    for (const std::string& fault : faults) {
        const std::string name = fmt::format("bad{}.csb", &fault - faults);
        writeAsset(name, fault);
        auto* empty = put<NodeTree>({}, name);
        Timeline{.loop = true}.play(*empty, name);
        step(2);
        // One faulty child empties the whole node: the good {} beside the 7 is not kept either.
        EXPECT_TRUE(empty->children().empty()) << name;
        EXPECT_TRUE(logged(name)) << name;
    }
}

}  // namespace
