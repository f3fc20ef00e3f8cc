// Every screen and popup of the game, each reached as a player reaches it. The screen suite holds every row to its
// rules, and the benchmark times every row's opening, so a screen that is built adds its row here once.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "tests/driver/driver.h"

struct ScreenVisit {
    using Way = std::function<void(Driver&)>;

    std::string_view name;  // of the class that shows it
    std::function<Driver()> open;
    Way leave;
    std::function<bool(Driver&)> beneathAnswers;
    std::function<bool(const Driver&)> shown = {};  // for a layer that stays once it has done its work

    bool showing(const Driver& game) const { return shown ? shown(game) : game.hasLayer(name); }
};

// Roughly in the order in which a player meets them.
std::span<const ScreenVisit> everyScreen();
