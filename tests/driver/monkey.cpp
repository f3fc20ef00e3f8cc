#include "tests/driver/monkey.h"

#include "tests/driver/driver.h"

using namespace engine;

std::set<std::string> runMonkey(Driver& game, int actions) {
    // Dice of its own, so that the monkey's choices leave the game's draws alone.
    Dice dice(game.options().seed + static_cast<std::uint32_t>(stage().frame()));
    const auto anywhere = [&] {
        return Point{dice.fraction() * visibleSize().width, dice.fraction() * visibleSize().height};
    };

    std::set<std::string> scenes{game.scene()};
    for (; actions > 0 && !game.hasQuit(); --actions) {
        const auto buttons = sight::buttons();
        const int percent = dice.below(100);
        if (percent < 35 && !buttons.empty()) {
            game.tap(buttons[dice.below(static_cast<int>(buttons.size()))]);
        } else if (percent < 75) {
            game.tap(anywhere());
        } else if (percent < 85) {
            const Point from = anywhere();
            game.drag(from, anywhere());
        } else {
            game.wait(2 * dice.fraction());
        }
        game.step(dice.below(12));
        scenes.insert(game.scene());
    }
    return scenes;
}
