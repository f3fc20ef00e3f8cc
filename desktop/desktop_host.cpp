#include "desktop/desktop_host.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "app/game_application.h"
#include "bridge/ad_and_analysis.h"
#include "bridge/rewarded_videos.h"
#include "bridge/servers.h"
#include "data/save_store.h"
#include "engine/assets/assets.h"
#include "engine/base/random.h"
#include "engine/store/store.h"
#include "ui/texts.h"
#include "ui/wait_overlay.h"

namespace {

constexpr int kGuestVoiceSet = 2;

// Kept apart from the game's own copy, so that logging in again after a log-out finds the same cloud save.
std::string userId() {
    constexpr std::string_view kKey = "String_Desktop_User_Id";
    std::string id = engine::store().getString(kKey);
    if (!id.empty()) return id;
    for (int part = 0; part < 2; ++part) id += fmt::format("{:08x}", engine::dice().next());
    engine::store().setString(kKey, id);
    return id;
}

// The host's messages are shown as they come, so it says them in the player's language.
void say(std::string_view key) { AdAndAnalysis::ChanneLoginReturnString(mainText(key).words); }

// A refused login leaves nothing to wait for: the "please wait" goes as the reason comes up.
void refuseLogin(std::string_view key) {
    say(key);
    GameControl::PayRemoveChildLayerIng(AdAndAnalysis::kHostMessageDelay);
}

}  // namespace

int DesktopHost::call(const HostCall& call) {
    const auto [first, second, third] = call.numbers;
    switch (call.method) {
        case HostMethod::playSoundAsync: playSound(first, second, third); break;
        case HostMethod::SetAndroidSoundValueMsg: soundVolume_ = std::clamp(first, 0, 100) / 100.f; break;
        default: questions_.push_back(call);
    }
    return 0;
}

void DesktopHost::answer() {
    for (const HostCall& question : std::exchange(questions_, {})) {
        switch (question.method) {
            case HostMethod::ChannelLoginGameMsg: answerMessage(Java_Type_Enum{question.numbers[0]}); break;
            case HostMethod::PlayQarvVideoMsg: answerVideo(); break;
            case HostMethod::CommentGoodGameMsg: say("Host_No_Store"); break;
            default: break;
        }
    }
}

void DesktopHost::playSound(int set, int number, int flag) {
    const std::string name = set == kGuestVoiceSet ? fmt::format("sfx/Effects/{}_{}_{}.wav", set, number, flag)
                                                   : fmt::format("sfx/Effects/{}_{}.wav", set, number);
    if (const auto file = engine::assets().locate(name)) device_.playEffect(*file, soundVolume_);
}

void DesktopHost::answerMessage(Java_Type_Enum kind) {
    using enum Java_Type_Enum;
    switch (kind) {
        case StartLogin:
            if (loginAnswer) AdAndAnalysis::ChanneLoginReturn(*loginAnswer);
            break;
        case CloudLogin:
        case SecondCloudLogin:
            // The id is an account on the cloud-save server; without one there is nothing to log in to.
            if (Servers.game.empty()) return refuseLogin("Host_No_Account");
            AdAndAnalysis::SaveReturnUseIdString(userId());
            break;
        case LogOut:
            AdAndAnalysis::SaveReturnUseIdString(GameControl::kNoText);
            GameApplication::restart();
            break;
        case FollowFirst:
        case FollowSecond: say("Host_No_Page"); break;
        default: break;
    }
}

void DesktopHost::answerVideo() {
    if (videoSucceeds == true) AdAndAnalysis::SucceedAdsVideoAward();
    if (videoSucceeds == false) AdAndAnalysis::FailAdsVideoAward();
}
