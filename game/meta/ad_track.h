// The track of video rewards. Each video watched, and the day's first one for nothing, pays coins at once and adds an
// agate to the day's track; five boxes along it open at 3, 6, 9, 12 and 15 agates and pay more when claimed. Every
// payment is credited as it is earned, and a popup over the home screen shows it. A new day empties the track.
#pragma once

#include <array>

#include "data/sizes.h"
#include "ui/popup.h"

class SceneHome;

namespace AdTrack {

inline constexpr int kMostAgates = 50;  // a day
inline constexpr std::array<int, kAdTrackBoxes> kBoxCoins{1000, 1000, 2000, 4000, 8000};

// As saved. A box only ever moves on, until the new day locks it again.
enum class BoxState { Locked = 0, Ready = 1, Claimed = 2 };

constexpr int agatesToOpen(int box) { return 3 * (box + 1); }

// What one agate pays. `percentDraw` (0 to 99) doubles it, 6 times in 100, for the owner of the pet that brings luck
// to this track.
int agateCoins(bool petOwned, int percentDraw);
// How far the bar has filled, in percent.
float barPercent(int agates);

}  // namespace AdTrack

class UI_Layer_Agate : public Popup {
public:
    explicit UI_Layer_Agate(SceneHome* home);

    // One agate and its coins: for the free button, and for a video watched.
    void AdsPlaySucceed();

private:
    struct BoxNodes {
        Handle<Sprite> picture, ready;
    };

    void InitCreatePro(Node* panel);
    void SelectGoodsButton(int box);
    void BtnTrueFreeFunc();
    void BtnTrueMovieFunc();
    void SetNowProBarPlan();
    void SetBoxState(int box, AdTrack::BoxState state);
    void BoolShowBtnKind();
    void GoToGetAwayMoney(int coins);

    SceneHome* home_;  // whose child this is
    int agates_ = 0;
    std::array<AdTrack::BoxState, kAdTrackBoxes> boxes_{};
    std::array<BoxNodes, kAdTrackBoxes> boxNodes_;
    Handle<ProgressTimer> bar_;
    Handle<Label> count_;
    Handle<Button> free_, video_;
};
