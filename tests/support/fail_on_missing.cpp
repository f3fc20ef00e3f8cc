#include <gtest/gtest.h>
#include <unistd.h>

#include <fmt/format.h>

#include <fstream>
#include <map>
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

// A list of what the game asks for, written by `scripts/pack-needs.sh`, which the baker makes sure that the pack holds.
struct NeedsList {
    std::string_view file;  // in the content folder
    std::string_view what;  // what each line names, and the source that provides it
};
constexpr NeedsList kFiles{"pack.needs", "files and the source that makes each"};
constexpr NeedsList kTexts{"texts.needs", "texts and the source that holds each"};

const std::set<std::string>& namesOf(const NeedsList& list) {
    static std::map<std::string_view, std::set<std::string>> read;
    const auto [kept, fresh] = read.try_emplace(list.file);
    if (fresh) {
        std::ifstream lines(sourceFolder() / "content" / list.file);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && line[0] != '#') kept->second.insert(line.substr(0, line.find(' ')));
    }
    return kept->second;
}

// What the game found of the pack, held to the list, whose lack a faulty source could otherwise bring unseen. With
// OMBRIX_RECORD_FOUND set to a folder, it is written there instead, a file for each test program and list, for
// `scripts/pack-needs.sh` to make the list from.
void holdToList(const NeedsList& list, const std::set<std::string, std::less<>>& found) {
    if (const char* folder = std::getenv("OMBRIX_RECORD_FOUND")) {
        std::ofstream record(std::filesystem::path(folder) / fmt::format("{}.{}", getpid(), list.file), std::ios::app);
        for (const std::string& name : found) record << name << '\n';
        return;
    }
    std::string unlisted;
    for (const std::string& name : found)
        if (!namesOf(list).contains(name)) unlisted += "\n" + name;
    if (!unlisted.empty()) {
        ADD_FAILURE() << "content/" << list.file << " does not list what the game asked for (it wants the " << list.what
                      << ", as scripts/pack-needs.sh writes them):" << unlisted;
    }
}

// And these any test in which the game finds a file or a text of the pack that its list does not name.
[[maybe_unused]] const auto kFailOnUnneeded = Driver::reportFound = [](const engine::Assets& assets) {
    holdToList(kFiles, assets.found());
    holdToList(kTexts, assets.foundTexts());
};

}  // namespace
