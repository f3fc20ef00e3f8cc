// The actions that are made of other actions.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"

namespace engine {
namespace {

using std::numbers::pi;
using SharedActions = std::shared_ptr<const std::vector<Action>>;

// Plays actions one after another, as many in one call as the time covers, and starts over if asked to.
class Chain {
public:
    // The steps are shared and never changed, so each run keeps only its own place in them: the
    // index, the time the step began, and its pose.
    Chain(Action::Run run, SharedActions steps, bool loops) : run_(run), steps_(std::move(steps)), loops_(loops) {}

    // `time` counts from the start of the whole chain. With steps of 1, 0 and 2 seconds, a first
    // call at 1.5 ends the first at 1, runs the second, and poses the third at 0.5. The stop flag
    // is looked at before each step, so a step that stops the run keeps the later ones from
    // starting.
    void operator()(double time) {
        while (index_ < steps_->size() && !run_.stopped) {
            const Action& step = (*steps_)[index_];
            // A step starts only when its turn comes, so it sees the node as the steps before it
            // left it.
            if (!pose_) pose_ = step.start(run_);
            if (!reached(time, began_ + step.duration())) return pose_(std::max(0.0, time - began_));
            // The closing pose is at the exact duration, however late the frame comes.
            pose_(step.duration());
            pose_ = nullptr;
            began_ += step.duration();
            if (++index_ == steps_->size() && loops_) index_ = 0;
        }
    }

private:
    Action::Run run_;
    SharedActions steps_;
    bool loops_;
    std::size_t index_ = 0;
    // Grows through every round of a loop, as `time` does, and is not set back with the index.
    double began_ = 0;
    Action::Pose pose_;
};

Action chain(double duration, std::vector<Action> steps, bool loops) {
    SharedActions shared = std::make_shared<std::vector<Action>>(std::move(steps));
    return Action(duration, [shared, loops](Action::Run run) { return Chain(run, shared, loops); });
}

}  // namespace

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const Action& step : steps) duration += step.duration();
    return chain(duration, std::move(steps), false);
}

Action forever(Action action) {
    // A round lasts at least a frame, or a step would never end.
    const double rest = kFrameSeconds - action.duration();
    return chain(kEndless, {std::move(action), delay(rest)}, true);
}

// Lasts as long as the longest part. All parts start before any is posed; where two set the same
// thing, the later one wins.
Action together(std::vector<Action> parts) {
    double duration = 0;
    for (Action& part : parts) {
        duration = std::max(duration, part.duration());
        part = sequence(part);  // which does nothing more once its step has ended
    }
    return Action(duration, [parts = std::move(parts)](Action::Run run) {
        std::vector<Action::Pose> poses;
        for (const Action& part : parts) poses.push_back(part.start(run));
        return [poses = std::move(poses)](double time) {
            for (const Action::Pose& pose : poses) pose(time);
        };
    });
}

// The curve bends time, not values: with easeIn at rate 2, a 2-second action is posed at 0.5 when
// 1 second has passed. At the end the curve is left out, which makes the end exact and spares a
// duration of 0 the division.
Action ease(std::function<double(double)> curve, Action action) {
    const double duration = action.duration();
    return Action(duration, [=](Action::Run run) {
        return [curve, duration, pose = action.start(run)](double time) {
            pose(time >= duration ? duration : curve(std::max(0.0, time) / duration) * duration);
        };
    });
}

Action easeIn(double rate, Action action) {
    return ease([rate](double t) { return std::pow(t, rate); }, std::move(action));
}

// The reciprocal power rises fast and then slows: at rate 2, a quarter of the time gives half the
// progress.
Action easeOut(double rate, Action action) { return easeIn(1 / rate, std::move(action)); }

Action sineOut(Action action) {
    return ease([](double t) { return std::sin(t * pi / 2); }, std::move(action));
}

// A cosine that dies away around 1, one swing per `period`. With 0.4, t = 0.2 gives 1 + 0.25, a
// quarter past the target. What is left of the swing at t = 1 is dropped by ease().
Action elasticOut(double period, Action action) {
    return ease([period](double t) { return 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period); },
                std::move(action));
}

}  // namespace engine
