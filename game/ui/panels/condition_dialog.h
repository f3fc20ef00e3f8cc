// The dialog that asks the player to confirm what a condition unlocks: a title, the condition (red until it is met),
// the crest that tells which, what it brings, and OK and Cancel. OK does its work only once the condition is met;
// until then the hint "NoNeed_Name" rises and the dialog stays open. The outfit collection bonus and the night
// market's stalls ask with it.
#pragma once

#include "ui/popup.h"

struct ConditionLayout {
    std::string_view panel = "PublicRes/Info_Base.png";
    Point titleAt;
    int titleSize = 28;
    Point dividerAt, crestAt;
    Point bonusAt;
    Point okAt, cancelAt;
};

class ConditionDialog : public Popup {
public:
    static constexpr Color kMet{175, 100, 38}, kUnmet{183, 25, 17};
    static Color conditionColor(bool met) { return met ? kMet : kUnmet; }

protected:
    // Opens the panel with title, divider, crest, the bonus and the two buttons; the caller adds the condition.
    Sprite* openCondition(const ConditionLayout& layout, const Text& title, const Text& bonus, bool met,
                          Callback confirm);

private:
    void TrueButtonFunc(Button* button, bool met);
    void CloseButtonFunc();

    Callback confirm_;
};
