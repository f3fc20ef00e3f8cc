// The lessons of the oasis inn. A first guest wants watermelon with grapes: both are cut, their plates filled and a
// platter laid; a second wants the same fruits the other way round, and then the dish list is shown. Later the cake
// is begun with its two ingredients, and the ice is shown over the juice.
#include "restaurants/restaurant_24.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant24;

namespace {

constexpr int kGuestLight = 0;
constexpr Point kGuestAt{723, 523};
constexpr Scale kOverGuest{0.8, 1.1};
constexpr Point kWatermelonPlateAt{850, 235}, kGrapePlateAt{983, 235}, kPlatterAt{847, 349};

enum Saying { AboutDishList };

const LessonPlan kTwoPlatters{
    .level = 0,
    .steps = {
        {0, {callGuest(WatermelonAndGrapes)}},
        {2, {lightIn(kGuestLight, kGuestAt, kOverGuest), pointAt({1280, 74}, 0.8), dim()}, tapOn(pile(Watermelon))},
        {4, {light({847, 111}, 0.8), noCircle()}},
        {6, {circle({847, 111}, 0.8)}, tapOn(slot(WatermelonBoard))},
        {8, {pointAt({1258, 200}, 0.8)}, tapOn(pile(Grapes))},
        {10, {light({995, 111}, 0.8), noCircle()}},
        {12, {circle({995, 111}, 0.8)}, tapOn(slot(GrapeBoard))},
        {14, {pointAt(kWatermelonPlateAt, 0.7)}, tapOn(fruitPlate(Watermelon))},
        {16, {pointAt(kGrapePlateAt, 0.7)}, tapOn(fruitPlate(Grapes))},
        {18, {pointAt(kPlatterAt, 0.7)}, tapOnAny(slot(Platters))},
        {20, {noLights(), noCircle(), undim()}},
        {22, {callGuest(GrapesAndWatermelon)}},
        {24,
         {dim(), lightIn(kGuestLight, kGuestAt, kOverGuest), pointAt(kGrapePlateAt, 0.7)},
         tapOn(fruitPlate(Grapes))},
        {26, {pointAt(kWatermelonPlateAt, 0.7)}, tapOn(fruitPlate(Watermelon))},
        {28, {pointAt(kPlatterAt, 0.7)}, tapOnAny(slot(Platters))},
        {30, {noLights(), noCircle()}},
        {32, {}, after(1)},
        {33, {showDishListButton({780, 350}, AboutDishList)}, freeTap()},
        {35, {finishWithDishList()}},
    }};

const LessonPlan kCake{.level = 2,
                       .start = {dim(), light({568, 77}, 0.8, 2)},
                       .steps = {
                           {0, {circle({568, 77}, 0.8)}, tapOn(pile(DriedFruit))},
                           {2, {pointAt({582, 208}, 0.8)}, tapOn(pile(Honey))},
                           {4, {finish()}},
                       }};

// One tap on the ice, which counts whether or not a juice stands ready for it.
const LessonPlan kIce{.level = 26,
                      .start = {dim(), light({273, 63}, {0.85, 0.75}, 2)},
                      .steps = {
                          {0, {circle({273, 63}, {0.85, 0.75})}, tapOn(pile(Ice))},
                          {2, {finish()}},
                      }};

const LessonsEntry kEntry(24, {kTwoPlatters, kCake, kIce});

}  // namespace
