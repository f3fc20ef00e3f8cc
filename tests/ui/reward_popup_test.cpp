// The popups that tell of a reward already given.
#include <gtest/gtest.h>

#include "tests/driver/driver.h"
#include "ui/buttons.h"
#include "ui/panels/reward_popup.h"
#include "ui/pictures.h"

namespace {

// A loaded game with a counting button at (120, 120), which shows whether a popup lets taps
// through. The button's callback holds this object's address, so a Home must not be moved.
struct Home {
    Home() : game(Driver::loaded()) {
        onTap(addColourButton(stage().scene(), BtnColor::Red, "Under", {120, 120}), [this] { ++tapsBeneath; });
    }
    // The point is well away from the button beneath, so this tap cannot raise its count.
    Driver& tapAnywhere() { return game.tap(Point{700, 500}).step(); }

    Driver game;
    int tapsBeneath = 0;
};

}  // namespace

TEST(RewardPopup, ATapInTheFirstHalfSecondIsIgnoredTheNextClosesItOnceAndTouchesComeBack) {
    Home home;
    int closings = 0;
    const Handle<RewardPopup> popup =
        home.game.add(RewardPopup::create()
                          ->showPicture("SceneHome/UI_Layer_Activity/PetPray/B_logo_2.png", {163, 162}, 0.98f)
                          ->onClose([&] { ++closings; }),
                      55);
    // At 0.45 s the popup ignores taps but already blocks them: the second one falls right on the
    // button beneath and is not counted.
    home.game.wait(0.45);
    home.tapAnywhere().tap(Point{120, 120});
    EXPECT_TRUE(popup);
    EXPECT_EQ(closings, 0);
    EXPECT_EQ(home.tapsBeneath, 0);

    // Now past the half second, the first tap closes the popup and the second, which comes while
    // it is going, must not call onClose again.
    home.game.wait(0.1);
    home.tapAnywhere();
    home.tapAnywhere();
    EXPECT_EQ(closings, 1);
    home.game.wait(1);
    EXPECT_FALSE(popup);
    home.game.tap(Point{120, 120});
    EXPECT_EQ(home.tapsBeneath, 1);
}

TEST(RewardPopup, TwoAmountsStandOnPlatesWithTheirOwnIconsLeftAndRight) {
    Home home;
    home.game.add(Other_Layer_GetAward::create(), 100)
        ->PlayActTowNum(RewardKind::Coins, RewardKind::PlumTokens, 500, 1);
    // Nothing is on show after 0.4 s; by 0.8 s both plates must be there at full size and opacity.
    EXPECT_FALSE(home.game.wait(0.4).shows("BaseNode.png"));
    home.game.wait(0.4);
    const auto plates = sight::pictures("PetPray/BaseNode.png");
    ASSERT_EQ(plates.size(), 2);
    // Gives the picture of the first child that is a sprite, or an empty string, which matches no
    // icon.
    const auto iconOn = [](const Sprite* plate) {
        for (const Node* child : plate->children())
            if (const auto* icon = dynamic_cast<const Sprite*>(child)) return icon->picture();
        return std::string();
    };
    // The plates are put in order by their x, so the test does not depend on the order in which
    // they are found.
    const auto [left, right] = plates[0]->position().x < plates[1]->position().x ? std::pair(plates[0], plates[1])
                                                                                 : std::pair(plates[1], plates[0]);
    EXPECT_EQ(iconOn(left), "SceneHome/UI_Layer_Activity/PetPray/B_logo_4.png");
    EXPECT_EQ(iconOn(right), "SceneHome/UI_Layer_Activity/PetPray/B_logo_5.png");
    EXPECT_EQ(right->position().x - left->position().x, 260);
    EXPECT_EQ(left->opacity(), 255);
    EXPECT_FLOAT_EQ(left->scale().x, 1);
    EXPECT_TRUE(home.game.showsWords("500"));
}

TEST(RewardPopup, TheFramedFormHoldsThePictureOrAmountOnItsPlate) {
    Home home;
    // Made without a parent, since the popup is to take it and hang it on its plate.
    Sprite* item = GameControl::CreateSpriteWith("SceneHome/UI_Layer_Activity/PetPray/B_logo_1.png", nullptr, 0, {});
    home.game.add(Other_Layer_Flower_Award::create(item, {163, 165}, 0.9f), 55);
    home.game.add(RewardPopup::create()->showAmount(RewardKind::Jade, 5), 56);
    home.game.wait(1);
    const auto plates = sight::pictures("PetPray/BaseNode.png");
    ASSERT_EQ(plates.size(), 2);
    // The picture's popup was added first and lies lower, at 55 against 56, so its plate is
    // expected first.
    EXPECT_EQ(item->parent(), plates[0]);
    EXPECT_FLOAT_EQ(item->scale().x, 0.9f);
    EXPECT_TRUE(home.game.showsWords("5"));
}
