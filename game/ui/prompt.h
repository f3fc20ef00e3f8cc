// The small prompt: a crest, a few words and one or two buttons.
#pragma once

#include "ui/popup.h"

class Prompt : public Popup {
protected:
    enum class Crest { Teacup, Lantern };
    static constexpr Point kLeftButton{187, 68};
    static constexpr Point kRightButton{394, 68};
    static constexpr float kButtonScale = 0.85f;

    void openPrompt(Crest crest, Point offset = {});
    void addLine(std::string_view key, int size, float y = 200);
    // "Not now", which closes the prompt, beside a green button that acts once.
    void addChoice(std::string_view yesKey, Callback onYes);
};
