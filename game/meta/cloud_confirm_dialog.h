// Guards the two steps of the cloud save that cannot be taken back: deleting the server's copy, and logging out after
// a last save. Its confirm button works only once a countdown has run out. When the work that it starts is over, it
// gives the cloud-save screen back.
#pragma once

#include "ui/popup.h"

class Layer_Delete_GameData : public Popup {
public:
    enum class Form { Delete, LogOut };

    // `loggedIn`: whether the cloud-save screen counted as logged in when it opened the dialog.
    Layer_Delete_GameData(Form form, bool loggedIn);

private:
    void AutoWaitTimeFunc();
    bool refusedBeforeTime() const;
    void BtnDeleteFunc();
    void BtnExitFunc();
    void handOver(Node* work);
    void sayThereIsNoCopy();

    Form form_;
    bool loggedIn_;
    bool ready_ = false;
    int secondsLeft_;
    Handle<Label> countdown_;
    Handle<Node> work_;
};
