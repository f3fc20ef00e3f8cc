// ombrix-drive: plays the game by commands from standard input, and answers each with a line of JSON.
#include <iostream>

#include "desktop/options.h"
#include "desktop/signals.h"
#include "tests/driver/commands.h"
#include "tests/driver/driver.h"

int main(int argc, char** argv) try {
    refuseOversizedWritesInsteadOfEnding();
    const auto given = parseOptions(argc, argv, Program::Driver);
    if (!given) return 0;

    DriverOptions options{.size = given->size,
                          .seed = given->seed,
                          .addresses = given->addresses,
                          .saveFolder = given->saveFolder,
                          .assetFolder = given->assetFolder};
    // Without a date given, the default in DriverOptions stands.
    if (!given->date.empty()) options.date = given->date;
    auto game = Driver::launched(options);
    // One reply per line of input, until the input ends. std::endl flushes each reply, which
    // matters when another program reads them through a pipe and waits for an answer before it
    // sends its next command.
    for (std::string line; std::getline(std::cin, line);) std::cout << runCommand(game, line) << std::endl;
} catch (const std::runtime_error& error) {
    std::cerr << "ombrix-drive: " << error.what() << '\n';
    return 1;
}
