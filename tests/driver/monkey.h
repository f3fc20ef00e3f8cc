// Random taps, drags and waits, to shake out crashes and dead ends.
#pragma once

#include <set>
#include <string>

class Driver;

// Stops early if the game quits. Gives the scenes it saw.
std::set<std::string> runMonkey(Driver& game, int actions);
