/*
 * Puts a touch layer with a waiting text on the running scene and takes it down through a timer on
 * that scene, finding it by its tag.
 */
#include "ui/wait_overlay.h"

#include "ui/full_screen.h"
#include "ui/hints.h"

namespace {

void putUpOverlay() {
    if (Node* scene = stage().scene()) scene->add(make<PayShieldLayer>(), kOverlayZ)->setTag(kWaitOverlayTag);
}

}  // namespace

PayShieldLayer::PayShieldLayer() {
    CreateShadowLayer(this);
    GameControl::NeedMoreValueBold(this, "Pay_WaitHint_Language", screenCentre(), 60, false);
    TouchDispatcher(true);
}

namespace GameControl {

void AdsVedioCreateShieldLayer() {
    putUpOverlay();
    PayRemoveChildLayerIng(kLongestWaitSeconds);
}

void PayRemoveChildLayerIng(double delay) {
    if (!GetNowGetRunningScene(kWaitOverlayTag)) return;
    // The overlay is looked up again when the delay ends, since it may have gone by then.
    stage().scene()->after(delay, [] {
        if (Node* overlay = GetNowGetRunningScene(kWaitOverlayTag)) overlay->removeFromParent();
    });
}

void IosLogInHintText(bool show) { show ? putUpOverlay() : PayRemoveChildLayerIng(0.5); }

}  // namespace GameControl
