// The round clocks that show how far something has cooked, and how near it is to burning.
#pragma once

#include "play/kitchen/goods_info.h"

enum class ClockFace {
    Cooking,  // green, fills once
    Ripe,     // yellow, the first half of the way to burning
    Burning,  // red and pulsing, the second half
    Alarm,    // red and pulsing, the whole way
    Staged,   // full and pulsing: waits for the tap that starts the second stage
    Own,      // dark blue, fills once
    Ready,    // a check mark alone: the next step waits for a tap
    Paused,   // green, standing still with the sign for a pause; drawn by `pauseClock`
    Stopped,  // green, standing still with no sign; drawn by `pauseClock`
};

// Draws a clock into any node, in place of what that held. It takes `seconds` to fill.
void CreateProgressTimerCustom(Node* holder, ClockFace face, float scale, float seconds);
void CreateProgressTimer(const Slot& slot, ClockFace face, float seconds);

// A clock that stops where its hand stands, or stands at `percent` from the start, and says that it waits. The answer
// is where it stands.
float pauseClock(Node* holder, float scale, ClockFace face = ClockFace::Paused);
void pauseClock(Node* holder, float scale, float percent, ClockFace face = ClockFace::Paused);
// A paused clock goes on from where it stands, and is full after what is left of `seconds`, the time of the whole way.
// The answer is that rest.
float resumeClock(Node* holder, float scale, float seconds);

// A clock that has done its work folds away, and is gone.
void closeClock(Node* holder, float scale);
void DeleteProBarTimerFunc(Node* holder);
void DeleteProBarTimerFunc(const Slot& slot);  // both of its clocks
