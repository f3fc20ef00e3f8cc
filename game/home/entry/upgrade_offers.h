// Which upgrade of a dish, and which of a station, the prepared restaurant offers next.
#pragma once

#include <optional>

enum class UpgradeKind { Dish, Station };

struct UpgradeOffer {
    UpgradeKind kind;
    int item;
    int level;        // the item's present one, from 0
    int unlockLevel;  // counted from 1
    int price;
    bool available;  // only the normal campaign makes the player wait for the unlock level

    bool canBuy() const;
};

// The upgrade that unlocks first; of several, that of the first item. None when all items are at their top level.
std::optional<UpgradeOffer> nextUpgrade(UpgradeKind kind);

// False, with nothing changed, if it cannot be bought.
bool buyUpgrade(const UpgradeOffer& offer);
// What the upgrade lesson has the player buy: the item goes up a level, and its price is paid if the coins reach it.
void giveLessonUpgrade(const UpgradeOffer& offer);
