// The places that have a button but no screen yet. A red dot asks the player to go and look, and only that visit
// clears it, so their dots are withheld. Taking a place off the list brings its dots back, by their own rules.
#pragma once

#include <algorithm>
#include <array>

enum class Place { CloudSave, DailyTasks, Activities, Pets, Rooftop };

inline constexpr std::array<Place, 0> kUnbuiltPlaces{};

constexpr bool hasScreen(Place place) { return std::ranges::count(kUnbuiltPlaces, place) == 0; }
