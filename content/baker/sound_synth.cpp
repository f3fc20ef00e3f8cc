/*
 * Builds a sound by adding up mono samples. play renders a note as sine overtones and optional
 * filtered noise, both following one pitch curve, and then applies the envelope; addPart mixes it
 * in at its start time. synthesise adds the room, trims the quiet end and scales the rest to the
 * wanted peak. Noise starts from a fixed state, so the same sound gives the same samples again.
 */
#include "content/baker/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace baker {
namespace {

using Samples = std::vector<float>;

constexpr double kTurn = 2 * std::numbers::pi;
// A thousandth of the starting level counts as silence, for decays, for echoes and for trimming
// the end.
constexpr double kDiedAway = 1e-3;
constexpr double kHighestFrequency = 14000;
constexpr double kVibratoRate = 5.5;

size_t samplesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// Evenly spread over -1 to 1.
class Noise {
public:
    double next() {
        // Relies on unsigned arithmetic wrapping at 32 bits; reading the state as signed and
        // dividing by 2^31 then gives -1 up to just below 1.
        state_ = state_ * 1664525 + 1013904223;
        return static_cast<std::int32_t>(state_) / 2147483648.0;
    }

private:
    std::uint32_t state_ = 1;
};

// The angle that the note's fundamental advances by at each sample.
std::vector<double> pitchCurve(const Voice& voice, const Note& note, size_t count) {
    const double length = note.length * voice.step;
    std::vector<double> advances(count);
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Vibrato grows to its full depth over the first quarter of a second.
        const double wobble = voice.vibrato * std::min(time * 4, 1.0) * std::sin(kTurn * kVibratoRate * time);
        // The glide ends with the note's length, and the release after it stays on the final
        // pitch.
        const double pitch = std::lerp(note.pitch, note.glideTo, std::min(time / length, 1.0)) + voice.shift + wobble;
        // Pitches are semitones with 69 at 440 Hz, so 81 is an octave higher, at 880.
        advances[i] = kTurn * std::min(440 * std::exp2((pitch - 69) / 12), kHighestFrequency) / kSampleRate;
    }
    return advances;
}

// Multiplying by this at each sample reaches kDiedAway after `decay` seconds. A decay of zero or
// less means no fading.
double fadePerSample(double decay) { return decay > 0 ? std::pow(kDiedAway, 1 / (decay * kSampleRate)) : 1; }

// High overtones die sooner, as those of a string or a bell do.
void addOvertone(Samples& samples, const std::vector<double>& advances, Pair overtone, double decay) {
    // overtone.x is the multiple of the fundamental and overtone.y the starting level. The fourth
    // multiple dies in half the time, as the square root of 4 is 2.
    const double fade = fadePerSample(decay / std::sqrt(overtone.x));
    double angle = 0, level = overtone.y;
    for (size_t i = 0; i < samples.size() && level > kDiedAway / 10; ++i, level *= fade) {
        // Too high an overtone is silent here but keeps fading. Its angle stands still, so it
        // resumes without a jump if a glide brings it back down.
        if (advances[i] * overtone.x >= kTurn * kHighestFrequency / kSampleRate) continue;
        samples[i] += static_cast<float>(level * std::sin(angle));
        angle += advances[i] * overtone.x;
    }
}

// A state-variable band-pass filter over white noise, scaled to be about as loud at every pitch and width.
void addNoise(Samples& samples, const std::vector<double>& advances, const Voice& voice) {
    const double fade = fadePerSample(voice.decay), damping = 1 / voice.focus;
    Noise noise;
    double band = 0, low = 0, level = voice.noise;
    for (size_t i = 0; i < samples.size(); ++i, level *= fade) {
        // The filter's centre follows the pitch curve sample by sample. `band` and `low` are its
        // memory and are updated only after `out` has been computed from their old values.
        const double tuning = std::tan(advances[i] / 2);
        const double out = (band + tuning * (noise.next() - low)) / (1 + tuning * (tuning + damping));
        band = 2 * out - band;
        low += 2 * tuning * out;
        samples[i] += static_cast<float>(level * out * std::sqrt(damping / tuning));
    }
}

