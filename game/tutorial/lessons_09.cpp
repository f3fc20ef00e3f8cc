// The lessons of the bamboo lodge: two scoops make a tube, and the broth must be waiting for its cabbage.
#include "restaurants/restaurant_09.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant09;

namespace {

// Both lessons run from piles to a slot: two piles are tapped in a set order, then the light moves
// to the tube or pot and the circle is cleared, and a later step circles that place and takes the
// tap.
constexpr Spot kWhiteRice = pile(WhiteRice), kPurpleRice = pile(PurpleRice), kCabbage = pile(Cabbage),
               kBroth = pile(Broth);
// Index 0 names one slot, matching the single point that is lit and circled for it.
constexpr Spot kFirstTube = slot(Oven, 0), kFirstPot = slot(Pots, 0);

constexpr int kAboutPairs = 0;

constexpr Point kWhiteRiceAt{610, 88}, kTubeAt{635, 230}, kBrothAt{1070, 80}, kPotAt{1200, 185};

// Step 8 clears the scene and ends through after(0.75) instead of a tap; step 9 then shows the
// dish list button with the kAboutPairs saying.
const LessonPlan kBambooRice{.level = 0,
                             .start = {dim(), light(kWhiteRiceAt, 0.8, 1)},
                             .steps = {
                                 {0, {circle(kWhiteRiceAt, 0.8)}, tapOn(kWhiteRice)},
                                 {2, {pointAt({752, 88}, 0.8)}, tapOn(kPurpleRice)},
                                 {4, {light(kTubeAt, 0.8), noCircle()}},
                                 {6, {circle(kTubeAt, 0.8)}, tapOn(kFirstTube)},
                                 {8, {noLights(), noCircle()}, after(0.75)},
                                 {9, {showDishListButton({780, 350}, kAboutPairs)}, freeTap()},
                                 {11, {finishWithDishList()}},
                             }};

// Broth is tapped before cabbage, and the pot only at 106, two steps after the cabbage.
const LessonPlan kCabbageInBroth{.level = 11,
                                 .start = {dim(), light(kBrothAt, 0.8, 1)},
                                 .steps = {
                                     {100, {circle(kBrothAt, 0.8)}, tapOn(kBroth)},
                                     {102, {pointAt({1240, 80}, 0.8)}, tapOn(kCabbage)},
                                     {104, {light(kPotAt, 0.9), noCircle()}},
                                     {106, {circle(kPotAt, 0.9)}, tapOn(kFirstPot)},
                                     {108, {finish()}},
                                 }};

const LessonsEntry kEntry(9, {kBambooRice, kCabbageInBroth});

}  // namespace
