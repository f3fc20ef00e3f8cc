// The lessons of the hill inn. The first boils noodles, fills the empty broth pot and ladles from it; the second starts
// a brew with the fire out, feeds the fire, lets it die and feeds it again until the wine is done.
#include "restaurants/restaurant_18.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant18;

namespace {

enum Saying { AboutTheFire };

constexpr Point kBrothPotAt{1073, 99};
constexpr Point kFirewoodAt{1256, 60};

const LessonPlan kFirstBowl{
    .level = 0,
    .start = {dim(), light({508, 80}, 0.95, 2)},
    .steps = {
        {0, {circle({508, 80}, 0.95)}, tapOn(pile(Noodles))},
        {2, {lightIn(0, {693, 355}, 0.95), light({650, 85}, 0.95), noCircle()}},
        {4, {noCircle()}, tapOn(slot(NoodlePots))},
        {6, {light(kBrothPotAt, 0.95), circle(kBrothPotAt, 0.95)}, tapOnAny(slot(BrothPot))},
        {8, {light(kBrothPotAt, 0.95), noCircle()}},  // until the pot is full
        {10, {circle(kBrothPotAt, 0.85)}, tapOn(slot(BrothPot))},
        {12, {noLights(), light({565, 315}, 0.95), circle({565, 315}, 0.95)}, tapOn(pile(Beef))},
        {14, {finish()}},
    }};

const LessonPlan kFirstWine{.level = 15,
                            .start = {dim(), light({1265, 213}, 1.2, 2)},
                            .steps = {
                                {0, {circle({1265, 213}, 1.2, 2)}, tapOnAny(slot(WineJar))},
                                {2,
                                 {noLights(), noCircle(), lightIn(4, {1255, 90}, Scale{1.15, 0.7}), finger(kFirewoodAt),
                                  say(AboutTheFire, {765, 170}, Cat::Left)},
                                 tapOnAny(kFirewood)},
                                {4, {noFinger(), noText()}},  // until the fire goes out
                                {6, {finger(kFirewoodAt)}, tapOnAny(kFirewood)},
                                {8, {noFinger()}},  // until the wine is done
                                {10, {finish()}},
                            }};

const LessonsEntry kEntry(18, {kFirstBowl, kFirstWine});

}  // namespace