void shape(Samples& samples, const Voice& voice) {
    const size_t grain = samplesIn(0.008);
    Noise noise;
    double sputter = 1, target = 1;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Draws a new target for each grain of 8 ms. The fourth power is mostly near zero, so a
        // flutter of 1 gives near silence with rare bursts, and 0 gives a steady 1.
        if (i % grain == 0) target = 1 - voice.flutter * (1 - std::pow(noise.next(), 4));
        // Moves 3% of the way at each sample, so that a new target makes no click.
        sputter += (target - sputter) * 0.03;
        // The attack must be above zero, or the first sample would be zero divided by zero.
        const double rise = std::min(i / (voice.attack * kSampleRate), 1.0);
        const double fall = std::min((samples.size() - i) / (voice.release * kSampleRate), 1.0);
        samples[i] *= static_cast<float>(voice.gain * sputter * rise * fall * fall);
    }
}

Samples play(const Voice& voice, const Note& note) {
    // The release is added behind the note's length, so the closing fade begins where the note
    // ends.
    Samples samples(samplesIn(note.length * voice.step + voice.release));
    const std::vector<double> advances = pitchCurve(voice, note, samples.size());
    for (const Pair overtone : voice.overtones) addOvertone(samples, advances, overtone, voice.decay);
    if (voice.noise > 0) addNoise(samples, advances, voice);
    shape(samples, voice);
    return samples;
}

void addPart(Samples& mix, const Part& part) {
    std::map<std::tuple<int, int, int>, Samples> played;  // a tune has few different notes
    for (const Note& note : part.notes) {
        // Start time is not in the key, because it changes only where the samples are mixed in. An
        // empty entry means not yet played.
        Samples& samples = played[{note.length, note.pitch, note.glideTo}];
        if (samples.empty()) samples = play(part.voice, note);
        const size_t start = samplesIn(part.voice.at + note.start * part.voice.step);
        // Only ever grows the mix, since an earlier note may ring on longer than this one.
        mix.resize(std::max(mix.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) mix[start + i] += samples[i];
    }
}

// Several damped echoes of unrelated lengths blur into the sound of a wooden hall.
void addRoom(Samples& mix, double amount) {
    constexpr double kEchoes[] = {0.0313, 0.0379, 0.0437, 0.0533, 0.0617, 0.0719};
    constexpr double kRingTime = 1.3;
    mix.resize(mix.size() + samplesIn(kRingTime));
    // Each echo is fed from this copy, not from a mix that already holds the echoes before it.
    const Samples dry = mix;
    double share = amount / std::size(kEchoes);
    for (const double delay : kEchoes) {
        // After kRingTime / delay rounds the product of these factors is kDiedAway, so long and
        // short echoes die together.
        const double feedback = std::pow(kDiedAway, delay / kRingTime);
        std::vector<double> loop(samplesIn(delay));
        double dulled = 0;
        for (size_t i = 0; i < mix.size(); ++i) {
            // A ring buffer: the slot still holds what was written one delay ago, and is read
            // before it is overwritten below.
            double& echo = loop[i % loop.size()];
            // A low-pass filter inside the loop, so every round trip sounds duller than the last.
            dulled += (echo - dulled) * 0.45;
            mix[i] += static_cast<float>(dulled * share);
            echo = dry[i] + dulled * feedback;
        }
        share = -share;
    }
}

}  // namespace

std::vector<float> synthesise(const Sound& sound) {
    Samples mix;
    for (const Part& part : sound.parts) addPart(mix, part);
    if (sound.room > 0) addRoom(mix, sound.room);

    float loudest = 0;
    for (const float sample : mix) loudest = std::max(loudest, std::abs(sample));
    // This also catches an empty mix, and must come before the trimming, which needs a last
    // sample, and the division. The trimming stops at the loudest sample at the latest.
    if (loudest == 0) throw std::runtime_error("the sound is silent");
    while (std::abs(mix.back()) < loudest * kDiedAway) mix.pop_back();
    for (float& sample : mix) sample *= static_cast<float>(sound.peak) / loudest;
    return mix;
}

}  // namespace baker
