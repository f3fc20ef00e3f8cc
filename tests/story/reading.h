// Reading a story as a player does, who touches the screen to see the whole of a line that is still being typed.
#pragma once

#include "story/dialogue_player.h"
#include "tests/driver/driver.h"

inline constexpr Point kStoryTouch{780, 400};  // anywhere on a story's screen

// Until the line on the box stands whole and the next touch goes on.
inline Driver& finishLine(Driver& game, Point touch = kStoryTouch) {
    if (const auto* player = game.find<DialoguePlayer>(); player && player->typing()) game.tap(touch);
    return game.wait(0.55);
}
