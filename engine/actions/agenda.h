// What one node has going on: its running actions and its schedules. Any of them may stop or start others, or itself.
#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/actions/action.h"

namespace engine {

class Agenda {
public:
    explicit Agenda(Node& node) : node_(node) {}

    void run(Action action, int tag);
    void stopActions();
    void stopAction(int tag);
    int actionCount() const;

    // Without an interval the tick comes once.
    void schedule(std::string_view name, double firstDelay, std::optional<double> interval, Callback tick);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool scheduled(std::string_view name) const;

    void step();
    bool empty() const { return actions_.empty() && schedules_.empty(); }

private:
    // Entries are only marked when they end, as they may be the very ones being run; step() clears them away.
    struct Entry {
        std::uint64_t firstFrame;
        double elapsed = 0;
        bool ended = false;
    };
    struct Running : Entry {
        Action action;
        int tag;
        Action::Pose pose;
    };
    struct Schedule : Entry {
        std::string name;
        double due;
        std::optional<double> interval;
        Callback tick;
    };

    bool advance(Entry& entry) const;

    Node& node_;
    std::list<Running> actions_;
    std::list<Schedule> schedules_;
};

}  // namespace engine
