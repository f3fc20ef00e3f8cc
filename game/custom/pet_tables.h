// The pets: what each looks like and can do, and how they are grouped into series of up to four skins.
#pragma once

#include <array>
#include <string_view>

#include "data/sizes.h"
#include "engine/base/geometry.h"

namespace PetInfoData {

inline constexpr int kNone = -1;
inline constexpr int kSectionSkill = 13;  // a bonus within one band of five restaurants

// What the pet screen offers for a pet that is not owned.
enum class Unlock { Free = 0, Coins = 2, Event = 3, Chapter = 4, Rooftop = 5 };

struct Skill {
    int kind = kNone;
    int value = 0;
};

struct Pet {
    std::string_view animation;  // in "GameAction/Pet"
    int series, skin;
    int storyFigure;
    engine::Point lookPoint;  // on the pet screen
    std::array<Skill, 2> skills;
    int section;  // the band of `kSectionSkill`: restaurant / 5
    Unlock unlock;
    int price;
    bool carried;  // it can be taken into a level
};

inline constexpr Grid<int, 2, 2> kPrayerNumbers{{{2, 4}, {2, 4}}};

// An id or a cell that names no pet gives the house cat, since both come from the save.
const Pet& pet(int id);
int petId(int series, int skin);
int skinCount(int series);
const Pet& homePet();

}  // namespace PetInfoData
