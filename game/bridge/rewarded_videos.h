// Videos that pay a reward. Every request passes one gate, with its daily limits and its wait between videos.
// The reward is paid by the screen that asked, which names itself in live_screens.h.
#pragma once

inline constexpr int kVideosADay = 60;

// What a video is watched for.
enum class ADSVIDEO_TYPE_ENUM {
    DoubleCoins = 0,
    OutfitShop = 1,
    HomeVitality = 2,
    Rescue = 3,
    DailyTask = 4,
    Unused = 5,
    AdTrack = 6,
    NightDailyTask = 8,
    NightVitality = 9,
};

namespace AdAndAnalysis {

// The outcome shows on the screen: a hint, or the wait overlay and the host's video.
void PlayAdsVideo(ADSVIDEO_TYPE_ENUM kind);

// The host's answers.
void SucceedAdsVideoAward();
void FailAdsVideoAward();

// Count a paid video, and a click on one, among today's.
void VideoPlayNumSetting(ADSVIDEO_TYPE_ENUM kind);
void VideoPlayClickSum();

}  // namespace AdAndAnalysis
