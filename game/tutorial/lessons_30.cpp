// The lessons of the Tower: three guests who each wait for a dessert, made step by step from the ice to the plate
// (the first of them also shown the dish list), then the steamer's rice cakes, the mint, and ham on the cakes.
#include "restaurants/restaurant_30.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant30;

namespace {

constexpr float kScale = 0.9F;
constexpr Point kIceAt{610, 170}, kOvenAt{780, 170}, kMakeAt{943, 170}, kMelonAt{605, 70}, kHawsAt{774, 70};

// A guest sits down first, and the lesson waits for the order before it dims the kitchen.
std::vector<Step> guestFirst(int dish, std::vector<Step> then) {
    std::vector<Step> steps = {
        {0, {callGuest(dish)}},  // until the order shows
        {2, {lightIn(0, {723, 523}, {0.8, 1.1}), pointAt(kIceAt, kScale), dim()}, tapOn(pile(Ice))},
    };
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

const LessonPlan kFirstDessert{
    .level = 0,
    .steps = guestFirst(MelonIce, {
                                      {4, {pointAt(kMelonAt, kScale)}, tapOn(pile(Melon))},
                                      {6, {pointAt(kMakeAt, kScale)}, tapOn(pile(Make))},
                                      {8, {pointAt(kOvenAt, kScale)}, tapOn(kOven)},
                                      {10, {noLights(), noCircle(), showDishListButton()}, freeTap()},
                                      {11, {}, freeTap()},  // the button's first event only moves the lesson here
                                      {13, {finishWithDishList()}},
                                  })};

const LessonPlan kFirstFruit{
    .level = 4,
    .steps = guestFirst(HawIce + WithFruit, {
                                                {4, {pointAt(kHawsAt, kScale)}, tapOn(pile(Haws))},
                                                {6, {pointAt(kMakeAt, kScale)}, tapOn(pile(Make))},
                                                {8, {pointAt(kOvenAt, kScale)}, tapOn(kOven)},
                                                {10, {pointAt({618, 260}, kScale)}, tapOn(pile(Fruit))},
                                                {12, {finish()}},
                                            })};

const LessonPlan kTwoFruits{.level = 8,
                            .steps = guestFirst(MelonHawIce, {
                                                                 {4, {pointAt(kMelonAt, kScale)}, tapOn(pile(Melon))},
                                                                 {6, {pointAt(kHawsAt, kScale)}, tapOn(pile(Haws))},
                                                                 {8, {pointAt(kMakeAt, kScale)}, tapOn(pile(Make))},
                                                                 {10, {pointAt(kOvenAt, kScale)}, tapOn(kOven)},
                                                                 {12, {finish()}},
                                                             })};

constexpr Point kSteamerAt{438, 65};

// The steamer's cakes, shared out and finished; the last of these lessons puts ham on them first.
LessonPlan riceCakes(int level, std::vector<Step> dressing) {
    std::vector<Step> steps = {
        {0, {pointAt({280, 82}, 0.8, 1)}, tapOn(pile(RiceCakes))},
        {2, {light(kSteamerAt, kScale), noCircle()}},  // until the cakes are steamed
        {4, {circle(kSteamerAt, kScale)}, tapOn(slot(Steamer))},
    };
    steps.insert(steps.end(), dressing.begin(), dressing.end());
    return {.level = level, .start = {dim()}, .steps = steps};
}

const LessonPlan kFirstCakes = riceCakes(11, {
                                                 {6, {pointAt({294, 180}, 0.8)}, tapOn(pile(Sauce))},
                                                 {8, {finish()}},
                                             });

// A tap on the mint, even with nothing on the plate, is all this lesson asks.
const LessonPlan kMint{.level = 15,
                       .start = {dim()},
                       .steps = {{0, {pointAt({946, 260}, kScale, 1)}, tapOn(pile(Mint))}, {2, {finish()}}}};

const LessonPlan kHam = riceCakes(23, {
                                          {6, {pointAt({310, 270}, 0.8)}, tapOn(pile(Ham))},
                                          {8, {pointAt({294, 180}, 0.8)}, tapOn(pile(Sauce))},
                                          {10, {finish()}},
                                      });

const LessonsEntry kEntry(30, {kFirstDessert, kFirstFruit, kTwoFruits, kFirstCakes, kMint, kHam});

}  // namespace
