// The lessons of the Pearl: the bitter-melon soup, from its base to the first bowl; then the fish, poached while the
// oil heats, the oil poured over it, the pot laid out on the stand and the first portion plated.
#include "restaurants/restaurant_29.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant29;

namespace {

constexpr float kScale = 0.85;
constexpr Point kBasePile{1293, 80}, kMelonPile{1269, 218}, kSoupPot{1244, 345};
constexpr Point kFishPile{415, 80}, kFishPot{434, 215}, kOilPile{278, 80}, kOilPot{297, 215}, kStand{322, 340};

const LessonPlan kFirstSoup{.level = 5,
                            .start = {dim()},
                            .steps = {
                                {0, {light(kBasePile, kScale, 1), circle(kBasePile, kScale, 1)}, tapOn(pile(SoupBase))},
                                {2, {light(kSoupPot, kScale), noCircle()}},  // until the base is done
                                {4, {pointAt(kMelonPile, kScale)}, tapOn(pile(Melon))},
                                {6, {light(kSoupPot, kScale), noCircle()}},  // until the soup is done
                                {8, {circle(kSoupPot, kScale)}, tapOnAny(slot(SoupPot))},
                                {10, {finish()}},
                            }};

const LessonPlan kFirstFish{.level = 20,
                            .start = {dim()},
                            .steps = {
                                {0, {light(kFishPile, kScale, 1), circle(kFishPile, kScale, 1)}, tapOn(pile(Fish))},
                                {2, {light(kFishPot, kScale), noCircle()}},  // until the fish is done
                                {4, {pointAt(kOilPile, kScale)}, tapOn(pile(Oil))},
                                {6, {light(kOilPot, kScale), noCircle()}},  // until the oil is hot
                                {8, {circle(kOilPot, kScale)}, tapOnAny(slot(OilPot))},
                                {10, {light(kFishPot, kScale), noCircle()}},  // while the fish takes the oil
                                {12, {circle(kFishPot, kScale)}, tapOnAny(slot(FishPot))},
                                {14, {pointAt(kStand, kScale)}, tapOnAny(slot(Stand))},
                                {16, {finish()}},
                            }};

const LessonsEntry kEntry(29, {kFirstSoup, kFirstFish});

}  // namespace
