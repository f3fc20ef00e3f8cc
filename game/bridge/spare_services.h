// Services of the bridge that no screen uses yet.
#pragma once

#include <string>
#include <string_view>

#include "bridge/host.h"

namespace AdAndAnalysis {

inline void playVungleVideoAd() { playAndroidVungle(); }
inline void viewCurAppInStore() { viewAppInMarketInC(); }
inline void StarAndroidGame() { StarAndroidGameInC(); }
inline void AndSoundPlayPeopleSound(int kind, int flag) { AndroidSoundPeopleSound(kind, flag); }
inline void SetFirebaseSend(std::string_view text) { FirebasePlaySend(text); }
inline void ChannelExitGameButton() { ChannelExitGameButtonC(); }
inline bool ChanneGetBoolEextUI() { return ChannelGetBoolExit(); }

void PauseResumeGameBGM(bool pause);
void SetAntiTrue();  // the account is an adult's
// The version that the player does not want to be told about.
void saveIgoreVersion(std::string_view version);
std::string getIgoreVersion();
std::string SaveDataLocation();

inline int getNotificationDelaySec() { return 30 * 24 * 60 * 60; }
inline bool IsAdsVideoReady() { return false; }
inline bool isAdmobReady() { return false; }
inline bool isIosChinaRegion() { return false; }
inline int getCurVersion() { return 0; }

}  // namespace AdAndAnalysis
