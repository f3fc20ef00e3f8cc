// The way up for the rooftop's tests: from the home's rooftop button, with the rooftop open and tonight's story told
// already. What `options.save` holds comes after, so it may say otherwise.
#pragma once

#include "tests/home/at_home.h"

inline constexpr const char* kRooftopNoon = "2026-05-10T12:00:00";

inline Driver upOnTheRoof(DriverOptions options) {
    options.save.insert(options.save.begin(), {{"Bool_Clear_Home_Func_5", true}, {"Bool_House_Top_Story", false}});
    auto game = atHome(std::move(options));
    game.press("Btn_Info_Id_5").wait(1.5);
    return game;
}
