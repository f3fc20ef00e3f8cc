// What each pet can do.
#pragma once

#include <array>

#include "data/sizes.h"

// The numbers index the skills' texts.
enum class PetSkill {
    None = -1,
    Company = 0,
    Patience = 1,
    CookSpeed = 2,
    Money = 3,
    SlowBurning = 4,
    Time = 5,
    LessPatience = 6,
    LessMoney = 7,
    TrackCoins = 8,  // on the track of video rewards
    Refill = 9,
    DoubleTrackCoins = 10,
    JadeChance = 11,
    EarlyFinish = 12,
    SectionBonus = 13,
};

namespace PetInfoData {

struct Skill {
    PetSkill kind = PetSkill::None;
    int amount = 0;  // percent, or seconds
};

inline constexpr auto kSkills = [] {
    using enum PetSkill;
    Grid<Skill, kPets, 2> skills;
    skills.fill({{{SectionBonus}}});
    skills[0] = {{{Company}}};
    skills[1] = {{{CookSpeed, 5}}};
    skills[2] = {{{Money, 5}, {Patience, 5}}};
    skills[3] = {{{Patience, 6}}};
    skills[4] = {{{SlowBurning, 10}}};
    skills[5] = {{{Time, 5}, {Patience, 10}}};
    skills[6] = {{{Money, 10}, {SlowBurning, 10}}};
    skills[7] = {{{Time, 5}, {LessMoney, 10}}};
    skills[8] = {{{Time, 5}, {CookSpeed, 10}}};
    skills[9] = {{{Money, 8}, {CookSpeed, 8}}};
    skills[10] = {{{TrackCoins, 30}, {DoubleTrackCoins}}};
    skills[12] = {{{Money, 5}, {JadeChance, 5}}};
    skills[15] = {{{JadeChance, 5}, {EarlyFinish}}};
    skills[23] = {{{Patience, 10}, {Refill, 10}}};
    return skills;
}();

// How much a pet has of one skill; 0 if it lacks it.
constexpr int skillAmount(int pet, PetSkill kind) {
    int amount = 0;
    for (const Skill& skill : kSkills[pet]) amount += skill.kind == kind ? skill.amount : 0;
    return amount;
}

}  // namespace PetInfoData
