// The way from the game to its host, which owns logins, videos, analytics and the pool of sound effects.
// The far side is a Java activity, the desktop host or the test driver. Its answers go to AdAndAnalysis.
#pragma once

#include <array>
#include <string>
#include <string_view>

// The kinds of the generic message.
enum class Java_Type_Enum {
    CloudLogin = 1,
    StartLogin = 2,
    PrivacyAcceptedEarlier = 3,
    PrivacyAcceptedNow = 4,
    EnterGame = 5,
    SecondCloudLogin = 6,
    LogOut = 7,
    FollowFirst = 8,
    FollowSecond = 9,
    LoadSounds = 99,
    HomeShown = 100,
};

// The host's methods, under the names that a Java host gives them.
enum class HostMethod {
    ChannelLoginGameMsg,
    PlayQarvVideoMsg,
    playSoundAsync,
    SetAndroidSoundValueMsg,
    AnalyticsRegisterExitMsg,
    CommentGoodGameMsg,
    isAdmobVideoMeg,
    PlayAdmobVideoMeg,
    ReadyAdmobVideo,
    PlayVungleMeg,
    sendViewInMarketMsg,
    StarAndroidGameMsg,
    AndroidSoundAPlayIdMsg,
    AndroidSoundPeopleSoundMsg,
    FirebasePlaySendMeg,
    IsQarvVideoReadyMeg,
    PlayQarvInsertMsg,
    AnalyticsLevelMsg,
    AntiAddictionKitMsg,
};

struct HostCall {
    HostMethod method;
    std::string text;              // the first argument of the methods that take one
    std::array<int, 3> numbers{};  // the others, in order
};

// While a Host lives, the game's calls go to it. With none they do nothing.
class Host {
public:
    Host();
    Host(const Host&) = delete;
    virtual ~Host();

    // Gives the method's result; 0 when it has none, or the host lacks the method.
    virtual int call(const HostCall& call) = 0;
};

void ChannelLoginGameC(Java_Type_Enum kind, std::string_view text = "Null");
void PlayQarvVideoC();
void playSoundFromCpp(int set, int number, int flag);
void SetAndroidSoundValueC(int volume);  // 0 to 100
void AnalyticsRegisterExitC(int code);
void CommentGoodGameC();

// Offered to hosts, though no screen uses them.
bool isAdmobVideoReady();
void playAdmobVideo();
bool isAndroidVungleReady();
void playAndroidVungle();
void viewAppInMarketInC();
void StarAndroidGameInC();
void AndroidSoundAPlayId(int set, int number);
void AndroidSoundPeopleSound(int kind, int flag);
void FirebasePlaySend(std::string_view text);
bool IsQarvVideoReadyC();
void PlayQarvInsertC();
void AnalyticsLevelC(std::string_view text, int number);
void AntiAddictionKitC(int kind);
inline void ChannelExitGameButtonC() {}
inline bool ChannelGetBoolExit() { return false; }
