/*
 * Passes the screens' requests on to the functions of host.h, and turns the host's answers into
 * stored values and flags. A start login leaves through ChanneLoginGame and comes back through
 * ChanneLoginReturn, which lets the player in or raises LoginFlag for another tap.
 */
#include "bridge/ad_and_analysis.h"

#include "bridge/cloud_rules.h"
#include "bridge/live_screens.h"
#include "data/account.h"
#include "data/save_keys.h"
#include "data/scene_info.h"
#include "engine/base/log.h"
#include "ui/hints.h"
#include "ui/wait_overlay.h"

namespace AdAndAnalysis {

using namespace GameControl;

void ChanneLoginGame(Java_Type_Enum kind, std::string_view text) {
    if (kind == Java_Type_Enum::CloudLogin || kind == Java_Type_Enum::StartLogin) AdsVedioCreateShieldLayer();
    ChannelLoginGameC(kind, text);
}

void AnalyticsRegisterExitSend(int code) {
    log("Analytics code {}", code);
    AnalyticsRegisterExitC(code);
}

void CommentGoodGame() { CommentGoodGameC(); }
void CommentShopGoUpdata() { CommentGoodGameC(); }

void ChanneLoginReturn(int answer) {
    switch (static_cast<LoginAnswer>(answer)) {
        case LoginAnswer::Accepted: return Scene_Brightfen_This.answer();
        // Adult falls through on purpose: it stores the account flag and makes the button work
        // again, and the next tap then goes by GoToSaveDataGame.
        case LoginAnswer::Adult: SetBoolDataInfoValue(SaveKey::kAdultAccount, true); [[fallthrough]];
        case LoginAnswer::Refused: DataSceneInfo.LoginFlag = true;
    }
}

void ChanneLoginReturnString(std::string_view message) {
    SetStringValue(SaveKey::kLoginInfo, message);
    // The hint is given no text, so the message must be in the store first. With no scene on stage
    // it is only stored.
    if (Scene* scene = stage().scene()) scene->after(kHostMessageDelay, NeedMoreHintString);
}

void SaveReturnUseIdString(std::string_view id) {
    if (!usableUserId(id)) return log("Refused a user id that is empty or holds a quote or an angle bracket");
    SetStringValue(SaveKey::kUserId, id);
    BoolNameViolator();
}

void SetGameTimeLimitKind(int kind) { SetIntDataInfoValue(SaveKey::kScreenTimeKind, kind); }

}  // namespace AdAndAnalysis
