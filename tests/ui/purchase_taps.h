// A player's taps in the purchase dialog once it is open: the plus button `more` times, then the buy button.
#pragma once

#include "tests/driver/driver.h"

inline Driver& raiseAndBuy(Driver& game, int more = 0) {
    for (int tap = 0; tap < more; ++tap) game.tap(game.picture("Btn_Add.png")).step();
    return game.tap(game.button("Name_Buy"));
}
