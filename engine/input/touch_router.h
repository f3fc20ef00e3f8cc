// Takes each finger to the nodes of the running scene that should hear of it.
#pragma once

#include <map>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

class TouchRouter {
public:
    // Points are in world coordinates. A finger that is not down is ignored.
    void down(int finger, Point position);
    void move(int finger, Point position) { carryOn(finger, position, TouchPhase::Moved); }
    void up(int finger, Point position) { carryOn(finger, position, TouchPhase::Ended); }
    void cancelAll();
    void wheel(Point position, float notchesUp);

private:
    struct Finger {
        Touch touch;
        std::vector<Handle<Node>> claimers;
        bool swallowed = false;
    };

    void carryOn(int finger, Point position, TouchPhase phase);
    static void offer(Finger& finger);
    static void cancelPressesInside(const Node& dragged, Finger& finger);
    static void tellEveryone(TouchPhase phase, const Touch& touch);

    std::map<int, Finger> fingers_;
};

}  // namespace engine
