// Something a node does over time. An action is only a description: it can be copied, and run on any number of nodes.
// The ready-made ones are in actions.h.
#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace engine {

class Node;

using Callback = std::function<void()>;

inline constexpr double kFrameSeconds = 1.0 / 60;
inline constexpr double kEndless = std::numeric_limits<double>::infinity();

// Whether `time` has come to `mark`, allowing for durations that were written as floats.
constexpr bool reached(double time, double mark) { return time + 1e-4 >= mark; }

class Action {
public:
    // One run of an action on a node.
    struct Run {
        Node& node;
        const bool& stopped;  // turns true when the run is stopped, perhaps by one of its own steps
    };
    // Brings the node to where it is so many seconds into the run. The last call passes the duration, and no earlier
    // one does; an ease may pass times beyond either end.
    using Pose = std::function<void(double seconds)>;
    // Called when the action's turn comes, so it may note the node's state at that moment.
    using Start = std::function<Pose(Run)>;

    Action(double duration, Start start)
        : duration_(duration > 0 ? duration : 0), start_(std::make_shared<Start>(std::move(start))) {}

    double duration() const { return duration_; }
    Pose start(Run run) const { return (*start_)(run); }

private:
    double duration_;
    std::shared_ptr<const Start> start_;
};

}  // namespace engine
