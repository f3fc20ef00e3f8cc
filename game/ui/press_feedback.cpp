// How a button looks under a finger.
#include "ui/buttons.h"
#include "ui/pictures.h"
#include "ui/tweens.h"

namespace {

constexpr float kCaptionSink = -5;
constexpr float kShrink = 0.15f;

// A fresh press counts wherever it lands; a moving one counts while the finger is over the button.
// Other phases count as released.
bool isHeld(const Button& button, TouchPhase phase) {
    return phase == TouchPhase::Began ||
           (phase == TouchPhase::Moved && GameControl::BoolRectTouch(&button, button.touchPosition()));
}

}  // namespace

namespace GameControl {

// True on release, so a handler can recolour the button and learn of the tap in one call.
bool BtnChangeColorFunc(Button& sender, TouchPhase phase) {
    ButtonChangeColourTextPost(isHeld(sender, phase), &sender);
    return phase == TouchPhase::Ended;
}

// While held, the holder sits at y -5; otherwise it goes back to 0.
bool BtnFuncColorDown(Button& sender, TouchPhase phase, Node* holder) {
    ButtonChangeColourTextPost(isHeld(sender, phase), &sender, holder, kCaptionSink);
    return phase == TouchPhase::Ended;
}

bool BtnFuncColor(Button& sender, TouchPhase phase, Node* holder) {
    ButtonChangeColourTextPost(isHeld(sender, phase), &sender, holder, 0);
    return phase == TouchPhase::Ended;
}

bool BtnDownUpFunc(Button& sender, TouchPhase phase, float normalScale) {
    // Moves are dropped before `stopActions`, or each would cut the press animation short and
    // start the cancel one.
    if (phase == TouchPhase::Moved) return false;
    sender.stopActions();
    sender.run(phase == TouchPhase::Began   ? ZpAnimation::getBtnDownSeq(normalScale, kShrink)
               : phase == TouchPhase::Ended ? ZpAnimation::getBtnUpSeq(normalScale)
                                            : ZpAnimation::getBtnCancelSeq(normalScale));
    return phase == TouchPhase::Ended;
}

void ButtonChangeColourTextPost(bool grey, Node* node) {
    // Without this the colour would not pass on to what lies on the node.
    node->setPassesColor(true);
    node->setColor(grey ? kGrey : kWhite);
}

// The button's grey reaches all that lies on it, a badge or a mark as well as the caption.
void ButtonChangeColourTextPost(bool grey, Node* button, Node* holder, float holderY) {
    ButtonChangeColourTextPost(grey, button);
    if (!holder) return;
    ButtonChangeColourTextPost(grey, holder);
    // The y is set outright, not shifted, so a holder has to rest at y 0 on its parent.
    holder->setY(grey ? holderY : 0);
}

}  // namespace GameControl
