// The pieces that the cloud save's dialogs are made of: the text shown while waiting, and the panel with the outcome.
#pragma once

#include "ui/stagecraft.h"

// How long a dialog waits for the host to act on a log-out before it gives the screen back.
inline constexpr double kLogOutPatienceSeconds = 5;

// Returns the text's holder.
Node* addWaitText(Node* dialog, std::string_view key);

struct CloudNotice {
    std::string_view key;  // of the common texts
    bool success = false;
};
// The panel's one button acts once.
Node* addNoticePanel(Node* dialog, CloudNotice notice, Callback onOk);
