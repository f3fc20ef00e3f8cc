/*
 * Runs particle emitters from property lists and checks where their particles are drawn, when an
 * emitter goes away, and that broken settings draw nothing.
 */
#include "tests/support/easel.h"

namespace {

using namespace engine;

struct Swarms : testing::Test, Easel {
    Particles* emit(Point position, const std::map<std::string, std::string>& settings) {
        std::string list;
        for (const auto& [key, value] : settings) list += fmt::format("<key>{}</key><string>{}</string>", key, value);
        // Each call overwrites the same file, and settings left out of the map are left out of the
        // list.
        writeAsset("swarm.plist", "<plist><dict>" + list + "</dict></plist>");
        return put<Particles>(position, "swarm.plist");
    }
};

TEST_F(Swarms, ABurstFliesFallsAndRemovesItselfWithoutTouchingTheDice) {
    writePicture("spark.png", {4, 4}, {kWhite});
    // A Handle turns false once its node is gone, where a plain pointer would dangle.
    const Handle<Particles> burst = emit({20, 80}, {{"texture", "spark.png"},
                                                    {"duration", "0"},
                                                    {"count", "5"},
                                                    {"life", "2"},
                                                    {"angle", "0"},
                                                    {"speed", "60"},
                                                    {"gravityY", "-80"},
                                                    {"startSize", "10"},
                                                    {"startColor", "#ff0000ff"},
                                                    {"endColor", "#0000ffff"}});
    burst->removeWhenDone();
    dice.script({77});

    wait(1);
    // After 1 second x is 20 + 60 = 80 and y is 80 - 80 / 2 = 40; halfway through its life of 2
    // the colour is midway from red to blue.
    EXPECT_THAT(at(80, 40), Shows(Color{128, 0, 128}));
    wait(0.9);
    EXPECT_TRUE(burst);
    wait(0.2);
    EXPECT_FALSE(burst);
    // The scripted number is still there, so the burst took none from these dice.
    EXPECT_EQ(dice.next(), 77);
}

TEST_F(Swarms, ParticlesStayWhereTheyWereBornUnlessFollowing) {
    Particles* smoke = emit({20, 50}, {{"speed", "0"}, {"startSize", "10"}});
    wait(600);
    draw();
    smoke->setX(120);
    wait(0.5);
    // With no speed the particles lie in one square of 10 by 10 where they were born: one at the
    // old place, one at the new. Following moves them all to the node.
    EXPECT_EQ(count(kWhite), 2 * 100);
    smoke->setFollowing(true);
    EXPECT_EQ(count(kWhite), 100);
}

TEST_F(Swarms, ABadListEmitsNothingAndWildNumbersDoNoHarm) {
    writeAsset("cut.plist", "<plist><dict><key>count");
    for (const char* name : {"absent.plist", "cut.plist"}) put<Particles>({100, 50}, name);
    wait(0.1);
    EXPECT_EQ(count(kBlack), 200 * 100);
    EXPECT_TRUE(logged("absent.plist") && logged("cut.plist"));

    // Placed far to the right of the canvas, so a pixel would show only if a wild number threw a
    // particle back.
    emit({900, 50}, {{"count", "99999"}, {"life", "-3"}, {"speed", "nan"}, {"spin", "1e39"}, {"startColor", "#zz"}});
    wait(1);
    EXPECT_EQ(count(kBlack), 200 * 100);
}

}  // namespace
