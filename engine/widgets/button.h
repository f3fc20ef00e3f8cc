// A picture that can be pressed. It takes nothing while hidden, under a hidden ancestor, disabled or clipped away.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/touch.h"
#include "engine/render/sprite.h"

namespace engine {

class Button : public Sprite, public Touchable {
public:
    // "Ended" is a release on the button, "cancelled" any other end of the press.
    using Listener = std::function<void(Button& sender, TouchPhase phase)>;

    // A picture left out is the same as the normal one.
    explicit Button(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});

    void setPictures(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void onTouch(Listener listener) { listener_ = std::move(listener); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool takesTouchAt(Point world) const;
    Point touchPosition() const { return touchPosition_; }  // of the finger, in world coordinates

    Touchable* touchable() override { return this; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override;
    void touchLost(const Touch& touch) override { touchCancelled(touch); }
    bool wheelTurned(Point, float) override { return false; }

private:
    void report(TouchPhase phase, const Touch& touch);
    void showState();

    std::string normal_, pressed_, disabled_;
    Listener listener_;
    std::optional<int> finger_;  // of several, only the last to come down counts
    Point touchPosition_;
    bool enabled_ = true, held_ = false;
};

}  // namespace engine
