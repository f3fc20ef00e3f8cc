// The desktop's answers to the game, with a record of what the game asked.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "desktop/desktop_host.h"

// What the game asked of the host since the record began; of a long record, only the latest.
struct HostEvents {
    static constexpr std::size_t kMostKept = 4096;

    std::vector<int> messages;               // their kinds
    std::vector<std::array<int, 2>> sounds;  // set and number
    int videos = 0;
    std::vector<HostCall> calls;  // everything, in full
};

class RecordingHost : public DesktopHost {
public:
    using DesktopHost::DesktopHost;

    int call(const HostCall& call) override;

    const HostEvents& events() const { return events_; }
    HostEvents takeEvents() { return std::exchange(events_, {}); }  // and begins a new record
    bool played(int number, int set = 1) const;

private:
    HostEvents events_;
};
