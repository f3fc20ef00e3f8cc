#pragma once

#include "tests/driver/driver.h"
#include "ui/screens.h"

// On the home screen, with the notes on what is new already read.
inline Driver atHome(DriverOptions options = {}) {
    options.save.emplace_back("Int_Show_Up_Data_Id", 52);
    auto game = Driver::loaded(std::move(options));
    game.open(Screens::home());
    return game;
}
