/*
 * Follows one finger from press to release and shows the picture that fits the state. The touch
 * handlers pass through report, which updates the finger, the position and the picture before it
 * tells the listener.
 */
#include "engine/widgets/button.h"

#include "engine/widgets/reach.h"

namespace engine {

Button::Button(std::string_view normal, std::string_view pressed, std::string_view disabled) : Sprite(normal) {
    setPictures(normal, pressed, disabled);
    listenToTouch(true);
}

void Button::setPictures(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    normal_ = normal;
    pressed_ = pressed.empty() ? normal : pressed;
    disabled_ = disabled.empty() ? normal : disabled;
    showState();
}

// A press under way is not ended here: its finger is still followed, and a release while disabled
// is reported as cancelled.
void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    showState();
}

bool Button::takesTouchAt(Point world) const { return enabled_ && withinReach(*this, world); }

bool Button::touchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.position)) return false;
    // A second finger takes over the press, and report then ignores the first.
    finger_ = touch.finger;
    report(TouchPhase::Began, touch);
    return true;
}

void Button::touchMoved(const Touch& touch) { report(TouchPhase::Moved, touch); }

void Button::touchEnded(const Touch& touch) {
    // A button that shrinks under the finger must not slip from under it.
    const bool inside = touch.position == touch.start ? enabled_ && showing() : takesTouchAt(touch.position);
    report(inside ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Button::touchCancelled(const Touch& touch) { report(TouchPhase::Cancelled, touch); }

void Button::report(TouchPhase phase, const Touch& touch) {
    if (finger_ != touch.finger) return;
    // Forgetting the finger first makes held_ false below, so the listener finds the button
    // already released.
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) finger_.reset();
    touchPosition_ = touch.position;
    held_ = finger_ && takesTouchAt(touch.position);
    showState();
    if (const Listener listener = listener_) listener(*this, phase);  // a copy, as it may set another
}

void Button::showState() {
    // Disabled outranks held, as a button may be disabled in mid-press.
    const std::string& wanted = !enabled_ ? disabled_ : held_ ? pressed_ : normal_;
    if (wanted != picture()) setPicture(wanted);
}

}  // namespace engine
