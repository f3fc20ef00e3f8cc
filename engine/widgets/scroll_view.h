// A window onto content larger than itself, which can be dragged, glides on when let go and bounces at its ends.
// It is placed by its lower-left corner, and starts at the top left of its content.
#pragma once

#include <optional>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

enum class ScrollAxis { Vertical, Horizontal, Both };

class ScrollView : public Node, public Touchable {
public:
    ScrollView(ScrollAxis axis, Size view, Size contentSize);

    Node* content() const { return content_; }  // what scrolls is added to this
    void setContentSize(Size size);             // never smaller than the view

    // How far the view is from the left and from the top of its content, each 0 to 100.
    Point percent() const;
    void jumpToPercent(Point percent);
    void glideToPercent(Point percent, double seconds);

    Touchable* touchable() override { return this; }
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }
    void touchLost(const Touch& touch) override { touchEnded(touch); }
    bool followsDescendants() const override { return true; }
    bool dragging() const override { return dragging_; }
    bool wheelTurned(Point position, float notchesUp) override;

private:
    Point slack() const;  // how far the content can move on each axis
    Point along(Point offset) const;
    Point inBounds(Point position) const;
    Point positionAt(Point percent) const;
    void halt();
    void stepMotion();

    ScrollAxis axis_;
    Handle<Node> content_;
    std::optional<int> finger_;
    bool dragging_ = false;
    Point velocity_;  // points a frame
    Point dragged_;   // since the last frame
};

}  // namespace engine
