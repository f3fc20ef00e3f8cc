#include "tests/driver/recording_host.h"

#include <algorithm>

int RecordingHost::call(const HostCall& call) {
    if (call.method == HostMethod::ChannelLoginGameMsg) events_.messages.push_back(call.numbers[0]);
    if (call.method == HostMethod::playSoundAsync) events_.sounds.push_back({call.numbers[0], call.numbers[1]});
    if (call.method == HostMethod::PlayQarvVideoMsg) ++events_.videos;
    events_.calls.push_back(call);
    return DesktopHost::call(call);
}

bool RecordingHost::played(int number, int set) const {
    return std::ranges::count(events_.sounds, std::array{set, number}) > 0;
}
