// The menus of all restaurants, as rows. menus.cpp acts on them.
#pragma once

#include <span>
#include <vector>

#include "play/orders/number_set.h"

// The play settings in which a dish is on the menu. Harder ones drop the plainest dishes or add richer ones.
enum class When { Always, NotHardest, NotHardCampaign, Raised, NotRaised, NormalCampaign };

struct MenuDish {
    int dish;
    NumberSet with;     // further foods that it needs
    NumberSet without;  // foods that push it off the menu
    When when = When::Always;
};

// What one food item brings once it is available. The order of rows and dishes matters: a short level orders only the
// first dishes of each kind. A dish that stands twice is ordered twice as often.
struct MenuRow {
    int food;
    int kind;
    std::vector<MenuDish> dishes;
    bool opensKind = false;
};

std::span<const MenuRow> menuOf(int restaurant);
