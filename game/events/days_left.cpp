/*
 * Adds the label with the running activity's remaining days, fitted to a fixed width so that
 * longer translations stay within it.
 */
#include "events/days_left.h"

#include <algorithm>

#include "data/calendar.h"
#include "ui/toolkit.h"

namespace {

constexpr Color kDaysRed{155, 33, 33};
constexpr float kDaysWidth = 220;

}  // namespace

using namespace GameControl;

Label* addDaysLeft(Node* panel, Point position, int fontSize) {
    // A negative count is shown as 0 days.
    const Text days = textOf("StoryInfo", "Activity_Time").with(std::max(GetActKindIdOrActTime(true), 0));
    return addLabel(panel, days, position,
                    {.size = fontSize, .color = {255, 241, 228}, .outline = {kDaysRed, 2}, .fit = {kDaysWidth, 0}});
}
