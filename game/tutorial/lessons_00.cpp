// The lessons of the flatbread inn, which teach the game itself: orders, baking, serving, the trash and the clock.
#include "data/records.h"
#include "restaurants/restaurant_00.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant00;

namespace {

constexpr Spot kDough = pile(Dough), kYamDough = pile(YamDough), kGreens = pile(Greens);
// These three are only used with exits that ignore the slot, so kOvens stands for whichever oven
// is tapped.
constexpr Spot kOvens = slot(Oven), kJars = slot(Jars), kBeefBlock = slot(BeefBlock);
constexpr Spot kTray = other(DoughTray);

// The position of a name is the number of its text: AboutClock is 4 and selects
// "Game_Teach_0_Step_4". Inserting or reordering names would shift the texts.
enum Saying {
    AboutOrders,
    AboutGoal,
    AboutBurning,
    AboutWrongDish,
    AboutClock,
    AboutBurningThrice,
    AboutWrongDishThrice
};

// light uses highlight 1, so slots 0 and 2 let a second highlight stay lit while that one moves or
// goes out.
constexpr int kGuestLight = 0, kSecondLight = 2;
constexpr Point kOvenAt{1060, 220}, kBoardAt{782, 355};
constexpr float kGuestsAfter = 3;

// The plans copy this cue while they are built, so it has to be defined above them.
const Cue kLightOnGuest = lightIn(kGuestLight, {785, 523}, 1.4);

// Throwing away takes two taps or three, as the player has set it.
Cue sayOfTrash(Saying twice, Saying thrice, Point at) {
    // The tap count is read when the step is shown and not when the table is built, so the text
    // follows the player's current setting.
    return [=](TeachScene& lesson) { say(PublicDataBase.TrashTapCount == 2 ? twice : thrice, at, Cat::Left)(lesson); };
}

// Rows two apart need just one tap or event. The tap on the dough at 3 counts to 4, which has no
// row, so the lesson goes on to 5. Row 11 takes away the dimming and all lights, which is why 17
// sets them up again for the second guest. Row 20 waits for an event and only 21 accepts a touch,
// so the goal text cannot be tapped away at once.
const LessonPlan kFirstGuests{.level = 0,
                              .steps = {
                                  {0, {callGuest(PlainBread)}},
                                  {2, {say(AboutOrders, {813, 214}, Cat::Right), kLightOnGuest, dim()}, anyTouch()},
                                  {3, {noText(), light({1088, 82}, 0.9), circle({1088, 82}, 0.9, 1)}, tapOn(kDough)},
                                  {5, {light(kOvenAt, 0.9), noCircle()}},
                                  {7, {finger(kOvenAt)}, tapOnAny(kOvens)},
                                  {9, {light({692, 85}, 0.9), finger({642, 85})}, tapOn(kTray)},
                                  {11, {undim(), noLights(), finger({785, 358})}, serveFrom(kBoard)},
                                  {13, {noFinger()}},
                                  {15, {callGuest(JugOfWine)}},
                                  {17, {dim(), kLightOnGuest, pointAt({305, 80}, 1, 1)}, serveFrom(kJars)},
                                  {19, {noLight(), noCircle()}, after(1.8)},
                                  {20, {fadeLight(kGuestLight), say(AboutGoal, {930, 250}, Cat::Right)}},
                                  {21, {}, anyTouch()},
                                  {22, {finish(kGuestsAfter)}},
                              }};

// The kitchen has laid a bread in the oven, which burns.
const LessonPlan kBurntBread{
    .level = 1,
    .start = {dim(), light(kOvenAt, 0.9)},
    .steps = {
        {100, {}},
        {102, {sayOfTrash(AboutBurning, AboutBurningThrice, {650, 160}), doubleFinger(kOvenAt)}, trashing()},
        {104, {finish(kGuestsAfter)}},
    }};

// The kitchen has laid a bread on the board. The player adds greens, and the guest wants none.
const LessonPlan kWrongDish{.level = 2,
                            .start = {dim(), light(kBoardAt, 0.85), lightIn(kSecondLight, {663, 205}, 0.8)},
                            .firstStepAfter = 1,
                            .steps = {
                                {200, {finger({663, 205})}, tapOn(kGreens)},
                                {202, {noLight(kSecondLight), noFinger(), callGuest(PlainBread)}},
                                {204,
                                 {lightIn(kSecondLight, {715, 527}, 0.6), doubleFinger(kBoardAt),
                                  sayOfTrash(AboutWrongDish, AboutWrongDishThrice, {650, 135})},
                                 trashing()},
                                {206, {finish(kGuestsAfter)}},
                            }};

// Levels count from 0, so this is the fifth. One touch leads from 300 straight to 301, and finish
// keeps its default of 0.5 here instead of kGuestsAfter.
const LessonPlan kCountdown{
    .level = 4,
    .steps = {
        {300,
         {dim(), say(AboutClock, {700, 250}, Cat::Left), light({900, 686}, {0.8, 0.7}), circle({900, 686}, 0.8, 1)},
         anyTouch()},
        {301, {finish()}},
    }};

// The highlights belong to the start, so row 400 shows nothing new and only begins to accept the
// tap, a second later. That tap counts to 401, which has no row, and the lesson ends at 402.
const LessonPlan kSecondDough{.level = 5,
                              .start = {dim(), light({1252, 77}, 0.9), circle({1252, 77}, 0.9, 1)},
                              .firstStepAfter = 1,
                              .steps = {{400, {}, tapOn(kYamDough)}, {402, {finish(kGuestsAfter)}}}};

// The circle's one turn of delay is half a second, the same as firstStepAfter, so it is due just
// as the tap on the beef starts to count.
const LessonPlan kBeef{.level = 11,
                       .start = {dim(), light({491, 87}, 1), circle({491, 87}, 1, 1)},
                       .firstStepAfter = 0.5,
                       .steps = {{500, {}, tapOnAny(kBeefBlock)}, {502, {finish(kGuestsAfter)}}}};

// This has to stay below the plans: objects in one file are initialised in order, and a plan
// defined further down would be copied before it was built. None of the plans sets once, so the
// level alone decides whether one is due.
const LessonsEntry kEntry(0, {kFirstGuests, kBurntBread, kWrongDish, kCountdown, kSecondDough, kBeef});

}  // namespace
