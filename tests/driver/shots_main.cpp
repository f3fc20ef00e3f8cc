// ombrix-shots FOLDER [--only REGEX] [--language en|zh] [--size WxH] [--after S]: writes a PNG of every screen, every
// kitchen and the dishes of each, in each language at each size, named like `kitchen_07.zh.1024x768.png`. A subject
// whose name the expression does not find is left out, so that one screen can be shot again in a moment. `--after` lets
// a screen that is still popping in or fading in settle for S seconds of game time first.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <regex>

#include "tests/driver/shots.h"

int main(int argc, char** argv) {
    std::filesystem::path folder;
    std::string only, language, size;
    double after = 0;
    CLI::App line(
        "Writes a picture of every screen, kitchen and kitchen's dishes of Ombrix, in both languages at both sizes");
    line.add_option("FOLDER", folder, "Where the pictures go")->required();
    line.add_option("--only", only, "Only the subjects whose names this expression finds")->type_name("REGEX");
    line.add_option("--language", language, "Only this language")->check(CLI::IsMember(kShotLanguages));
    std::vector<std::string> sizes;
    for (const engine::Size shape : kShotSizes) sizes.push_back(sizeName(shape));
    line.add_option("--size", size, "Only this size")->check(CLI::IsMember(sizes))->type_name("WxH");
    line.add_option("--after", after, "Seconds of game time to wait before each picture")
        ->check(CLI::NonNegativeNumber);
    CLI11_PARSE(line, argc, argv);

    const std::regex wanted(only);
    std::filesystem::create_directories(folder);
    Driver::reportMissing = [](const std::string& what) { fmt::print(stderr, "missing: {}\n", what); };
    int failed = 0;
    for (const ShotSubject& subject : everyShotSubject()) {
        if (!std::regex_search(subject.name, wanted)) continue;
        for (const ShotLook& look : everyShotLook()) {
            if ((!language.empty() && look.language != language) || (!size.empty() && sizeName(look.look.size) != size))
                continue;
            const std::string file = shotFileName(subject.name, look);
            try {
                defaultLook = look.look;
                Driver game = subject.open();
                if (after > 0) game.wait(after);
                game.shot(folder / file);
                fmt::print("{}\n", file);
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: {}\n", file, error.what());
                ++failed;
            }
        }
    }
    return failed == 0 ? 0 : 1;
}
