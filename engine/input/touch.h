// Fingers on the screen, and the nodes that listen to them.
#pragma once

#include "engine/base/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Points are in world coordinates.
struct Touch {
    int finger = 0;
    Point position;
    Point previous;  // where the finger was at its last report
    Point start;     // where it came down
};

// A node that takes touches. Single touches are offered to the node drawn last first; whoever claims one hears the
// rest of it, and one who also swallows it keeps it from all below. What nobody swallowed goes to the nodes that
// listen to all touches.
class Touchable {
public:
    void listenToTouch(bool swallow) {
        listens_ = true;
        swallows_ = swallow;
    }
    void listenToAllTouches() { listensToAll_ = true; }
    void setSwallows(bool swallow) { swallows_ = swallow; }

    bool listens() const { return listens_; }
    bool listensToAll() const { return listensToAll_; }
    bool swallows() const { return swallows_; }

    virtual bool touchBegan(const Touch&) { return true; }  // true claims the touch
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) {}
    virtual void touchCancelled(const Touch&) {}
    // A claimed touch has ended unheard, because the node was paused or its scene was fading.
    virtual void touchLost(const Touch&) {}

    // For listeners to all touches: one call for each finger and phase.
    virtual void anyTouch(TouchPhase, const Touch&) {}

    // A node that follows its descendants' touches hears them too, and takes them over once it is being dragged.
    virtual bool followsDescendants() const { return false; }
    virtual bool dragging() const { return false; }

    // The mouse wheel has turned over a point; true keeps it from those below, as a modal layer does.
    virtual bool wheelTurned(Point, float /*notchesUp*/) { return swallows_; }

protected:
    ~Touchable() = default;

private:
    bool listens_ = false, listensToAll_ = false, swallows_ = false;
};

}  // namespace engine
