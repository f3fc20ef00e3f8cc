// Levels set up for a test of their kitchen.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "bridge/sound_pool.h"
#include "play/scene_game.h"
#include "tests/driver/autoplayer.h"

int levelCount(int restaurant);

// With every upgrade that can be bought by that level, counted from 0.
Driver upgradedLevel(int restaurant, int level, Mode mode = Mode::Campaign);

// The whole kitchen and nobody waiting: the last level, upgraded, with no guests, no fail rule and no end.
Driver quietKitchen(int restaurant);

// From now on each guest orders just this, and waits long for it.
void orderOnly(int dish);
// Lets one such guest into a quiet kitchen, and waits for the order.
Handle<PeopleNeedFood> seatGuest(Driver& game, int dish);

void throwAway(Driver& game, const Slot& slot);

// Whether the slot's picture is grey while a finger rests on it; the finger then lifts.
bool greysUnderFinger(Driver& game, const Slot& slot);
// Whether the node is moving: a bounce has begun on it and not yet ended.
bool bouncing(const engine::Node* node);

// The padlocks that mark locked places, whichever of its names a kitchen asks for, as they are seen on the counter.
std::vector<const engine::Sprite*> padlocks();
// Another kitchen in place of the level's, from `GoodsData` as the test has changed it.
KitchenFrame& rebuildKitchen(Driver& game, int restaurant);

// The fixture for the rules of one restaurant: its quiet kitchen, and a cook for what a test needs made.
template <int Restaurant>
class KitchenTest : public testing::Test {
protected:
    Driver game = quietKitchen(Restaurant);
    Autoplayer cook{game};
    KitchenFrame& kitchen = cook.kitchen();

    Slot& at(Spot spot) { return *kitchen.find(spot); }
    int stockOf(int station) { return kitchen.item(station).StockSum; }
    bool refused() { return game.host().played(toInt(Sound::Refused)); }
    // How often each effect has played since either of these was last asked.
    std::map<Sound, int> sounds() {
        std::map<Sound, int> heard;
        for (const auto& [set, number] : game.host().takeEvents().sounds)
            if (set == toInt(SoundSet::Effects)) ++heard[Sound{number}];
        return heard;
    }
    int heard(Sound sound) { return sounds()[sound]; }
    Driver& tapPiles(const std::vector<int>& foods) {
        for (const int food : foods) game.tap(pile(food));
        return game;
    }
    // Each a moment after the last, as a player taps.
    Driver& tapEach(const std::vector<Spot>& spots) {
        for (const Spot spot : spots) game.tap(spot).wait(0.3);
        return game;
    }
};
