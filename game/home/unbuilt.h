// The places that have a button but no screen yet. A red dot asks the player to go and look, and only that visit
// clears it, so their dots are withheld. Taking a place off the list brings its dots back, by their own rules.
#pragma once

#include <algorithm>

enum class Place { CloudSave, DailyTasks, Activities, Pets, Rooftop };

inline constexpr Place kUnbuiltPlaces[] = {Place::Activities};

constexpr bool hasScreen(Place place) { return std::ranges::count(kUnbuiltPlaces, place) == 0; }
