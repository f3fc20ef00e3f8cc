// On the home screen on a day of an event, with the event's own screen open from its button.
#pragma once

#include "data/player_records.h"
#include "tests/driver/sight.h"
#include "tests/home/at_home.h"

// The stored spellings that the event tests hold the game to: the festival's money, and the coins.
inline constexpr std::string_view kFestivalMoney = "Int_Game_Activity_6_Value";
inline constexpr std::string_view kCoins = "Int_Game_Money_Value";

// `lastPlayed` is the chapter that the player chose last for a replay.
inline Driver atEvent(std::string_view date, std::string_view button, std::vector<SavedValue> save = {},
                      int lastPlayed = 0) {
    save.emplace_back("Bool_Clear_Home_Func_0", true);
    auto game = atHome({.save = std::move(save), .date = std::string(date)});
    DataServerData.ActivityViewChapter = lastPlayed;
    game.press(button).wait(1.5);
    return game;
}

// Whether the home's button of that caption carries its red dot.
inline bool eventButtonDotted(const Driver& game, std::string_view caption) {
    const engine::Button* button = game.button(caption);
    for (const engine::Sprite* dot : sight::pictures("Hint_Red.png"))
        if (sight::isWithin(dot, button)) return true;
    return false;
}

// The buy button of the chapter on sale, by its price.
inline engine::Label* chapterPrice(int price) { return sight::labelSaying(engine::fill("-%d", price)); }
inline bool buyShown(int price) {
    const engine::Label* label = chapterPrice(price);
    return label && label->showing();
}
