/*
 * Feeds command lines to parseOptions and compares the text of its complaint, with an empty text
 * meaning that the line was accepted. The tables cover addresses, window sizes, missing values and
 * empty paths.
 */
#include <gmock/gmock.h>

#include "desktop/options.h"

namespace {

// What the command line is refused for, empty when it is taken.
std::string complaintAbout(std::vector<std::string> words) {
    // The parser expects the program's name first, as in argv. It goes in before any pointers are
    // taken, because an insertion can move the strings and leave the pointers dangling.
    words.insert(words.begin(), "ombrix");
    std::vector<char*> line;
    for (std::string& word : words) line.push_back(word.data());
    try {
        // Only the refusal matters, so the parsed options are dropped. An exception of another
        // type is not caught below and fails the test.
        parseOptions(static_cast<int>(line.size()), line.data(), Program::Game);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

TEST(Options, AnAddressMustBeAWholeHttpOrHttpsOneAndTheComplaintNamesItsOption) {
    const struct {
        const char* option;
        std::string address;
    } refused[] = {
        {"--server", "http://[::1"},   {"--stats", "http://"},        {"--info", "http://a b"},
        {"--server", "http://a\r\nb"}, {"--stats", "http://a:99999"}, {"--info", "http://a:0"},
        {"--server", "example.org"},   {"--stats", "ftp://a"},        {"--info", "http:/a"},
        {"--server", "http:///a"},     {"--stats", " http://a"},
    };
    // The {:?} format quotes the address and escapes control characters, so the expected text
    // follows the same rule for every row.
    for (const auto& [option, address] : refused) {
        EXPECT_EQ(complaintAbout({option, address}),
                  fmt::format("{}: {:?} is not a whole http or https address", option, address));
    }
    // Here the expected text is spelled out instead of formatted. In the raw string, \n is a
    // backslash and a letter, not a line feed.
    EXPECT_EQ(complaintAbout({"--server", "http://a\nb"}),
              R"(--server: "http://a\nb" is not a whole http or https address)")
        << "a line feed is written as one, so that the complaint stays one line";

    // The empty address is accepted too, and the scheme may be in capitals. Each address goes to
    // all three options at once, so one refusal anywhere shows.
    for (const char* taken : {"http://127.0.0.1:8080/save?kind=1", "https://[::1]:443", "HTTPS://Example.org", ""})
        EXPECT_EQ(complaintAbout({"--server", taken, "--stats", taken, "--info", taken}), "") << taken;
}

TEST(Options, ASizeIsDigitsOnlyAndAnOptionWithoutItsValueSaysSo) {
    // A following word that starts with dashes is not taken as a value, and neither is the nothing
    // after \"--size=\". An empty word of its own does count as a value, so the path options
    // complain about an empty path instead.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--size", " 800x 600"}, "--size takes WxH, each from 100 to 8192"},
        {{"--size", "800x600 "}, "--size takes WxH, each from 100 to 8192"},
        {{"--size", "+800x600"}, "--size takes WxH, each from 100 to 8192"},
        {{"--size", "800x"}, "--size takes WxH, each from 100 to 8192"},
        {{"--size", "--fullscreen"}, "--size needs a value"},
        {{"--fullscreen", "--size"}, "--size needs a value"},
        {{"--size=", "--fullscreen"}, "--size needs a value"},
        {{"--date", "--server", "http://a"}, "--date needs a value"},
        {{"--assets", ""}, "--assets: the path is empty"},
        {{"--save-dir", ""}, "--save-dir: the path is empty"},
        {{"--size", "800x600", "--fullscreen"}, ""},
    };
    for (const auto& [words, complaint] : cases) EXPECT_EQ(complaintAbout(words), complaint) << words.front();
}

}  // namespace
