// The dialog that asks the player to confirm what a condition unlocks: a title, the condition (red until it is met),
// the crest that tells which, what it brings, and OK and Cancel. OK does its work only once the condition is met;
// until then the hint "NoNeed_Name" rises and the dialog stays open. The outfit collection bonus, the night
// market's puzzle pieces and its collection book ask with it; a caller with several conditions adds a row for each
// (`addConditionRow`) and passes whether all are met.
#pragma once

#include <optional>

#include "ui/popup.h"
#include "ui/sound.h"

// How OK answers. An activation is granted with the reward fanfare and refused with a click and a small hint in the
// middle of the screen; a purchase is made with a click, and refused with the refusal sound and a larger hint on the
// dialog.
struct ConditionAnswer {
    bool fanfare = true;  // when met; otherwise the button's click
    Sound refused = Sound::Click;
    int hintSize = 36;
    bool hintOnDialog = false;  // or on the running scene
    Sound cancelled = Sound::Click;
};
inline constexpr ConditionAnswer kPurchaseAnswer{
    .fanfare = false, .refused = Sound::Refused, .hintSize = 48, .hintOnDialog = true, .cancelled = Sound::Button};

inline constexpr Color kConditionInk{175, 100, 38}, kUnmetConditionInk{183, 25, 17};

struct ConditionLayout {
    std::string_view panel = "PublicRes/Info_Base.png";
    float scale = 1;
    std::string_view crest;  // one picture whether met or not; by default the crest tells which
    std::string_view divider = "PublicRes/Gang.png";
    Scale dividerScale = 1;
    Color dividerTint{255, 255, 255};
    Point titleAt;
    int titleSize = 28;
    Point dividerAt, crestAt;
    Point bonusAt;
    Point okAt, cancelAt;
    float buttonScale = 1;
    int captionSize = 36;  // of OK and Cancel
    Color titleInk = kConditionInk, bonusInk = kConditionInk;
    ConditionAnswer answer;
};

class ConditionDialog : public Popup {
public:
    static constexpr Color kMet = kConditionInk, kUnmet = kUnmetConditionInk;
    static Color conditionColor(bool met) { return met ? kMet : kUnmet; }
    // A line of a condition, "have/need", red until it is met.
    static Label* addConditionRow(Node* panel, const Text& pattern, int have, int need, Point position, int size,
                                  Color metInk = kMet, Color unmetInk = kUnmet);

protected:
    // Opens the panel with title, divider, crest, the bonus and the two buttons; the caller adds the condition.
    Sprite* openCondition(const ConditionLayout& layout, const Text& title, const Text& bonus, bool met,
                          Callback confirm);

private:
    void TrueButtonFunc(Button* button, bool met);
    void CloseButtonFunc();

    Callback confirm_;
    ConditionAnswer answer_;
};
