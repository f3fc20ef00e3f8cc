// The actions that change one thing about a node.
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Both ends are exact, and the progress may overshoot.
Point between(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// Rounds to the nearest but does not clamp: progress past 1 gives a number past `to`.
int between(int from, int to, float t) { return static_cast<int>(std::lround(std::lerp(from, to, t))); }

// Has no length, so in a sequence it is done in the same call that ends the step before it.
Action instant(std::function<void(Node&)> change) {
    return Action(0, [change = std::move(change)](Action::Run run) {
        return [change, &node = run.node](double) { change(node); };
    });
}

}  // namespace

// `start` is called when the action starts, not when it is built: it notes the node's values then
// and returns what applies a progress. 3 of 4 seconds give 0.75; without a length the progress is
// 1 at once.
Action tween(double seconds, std::function<Tween(Node&)> start) {
    return Action(seconds, [seconds, start = std::move(start)](Action::Run run) {
        return [seconds, apply = start(run.node)](double time) {
            apply(seconds > 0 ? static_cast<float>(time / seconds) : 1.f);
        };
    });
}

// Touches nothing; it only takes up time between the steps of a sequence.
Action delay(double seconds) {
    return Action(seconds, [](Action::Run) { return [](double) {}; });
}

Action call(Callback callback) {
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action showSelf() { return instant(&Node::show); }
Action hideSelf() { return instant(&Node::hide); }
Action removeSelf() { return instant(&Node::removeFromParent); }

// The way is fixed at the start, so what else moves the node meanwhile is overwritten at the next
// pose.
Action moveTo(double seconds, Point target) {
    return tween(seconds, [target](Node& node) {
        return [&node, from = node.position(), target](float t) { node.setPosition(between(from, target, t)); };
    });
}

Action moveBy(double seconds, Point offset) {
    return tween(seconds, [offset](Node& node) {
        return [&node, offset, from = node.position(), last = node.position()](float t) mutable {
            // `last` is where this action put the node, so any difference is another's doing and
            // shifts the start. With an offset of 100 from 0, half way sets 50; if something then
            // moves the node to 60, `from` becomes 10 and the end is 110. Two of these can thus
            // run at once and add up.
            from += node.position() - last;  // whatever else has moved the node since
            last = from + offset * t;
            node.setPosition(last);
        };
    });
}

// A cubic Bézier curve: the four weights add up to 1, and are 1/8, 3/8, 3/8 and 1/8 half way. The
// ends are met exactly, while the control points only pull.
Action curveTo(double seconds, Point firstControl, Point secondControl, Point target) {
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float t) {
            const float u = 1 - t;
            node.setPosition(from * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
                             target * (t * t * t));
        };
    });
}

Action scaleTo(double seconds, Scale target) {
    return tween(seconds, [target](Node& node) {
        return [&node, from = node.scale(), target](float t) {
            node.setScale({std::lerp(from.x, target.x, t), std::lerp(from.y, target.y, t)});
        };
    });
}

// Turns from the rotation at the start; unlike moveBy(), it does not take in what others change on
// the way.
Action rotateBy(double seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        return [&node, from = node.rotation(), degrees](float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(double seconds, int opacity) {
    return tween(seconds, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) { node.setOpacity(between(from, opacity, t)); };
    });
}

Action fadeIn(double seconds) { return fadeTo(seconds, 255); }
Action fadeOut(double seconds) { return fadeTo(seconds, 0); }

Action tintTo(double seconds, Color target) {
    return tween(seconds, [target](Node& node) {
        return [&node, from = node.color(), target](float t) {
            // Clamped before it is narrowed: an overshoot to 260 would otherwise wrap round to 4.
            const auto channel = [t](int a, int b) { return std::uint8_t(std::clamp(between(a, b, t), 0, 255)); };
            node.setColor({channel(from.r, target.r), channel(from.g, target.g), channel(from.b, target.b)});
        };
    });
}

}  // namespace engine
