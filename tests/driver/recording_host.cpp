#include "tests/driver/recording_host.h"

#include <algorithm>

namespace {

// Once a record is full, its older half goes, so that a run that never asks does not grow without end.
template <class T>
void note(std::vector<T>& record, T entry) {
    if (record.size() == HostEvents::kMostKept) record.erase(record.begin(), record.begin() + record.size() / 2);
    record.push_back(std::move(entry));
}

}  // namespace

int RecordingHost::call(const HostCall& call) {
    if (call.method == HostMethod::ChannelLoginGameMsg) note(events_.messages, call.numbers[0]);
    if (call.method == HostMethod::playSoundAsync) note(events_.sounds, {call.numbers[0], call.numbers[1]});
    if (call.method == HostMethod::PlayQarvVideoMsg) ++events_.videos;
    note(events_.calls, call);
    return DesktopHost::call(call);
}

bool RecordingHost::played(int number, int set) const {
    return std::ranges::count(events_.sounds, std::array{set, number}) > 0;
}
