/*
 * Creates a black shade and fades it through the one handle that the other methods share. Until a
 * shade has been made, those methods do nothing.
 */
#include "ui/touch_layers.h"

#include "ui/tags.h"

namespace {

constexpr Color kClearBlack{0, 0, 0, 0};
constexpr double kDimSeconds = 0.4;
constexpr double kShadeFadeSeconds = 0.5;

}  // namespace

void ShadowLayer::CreateShadowLayer(Node* parent, bool fade) {
    shade_ = parent->add(make<ColorLayer>(kClearBlack), kDimmerZ);
    if (fade) {
        shade_->run(fadeTo(kDimSeconds, kDimmerOpacity));
    } else {
        shade_->setOpacity(kDimmerOpacity);
    }
}

void ShadowLayer::SetShowShadowLayer(bool show) {
    // The shade is faded but not removed, so it can be shown again.
    if (shade_) shade_->run(fadeTo(kPopupCloseSeconds, show ? kDimmerOpacity : 0));
}

void ShadowLayer::SceneShadowInit() { shade_ = add(make<ColorLayer>(kClearBlack), kOverlayZ); }

void ShadowLayer::SceneReplaceTime(double darkAt) {
    if (!shade_) return;
    shade_->setOpacity(0);
    // With `darkAt` 2 it waits 1.5 seconds, is fully dark at 2 and clear at 2.5. Values below 0.5
    // leave no room for the fade.
    shade_->run(sequence(delay(darkAt - kShadeFadeSeconds), fadeIn(kShadeFadeSeconds), fadeOut(kShadeFadeSeconds)));
}

void ShadowLayer::SceneReplaceTimeOut(double seconds) {
    if (!shade_) return;
    shade_->setOpacity(255);
    shade_->run(fadeOut(seconds));
}
