/*
 * Checks that entrance, bounce and popup animations end in the right state, not just that they
 * start. Each test runs an animation on fresh nodes, waits a set time and then reads scale,
 * position or opacity.
 */
#include "tests/ui/ui_fixture.h"
#include "ui/spare_tweens.h"

using namespace ZpAnimation;
using Tweens = BareUiFixture;

TEST_F(Tweens, EntrancesComeToRestInFullViewAtTheirScale) {
    // Each entrance is paired with its full length in seconds.
    const std::pair<double, void (*)(Node*, float)> entrances[] = {
        {29.0 / 60, ActNeedFoodShow},   {35.0 / 60, ActNodeSignStamp}, {0.9, ActNodePopupNoStopAct},
        {0.22, CreateProBarRunShowNew}, {0.234, PutInVesselActNoPost}, {0.45, LevelClearShowAct},
        {0.5, GoodsActRunShow},         {1.2, CreateBtnShowInitScale}};
    for (const auto& [seconds, enter] : entrances) {
        SCOPED_TRACE(seconds);
        Node* node = scene->add(make());
        enter(node, 0.7f);
        // Looks 0.04 s before the end and again 0.04 s after it, so an entrance of 0.9 s must
        // still run at 0.86 and be done by 0.94.
        wait(seconds - 0.04);
        EXPECT_GT(node->actionCount(), 0);
        wait(0.08);
        EXPECT_EQ(node->actionCount(), 0);
        EXPECT_NEAR(node->scale().x, 0.7, 1e-4);
        EXPECT_NEAR(node->scale().y, 0.7, 1e-4);
        EXPECT_TRUE(node->visible() && node->opacity() == 255);
    }
}

TEST_F(Tweens, APileBouncedAgainInMidAirStillLandsInItsPlace) {
    Node* pile = scene->add(make());
    PuInFoodHintBounce(pile, {40, 50});
    wait(11.0 / 60);
    EXPECT_NEAR(pile->position().y, 80, 0.1);
    // The pile is at 80 here, 30 above its place. The second bounce must settle at the 50 passed
    // in, not at the height where it began.
    PuInFoodHintBounce(pile, {40, 50});
    wait(1);
    EXPECT_NEAR(pile->position().y, 50, 0.01);
    EXPECT_NEAR(PuInFoodHintBounce(nullptr, {}).duration(), 0.45, 1e-6);
}

TEST_F(Tweens, OnlyTaggedNodesGetAFadeOfTheirOwnWithAPopup) {
    Node* panel = scene->add(make());
    Node *plain = panel->add(make()), *timer = plain->add(make()), *tree = plain->add(make()),
         *leaf = tree->add(make());
    timer->setTag(kFadingNodeTag);
    tree->setTag(kFadingTreeTag);
    CreateOpenShowLayerMain(panel);
    // The timer's tag hides the timer itself, while the tree's tag leaves the tree at 255 and
    // hides the leaf under it.
    EXPECT_EQ((std::array{plain->opacity(), timer->opacity(), tree->opacity(), leaf->opacity()}),
              (std::array{255, 0, 255, 0}));
    wait(0.3);
    EXPECT_EQ(leaf->opacity(), 255);
}
