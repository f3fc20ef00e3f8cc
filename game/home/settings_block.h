// What the settings and the pause popup have in common: the panel, the two volumes, and the choice of how many taps
// throw food away. A volume is heard at once, but nothing is kept until one of the popup's buttons saves it.
#pragma once

#include <array>

#include "ui/popup.h"

class SettingDataClass : public Popup {
protected:
    explicit SettingDataClass(bool inLevel) : inLevel_(inLevel) {}

    void openSettings(Point offset, bool sound);
    void addTitle(const Text& title, int size);
    // Each of these saves the settings before it acts. There are three places for actions.
    Button* addAction(int place, BtnColor color, const Text& caption, Callback action);
    void addCloseAction(Sound sound, Callback action);

private:
    struct Switch {
        Handle<Button> base;
        Handle<Sprite> icon;
    };

    void addSwitch(int index);
    void addSlider(int index);
    void showSwitch(int index);
    void BtnFunction(int index);
    void SaveNowDataFunc();
    Button* onAction(Button* button, Callback action, Sound sound);

    bool inLevel_;
    std::array<Switch, 2> switches_;  // two taps, three taps
    std::array<int, 2> volumes_{};    // music, sound
};
