// The number tables below "DataCsv/", from one readable *.table file for each restaurant: its kitchen (foods,
// stations and their places on the counter) and its levels. The game takes a wrong table silently, so whatever
// could not be played is refused here.
#pragma once

#include "content/baker/bake.h"

namespace baker {

constexpr int kCampaignRestaurants = 32;
constexpr int kFirstNightMarket = 100;

// What the game has built in about a restaurant.
struct Restaurant {
    Line line;
    int id = 0;
    int foods = 0;
    int stations = 0;
    int levels = 0;
    int hardLevels = 0;

    bool isNightMarket() const { return id >= kFirstNightMarket; }
};

using Numbers = std::vector<double>;

// Every table file is one JSON object of number arrays.
std::string jsonOfArrays(const std::vector<std::pair<std::string, Numbers>>& arrays);

void planTables(const Sources& sources, Plan& plan);

}  // namespace baker
