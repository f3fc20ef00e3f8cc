#include "desktop/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/base/clock.h"

namespace {

constexpr int kSmallestSide = 100, kLargestSide = 8192;

engine::Size parseSize(const std::string& text) {
    int width = 0, height = 0;
    char extra;
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 ||
        std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide)
        throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}", kSmallestSide, kLargestSide));
    return engine::Size(width, height);
}

// An empty address is as good as none.
void requireAddress(std::string_view option, const std::string& url) {
    if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://"))
        throw std::runtime_error(fmt::format("{} takes an address that begins with http:// or https://", option));
}

// The save keeps its times as seconds since 1970 in 32 bits, which run out early on 19 January 2038.
void requireDate(const std::string& text) {
    const auto moment = engine::parseLocalDate(text);
    if (!moment) throw std::runtime_error("--date takes YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
    if (*moment < 0 || *moment > std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error(
            "--date takes a moment from 1970-01-01T00:00:00 to 2038-01-19T03:14:07 UTC, "
            "which the save's times can hold");
}

}  // namespace

std::optional<Options> parseOptions(int argc, char** argv, Program program) {
    Options options;
    std::string size;
    CLI::App line(program == Program::Game ? "Ombrix, a restaurant game" : "Plays Ombrix by commands, one a line");
    line.add_option("--save-dir", options.saveFolder, "Where progress is kept")->type_name("D");
    line.add_option("--assets", options.assetFolder, "The content pack")->type_name("D");
    line.add_option("--size", size, "The window, in pixels")->type_name("WxH");
    line.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    line.add_option("--date", options.date, "Start the game's clock here")->type_name("YYYY-MM-DD[THH:MM:SS]");
    line.add_option("--server", options.addresses.game, "The cloud-save server")->type_name("URL");
    line.add_option("--stats", options.addresses.statistics, "The statistics server")->type_name("URL");
    line.add_option("--info", options.addresses.info, "The host of GameInfo.txt")->type_name("URL");
    if (program == Program::Driver) line.add_option("--seed", options.seed, "Seeds the dice")->type_name("N");

    try {
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(line.help().c_str(), stdout);
        return {};
    }
    if (line.count("--size")) options.size = parseSize(size);
    if (line.count("--date")) requireDate(options.date);
    requireAddress("--server", options.addresses.game);
    requireAddress("--stats", options.addresses.statistics);
    requireAddress("--info", options.addresses.info);
    if (line.count("--assets")) requirePack(options.assetFolder);
    return options;
}

void requirePack(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder / "GameFonts", error))
        throw std::runtime_error(fmt::format("There is no content pack in {}; ./play bakes one", folder.string()));
}

std::string damagedPackMessage(std::vector<std::string> files) {
    constexpr size_t kNamed = 10;  // the rest are counted
    std::ranges::sort(files);
    files.erase(std::ranges::unique(files).begin(), files.end());
    std::string message = "Some of the game's files are missing or damaged; ./play bakes them anew:";
    for (size_t at = 0; at < std::min(files.size(), kNamed); ++at) message += "\n    " + files[at];
    if (files.size() > kNamed) message += fmt::format("\n    and {} more", files.size() - kNamed);
    return message;
}
