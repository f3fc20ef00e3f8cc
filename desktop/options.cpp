/*
 * Reads the command line into Options and turns bad input into a std::runtime_error that the
 * caller can print. parseOptions first looks for options without a value, then lets CLI11 parse,
 * and then checks what CLI11 took as plain text: size, date, addresses and folders. The pack check
 * and the damage message are also used by the program itself once the options are read.
 */
#include "desktop/options.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <span>

#include "engine/base/clock.h"

namespace {

// Both bounds are allowed, for width and height alike.
constexpr int kSmallestSide = 100, kLargestSide = 8192;

// Digits alone: no sign, no space.
std::optional<int> sideOf(std::string_view text) {
    int side = 0;
    const auto [past, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // from_chars would accept a minus sign, which the digit test keeps out. It also stops quietly
    // at the first character that is no digit, so "80a" is caught by comparing the end, and a
    // number too large for an int by the error.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || error != std::errc() ||
        past != text.data() + text.size())
        return std::nullopt;
    return side;
}

// "1280x720" is cut at the first x into 1280 and 720. A second x stays in the height, which then
// fails as a number.
engine::Size parseSize(std::string_view text) {
    const auto cross = text.find('x');
    const auto width = cross == text.npos ? std::nullopt : sideOf(text.substr(0, cross));
    const auto height = cross == text.npos ? std::nullopt : sideOf(text.substr(cross + 1));
    // The tests for missing numbers must come first, since the ones after them read the values.
    if (!width || !height || std::min(*width, *height) < kSmallestSide || std::max(*width, *height) > kLargestSide)
        throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}", kSmallestSide, kLargestSide));
    return engine::Size(*width, *height);
}

// Ties an option to the member it fills, so that parseOptions can register and check the addresses
// from one table.
struct AddressOption {
    const char* name;
    std::string ServerAddresses::*address;
    const char* purpose;
};

constexpr std::array kAddressOptions{
    AddressOption{"--server", &ServerAddresses::game, "The cloud-save server"},
    AddressOption{"--stats", &ServerAddresses::statistics, "The statistics server"},
    AddressOption{"--info", &ServerAddresses::info, "The host of GameInfo.txt"},
};

// libcurl also reads "http:/host" and "http:///host" as addresses of the host; a whole address spells out both
// slashes and then its host.
bool isWholeWebAddress(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    // Without flags, libcurl doesn't guess a scheme, so a bare host name is refused here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return false;
    const auto part = [&](CURLUPart which) {
        char* text = nullptr;
        std::string found;
        // A part that the address lacks comes back as an empty string. The text is libcurl's own
        // allocation, so it is copied before curl_free.
        if (curl_url_get(parsed.get(), which, &text, 0) == CURLUE_OK) found = text;
        curl_free(text);
        return found;
    };
    const std::string scheme = part(CURLUPART_SCHEME);
    const std::string_view afterScheme = std::string_view(url).substr(std::min(scheme.size() + 1, url.size()));
    return (scheme == "http" || scheme == "https") && afterScheme.starts_with("//") &&
           !afterScheme.starts_with("///") && !part(CURLUPART_HOST).empty() && part(CURLUPART_PORT) != "0";
}

// An empty address is as good as none. The address is quoted with its control characters escaped, so that the
// complaint stays one line.
void requireAddress(std::string_view option, const std::string& url) {
    if (!url.empty() && !isWholeWebAddress(url))
        throw std::runtime_error(fmt::format("{}: {:?} is not a whole http or https address", option, url));
}

// The parser would take the option that follows as the value, or complain of a count of arguments.
void requireValues(const CLI::App& line, std::span<char* const> words) {
    // Starts at 1 to pass over the program's name.
    for (std::size_t at = 1; at < words.size(); ++at) {
        const std::string_view word = words[at];
        const auto equals = word.find('=');
        const std::string name(word.substr(0, equals));
        // "--size=" has no value, and neither has "--size" at the end or before a word that begins
        // with two dashes. An empty word of its own does count as a value, so the checks for empty
        // folders are still needed later.
        const bool given = equals != word.npos
                               ? equals + 1 < word.size()
                               : at + 1 < words.size() && !std::string_view(words[at + 1]).starts_with("--");
        if (given) continue;
        for (const CLI::Option* option : line.get_options()) {
            // Flags expect no items, and a word that is itself a value matches no option's name,
            // so both pass.
            if (option->get_items_expected_min() > 0 && option->check_name(name))
                throw std::runtime_error(fmt::format("{} needs a value", name));
        }
    }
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
    for (const AddressOption& option : kAddressOptions)
        line.add_option(option.name, options.addresses.*option.address, option.purpose)->type_name("URL");
    // Registered for the driver alone, so the game refuses --seed as an unknown option.
    if (program == Program::Driver) line.add_option("--seed", options.seed, "Seeds the dice")->type_name("N");

    requireValues(line, std::span(argv, argc));
    try {
        // CLI11's other parse errors derive from std::runtime_error and pass on to the caller.
        line.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(line.help().c_str(), stdout);
        return {};
    }
    // Without --size the default window of Options stays.
    if (line.count("--size")) options.size = parseSize(size);
    if (line.count("--date")) requireDate(options.date);
    for (const AddressOption& option : kAddressOptions) requireAddress(option.name, options.addresses.*option.address);
    // An empty folder would silently stand for the usual one.
    for (const char* folder : {"--save-dir", "--assets"}) {
        if (line.count(folder) && line.get_option(folder)->as<std::string>().empty())
            throw std::runtime_error(fmt::format("{}: the path is empty", folder));
    }
    // Checks only a folder that was named; the default one is filled in later, by the caller.
    if (line.count("--assets")) requirePack(options.assetFolder);
    return options;
}

void requirePack(const std::filesystem::path& folder) {
    // With the error code, a folder that can't be examined counts as no pack and doesn't throw a
    // different error.
    std::error_code error;
    if (!std::filesystem::is_directory(folder / "GameFonts", error))
        throw std::runtime_error(fmt::format("There is no content pack in {}; ./play bakes one", folder.string()));
}

// Takes the list by value, as it sorts it and drops repeated names. Twelve different files give
// ten lines and "and 2 more"; ten give no last line.
std::string damagedPackMessage(std::vector<std::string> files) {
    constexpr size_t kNamed = 10;  // the rest are counted
    std::ranges::sort(files);
    // unique finds only neighbours that are equal, hence the sort before it.
    files.erase(std::ranges::unique(files).begin(), files.end());
    std::string message = "Some of the game's files are missing or damaged; ./play bakes them anew:";
    for (size_t at = 0; at < std::min(files.size(), kNamed); ++at) message += "\n    " + files[at];
    if (files.size() > kNamed) message += fmt::format("\n    and {} more", files.size() - kNamed);
    return message;
}
