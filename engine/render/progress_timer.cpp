/*
 * Draws a share of a sprite's picture as one rectangle or as a fan of triangles around its middle.
 * The actions at the end go through setPercent on each step, so the value that draw reads stays
 * between 0 and 100.
 */
#include "engine/render/progress_timer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/actions/actions.h"

namespace engine {
namespace {

// Where a clock's hand, so much of a turn past twelve, meets the edge of the unit square.
Point edgeAt(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Point hand{std::sin(angle), std::cos(angle)};
    // Stretches the hand until its longer component is a half. An eighth of a turn gives (0.71,
    // 0.71), which lands on the corner (1, 1).
    return kCentre + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

Action progress(double seconds, std::optional<float> from, float to) {
    return tween(seconds, [from, to](Node& node) -> Tween {
        auto* timer = dynamic_cast<ProgressTimer*>(&node);
        if (!timer) return [](float) {};
        // Without a `from`, the start is the percentage held when the tween is made for its node,
        // not when the action was created.
        return [timer, start = from.value_or(timer->percent()), to](float t) {
            timer->setPercent(std::lerp(start, to, t));
        };
    });
}

}  // namespace

ProgressTimer::ProgressTimer(std::string_view path, Sweep sweep) : Sprite(path), sweep_(sweep) {}

// The comparison also sends NaN to 0.
void ProgressTimer::setPercent(float percent) { percent_ = percent > 0 ? std::min(percent, 100.f) : 0; }

void ProgressTimer::draw(Painter& painter) const {
    const float share = percent_ / 100;
    if (share == 0) return;

    const auto bar = [&](float left, float bottom, float right, float top) {
        drawPart(painter, std::array<Point, 4>{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}});
    };
    const auto fan = [&](float direction) {
        constexpr float kWedge = 1.f / 8;  // none of these passes a corner of the picture
        // The corners lie at odd eighths of a turn, so wedges meet there and no triangle cuts one
        // off. A share of 0.3 gives wedges ending at 0.125, 0.25 and 0.3.
        for (float from = 0; from < share; from += kWedge) {
            const float to = std::min(from + kWedge, share);
            drawPart(painter, std::array{kCentre, edgeAt(direction * from), edgeAt(direction * to)});
        }
    };
    switch (sweep_) {
        case Sweep::Clockwise: return fan(1);
        case Sweep::Anticlockwise: return fan(-1);
        case Sweep::FromLeft: return bar(0, 0, share, 1);
        case Sweep::FromRight: return bar(1 - share, 0, 1, 1);
        case Sweep::FromBottom: return bar(0, 0, 1, share);
        case Sweep::FromTop: return bar(0, 1 - share, 1, 1);
    }
}

Action progressTo(double seconds, float percent) { return progress(seconds, std::nullopt, percent); }

Action progressFromTo(double seconds, float from, float to) { return progress(seconds, from, to); }

}  // namespace engine
