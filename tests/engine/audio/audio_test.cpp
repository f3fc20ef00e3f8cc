/*
 * Checks that effects and music reach an audio device and that stopping them touches only what it
 * should. The first two tests use devices that make no sound and keep sets of what is playing and
 * paused; the last opens the real device on SDL's dummy driver.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/support/test_runtime.h"

namespace {

using namespace engine;
using namespace std::string_literals;

// Thirty-two seconds of silence: 8,000 one-byte samples a second.
const std::string kWave = "RIFF\x24\0\4\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\x08\0data\0\0\4\0"s +
                          std::string(0x40000, '\x80');

TEST(Audio, StoppingAllEffectsSparesTheHostsPool) {
    TestRuntime runtime;
    runtime.writeAsset("voice.wav", kWave);
    // Started on the device itself, so audio() does not count it among its own and neither pauses
    // nor stops it.
    const EffectId pooled = runtime.audioDevice.playEffect("click.wav", 1);
    const EffectId voice = audio().playEffect("voice.wav");
    EXPECT_EQ(audio().playEffect("none.wav"), kNoEffect);

    audio().pauseAllEffects();
    EXPECT_EQ(runtime.audioDevice.paused, std::set{voice});
    audio().stopAllEffects();
    EXPECT_EQ(runtime.audioDevice.playing, std::set{pooled});
}

TEST(Audio, SilentDeviceLendsTheOldestVoiceAndNotesOnlyTheLatestEffects) {
    SilentAudioDevice device;
    std::set<EffectId> latest;
    for (int n = 0; n < 1000; ++n) {
        const EffectId effect = device.playEffect(std::to_string(n) + ".wav", 1);
        // No effect is ever stopped, so each new one past the limit takes the voice of the oldest.
        // With 32 voices, say, 968 to 999 would remain, and the pause marks of the others must go
        // too.
        if (n >= 1000 - static_cast<int>(kEffectVoices)) latest.insert(effect);
        device.setEffectPaused(effect, true);
    }
    EXPECT_EQ(device.playing, latest);
    EXPECT_EQ(device.paused, latest);
    EXPECT_EQ(device.effects.size(), SilentAudioDevice::kNotedEffects);
    EXPECT_EQ(device.effects.back(), "999.wav");
}

TEST(Audio, MixerPlaysGoodFilesAndLogsCorruptOnes) {
    TestRuntime runtime;
    runtime.writeAsset("good.wav", kWave);
    runtime.writeAsset("bad.wav", "RIFF and then nonsense");
    // Must be set before the device is opened, since SDL chooses its driver then.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = openAudioDevice();
    Audio mixer(*device);

    const EffectId first = mixer.playEffect("good.wav");
    mixer.stopEffect(first);
    const EffectId second = mixer.playEffect("good.wav");
    mixer.stopEffect(first);  // its voice now belongs to the second
    EXPECT_TRUE(device->isEffectPlaying(second));
    EXPECT_EQ(mixer.playEffect("bad.wav"), kNoEffect);

    mixer.playMusic("good.wav");
    EXPECT_TRUE(mixer.isMusicPlaying());
    mixer.playMusic("bad.wav");
    // A file that cannot be played still ends the music before it.
    EXPECT_FALSE(mixer.isMusicPlaying());
    EXPECT_TRUE(runtime.logged("Cannot play"));
}

}  // namespace
