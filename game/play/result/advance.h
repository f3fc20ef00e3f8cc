// Where a win leads: the next level of the mode that was played, and what is due before it.
#pragma once

#include "play/result/rewards.h"

namespace LevelResult {

// Moves the save on, and says which chapter or repair step is due.
Outcome advance();

}  // namespace LevelResult
