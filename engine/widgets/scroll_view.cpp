/*
 * Scrolls by moving a content node behind a clipped view, its position running from minus the
 * slack to 0 on each axis. A drag moves the content directly and adds up its travel, which
 * stepMotion turns into a speed every frame. Once the finger is lifted the same step glides,
 * springs back from beyond the ends and unschedules itself at rest. Jumps, glides and the wheel
 * halt earlier motion first.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <utility>

#include "engine/actions/actions.h"
#include "engine/widgets/reach.h"

namespace engine {
namespace {

constexpr std::string_view kMotion = "scroll";
constexpr float kDragThreshold = 10;  // a finger may wander this far and still be a tap
constexpr float kWheelStep = 70;
constexpr float kGlideKept = 0.94f, kGlideKeptOutside = 0.6f;  // of the speed, each frame
constexpr float kSpringBack = 0.2f;                            // of the overshoot, each frame
constexpr float kDragOutside = 0.5f;

}  // namespace

ScrollView::ScrollView(ScrollAxis axis, Size view, Size contentSize) : axis_(axis), content_(add(make())) {
    // The size must be set before the content's, which is measured against it.
    setSize(view);
    setClips(true);
    setContentSize(contentSize);
    listenToTouch(true);
}

void ScrollView::setContentSize(Size wanted) {
    // Content no smaller than the view keeps the slack from going negative, as std::clamp needs
    // its lower bound not above its upper.
    content_->setSize({std::max(wanted.width, size().width), std::max(wanted.height, size().height)});
    jumpToPercent({0, 0});
}

Point ScrollView::slack() const {
    return {content_->size().width - size().width, content_->size().height - size().height};
}

Point ScrollView::along(Point offset) const {
    return {axis_ == ScrollAxis::Vertical ? 0 : offset.x, axis_ == ScrollAxis::Horizontal ? 0 : offset.y};
}

Point ScrollView::inBounds(Point position) const {
    return {std::clamp(position.x, -slack().x, 0.f), std::clamp(position.y, -slack().y, 0.f)};
}

Point ScrollView::positionAt(Point percent) const {
    // Up is positive, so the top of the content is at minus the slack: with 400 to spare, 25
    // percent down is -300.
    return inBounds({-slack().x * percent.x / 100, slack().y * (percent.y / 100 - 1)});
}

Point ScrollView::percent() const {
    // Clamped, so that an overshoot still reads as 0 or 100. An axis without slack reads 0 rather
    // than divide by it.
    const Point at = inBounds(content_->position()), room = slack();
    return {room.x > 0 ? -100 * at.x / room.x : 0, room.y > 0 ? 100 + 100 * at.y / room.y : 0};
}

// Leaves the scheduled step in place: without speed, within bounds and with no finger down, it
// ends itself.
void ScrollView::halt() {
    content_->stopActions();
    velocity_ = dragged_ = {};
}

void ScrollView::jumpToPercent(Point percent) {
    halt();
    content_->setPosition(positionAt(percent));
}

void ScrollView::glideToPercent(Point percent, double seconds) {
    halt();
    content_->run(sineOut(moveTo(seconds, positionAt(percent))));
}

bool ScrollView::touchBegan(const Touch& touch) {
    if (!withinReach(*this, touch.position)) return false;
    finger_ = touch.finger;
    dragging_ = false;
    halt();
    every(kMotion, kFrameSeconds, [this] { stepMotion(); });
    return true;
}

void ScrollView::touchMoved(const Touch& touch) {
    if (finger_ != touch.finger) return;
    // Once begun, a drag lasts until the finger lifts, even if it returns to its start.
    dragging_ = dragging_ || along(touch.position - touch.start).length() > kDragThreshold;
    if (!dragging_) return;
    const Point at = content_->position();
    // Measured from the previous point, not the start, so the content does not leap when the
    // threshold is passed.
    const Point offset = along(localPoint(touch.position) - localPoint(touch.previous));
    content_->setPosition(at + offset * (inBounds(at) == at ? 1 : kDragOutside));
    dragged_ += offset;
}

// The speed is kept, and the step still scheduled carries the glide on.
void ScrollView::touchEnded(const Touch& touch) {
    if (finger_ != touch.finger) return;
    finger_.reset();
    dragging_ = false;
}

bool ScrollView::wheelTurned(Point position, float notchesUp) {
    if (!withinReach(*this, position)) return false;
    halt();
    const float step = notchesUp * kWheelStep;
    content_->setPosition(
        inBounds(content_->position() + (axis_ == ScrollAxis::Horizontal ? Point{step, 0} : Point{0, -step})));
    return true;
}

void ScrollView::stepMotion() {
    if (finger_) {
        // Averages in the latest travel: a steady 20 a frame gives 10, 15, 17.5. A finger held
        // still halves the speed each frame, so a pause before letting go kills the glide.
        velocity_ = (velocity_ + std::exchange(dragged_, {})) * 0.5f;
        return;
    }
    const Point at = content_->position() + velocity_;
    const Point back = inBounds(at) - at;
    velocity_ = velocity_ * (back == Point{} ? kGlideKept : kGlideKeptOutside);
    const bool atRest = velocity_.length() < 0.1f && back.length() < 0.5f;
    // An overshoot of 30 shrinks by 6 in a frame; at rest the last remnant is taken in one go, to
    // end exactly on the bound.
    content_->setPosition(at + back * (atRest ? 1 : kSpringBack));
    if (atRest) unschedule(kMotion);
}

}  // namespace engine
