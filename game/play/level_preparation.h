// Gets the next level of the campaign or of free play ready, in the global records, for the current `PlayMode`:
//
//     prepareLevel();          // when the entry panel opens
//     drawChallengeKind();     // when it shows a challenge
//     if (payEntryCost()) {    // at the start button
//         InitBeginGameData();
//         ... Screens::level() ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/save_keys.h"
#include "data/scene_info.h"

namespace LevelPreparation {

// Chooses restaurant and level, loads the tables, and settles goal, fail rule, limit, guests and orders.
// Does nothing in a mode that has no levels.
void prepareLevel();
// The tables of the prepared kitchen that cannot be read, each noted as missing from the pack. With any of them the
// level has no goal and no guests, and cannot be played. So too in the night market.
const std::vector<std::string>& unreadableTables();
// Finds them: none of a restaurant without a kitchen, and one table more for the levels of free play or of the night
// market's second run.
enum class SharedTable { None, FreePlay, SecondRun };
void checkTables(int restaurant, SharedTable shared = SharedTable::None);
// Once the goal is settled: a level whose goal is not above 0 would be won by doing nothing, so the table that gave it
// is refused too, the foods' prices for coins or else `levelTable`, the table of the level's own numbers.
void refuseGoalOfNothing(std::string_view levelTable);
// The level that the mode is at, counted from 0.
int levelNumber();
// Sets `TzChallengeKind` for the prepared challenge. A level without a clock cannot be given less time.
void drawChallengeKind();
// The last step before every start: the pet that comes along, `CookSpeed` and `BurnFactor`. In the night market only
// its own goods count.
void InitBeginGameData();

// The same for the night market's run that `NightSubMode` names. False, with nothing prepared, once the main run has
// passed its last restaurant.
bool prepareNightLevel();
// Where each run of the night market keeps its restaurant and its level, or in the second run its row.
struct NightRunKeys {
    SaveKey::Int<> restaurant, level;
};
NightRunKeys nightRunKeys(NightMode run);

struct EntryCost {
    int vitality = 0;
    int coins = 0;
};
EntryCost entryCost();  // of every try at the prepared level, in the night market too; never both kinds
bool canPayEntryCost();
bool payEntryCost();  // false, with nothing taken, if the player is short

// True in a normal level whose orders, at the upgrades bought so far, are worth less than its coin goal.
bool dishesTooCheapForGoal();

// The rules behind `prepareLevel`.
LevelRecord freePlayLevel(Mode mode, int level);  // at normal difficulty
// Sets the level's guests, at most `kMaxGuests`, and spreads their dishes over them as evenly as can be.
void planOrders(int guests, float dishesPerGuest);
// As many guests as fit into a timed level's seconds, one every `period` plus `gap`. A period that is not above 0 is
// mended in its table.
int guestsWithin(int seconds, float& period, float gap);

}  // namespace LevelPreparation
