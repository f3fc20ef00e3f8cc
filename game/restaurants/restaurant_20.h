// The names in restaurant 20, the jade dealers' town, by the numbers of its tables: its foods and their piles, its
// stations, the other items of its plan, and the dishes that are named anywhere.
#pragma once

#include "play/kitchen/spot.h"

namespace restaurant20 {

// Pork only stands on the counter to be seen; the board is where it is cut.
enum Food { Pork, Noodles, Scallions, Mushrooms, Dumplings, Chillies, Sesame, Peanuts, Cucumber, Tofu };
enum Appliance { Pot, Board, NoodleBowls, Steamer, DumplingBowls, Switch, SaucePot, ChilliCounter, SesameCounter };
enum OtherItem { Plates };
// Noodles with their base alone, or with scallions or mushrooms; dumplings; and the plates, seven on chilli oil and
// then seven on sesame paste, each set of peanuts, cucumber and tofu in turn.
enum Dish { PlainNoodles = 0, WithScallions, WithMushrooms, SteamedDumplings, FirstChilliPlate };

constexpr Spot kPlates = other(Plates);

}  // namespace restaurant20
