// The first scene of every run, and the one that a long absence returns to: the maker's logo, the privacy consent,
// and the title picture with its start button. The button asks the host for a login, whose answer lets the player in.
#pragma once

#include <string>

#include "ui/touch_layers.h"

class SceneBrightfen : public TouchParentLayer {
public:
    SceneBrightfen();

private:
    // The steps, in order.
    void GoNextGameScene();  // the logo
    void PrivacyFunc();
    void TruePrivacyFunc();
    void LoadingInitFunc();
    void LoadingEnd();
    void BtnGoGameFunc();
    void askHostToLogIn();
    void GoToSaveDataGame();  // an adult needs no login, but may be due a cloud save
    void LogInGameFunc();
    void GoBeginGameScene();

    Handle<Node> titlePicture_, loadingText_;
    std::string accountText_;
};
