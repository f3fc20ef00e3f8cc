#include "ui/save_notice.h"

#include "engine/store/store.h"
#include "ui/labels.h"
#include "ui/pictures.h"

namespace {

constexpr int kNoticeTag = 421;
constexpr std::string_view kRetry = "retrySaving";
// A full disc may be cleared while nothing is written, so the store is asked to try again now and then.
constexpr double kRetrySeconds = 5;
// Long enough to be read. Then it folds into a sign in the corner, which hides less of the screen beneath.
constexpr double kReadingSeconds = 8;
constexpr double kFoldSeconds = 0.4;
constexpr Color kTitleColor{255, 226, 138}, kLineColor{251, 238, 210}, kOutlineColor{70, 20, 10};

void addText(Sprite* plaque) {
    const float middle = (plaque->size().width + 96) / 2;
    const Size room{plaque->size().width - 150, 0};
    addLabel(plaque, mainText("Save_Trouble"), {middle, 58},
             {.size = 28, .color = kTitleColor, .outline = {kOutlineColor}, .fit = room});
    addLabel(plaque, mainText("Save_Trouble_Info"), {middle, 27},
             {.size = 22, .color = kLineColor, .outline = {kOutlineColor}, .fit = room});
}

void show() {
    Node& overlay = stage().overlay();
    if (overlay.childWithTag(kNoticeTag)) return;
    const Size screen = visibleSize();
    Node* notice = overlay.add(make());
    notice->setTag(kNoticeTag);
    notice->every(kRetry, kRetrySeconds, [] { store().flush(); });

    Sprite* plaque =
        GameControl::CreateSprite("PublicRes/Save_Trouble.png", notice, 0, {screen.width / 2, screen.height - 58});
    addText(plaque);
    Sprite* sign = GameControl::CreateSprite("PublicRes/Save_Trouble_Sign.png", notice, 0,
                                             {screen.width - 52, screen.height - 52});
    sign->setOpacity(0);
    plaque->run(sequence(delay(kReadingSeconds), fadeOut(kFoldSeconds), removeSelf()));
    sign->run(sequence(delay(kReadingSeconds), fadeIn(kFoldSeconds)));
}

void hide() {
    if (Node* notice = stage().overlay().childWithTag(kNoticeTag)) notice->removeFromParent();
}

}  // namespace

namespace SaveNotice {

void follow() {
    store().watchFailing([](bool failing) { failing ? show() : hide(); });
    if (store().failing()) show();
}

void stopFollowing() { store().watchFailing({}); }

}  // namespace SaveNotice
