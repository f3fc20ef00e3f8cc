// On the home screen, with the notes on what is new already read.
#pragma once

#include "data/save_format.h"
#include "tests/driver/driver.h"
#include "ui/screens.h"

inline Driver atHome(DriverOptions options = {}) {
    options.save.emplace_back("Int_Show_Up_Data_Id", SaveFormat::kNewestNotice);
    auto game = Driver::loaded(std::move(options));
    game.open(Screens::home());
    return game;
}
