// What a finished level pays and where it leaves the player. Everything is written to the save file at once.
#pragma once

#include <optional>

#include "data/kinds.h"

namespace LevelResult {

// What a result brings beside its coins, which are `LevelCoins` and `LevelTips`.
struct Outcome {
    std::optional<int> chapterDue, repairDue;
    int activityMoney = 0;
    std::optional<PublicDataGame::ValuMoneyType> drop;  // one piece, in free play
};

// Once for each level: adds the bonuses, pays, and after a win moves on to the mode's next level.
Outcome settle(bool win);

// Pays a win's coins and drops once more, for a video.
void payAgain(const Outcome& outcome);

int totalCoins();

}  // namespace LevelResult
