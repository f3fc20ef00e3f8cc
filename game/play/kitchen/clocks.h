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
};

// Draws a clock into any node, in place of what that held. It takes `seconds` to fill.
void CreateProgressTimerCustom(Node* holder, ClockFace face, float scale, float seconds);
void CreateProgressTimer(const Slot& slot, ClockFace face, float seconds);

void DeleteProBarTimerFunc(Node* holder);
void DeleteProBarTimerFunc(const Slot& slot);  // both of its clocks
