// The game's vocabulary: play modes, goals, rules and currencies.
// The numbers are those of the save file and the content tables, so none may change.
#pragma once

#include <type_traits>

template <class Enum>
requires std::is_enum_v<Enum>
constexpr int toInt(Enum value) { return static_cast<int>(value); }

// What the next or running level is. The replay list and the catalogue never start a level.
// In names and save keys "Ys" is the money mode, "Tz" the challenge and "Kn" hard.
enum class Mode { Campaign = 0, Money = 1, Challenge = 2, StoryReplay = 3, Catalogue = 4, HardCampaign = 5 };

// The same within the night market ("Gs"), whose second run is called "HuoJi".
enum class NightMode { Main = 0, MainHard = 1, Second = 2, SecondHard = 3, Catalogue = 4 };

// Of the two free-play modes.
enum class Difficulty { Normal = 0, Hard = 1, Top = 2 };

enum class Goal { Coins = 0, Dishes = 1, Hearts = 2 };

// Which mishaps end a level.
enum class FailOn {
    Nothing = 0,
    Anger = 1,
    Burning = 2,
    Trash = 3,
    AngerOrBurning = 4,
    AngerOrTrash = 5,
    BurningOrTrash = 6,
    Anything = 7,
};

constexpr bool failsOnAnger(FailOn rule) {
    using enum FailOn;
    return rule == Anger || rule == AngerOrBurning || rule == AngerOrTrash || rule == Anything;
}
constexpr bool failsOnBurning(FailOn rule) {
    using enum FailOn;
    return rule == Burning || rule == AngerOrBurning || rule == BurningOrTrash || rule == Anything;
}
constexpr bool failsOnTrash(FailOn rule) {
    using enum FailOn;
    return rule == Trash || rule == AngerOrTrash || rule == BurningOrTrash || rule == Anything;
}

// What makes a challenge level harder.
enum class Handicap { LessPatience = 0, SlowCooking = 1, FastBurning = 2, LessTime = 3 };

// How one guest's order is shown, and which of the special ways a level uses.
enum class OrderLook { Plain = -1, Hidden = 0, Blinking = 1 };
enum class SpecialOrders { None = 0, Hidden = 1, Blinking = 2, Both = 5 };

enum class OutfitState { Locked = 0, Owned = 1, Worn = 2 };

// Daily and night-market tasks: under way, done, its reward claimed, and that reward paid again for a video.
enum class TaskStatus { Running = 0, Reached = 1, Claimed = 2, Doubled = 3 };

// Indices of `HomeFuncOpen`.
namespace HomeFunc {
enum : int { MoneyMode = 0, Challenge = 1, GuestOutfits = 2, Decoration = 3, Pets = 4, Rooftop = 5 };
}

namespace PublicDataGame {
enum class ValuMoneyType { PlumTokens = 0, Jade = 1, Silk = 2, Luxury = 3 };
}
