/*
 * Shows a panel over a dimmed screen and takes both away again. `open` keeps the panel and its
 * scale, which `close` needs for the exit animation. `closing_` is set once and not cleared, and
 * taps wired through the member `onTap` do nothing from then on.
 */
#include "ui/popup.h"

#include <algorithm>
#include <utility>

#include "ui/full_screen.h"
#include "ui/pictures.h"
#include "ui/tags.h"
#include "ui/tweens.h"

Sprite* Popup::open(std::string_view panelPicture, PopupLook look) {
    Sprite* picture = GameControl::CreateSprite(panelPicture, this, look.z, screenCentre() + look.offset);
    open(picture, look);
    return picture;
}

void Popup::open(Node* panel, PopupLook look) {
    // A panel that already has a parent stays there; a loose one is added here.
    panel_ = panel->parent() ? panel : add(panel, look.z);
    scale_ = look.scale;
    // A popup that opens after a delay may have dimmed the screen at once.
    if (std::ranges::count(children(), kDimmerZ, &Node::z) == 0) CreateShadowLayer(this, look.fadeDimmer);
    if (look.fadePanel) {
        ZpAnimation::CreateOpenShowLayerMain(panel, look.sound, look.scale);
    } else {
        ZpAnimation::CreateOpenShowLayerMainNoOpacity(panel, look.sound, look.scale);
    }
    TouchDispatcher(true);
}

bool Popup::close() {
    if (closing_) return false;
    closing_ = true;
    // A freeze of the scene that comes while it closes, such as a rescue offer's, must not leave it half closed.
    setTag(kKeepRunningTag);
    DeleteShadowLayer();
    if (panel_) {
        ZpAnimation::CreateExitWin(panel_, this, false, scale_);
    } else {
        // Without a panel there is nothing to animate, so the popup goes at once.
        removeFromParent();
    }
    return true;
}

Button* Popup::onTap(Button* button, Callback action, TapOptions options) {
    // The sound is taken out of the options, so that the wrapper below plays it and a tap during
    // closing stays silent.
    const Sound sound = std::exchange(options.sound, Sound::None);
    const auto unlessClosing = [this, sound, action = std::move(action)] {
        if (closing_) return;
        ZpAudio::playEffect(sound);
        action();
    };
    return ::onTap(button, unlessClosing, options);
}

Button* Popup::addCloseButton(Point position, Callback then, TapOptions options) {
    const auto closeAndGoOn = [this, then = std::move(then)] {
        // Closing comes first, so `then` already finds `closing()` true.
        close();
        if (then) then();
    };
    return onTap(GameControl::AddGeneralButton("PublicRes/Btn_Clear.png", panel_, kBadgeZ, position), closeAndGoOn,
                 options);
}
