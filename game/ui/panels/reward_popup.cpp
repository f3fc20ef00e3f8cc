/*
 * Shows a reward over a dimmed screen and closes on a tap. The constructor plays the sound, starts
 * the burst and arms a timer that sets closable_; the show methods then add pictures or amounts
 * and return the popup, so that calls can be chained. A tap before the timer is swallowed, and the
 * first one after it runs the close callback and the exit animation.
 */
#include "ui/panels/reward_popup.h"

#include <array>
#include <tuple>
#include <utility>

#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kHolderTag = 2;
constexpr int kContent = 2;  // the z of all that the popup shows
constexpr float kFrame = 1.f / 12;

std::string iconOf(RewardKind kind) {
    // The icon files are numbered in another order than the kinds: PlumTokens, kind 0, uses
    // B_logo_5.
    static constexpr std::array kIcons{5, 2, 3, 1, 4};  // by kind
    return fill("SceneHome/UI_Layer_Activity/PetPray/B_logo_%d.png", kIcons.at(static_cast<int>(kind)));
}

// An icon and its amount, laid out on a holder of the plate's size.
void addAmount(Node* holder, RewardKind kind, int amount) {
    CreateSprite(iconOf(kind), holder, kContent, {161.5f, 161.5f});
    // Anchored at its right edge, so longer amounts grow leftwards towards the icon.
    GetNumLabel(fill("%d", amount), holder, {232, 109}, kFontKl, 48,
                {.color = {255, 232, 209}, .outline = {{132, 60, 16}, 4}, .anchor = {1, 0.5f}});
}

}  // namespace

RewardPopup::RewardPopup(RewardLook look) {
    look.sound ? ZpAudio::playEffect(*look.sound) : ZpAudio::playFanfare();
    CreateShadowLayer(this);
    burst_ = ReturnStudioNode(look.node, this, kContent, AdaptiveGamePost(-50));
    playOnce(burst_);
    after(look.wait, [this] { closable_ = true; });
    TouchDispatcher(true);
}

// Falls back to the burst itself when it has no child with the tag, and gives null when there is
// no burst, which the callers check.
Node* RewardPopup::holder() const {
    Node* found = burst_ ? burst_->childWithTag(kHolderTag) : nullptr;
    return found ? found : burst_.get();
}

RewardPopup* RewardPopup::showPicture(Node* picture, Point position, float scale) {
    if (Node* frame = holder()) frame->add(picture, kContent, position)->setScale(scale);
    return this;
}

RewardPopup* RewardPopup::showPicture(std::string_view picture, Point position, float scale) {
    // Made without a parent, because the other overload adds it to the holder.
    return showPicture(CreateSpriteWith(picture, nullptr, kContent, {}), position, scale);
}

RewardPopup* RewardPopup::showAmount(RewardKind kind, int amount) {
    if (Node* frame = holder()) addAmount(frame, kind, amount);
    return this;
}

RewardPopup* RewardPopup::PlayActTowNum(RewardKind first, RewardKind second, int firstAmount, int secondAmount) {
    for (const auto& [dx, kind, amount] : {std::tuple{-130, first, firstAmount}, {130, second, secondAmount}}) {
        Sprite* plate = CreateSprite("SceneHome/UI_Layer_Activity/PetPray/BaseNode.png", this, kContent,
                                     AdaptiveGamePostXY(dx, -50), 0.5f);
        plate->setOpacity(0);
        addAmount(plate, kind, amount);
        // The plates stay invisible for 5/12 of a second. The fade and the bounce then start
        // together, and the bounce settles at full scale after another 3/12.
        const double begin = 5 * kFrame;
        plate->run(sequence(delay(begin), fadeIn(kFrame)));
        plate->run(sequence(delay(begin), scaleTo(kFrame, 1.1f), scaleTo(kFrame, 0.9f), scaleTo(kFrame, 1)));
    }
    return this;
}

RewardPopup* RewardPopup::onClose(Callback action) {
    onClose_ = std::move(action);
    return this;
}

bool RewardPopup::touchBegan(const Touch&) {
    // Clearing the flag as it is read lets only one tap close the popup; taps during the exit
    // animation are swallowed as well.
    if (!std::exchange(closable_, false)) return true;
    // The callback is moved out before it runs, so it cannot run twice.
    if (onClose_) std::exchange(onClose_, {})();
    DeleteShadowLayer();
    ZpAnimation::CreateExitWin(this, this, false, 1);
    return true;
}
