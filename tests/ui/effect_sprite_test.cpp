/*
 * Draws a flag with various effects and reads the colours back at single points. The flag is 80
 * wide and centred on x = 100, so it is red from 60 to 100 and blue from there to 140. Most checks
 * read x = 70, well inside the red.
 */
#include "ui/effect_sprite.h"

#include "tests/support/easel.h"

namespace {

using engine::Color;

// Red counts for 0.299 of the brightness, and 0.299 of 255 is about 76.
constexpr Color kGreyOfRed{76, 76, 76};

struct Effects : testing::Test, Easel {
    Effects() {
        // The shaders have to be among the test's own assets before the sprite that uses them is
        // made.
        for (const char* shader : {"Shaders/reset.fsh", "Shaders/example_greyScale.fsh", "Shaders/example_Blur.fsh",
                                   "Shaders3D/Normal.frag"}) {
            borrowFromPack(shader);
        }
        writePicture("flag.png", {80, 80}, {kRed, kBlue});
        flag = put<GreyEffectSprite>({100, 50}, "flag.png");
    }

    GreyEffectSprite* flag;
};

TEST_F(Effects, GreyComesOffAndGoesOnAgain) {
    EXPECT_THAT(at(70, 50), Shows(kGreyOfRed));
    flag->resetEffect();
    EXPECT_THAT(at(70, 50), Shows(kRed));
    flag->reactivateEffect();
    EXPECT_THAT(at(70, 50), Shows(kGreyOfRed));
    EXPECT_EQ(EffectSprite::create("absent.png"), nullptr);
}

TEST_F(Effects, ExtraEffectsLieBehindOrInFrontByTheirOrder) {
    // An order below zero puts the plain picture behind the grey one, which still shows. At order
    // 5 it lies in front and hides the grey, including the second grey effect added at 0.
    flag->addEffect(std::make_shared<Effect>(), -1);
    EXPECT_THAT(at(70, 50), Shows(kGreyOfRed));
    flag->addEffect(std::make_shared<Effect>(), 5);
    flag->addEffect(std::make_shared<EffectGreyScale>(), 0);
    EXPECT_THAT(at(70, 50), Shows(kRed));
}

TEST_F(Effects, BlurReachesAsFarAsItsRadius) {
    flag->setEffect(std::make_shared<EffectBlur>(10, 6));
    // The blue begins at 100. The point at 96 is 4 away, within the radius of 10, and takes some
    // blue; the one at 88 is 12 away and stays pure red.
    EXPECT_GT(at(96, 50).b, 20);
    EXPECT_THAT(at(88, 50), Shows(kRed));
}

TEST_F(Effects, ASlopeIsLitOnlyFromTheSideItFaces) {
    // A normal map stores -1 to 1 as 0 to 255: 218 stands for about 0.71 and 128 for about 0. The
    // surface therefore leans halfway to the right.
    writePicture("slope.png", {4, 4}, {{218, 128, 218}});
    const auto relief = std::make_shared<EffectNormalMapped>();
    relief->initNormalMap("slope.png");
    relief->setLightColor(engine::kWhite);
    flag->setEffect(relief);
    relief->setLightPos({500, 40}, 200);
    EXPECT_THAT(at(70, 50), Shows(kRed));
    relief->setLightPos({-500, 40}, 200);
    // With the light on the left, the side turned away keeps only about a quarter of its red.
    EXPECT_THAT(at(70, 50), Shows(Color{64, 0, 0}));
}

TEST_F(Effects, AFaultyShaderIsReportedAndLeavesThePicturePlain) {
    // Replaces the borrowed shader with one that breaks off after its opening brace, so switching
    // the effect on again meets the faulty source.
    writeAsset("Shaders/example_greyScale.fsh", "void main() {");
    flag->reactivateEffect();
    EXPECT_THAT(at(70, 50), Shows(kRed));
    EXPECT_TRUE(logged("example_greyScale.fsh"));
}

}  // namespace
