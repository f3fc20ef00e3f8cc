// ombrix-monkey BOUT ACTIONS: runs one bout, and prints what it covered as lines of a count, a tab and a name.
// scripts/monkey.sh runs many and adds them up. `ombrix-monkey screens` names the screens and popups that it should
// see.
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "tests/driver/bouts.h"
#include "tests/driver/every_screen.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "screens") {
        for (const ScreenVisit& screen : everyScreen()) fmt::print("{}\n", screen.name);
        return 0;
    }
    if (argc != 3) {
        fmt::print(stderr, "usage: ombrix-monkey BOUT ACTIONS, or ombrix-monkey screens\n");
        return 2;
    }
    const int bout = std::abs(std::atoi(argv[1]));
    MonkeyLog log;
    try {
        runBout(bout, std::atoi(argv[2]), log);
    } catch (const std::runtime_error& error) {
        fmt::print(stderr, "{}\nafter {} actions: {}\n", describeBout(bout), log.actions, error.what());
        return 1;
    }
    fmt::print("{}\tactions\n", log.actions);
    for (const auto& [name, count] : log.counts) fmt::print("{}\t{}\n", count, name);
}
