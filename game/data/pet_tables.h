// The pets: what each looks like, and how they are grouped into series of up to four skins.
// What they can do is in data/pet_skills.h.
#pragma once

#include <array>
#include <string_view>

#include "data/sizes.h"
#include "engine/base/geometry.h"

namespace PetInfoData {

inline constexpr int kNone = -1;

// What the pet screen offers for a pet that is not owned.
enum class Unlock { Free = 0, Coins = 2, Event = 3, Chapter = 4, Rooftop = 5 };

struct Pet {
    std::string_view animation;  // in "GameAction/Pet"
    int series, skin;
    int storyFigure;
    engine::Point lookPoint;  // on the pet screen
    int section;              // the band of `PetSkill::SectionBonus`: restaurant / 5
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
