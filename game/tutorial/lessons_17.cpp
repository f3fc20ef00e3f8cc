// The lessons of the hill inn: a bowl of snail noodles, from the two pots to its seasoning; then the jelly, boiled,
// cut by itself and poured from the cutter.
#include "restaurants/restaurant_17.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant17;

namespace {

constexpr Point kNoodlePile{654, 78}, kSnailPile{906, 78}, kSeasoningPile{780, 78};
constexpr Point kNoodlePot{517, 70}, kSnailPot{1044, 70}, kBowl{666, 355};
constexpr Point kJellyPot{1300, 70}, kCutter{1177, 72};

const LessonPlan kFirstBowl{
    .level = 0,
    .start = {dim(), light(kNoodlePile, 0.8, 2)},
    .steps = {
        {0, {circle(kNoodlePile, 0.8)}, tapOn(pile(Noodles))},
        {2, {lightIn(0, kBowl, 0.85), light(kNoodlePot, 0.85), noCircle()}},  // until the noodles are done
        {4, {circle(kNoodlePot, 0.85)}, tapOn(slot(NoodlePot))},
        {6, {light(kSnailPile, 0.8), circle(kSnailPile, 0.8)}, tapOn(pile(Snails))},
        {8, {light(kSnailPot, 0.85), noCircle()}},  // until the snails are done
        {10, {circle(kSnailPot, 0.85)}, tapOn(slot(SnailPot))},
        {12, {light(kSeasoningPile, 0.8), circle(kSeasoningPile, 0.8)}, tapOn(pile(Seasoning))},
        {14, {finish()}},
    }};

const LessonPlan kFirstJelly{.level = 2,
                             .start = {dim(), light(kJellyPot, 0.8, 2)},
                             .steps = {
                                 {0, {circle(kJellyPot, 0.8)}, tapOn(slot(JellyPot))},
                                 {2, {noCircle()}},           // until the cutter starts
                                 {4, {light(kCutter, 0.8)}},  // and is done
                                 {6, {circle(kCutter, 0.8)}, tapOn(slot(Cutter))},
                                 {8, {finish()}},
                             }};

const LessonsEntry kEntry(17, {kFirstBowl, kFirstJelly});

}  // namespace
