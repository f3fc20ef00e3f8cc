#include <gtest/gtest.h>

#include "tests/driver/driver.h"

namespace {

// This is what fails any test of this program in which the game asks for something that the pack lacks.
[[maybe_unused]] const auto kFailOnMissing =
    Driver::reportMissing = [](const std::string& what) { ADD_FAILURE() << "The pack lacks " << what; };

}  // namespace
