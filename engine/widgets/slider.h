// A knob on a track, for a value from 0 to 100.
#pragma once

#include <functional>

#include "engine/input/touch.h"
#include "engine/render/sprite.h"

namespace engine {

class Slider : public Sprite, public Touchable {
public:
    // The filling lies over the track, up to the knob.
    Slider(std::string_view track, std::string_view filling, std::string_view knob);

    int percent() const { return percent_; }
    void setPercent(int percent);  // tells nobody
    void onChange(std::function<void(int percent)> listener) { listener_ = std::move(listener); }

    Touchable* touchable() override { return this; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    bool wheelTurned(Point, float) override { return false; }

private:
    Handle<Node> window_;  // clips the filling
    Handle<Sprite> knob_;
    std::function<void(int)> listener_;
    int percent_ = 0;
};

}  // namespace engine
