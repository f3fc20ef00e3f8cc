#include <gtest/gtest.h>

#include "data/save_key_list.h"
#include "tests/driver/driver.h"

namespace {

// This is what fails any test of this program in which the game asks for something that the pack lacks.
[[maybe_unused]] const auto kFailOnMissing =
    Driver::reportMissing = [](const std::string& what) { ADD_FAILURE() << "The pack lacks " << what; };

// And this any test in which the game writes what a copy of its save from the server could not bring back.
[[maybe_unused]] const auto kFailOnUnlisted = SaveKey::List::reportUnlisted = [](std::string_view key, int value) {
    ADD_FAILURE() << "The list of save keys does not take " << value << " under " << key;
};

}  // namespace
