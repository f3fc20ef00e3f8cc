// What the player can set for one free-play mode, apart from the popup that shows it. Nothing is kept until store().
#pragma once

#include <array>
#include <optional>

#include "data/free_play.h"

struct FreePlayChoices {
    explicit FreePlayChoices(Mode mode);  // as they are saved

    // The pool's last restaurant stays.
    void toggleRestaurant(int restaurant);
    FreePlayOdds odds() const;
    // Top difficulty admits only restaurants whose hard campaign is done. Gives the first pooled one that is not.
    std::optional<int> barredRestaurant() const;
    // A changed pool draws the mode's restaurant anew.
    void store() const;

    Mode mode;
    Difficulty difficulty;
    std::array<bool, kFreePlayKinds> playKinds{};
    std::array<bool, kCampaignRestaurants> pool{};
};

// The percentage points that pets and outfits add to the money mode's chance of jade.
float BreakHongYuProp();
