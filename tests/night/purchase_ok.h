// OK pressed in a purchase dialog of the night market, and what the player hears and sees of the answer.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "tests/driver/driver.h"
#include "tests/driver/sight.h"
#include "ui/sound.h"

// What the second after the press let the player hear.
struct Heard {
    int clicks = 0, fanfares = 0, refusals = 0;
    bool operator==(const Heard&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << heard.clicks << " clicks, " << heard.fanfares << " fanfares, " << heard.refusals << " refusals";
}

inline Heard pressOk(Driver& game) {
    game.host().takeEvents();
    game.press("Name_True").wait(1);
    Heard heard;
    for (const auto& [set, number] : game.host().events().sounds) {
        if (set == 0 && number == 0) ++heard.fanfares;
        if (set == 1 && number == toInt(Sound::Click)) ++heard.clicks;
        if (set == 1 && number == toInt(Sound::Refused)) ++heard.refusals;
    }
    return heard;
}

// A refusal's hint rises large, on the dialog that refused.
inline void expectRefusalHintOn(const engine::Node* dialog) {
    const engine::Label* hint = sight::label("NoNeed_Name");
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->fontSize(), 48);
    EXPECT_TRUE(sight::isWithin(hint, dialog));
}
