// The lessons of Spring: fry potatoes for every plate and sauce one, the second time with scallions under the sauce;
// then set a plate in the rack and simmer the lidded pot twice before ladling it out.
#include "restaurants/restaurant_22.h"
#include "tutorial/lesson_plan.h"

using namespace Teach;
using namespace restaurant22;

namespace {

constexpr Point kFryerAt{1272, 162}, kCuminAt{1138, 68}, kScallionsAt{1232, 261};
constexpr Point kPlatesAt{378, 62}, kFirstSimmerAt{269, 160}, kSecondSimmerAt{294, 259}, kPotAt{312, 357};

// Up to the sauce, both potato lessons are one.
std::vector<Teach::Step> fryFirst(std::vector<Teach::Step> then) {
    std::vector<Teach::Step> steps = {
        {0, {circle(kFryerAt, 0.8)}, tapOn(slot(Fryer))},
        {2, {noCircle()}},  // until the slices are fried
        {4, {circle(kFryerAt, 0.8)}, tapOn(slot(Fryer))},
    };
    steps.insert(steps.end(), then.begin(), then.end());
    return steps;
}

const LessonPlan kFirstPotatoes{.level = 3,
                                .start = {dim(), light(kFryerAt, 0.8, 2)},
                                .steps = fryFirst({
                                    {6, {pointAt(kCuminAt, 0.8)}, tapOn(pile(CuminSalt))},
                                    {8, {finish()}},
                                })};

const LessonPlan kScallionsUnderTheSauce{.level = 9,
                                         .start = {dim(), light(kFryerAt, 0.8, 2)},
                                         .steps = fryFirst({
                                             {6, {pointAt(kScallionsAt, 0.8)}, tapOn(pile(Scallions))},
                                             {8, {pointAt(kCuminAt, 0.8)}, tapOn(pile(CuminSalt))},
                                             {10, {finish()}},
                                         })};

const LessonPlan kTwoSimmers{.level = 17,
                             .start = {dim(), light(kPlatesAt, {1.2, 0.8}, 2)},
                             .steps = {
                                 {0, {circle(kPlatesAt, {1.2, 0.8})}, tapOn(pile(PotPlates))},
                                 {2, {pointAt(kFirstSimmerAt, 0.8)}, tapOn(pile(EggsAndBroth))},
                                 {4, {light(kPotAt, 0.8), noCircle()}},  // until the first simmer is done
                                 {6, {pointAt(kSecondSimmerAt, 0.8)}, tapOn(pile(Mushrooms))},
                                 {8, {light(kPotAt, 0.8), noCircle()}},  // and the second
                                 {10, {circle(kPotAt, 0.8)}, tapOn(slot(LiddedPot))},
                                 {12, {finish()}},
                             }};

const LessonsEntry kEntry(22, {kFirstPotatoes, kScallionsUnderTheSauce, kTwoSimmers});

}  // namespace
