// The cloud save, opened from the home screen: the player logs in to the channel account, sees the user id that the
// game server keeps the progress under, and saves, loads, deletes the server's copy or logs out. The work itself is
// done by the dialogs that it opens over itself; only the host changes the stored id.
#pragma once

#include <array>

#include "ui/popup.h"

class SceneHome;

class UI_Layer_SaveData : public Popup {
public:
    explicit UI_Layer_SaveData(SceneHome* home);

    // Shows the stored id again. Once it has found one, the screen counts as logged in until it closes.
    void PushUseID();

private:
    enum Action { LogIn, Delete, Save, Load, LogOut, kActions };

    void InitAndroidBtn();
    void BoolLogInAccount();  // the buttons of the stored id's state
    void BtnLogInFunc();
    void BtnDeleteFunc(bool deleteForm);
    void SetSaveReadFunc(bool save);  // or load

    Handle<SceneHome> home_;
    std::array<Handle<Button>, kActions> buttons_;
    Handle<Node> idHolder_;
    bool loggedIn_ = false;
};
