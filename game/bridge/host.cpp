/*
 * Sends the game's calls to the one live Host, packed as a HostCall by a single helper.
 * Constructing a Host makes it the receiver, and destroying it takes it away again. The wrappers
 * choose the method and put their arguments in the order the host expects.
 */
#include "bridge/host.h"

namespace {

using enum HostMethod;

Host* liveHost = nullptr;

int call(HostMethod method, std::array<int, 3> numbers = {}, std::string_view text = {}) {
    // Numbers that a wrapper leaves out arrive as 0: SetAndroidSoundValueC(40) gives 40, 0, 0. The
    // text is copied, so the HostCall does not depend on the caller's view.
    return liveHost ? liveHost->call({method, std::string(text), numbers}) : 0;
}

}  // namespace

Host::Host() { liveHost = this; }

Host::~Host() {
    // A newer Host may have taken over by now, and the end of the older one must not cut it off.
    if (liveHost == this) liveHost = nullptr;
}

void ChannelLoginGameC(Java_Type_Enum kind, std::string_view text) {
    call(ChannelLoginGameMsg, {static_cast<int>(kind)}, text);
}
void PlayQarvVideoC() { call(PlayQarvVideoMsg); }
void playSoundFromCpp(int set, int number, int flag) { call(playSoundAsync, {set, number, flag}); }
void SetAndroidSoundValueC(int volume) { call(SetAndroidSoundValueMsg, {volume}); }
void AnalyticsRegisterExitC(int code) { call(AnalyticsRegisterExitMsg, {code}); }
void CommentGoodGameC() { call(CommentGoodGameMsg); }

bool isAdmobVideoReady() {
    call(isAdmobVideoMeg);
    return true;
}
void playAdmobVideo() { call(PlayAdmobVideoMeg); }
// Only 1 means ready, so the 0 that stands for a missing host or method reads as not ready.
bool isAndroidVungleReady() { return call(ReadyAdmobVideo) == 1; }
void playAndroidVungle() { call(PlayVungleMeg); }
void viewAppInMarketInC() { call(sendViewInMarketMsg); }
void StarAndroidGameInC() { call(StarAndroidGameMsg); }
void AndroidSoundAPlayId(int set, int number) { call(AndroidSoundAPlayIdMsg, {set, number}); }
void AndroidSoundPeopleSound(int kind, int flag) { call(AndroidSoundPeopleSoundMsg, {kind, flag}); }
void FirebasePlaySend(std::string_view text) { call(FirebasePlaySendMeg, {}, text); }
bool IsQarvVideoReadyC() { return call(IsQarvVideoReadyMeg) == 1; }
void PlayQarvInsertC() { call(PlayQarvInsertMsg); }
void AnalyticsLevelC(std::string_view text, int number) { call(AnalyticsLevelMsg, {number}, text); }
void AntiAddictionKitC(int kind) { call(AntiAddictionKitMsg, {kind}); }
