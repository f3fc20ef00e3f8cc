// The privacy notice, shown at every start until it is accepted. Refusing it ends the application.
#pragma once

#include "ui/popup.h"

class PrivacyLayer : public Popup {
public:
    explicit PrivacyLayer(Callback onAccepted);

private:
    void addNotice();
    void YesButtonFunc();

    Callback onAccepted_;
};
