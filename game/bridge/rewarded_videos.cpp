/*
 * Takes a rewarded video from the request to the payout. PlayAdsVideo checks the unpaid requests,
 * the daily limits and the wait, notes the kind in PublicDataBase and asks the host to play. The
 * host's answer comes later and names no kind, so the noted one decides which screen is paid. A
 * success leads to reward after a short delay, while a failure only starts a longer wait.
 */
#include "bridge/rewarded_videos.h"

#include "bridge/host.h"
#include "bridge/live_screens.h"
#include "data/calendar.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "ui/hints.h"
#include "ui/wait_overlay.h"

namespace AdAndAnalysis {
namespace {

using namespace GameControl;
using enum ADSVIDEO_TYPE_ENUM;

constexpr int kMostClicksADay = 10;
constexpr int kMostUnpaidRequests = 2;
constexpr int kWaitAfterPayout = 3;  // seconds, like the next three
constexpr int kWaitAfterFailure = 15;
constexpr double kRewardDelay = 0.65;
constexpr double kOverlayDelay = 0.8;

// Videos for the two daily tasks are neither counted nor stopped by the daily number, but the
// limit on clicks holds for them too.
bool countsTowardsLimit(ADSVIDEO_TYPE_ENUM kind) { return kind != DailyTask && kind != NightDailyTask; }

// The two bounds differ: the 60th paid video closes the gate, while 10 clicks still pass and the
// 11th closes it.
bool limitReached(ADSVIDEO_TYPE_ENUM kind) {
    return (countsTowardsLimit(kind) && PublicDataBase.VideosToday >= kVideosADay) ||
           PublicDataBase.VideoClicksToday > kMostClicksADay;
}

template <int N, class... Index>
void countOne(int& counter, const SaveKey::Int<N>& key, Index... index) {
    counter = boundedSum(counter, 1);
    SetIntDataInfoValue(key, counter, index...);
}

void startWait(int seconds) {
    PublicDataBase.VideoWaitSeconds = seconds;
    TimeSetNowTime(SaveKey::kVideoWaitStamp);
}

// With a wait of 15 and 4 seconds gone this gives 11. After 20 seconds it gives -5, which the
// caller takes as no wait, like 0.
int secondsStillToWait() {
    const int waited = GetSaveNameTimeDiffTime(SaveKey::kVideoWaitStamp);
    // A clock that was set back would otherwise lock the videos for as long.
    return waited < 0 ? 0 : PublicDataBase.VideoWaitSeconds - waited;
}

void pay(ADSVIDEO_TYPE_ENUM kind) {
    switch (kind) {
        case DoubleCoins: return Scene_Game_Over_This.answer();
        case OutfitShop: return Scene_Cloth_Shop_This.answer();
        case HomeVitality: return Scene_Home_This.answer();
        case Rescue: return Scene_Game_This.answer();
        case DailyTask: return Scene_Home_Task_This.answer();
        case AdTrack: return Scene_Home_Agate_This.answer();
        case NightDailyTask: return Scene_Home_Task_Gs_This.answer();
        case NightVitality: return Scene_Gs_This.answer();
        case Unused: return;
    }
}

// The wait, the cleared requests and the count all come before the payout, so a screen that asks
// for another video from its handler already meets them.
void reward() {
    SaveTogether together;
    startWait(kWaitAfterPayout);
    PublicDataBase.VideoRequestsOpen = 0;
    const auto kind = static_cast<ADSVIDEO_TYPE_ENUM>(PublicDataBase.PendingVideoKind);
    VideoPlayNumSetting(kind);
    pay(kind);
}

}  // namespace

// Each request is counted before the limits and the wait are looked at, so one that they refuse
// counts as unpaid too.
void PlayAdsVideo(ADSVIDEO_TYPE_ENUM kind) {
    // After two requests that paid nothing the host is told to start over, in place of a third.
    if (PublicDataBase.VideoRequestsOpen++ >= kMostUnpaidRequests) {
        PublicDataBase.VideoRequestsOpen = 0;
        return ChannelLoginGameC(Java_Type_Enum::EnterGame);
    }
    if (limitReached(kind)) return CustomNeedMoreHint("Ads_Limit", 42);

    PublicDataBase.PendingVideoKind = static_cast<int>(kind);
    if (const int seconds = secondsStillToWait(); seconds > 0) return AdsVedioWaitTextNode(seconds);
    AdsVedioCreateShieldLayer();
    PlayQarvVideoC();
}

void SucceedAdsVideoAward() {
    // The delayed payout hangs on the current scene; without one the answer is dropped.
    if (!stage().scene()) return;
    PayRemoveChildLayerIng(kOverlayDelay);
    stage().scene()->after(kRewardDelay, reward);
}

void FailAdsVideoAward() { startWait(kWaitAfterFailure); }

void VideoPlayNumSetting(ADSVIDEO_TYPE_ENUM kind) {
    if (!countsTowardsLimit(kind)) return;
    countOne(PublicDataBase.VideosToday, SaveKey::kVideosToday);
    const int index = static_cast<int>(kind);
    // Only these two kinds also have a count of their own, saved under the enum's value, 1 or 3.
    if (kind == OutfitShop) countOne(PublicDataBase.VideoKind1Today, SaveKey::kVideosOfKindToday, index);
    if (kind == Rescue) countOne(PublicDataBase.VideoKind3Today, SaveKey::kVideosOfKindToday, index);
}

void VideoPlayClickSum() { countOne(PublicDataBase.VideoClicksToday, SaveKey::kVideoClicksToday); }

}  // namespace AdAndAnalysis
