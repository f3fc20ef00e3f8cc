// Random play, to shake out crashes and dead ends: taps, drags, several fingers, waits, trips to the background and
// videos that fail. Some sensible play is mixed in, so that it gets as far as results, stories and repairs.
#pragma once

#include <map>
#include <set>
#include <string>

class Driver;

struct MonkeyLog {
    int actions = 0;
    std::set<std::string> scenes;
    std::map<std::string, int> counts;  // how often it did each thing, and how often each screen and layer appeared
};

// Until the log holds so many actions, or the game quits. Throws DriverError at a state that must never be.
void runMonkey(Driver& game, int actions, MonkeyLog& log);
