// How each restaurant's appliances move as their food cooks: a pot that bubbles, a lid that rattles.
#pragma once

#include "play/kitchen/goods_info.h"

enum class CookingStateType { Start, Complete, Bad, AgainStart, AgainComplete };

// Plays what the current restaurant has for this station and state, which may be nothing.
void KitsActCooking(CookingStateType state, Slot& slot);
