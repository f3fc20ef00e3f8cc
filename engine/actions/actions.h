// The ready-made actions, and the ways to put them together:
//
//     dish->run(sequence(together(moveTo(0.4, target), scaleTo(0.4, 0.3)), removeSelf()));
//
// Durations are in seconds; one of zero or less takes effect on the next step.
#pragma once

#include <vector>

#include "engine/actions/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

Action delay(double seconds);
Action call(Callback callback);
Action showSelf();
Action hideSelf();
Action removeSelf();

Action moveTo(double seconds, Point target);
Action moveBy(double seconds, Point offset);  // adds to any other movement of the node
Action curveTo(double seconds, Point firstControl, Point secondControl, Point target);  // a cubic Bezier curve
Action scaleTo(double seconds, Scale target);
Action rotateBy(double seconds, float degrees);
Action fadeTo(double seconds, int opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
Action tintTo(double seconds, Color target);

// For actions of one's own: `start` sees the node when the action's turn comes, and returns what to do as the
// progress goes from 0 to 1.
using Tween = std::function<void(float progress)>;
Action tween(double seconds, std::function<Tween(Node&)> start);

Action sequence(std::vector<Action> steps);
Action together(std::vector<Action> parts);
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

// Eases bend the time of any action that ends, a sequence too. A rate of 1 leaves it straight.
Action ease(std::function<double(double)> curve, Action action);
Action easeIn(double rate, Action action);
Action easeOut(double rate, Action action);
Action sineOut(Action action);
Action elasticOut(double period, Action action);

}  // namespace engine
