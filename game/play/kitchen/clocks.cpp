/*
 * Draws a round clock as children of a holder node and keeps no record of it elsewhere. Creating,
 * pausing and resuming all go through `draw`, which empties the holder and puts in a background
 * and, for most faces, a turning hand. The state of a clock is therefore the hand's own
 * percentage, which `handOf` finds again by tag when a clock is paused or resumed. Pausing and
 * resuming stop the holder's actions before they redraw, so that an earlier pulse does not go on
 * working on the scale.
 */
#include "play/kitchen/clocks.h"

#include "ui/pictures.h"
#include "ui/tweens.h"

namespace {

struct Face {
    std::string_view background, fill, logo;
    float from, to;  // percent
};

// Indexed by the value of `ClockFace`, so the rows must keep the order of that enum. A row without
// a fill has no hand.
constexpr Face kFaces[] = {
    {"bar_bg_green", "pro_green", "logo_green", 0, 100},
    {"bar_bg_yellow", "pro_yellow", "logo_yellow", 0, 50},
    {"bar_bg_red", "pro_red", "logo_red", 50, 100},
    {"bar_bg_red", "pro_red", "logo_red", 0, 100},
    {"bar_bg_green", "bar_bg_green", "logo_again", 0, 0},
    {"bar_bg_darkblue", "pro_darkblue", "logo_darkblue", 0, 100},
    {"logo_True", {}, {}, 0, 0},
    {"bar_bg_green", "pro_green", "logo_paused", 0, 0},
    {"bar_bg_green", "pro_green", "logo_green", 0, 0},
};
constexpr Point kMiddle{33, 32.5};
constexpr double kRestOfEndBounce = 0.425;
constexpr int kHandTag = 1;

std::string picture(std::string_view name) { return fill("SceneGame/ProBar_UI/%s.png", name); }

// Swings evenly around the given scale, between 0.77 and 0.83 for 0.8, until the holder's actions
// are stopped.
void pulse(Node* holder, float scale) {
    holder->run(forever(sequence(scaleTo(0.3, scale - 0.03), scaleTo(0.3, scale + 0.03))));
}

// In place of what the holder held; the hand stands at the face's start, if it has one.
ProgressTimer* draw(Node* holder, ClockFace face) {
    const Face& look = kFaces[static_cast<int>(face)];
    holder->removeChildren();
    Node* background = GameControl::CreateSprite(picture(look.background), holder, 2, {});
    if (look.fill.empty()) return nullptr;
    auto* hand = background->add(make<ProgressTimer>(picture(look.fill), Sweep::Clockwise), 2, kMiddle);
    hand->setTag(kHandTag);
    hand->setPercent(look.from);
    GameControl::CreateSprite(picture(look.logo), background, 3, kMiddle);
    return hand;
}

// Null for a missing or empty holder and for a face without a hand, so callers need no test of
// their own before asking.
ProgressTimer* handOf(Node* holder) {
    const auto faces = holder ? holder->children() : std::vector<Node*>{};
    return faces.empty() ? nullptr : dynamic_cast<ProgressTimer*>(faces.front()->childWithTag(kHandTag));
}

}  // namespace

void CreateProgressTimerCustom(Node* holder, ClockFace face, float scale, float seconds) {
    if (!holder) return;
    ProgressTimer* hand = draw(holder, face);
    const Face& look = kFaces[static_cast<int>(face)];
    // Ripe ends at 50 and burning begins there, so the two faces drawn one after the other look
    // like one hand going round.
    if (hand) hand->run(progressFromTo(seconds, look.from, look.to));

    switch (face) {
        case ClockFace::Cooking:
        case ClockFace::Own:
            ZpAnimation::CreateProBarRunShowNew(holder, scale);
            return holder->after(seconds, [=] { GameControl::GameRunProBarChangeState(scale, holder); });
        case ClockFace::Ready:
        case ClockFace::Paused:
        case ClockFace::Stopped: return ZpAnimation::CreateProBarRunShowNew(holder, scale);
        case ClockFace::Ripe: return;
        case ClockFace::Burning:
        case ClockFace::Alarm: return pulse(holder, scale);
        case ClockFace::Staged: return holder->after(kRestOfEndBounce, [=] { pulse(holder, scale); });
    }
}

void CreateProgressTimer(const Slot& slot, ClockFace face, float seconds) {
    CreateProgressTimerCustom(slot.ProBarNode, face, slot.clockScale, seconds);
}

float pauseClock(Node* holder, float scale, ClockFace face) {
    const ProgressTimer* hand = handOf(holder);
    const float percent = hand ? hand->percent() : 0;
    // The percentage was read above because this call removes the old hand.
    pauseClock(holder, scale, percent, face);
    return percent;
}

void pauseClock(Node* holder, float scale, float percent, ClockFace face) {
    if (!holder) return;
    const bool wasShown = handOf(holder) != nullptr;
    holder->stopActions();
    // The face must be one with a fill, since `draw` returns no hand for the others.
    draw(holder, face)->setPercent(percent);
    // A clock already in sight only gets its scale back, which a pulse may have left slightly off;
    // a new one makes its entrance.
    if (wasShown)
        holder->setScale(scale);
    else
        ZpAnimation::CreateProBarRunShowNew(holder, scale);
}

float resumeClock(Node* holder, float scale, float seconds) {
    const ProgressTimer* paused = handOf(holder);
    const float from = paused ? paused->percent() : 0;
    // With 8 seconds for the whole way and the hand at 25, 6 remain. Without a hand the whole time
    // is left.
    const float rest = seconds * (100 - from) / 100;
    if (!holder) return rest;
    holder->stopActions();
    holder->setScale(scale);
    ProgressTimer* hand = draw(holder, ClockFace::Cooking);
    hand->setPercent(from);
    hand->run(progressFromTo(rest, from, 100));
    holder->after(rest, [=] { GameControl::GameRunProBarChangeState(scale, holder); });
    return rest;
}

// Swells a little, shrinks, and only then loses its children. The holder itself stays and can take
// another clock.
void closeClock(Node* holder, float scale) {
    if (!holder) return;
    holder->stopActions();
    holder->run(sequence(easeOut(1, sequence(scaleTo(0.075, scale + 0.03), scaleTo(0.1, scale - 0.4))), call([holder] {
                             holder->setScale(0);
                             holder->removeChildren();
                         })));
}

// Removes the clock at once, without the folding of `closeClock`.
void DeleteProBarTimerFunc(Node* holder) {
    if (!holder) return;
    holder->stopActions();
    holder->removeChildren();
}

void DeleteProBarTimerFunc(const Slot& slot) {
    DeleteProBarTimerFunc(slot.ProBarNode);
    DeleteProBarTimerFunc(slot.ProBarNodeAgain);
}
