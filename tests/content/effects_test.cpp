/*
 * Bakes particle and sound sources and checks the results as the engine loads them or as raw
 * samples. Small sources go through a Bakery, whose running engine reads the freshly baked
 * property list. The mixer test instead plays the real pack, on an audio device that needs no
 * sound card. Refusals go through expectRefused, which bakes each faulty variant in a Bakery of
 * its own.
 */
#include <cstring>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "tests/content/bakery.h"

namespace {

TEST(BakedParticles, ALineBecomesAPropertyList) {
    Bakery bakery;
    bakery.content.write("a.particles", documentedExample("particles"));
    bakery.bake();

    const engine::Dictionary& puff = engine::assets().dictionary("Plist/puff.plist");
    EXPECT_EQ(puff.at("life"), "0.6");
    EXPECT_EQ(puff.at("startColor"), "#ffe9a0ff");
    EXPECT_EQ(puff.at("additive"), "true");
    // A field that the line leaves out gets no entry at all, rather than one with a default value.
    EXPECT_FALSE(puff.contains("spin"));
}

TEST(BakedParticles, MistakesAreRefused) {
    expectRefused("a.particles", "puff count=3",
                  {{"count", "amount", "1: unknown field 'amount'"},
                   {"3", "0", "1: count 0 lies outside 1 to 500"},
                   {"3", "three", "1: 'three' is not a number"},
                   {"count=3", "endColor=#fff", "1: endColor= takes #rrggbbaa"},
                   {"count=3", "texture=dot.png", "1: the pack has no picture dot.png"}});
}

// The effect is two steps of 0.5 seconds, a note and its hold, so one second of A4. That should
// give 44100 samples, 440 cycles and, with peak=0.5, a highest sample of half of 32768, which is
// 16384.
TEST(BakedSounds, ANoteHasItsPitchItsLengthAndItsLoudness) {
    Bakery bakery;
    bakery.content.write("a.sounds",
                         "instrument pure overtones=1,1 release=0.002\neffect a peak=0.5 pure step=0.5 A4 -");
    bakery.bake();

    constexpr size_t kHeader = 44;
    const std::string wave = bakery.asset("sfx/Effects/a.wav");
    std::vector<std::int16_t> samples((wave.size() - kHeader) / 2);
    std::memcpy(samples.data(), wave.data() + kHeader, samples.size() * 2);
    int cycles = 0;
    // Counts the places where the wave rises through zero, which a plain tone does once in each
    // cycle.
    for (size_t i = 1; i < samples.size(); ++i) cycles += samples[i - 1] < 0 && samples[i] >= 0;

    EXPECT_NEAR(samples.size(), 44100, 100);
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(std::ranges::max(samples), 16384, 20);
}

TEST(BakedSounds, TheMixerPlaysEveryEffectAndTuneOfThePackAndNoTwoAreAlike) {
    std::vector<std::string> effects = {"0_0"};
    // The first family has 24 + 1 + 3 = 28 members and the second 6 x 2 = 12, so with "0_0" there
    // are 41 effects.
    for (const std::string family : {"1_{0..23,25,27..29}", "2_{0..5}_{0,1}"}) {
        for (const baker::FamilyMember& member : baker::expandFamily({}, family)) effects.push_back(member.name);
    }
    const TestRuntime runtime(TestRuntime::RealPack);
    // SDL reads this variable when it starts its audio, so it has to be set before the device is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = engine::openAudioDevice();
    engine::Audio mixer(*device);

    std::set<std::string> distinct;
    for (const std::string& name : effects) {
        const std::string file = "sfx/Effects/" + name + ".wav";
        EXPECT_NE(mixer.playEffect(file), engine::kNoEffect) << name;
        mixer.stopAllEffects();
        // The set keeps whole file contents, so two identical effects would fall together and
        // leave it smaller than the list.
        distinct.insert(baker::readFile(packFolder() / file));
    }
    EXPECT_EQ(distinct.size(), effects.size());
    for (const std::string name : {"Bgm_Map", "Bgm_Game", "Bgm_Game2", "Bgm_Game3"}) {
        mixer.playMusic("sfx/BGM/" + name + ".mp3");
        EXPECT_TRUE(mixer.isMusicPlaying()) << name;
    }
}

TEST(BakedSounds, MistakesAreRefused) {
    expectRefused("a.sounds", documentedExample("sounds"),
                  {{"0.07 bell", "0.07 belle", "4: no instrument above is named 'belle'"},
                   {"A5 . G5", "H5 . G5", "6: 'H5' is neither a note nor"},
                   {"A5 . G5", "A5 . -", "6: '-' has no note to hold"},
                   {"gain=0.4", "gain=-1", "7: gain -1 lies outside"}});
}

}  // namespace
