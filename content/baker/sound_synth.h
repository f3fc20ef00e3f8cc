// A small additive synthesiser: a sound is a few parts, each an instrument playing a row of notes.
#pragma once

#include <vector>

#include "content/baker/fields.h"

namespace baker {

constexpr int kSampleRate = 44100;

// How a part sounds. Times are seconds.
struct Voice {
    std::vector<Pair> overtones;  // frequency as a multiple of the note's, and strength
    double attack = 0.003;
    double decay = 0;       // until the note has died away; 0 holds it
    double release = 0.05;  // the fade after the note's written length
    double vibrato = 0;     // in semitones
    double noise = 0;       // the strength of a band of noise around the note
    double focus = 1;       // how narrow that band is
    double flutter = 0;     // 0 to 1: random sputtering, as of hot oil
    double gain = 1;
    double shift = 0;  // in semitones
    double step = 0.1;
    double at = 0;  // when the first step begins
};

struct Note {
    int start = 0;  // these two in steps
    int length = 1;
    int pitch = 0;  // in semitones; 69 is the A of 440 Hz
    int glideTo = 0;
};

struct Part {
    Voice voice;
    std::vector<Note> notes;
};

struct Sound {
    std::vector<Part> parts;
    double peak = 0.5;  // the loudest sample
    double room = 0;    // how much echo is mixed in
};

// Mono samples, the same on every call.
std::vector<float> synthesise(const Sound& sound);

}  // namespace baker
