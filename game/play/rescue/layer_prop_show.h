// The offer to go on with a level that is about to be lost: for a free revive while there are any, and after that
// for a video or for coins. It takes one answer, which it hands to the level.
#pragma once

#include "play/rescue_kind.h"
#include "ui/popup.h"

class SceneGame;

class LayerPropShow : public Popup {
public:
    LayerPropShow(SceneGame& host, Rescue kind);

    // The video has been watched: whichever way the offer is closed now, the rescue is granted.
    void AdsSucceedCallBack();

private:
    void addFreeRevive(int revives);
    void addPaidRescues();
    void BtnTrueMovieFunc();
    void BtnTrueFunc();
    void accept();
    void decline();

    SceneGame& host_;
    Rescue kind_;
    bool watched_ = false;
    Handle<Button> coinButton_, videoButton_, nextButton_;
};
