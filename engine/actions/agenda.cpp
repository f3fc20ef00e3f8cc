/*
 * Keeps a node's running actions and timed callbacks, and moves them on by a fixed frame time at
 * each step. Stopping only marks an entry as ended; step removes the marked ones after both loops,
 * so a callback may add or stop entries while the lists are being walked.
 */
#include "engine/actions/agenda.h"

#include <algorithm>

#include "engine/scene/stage.h"

namespace engine {

// The first frame is the next one, so an action added during a step doesn't also run in it.
void Agenda::run(Action action, int tag) { actions_.push_back({{stage().frame() + 1}, std::move(action), tag}); }

void Agenda::stopActions() {
    for (Running& running : actions_) running.ended = true;
}

void Agenda::stopAction(int tag) {
    for (Running& running : actions_) running.ended |= running.tag == tag;
}

int Agenda::actionCount() const { return static_cast<int>(std::ranges::count(actions_, false, &Entry::ended)); }

void Agenda::schedule(std::string_view name, double firstDelay, std::optional<double> interval, Callback tick) {
    // A name has one live schedule: the old one is ended before its successor joins the list.
    unschedule(name);
    schedules_.push_back({{stage().frame() + 1}, std::string(name), firstDelay, interval, std::move(tick)});
}

void Agenda::unschedule(std::string_view name) {
    for (Schedule& schedule : schedules_) schedule.ended |= schedule.name == name;
}

void Agenda::unscheduleAll() {
    for (Schedule& schedule : schedules_) schedule.ended = true;
}

bool Agenda::scheduled(std::string_view name) const {
    return std::ranges::any_of(schedules_, [name](const Schedule& each) { return !each.ended && each.name == name; });
}

// Asked anew for each entry: the one before may have paused or removed the node.
bool Agenda::advance(Entry& entry) const {
    if (entry.ended || node_.paused() || !node_.onStage() || entry.firstFrame > stage().frame()) return false;
    entry.elapsed += kFrameSeconds;
    return true;
}

void Agenda::step() {
    for (Running& running : actions_) {
        if (!advance(running)) continue;
        // The pose is made on the first step that counts, and the run sees `ended` by reference,
        // so it notices being stopped.
        if (!running.pose) running.pose = running.action.start({node_, running.ended});
        const bool last = reached(running.elapsed, running.action.duration());
        running.pose(last ? running.action.duration() : running.elapsed);
        running.ended |= last;
    }
    for (Schedule& schedule : schedules_) {
        if (!advance(schedule) || !reached(schedule.elapsed, schedule.due)) continue;
        // Counts from the due time, not from the elapsed time, so lateness doesn't add up. A first
        // delay of 0 with an interval of 0.5 ticks on the first step and is next due at 0.5.
        schedule.due = std::max(schedule.due, 0.0) + schedule.interval.value_or(0);
        // Set before the tick, so that a callback that unschedules itself isn't overruled.
        schedule.ended = !schedule.interval;
        schedule.tick();
    }
    actions_.remove_if([](const Entry& entry) { return entry.ended; });
    schedules_.remove_if([](const Entry& entry) { return entry.ended; });
}

}  // namespace engine
