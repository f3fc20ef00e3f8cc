// A restaurant's lessons as a table. Each row is a step: its number, what changes on reaching it, and what leaves it.
//
//     using namespace Teach;
//     const LessonsEntry kEntry(4, {
//         {.level = 0,
//          .start = {dim(), light({788, 63}, 0.9, 2)},
//          .steps = {{0, {circle({788, 63}, 0.9)}, tapOn(pile(Batter))},
//                    {2, {light({784, 199}, 0.9), noCircle()}},  // until it is cooked
//                    {4, {circle({784, 199}, 0.9)}, tapOn(slot(Pans))},
//                    {6, {finish()}}}},
//     });
//
// Every accepted tap and every event (food done, an order shown, a guest gone, the dish list's button) counts one up.
// If the new number has no row but the next one has, the lesson goes on to that; any other number shows nothing and
// waits for an event. So rows one or two apart follow one another, and a row three further on takes two events.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/geometry.h"
#include "play/kitchen/spot.h"

class TeachScene;

namespace Teach {

using engine::Point;
using engine::Scale;

// What is shown stays until a later cue takes it away. Points are those of the 1560 x 720 content, and `turns` are
// half seconds of delay.
using Cue = std::function<void(TeachScene&)>;

Cue dim();
Cue undim();
Cue light(Point at, Scale scale, int turns = 0);  // highlight 1, which moves from item to item
Cue lightIn(int slot, Point at, Scale scale, int turns = 0);
Cue noLight();
Cue noLight(int slot);
Cue fadeLight(int slot);
Cue noLights();
Cue circle(Point at, Scale scale, int turns = 0);
Cue noCircle();
Cue pointAt(Point at, Scale scale, int turns = 0);  // `light` and `circle`
Cue finger(Point at);
Cue doubleFinger(Point at);
Cue swipingFinger(Point at);
Cue noFinger();

enum class Cat { Left, Right };        // of the text box
Cue say(int text, Point at, Cat cat);  // "Game_Teach_<restaurant>_Step_<text>"
Cue sayAbove(int text);                // clear of the counter, where the guests will sit
Cue noText();

Cue callGuest(int dish, std::optional<int> furtherDish = {});

// Points at the dish list's button, with the text that all restaurants share or one of this restaurant's.
Cue showDishListButton(Point textAt = {780, 350}, std::optional<int> text = {});

Cue finish(float guestsAfter = 0.5);
Cue finishWithDishList();  // which opens a moment later

// What leaves a step. Only the first four pass the gate.
struct Exit {
    enum Kind { Tap, Serve, Trash, AnyTouch, Event, FreeTap, FreeSwipe, Time };

    Kind kind = Event;
    std::function<bool(Spot)> takes;
    double seconds = 0;
};

Exit tapOn(Spot spot);
Exit tapOnAny(Spot item);      // whichever of its slots
Exit tapOnAnyKind(Spot spot);  // a pile, an appliance or another item, as long as index and slot agree
Exit serveFrom(Spot item);     // whichever of its slots
Exit trashing();               // the taps pass, and the kitchen's event moves on
Exit anyTouch();               // for a kitchen that asks the lesson about the trash, and does so last
Exit freeTap();                // the event that follows a tap which is not gated, as on the dish list's button
Exit freeSwipe();              // the same for a swipe
Exit after(double seconds);    // the next number; no event counts meanwhile

struct Step {
    int number;
    std::vector<Cue> shows;
    Exit leftBy;  // an event, unless it says otherwise
};

struct LessonPlan {
    int level = 0;  // of the normal campaign, from 0; at a night-market stall, its main run's level counter
    // Runs only while the stored switch "Bool_Teach_Id_<once>" is on, and turns it off on reaching its end, so that it
    // is given once. A level left before then gives it again.
    std::optional<int> once;
    std::vector<Cue> start;
    double firstStepAfter = 2;
    std::vector<Step> steps;
};

struct LessonsEntry {
    LessonsEntry(int restaurant, std::vector<LessonPlan> lessons);
};

std::span<const LessonPlan> lessonsOf(int restaurant);

// The number that the level's lessons are looked up by, or none in a mode that gives no lessons.
std::optional<int> lessonCounter();
// The lesson of that number whose stored switch, if it has one, is on; or null.
const LessonPlan* dueLesson(std::span<const LessonPlan> plans, int counter);

}  // namespace Teach
