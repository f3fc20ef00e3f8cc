// The lessons of the jade town. The first two cut pork, fry it, put noodles on it and boil the bowl, the second with
// scallions; the third steams dumplings twice; the fourth cooks chilli oil for a plate and tops it with cucumber.
#include "restaurants/restaurant_20.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant20;

namespace {

constexpr Point kBoard{609, 79}, kPot{690, 205}, kNoodles{735, 74}, kScallions{860, 74};
constexpr Point kDumplings{1280, 60}, kSwitch{1137, 57}, kSteamer{1265, 159};
constexpr Point kChillies{280, 60}, kSaucePot{455, 158}, kChilliCounter{450, 258}, kCucumber{293, 178};
constexpr float kScale = 0.8;

// Both noodle lessons are the same until the noodles are on the pork.
std::vector<Step> firstNoodles(std::vector<Step> rest) {
    std::vector<Step> steps = {
        {0, {circle(kBoard, kScale)}, tapOnAny(slot(Board))},
        {2, {noCircle()}},  // while the pork is cut
        {4, {circle(kBoard, kScale)}, tapOnAny(slot(Board))},
        {6, {light(kPot, kScale), noCircle()}},  // while it fries
        {8, {pointAt(kNoodles, kScale)}, tapOn(pile(Noodles))},
    };
    steps.insert(steps.end(), rest.begin(), rest.end());
    return steps;
}

const LessonPlan kFirstNoodles{.level = 0,
                               .start = {dim(), light(kBoard, kScale, 2)},
                               .steps = firstNoodles({
                                   {10, {pointAt(kPot, kScale)}, tapOn(slot(Pot))},
                                   {12, {finish()}},
                               })};

const LessonPlan kScallionNoodles{.level = 2,
                                  .start = {dim(), light(kBoard, kScale, 2)},
                                  .steps = firstNoodles({
                                      {10, {pointAt(kScallions, kScale)}, tapOn(pile(Scallions))},
                                      {12, {pointAt(kPot, kScale)}, tapOn(slot(Pot))},
                                      {14, {finish()}},
                                  })};

const LessonPlan kDumplingsSteamed{.level = 4,
                                   .start = {dim(), light(kDumplings, kScale, 2)},
                                   .steps = {
                                       {0, {circle(kDumplings, kScale)}, tapOn(pile(Dumplings))},
                                       {2, {pointAt(kSwitch, kScale)}, tapOnAny(slot(Switch))},
                                       {4, {light(kSteamer, kScale), noCircle()}},  // while the skin sets
                                       {6, {pointAt(kSwitch, kScale)}, tapOnAny(slot(Switch))},
                                       {8, {finish()}},
                                   }};

const LessonPlan kFirstPlate{.level = 7,
                             .start = {dim(), light(kChillies, kScale, 2)},
                             .steps = {
                                 {0, {circle(kChillies, kScale)}, tapOn(pile(Chillies))},
                                 {2, {light(kSaucePot, kScale), noCircle()}},  // while the oil cooks
                                 {4, {circle(kSaucePot, kScale)}, tapOnAny(slot(SaucePot))},
                                 {6, {pointAt(kChilliCounter, kScale)}, tapOnAny(slot(ChilliCounter))},
                                 {8, {pointAt(kCucumber, kScale)}, tapOn(pile(Cucumber))},
                                 {10, {finish()}},
                             }};

const LessonsEntry kEntry(20, {kFirstNoodles, kScallionNoodles, kDumplingsSteamed, kFirstPlate});

}  // namespace
