#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <string>

#include "data/save_key_list.h"
#include "tests/driver/driver.h"
#include "tests/support/paths.h"

namespace {

// This is what fails any test of this program in which the game asks for something that the pack lacks.
[[maybe_unused]] const auto kFailOnMissing =
    Driver::reportMissing = [](const std::string& what) { ADD_FAILURE() << "The pack lacks " << what; };

// And this any test in which the game writes what a copy of its save from the server could not bring back.
[[maybe_unused]] const auto kFailOnUnlisted = SaveKey::List::reportUnlisted = [](std::string_view key, int value) {
    ADD_FAILURE() << "The list of save keys does not take " << value << " under " << key;
};

// The files that the game asks for, which the baker makes sure that the pack holds.
const std::set<std::string>& neededFiles() {
    static const std::set<std::string> needed = [] {
        std::set<std::string> names;
        std::ifstream list(sourceFolder() / "content/pack.needs");
        for (std::string line; std::getline(list, line);)
            if (!line.empty() && line[0] != '#') names.insert(line.substr(0, line.find(' ')));
        return names;
    }();
    return needed;
}

// And this any test in which the game finds a file of the pack that the list does not name, which a faulty source could
// then take away unseen. With OMBRIX_RECORD_FOUND set to a folder, the files found are written there instead, a file
// for each test program, for `scripts/pack-needs.sh` to make the list from.
[[maybe_unused]] const auto kFailOnUnneeded =
    Driver::reportFound = [](const std::set<std::string, std::less<>>& files) {
        if (const char* folder = std::getenv("OMBRIX_RECORD_FOUND")) {
            std::ofstream record(std::filesystem::path(folder) / (std::to_string(getpid()) + ".found"), std::ios::app);
            for (const std::string& file : files) record << file << '\n';
            return;
        }
        std::string unlisted;
        for (const std::string& file : files)
            if (!neededFiles().contains(file)) unlisted += "\n" + file;
        if (!unlisted.empty())
            ADD_FAILURE()
                << "content/pack.needs does not list what the game asked for (each wants the source that makes "
                   "it, as scripts/pack-needs.sh writes them):"
                << unlisted;
    };

}  // namespace
