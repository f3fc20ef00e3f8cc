#include "play/kitchen/clocks.h"

#include "ui/pictures.h"
#include "ui/tweens.h"

namespace {

struct Face {
    std::string_view background, fill, logo;
    float from, to;  // percent
};

constexpr Face kFaces[] = {
    {"bar_bg_green", "pro_green", "logo_green", 0, 100},  {"bar_bg_yellow", "pro_yellow", "logo_yellow", 0, 50},
    {"bar_bg_red", "pro_red", "logo_red", 50, 100},       {"bar_bg_red", "pro_red", "logo_red", 0, 100},
    {"bar_bg_green", "bar_bg_green", "logo_again", 0, 0}, {"bar_bg_darkblue", "pro_darkblue", "logo_darkblue", 0, 100},
};
constexpr Point kMiddle{33, 32.5};
constexpr double kRestOfEndBounce = 0.425;

std::string picture(std::string_view name) { return fill("SceneGame/ProBar_UI/%s.png", name); }

void pulse(Node* holder, float scale) {
    holder->run(forever(sequence(scaleTo(0.3, scale - 0.03), scaleTo(0.3, scale + 0.03))));
}

}  // namespace

void CreateProgressTimerCustom(Node* holder, ClockFace face, float scale, float seconds) {
    if (!holder) return;
    const Face& look = kFaces[static_cast<int>(face)];
    holder->removeChildren();
    Node* background = GameControl::CreateSprite(picture(look.background), holder, 2, {});
    auto* hand = background->add(make<ProgressTimer>(picture(look.fill), Sweep::Clockwise), 2, kMiddle);
    GameControl::CreateSprite(picture(look.logo), background, 3, kMiddle);
    hand->setPercent(look.from);
    hand->run(progressFromTo(seconds, look.from, look.to));

    switch (face) {
        case ClockFace::Cooking:
        case ClockFace::Own:
            ZpAnimation::CreateProBarRunShowNew(holder, scale);
            return holder->after(seconds, [=] { GameControl::GameRunProBarChangeState(scale, holder); });
        case ClockFace::Ripe: return;
        case ClockFace::Burning:
        case ClockFace::Alarm: return pulse(holder, scale);
        case ClockFace::Staged: return holder->after(kRestOfEndBounce, [=] { pulse(holder, scale); });
    }
}

void CreateProgressTimer(const Slot& slot, ClockFace face, float seconds) {
    CreateProgressTimerCustom(slot.ProBarNode, face, slot.clockScale, seconds);
}

void DeleteProBarTimerFunc(Node* holder) {
    if (!holder) return;
    holder->stopActions();
    holder->removeChildren();
}

void DeleteProBarTimerFunc(const Slot& slot) {
    DeleteProBarTimerFunc(slot.ProBarNode);
    DeleteProBarTimerFunc(slot.ProBarNodeAgain);
}
