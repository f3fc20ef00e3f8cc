/*
 * Shows a percentage as a clipped filling with a knob at its edge, and sets it from where a finger
 * lies along the track. The listener hears of changes made by touch, not of calls to setPercent.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/widgets/reach.h"

namespace engine {

Slider::Slider(std::string_view track, std::string_view filling, std::string_view knob)
    : Sprite(track), window_(add(make())), knob_(add(make<Sprite>(knob), 1)) {
    window_->setClips(true);
    // Centred on the track, not the window, so the picture is cut off rather than moved as the
    // window narrows.
    window_->add(make<Sprite>(filling), 0, size().centre());
    setPercent(0);
    listenToTouch(true);
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, 100);
    const double x = size().width * percent_ / 100.0;
    window_->setSize({x, size().height});
    knob_->setPosition({x, size().height / 2});
}

bool Slider::touchBegan(const Touch& touch) {
    // A track without width is refused, as touchMoved divides by it. Half a knob of margin lets
    // the knob be caught where it overhangs the ends.
    if (size().width <= 0 || !withinReach(*this, touch.position, knob_->size().width / 2)) return false;
    touchMoved(touch);
    return true;
}

void Slider::touchMoved(const Touch& touch) {
    const int before = percent_;
    // At 50 along a track of 200 this gives 25; beyond the ends it stays at 0 or 100.
    setPercent(static_cast<int>(std::lround(std::clamp(localPoint(touch.position).x / size().width, 0.f, 1.f) * 100)));
    if (percent_ != before && listener_) listener_(percent_);
}

}  // namespace engine
