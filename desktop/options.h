// The command line of the game and of the test driver.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_application.h"
#include "engine/runtime.h"

// What was not given is empty.
struct Options {
    std::filesystem::path saveFolder, assetFolder;
    engine::Size size = engine::Runtime::kDefaultWindow;
    bool fullscreen = false;
    std::string date;  // one that engine::parseLocalDate reads
    ServerAddresses addresses;
    std::uint32_t seed = 1;  // the driver's alone
};

enum class Program { Game, Driver };

// Gives nothing when it has printed the help. Throws std::runtime_error, with one line, for a bad option.
std::optional<Options> parseOptions(int argc, char** argv, Program program);

// Throws std::runtime_error unless the folder holds a content pack.
void requirePack(const std::filesystem::path& folder);
// What the player is told of files of the pack that are gone, or that differ from what was baked: their names, and
// that ./play bakes them anew.
std::string damagedPackMessage(std::vector<std::string> files);
