/*
 * Writes small picture and animation descriptions, bakes them and plays the result in the engine,
 * or checks the message with which the baker refuses them. The fixture's `load` must come before
 * `play` and `part`, since it bakes the files and puts a fresh node tree on a new scene. The tags
 * in the descriptions let a test find each layer again.
 */
#include "engine/assets/node_file.h"
#include "engine/scene/stage.h"
#include "tests/content/bakery.h"

namespace {

// Bakes one animation of the pictures A and B, and plays it in the engine.
struct BakedAnimations : testing::Test, Bakery {
    void load(const std::string& rest) {
        content.write("a.pictures", "{A,B}.png 8x8 = none");
        content.write("a.animations", "N.csb " + rest);
        bake();
        engine::stage().replaceScene(engine::make<engine::Scene>());
        runtime.step();
        root = engine::stage().scene()->add(engine::make<engine::NodeTree>("N.csb"));
    }
    void play(std::string_view clip) { engine::Timeline{.clip = clip}.play(*root, "N.csb"); }
    engine::Node& part(int tag) { return *root->childWithTag(tag); }

    engine::Handle<engine::Node> root;
};

TEST_F(BakedAnimations, EachClipShowsOnlyItsOwnLayersAndHoldsThem) {
    // The layer with tag 1 stands before the clips and shows in both. Twenty steps run well past
    // the 5 frames, so the check also covers how a finished clip holds its last state.
    load("= A.png tag=1\n  clip empty 5 = A.png tag=2\n  clip full 5 = B.png tag=3");
    const auto shown = [&] { return std::array{part(1).visible(), part(2).visible(), part(3).visible()}; };

    play("full");
    runtime.step(20);
    EXPECT_EQ(shown(), (std::array{true, false, true}));
    play("empty");
    runtime.step(20);
    EXPECT_EQ(shown(), (std::array{true, true, false}));
}

TEST_F(BakedAnimations, MotionsStartFromTheLayersPlaceAndKeysCountFromTheirClip) {
    // The clip idle comes first so that keys counted from the start of the file, not from their
    // own clip, would show up as wrong places.
    load("\n  clip idle 10\n  clip go 25 = A.png tag=1 at=10,20 bob=2; B.png tag=2 @0 at=0,0 @24 at=48,0");
    play("go");
    EXPECT_FLOAT_EQ(part(1).position().y, 20);

    runtime.step(12);
    EXPECT_FLOAT_EQ(part(1).position().x, 10);
    EXPECT_NEAR(part(1).position().y, 32, 0.5);
    // The layer covers 48 in 24 frames, 2 a frame, so frame 12 puts it at 24; the tolerance allows
    // for one frame either way.
    EXPECT_NEAR(part(2).position().x, 24, 2.1);
}

TEST_F(BakedAnimations, TheGuidesExampleBakes) {
    // These are the pictures the guide's example needs, as an animation with an unbaked picture is
    // refused. A change to the example may need a change here.
    content.write("a.pictures",
                  "folder SceneGame/Scene_1_Canteen/Kitchens\n"
                  "{Pot,Steam,Saucer,Cup,Kettle,Knife}.png 4x4 = none\n{Fire,Cup_Full}_{0..3}.png 4x4 = none");
    content.write("a.animations", documentedExample("animations", "PICTURES.md"));
    bake();
    EXPECT_EQ(engine::timelineFrames("GameAction/GameScene/SceneID_01_Act/Cup_2.csb"), 101);
    EXPECT_THAT(asset("GameAction/GameScene/SceneID_01_Act/Fire.csb"),
                testing::HasSubstr("[18,\"SceneGame/Scene_1_Canteen/Kitchens/Fire_3.png\"]"));
}

TEST(BakedAnimationMistakes, AreRefused) {
    // Each row names a piece of the valid text, what replaces it and the expected message, which
    // begins with the line of the mistake. The line break in the second-line pieces keeps them
    // from matching the first line, where a motion follows the node.
    expectRefused(
        "a.animations", "N.csb = node bob\n  clip a 10 = node\n  clip b 10-20",
        {{"= node\n", "= Lost.png\n", "2: nobody bakes the picture \"Lost.png\""},
         {"bob", "wobble", "1: there is no setting or motion \"wobble\""},
         {"bob", "opacity=255", "1: an opacity runs from 0 to 1"},
         {"= node\n", "= A_[3..1].png\n", "2: impossible range"},
         {"10-20", "10-2147483647", "3: the timeline is too long"},
         {"clip b", "clip a", "3: there already is a clip a"},
         {"10-20", "20-10", "3: a clip needs at least one frame"},
         {"N.csb = node bob\n  clip a 10 = node\n  clip b 10-20", "N.csb =", "1: the animation has no layers"},
         {"N.csb =", "N.csb frames=15 =", "3: the clip b ends at frame 20, past the 15 frames"}});
}

}  // namespace
