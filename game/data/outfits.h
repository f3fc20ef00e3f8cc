// The wardrobes: what the story heroes' outfits do in a level, and what the guests' outfits cost.
#pragma once

#include <array>

#include "data/player_records.h"

enum class HeroBonus { None = 0, Money = 1, Patience = 2, CookSpeed = 3, JadeChance = 4, Combo = 5 };

namespace MainHeroClothInfoData {

// By hero and outfit.
inline constexpr Grid<HeroBonus, kHeroes, kHeroOutfits> HeroClothKind{{
    {HeroBonus::None, HeroBonus::Money, HeroBonus::Combo},
    {HeroBonus::None, HeroBonus::Patience, HeroBonus::JadeChance},
    {HeroBonus::None, HeroBonus::CookSpeed},
}};
inline constexpr Grid<int, kHeroes, kHeroOutfits> HeroClothValue{{{0, 5, 20}, {0, 6, 3}, {0, 5}}};  // percent

// The figure of each outfit, three to a hero, in "GameAction/StoryHero/Hero_%02d_Node.csb".
inline constexpr std::array HeroClothList{1, 43, 63, 3, 48, 60, 2, 55, 0};
inline constexpr std::array<int, kHeroes> HeroClothSum{3, 3, 2};  // the outfits each hero has
inline constexpr int heroFigure(int hero, int outfit) { return HeroClothList[hero * 3 + outfit]; }

// The activity money that each chapter of the clothing event pays.
inline constexpr std::array ActStoryMoney{40, 80, 120, 160, 320};

// What the outfits now worn give of one bonus, in percent.
inline int wornBonus(HeroBonus bonus) {
    for (int hero = 0; hero < kHeroes; ++hero) {
        const int outfit = DataServerData.HeroOutfitWorn[hero];
        if (HeroClothKind[hero][outfit] == bonus) return HeroClothValue[hero][outfit];
    }
    return 0;
}

}  // namespace MainHeroClothInfoData

namespace DataGuestCloth {

enum Currency { Silk = 0, Luxury = 1, NotSold = 2 };

// By guest kind and outfit.
inline constexpr std::array<int, kGuestKinds> GuestClothSum{8, 8, 8, 8, 6, 8};
inline constexpr Grid<int, kGuestKinds, kGuestOutfits> GuestClothPrice{{
    {0, 30, 60, 90, 0, 0, 0, 0},
    {0, 30, 60, 90, 0, 0, 45, 60},
    {0, 30, 60, 90, 0, 0, 0, 0},
    {0, 30, 60, 90, 120, 180, 45, 60},
    {0, 30, 60, 90, 30, 60, 0, 0},
    {0, 30, 60, 90, 120, 180, 30, 60},
}};
inline constexpr Grid<Currency, kGuestKinds, kGuestOutfits> GuestClothMoneyKind{{
    {Silk, Silk, Silk, Silk, NotSold, NotSold, NotSold, NotSold},
    {Silk, Silk, Silk, Silk, NotSold, NotSold, NotSold, NotSold},
    {Silk, Silk, Silk, Silk, NotSold, NotSold, NotSold, NotSold},
    {Silk, Silk, Silk, Silk, Silk, Silk, NotSold, NotSold},
    {Silk, Silk, Silk, Silk, Luxury, Luxury, Silk, Silk},
    {Silk, Silk, Silk, Silk, Silk, Silk, Luxury, Luxury},
}};

inline constexpr std::array GuestClothList{10, 10, 10, 15, 20, 25, 32, 38, 44, 50};

}  // namespace DataGuestCloth
