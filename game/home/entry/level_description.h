// The middle of the level entry: what the prepared level asks of the player, or why there is none to play.
#pragma once

#include "ui/stagecraft.h"

enum class EntryState {
    Playable,
    RestaurantDone,  // its last level is won, and the player has yet to move on
    CampaignOver,    // the normal or the hard one
    HardLocked,      // the normal campaign has not left this restaurant yet
    Unreadable,      // the kitchen's tables are missing or damaged
};

// Of the current mode and the prepared restaurant.
EntryState entryState();

inline constexpr float kEntryMiddle = 504;

void addLevelDescription(Node* panel, EntryState state);
