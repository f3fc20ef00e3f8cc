// Pictures of the whole game for a person to look at: every screen and popup as a player reaches it, every kitchen at a
// busy moment and the dishes of each, in both languages and at both window shapes.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/driver/driver.h"

struct ShotSubject {
    std::string name;  // "UI_Layer_Setting", "kitchen_07"
    std::function<Driver()> open;
};

struct ShotLook {
    std::string_view language;  // as the file name says it
    GameLook look;
};

inline constexpr std::array<std::string_view, 2> kShotLanguages = {"en", "zh"};  // by the game's language number
inline constexpr std::array<engine::Size, 2> kShotSizes = {engine::Size(1560, 720), engine::Size(1024, 768)};

// The screens in the order in which a player meets them, then the kitchens, the night market's stalls last, and their
// dishes.
std::vector<ShotSubject> everyShotSubject();
// Every language at every size.
std::vector<ShotLook> everyShotLook();

std::string sizeName(engine::Size size);  // "1024x768"
// "kitchen_07.zh.1024x768.png"
std::string shotFileName(std::string_view subject, const ShotLook& look);

// Every dish that a kitchen's late levels order, side by side on a sheet of paper, each with its number.
Driver dishBoard(int restaurant);
// A kitchen in a late level with an upgrade of everything, played for some seconds until guests wait and food cooks.
Driver busyKitchen(int restaurant);
