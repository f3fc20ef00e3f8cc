/*
 * Shows short texts that rise, fade and remove themselves. Dictionary texts go through addHint,
 * which puts the label on a holder of its own, and the motion functions all end in riseAndGo,
 * which moves and removes the node it is given. A hint made with `vanish` false stays until its
 * holder is removed by someone else.
 */
#include "ui/hints.h"

#include "data/save_store.h"
#include "ui/full_screen.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/sound.h"

namespace {

constexpr float kHintSeconds = 1.2f;
constexpr float kHintRise = 50;
// Kept free on the left and on the right: a screen 1560 wide leaves 1480 for the text.
constexpr float kScreenMargin = 40;

// A hint is one line, however large its caller wants it.
Size roomOnScreen() { return {visibleSize().width - 2 * kScreenMargin, 0}; }

// A hint whose words are missing shows nothing at all.
Node* addHint(Node* parent, const Text& text, Point position, int size, bool vanish, int outlineWidth = 2) {
    // The check also covers a null parent, such as the scene when none is running. Callers that
    // use the result must expect null.
    if (!parent || text.words.empty()) return nullptr;
    Node* holder = parent->add(make(), kOverlayZ);
    addLabel(holder, text, position,
             {.size = size, .color = {255, 244, 222}, .outline = {{148, 73, 0}, outlineWidth}, .fit = roomOnScreen()});
    if (vanish) GameControl::LabelMoveHintTextVanish(holder);
    return holder;
}

void riseAndGo(Node* node, float seconds, float rise, Action fade) {
    // The fade runs beside the rise, and the removal waits for the rise alone, so a fade that
    // takes longer than `seconds` would be cut short.
    node->run(std::move(fade));
    node->run(sequence(moveBy(seconds, {0, rise}), removeSelf()));
}

void showGems(int gems) {
    Node* holder = stage().scene()->add(make(), kOverlayZ);
    GameControl::CreateSpriteWith("GameUI/Logo_Dia.png", holder, kOverlayZ, GameControl::AdaptiveGamePostXY(-61, 0));
    addLabel(holder, fill("+%d", gems), GameControl::AdaptiveGamePostXY(37, 3),
             {.size = 50, .color = {17, 175, 250}, .outline = {{0, 46, 137}}, .font = kFontInSea});
    GameControl::LabelMoveHintTextVanish(holder);
}

}  // namespace

namespace GameControl {

void NeedMoreValueBold(Node* parent, std::string_view key, Point position, int size, bool vanish) {
    addHint(parent, mainText(key), position, size, vanish);
}

void riseFilledHint(Node* parent, const Text& text, int size, float seconds) {
    // `vanish` is false because addHint would start the motion with the standard duration; here it
    // must last as long as the caller asks.
    if (Node* holder = addHint(parent, text, screenCentre(), size, false)) LabelMoveHintTextVanish(holder, seconds);
}

void CustomNeedMoreHint(std::string_view key, int size, bool vanish) {
    NeedMoreValueBold(stage().scene(), key, screenCentre(), size, vanish);
}

void NeedScreenTextShow(std::string_view key, int size, int a, int b) {
    Text text = mainText(key);
    // Only the words are replaced, so the text keeps the key that the label will store.
    text.words = fillIndices(text.words, a, b, kNoIndex);
    addHint(stage().scene(), text, screenCentre(), size, true, 3);
}

void AdsVedioWaitTextNode(int seconds) {
    addHint(stage().scene(), mainText("Ads_WaitFail_Info_Language").with(seconds), screenCentre(), 36, true);
}

void NeedMoreHintString() {
    ZpAudio::playEffect(Sound::Refused);
    const LabelStyle style{.size = 32,
                           .color = {255, 247, 247},
                           .outline = {{101, 56, 3}},
                           .font = kFontKl,
                           .fit = roomOnScreen(),
                           .z = kOverlayZ};
    // This label has no holder; it is moved, faded and removed itself.
    LabelMoveHintTextVanish(
        addLabel(stage().scene(), GameControl::GetStringValue(SaveKey::kLoginInfo, ""), AdaptiveGamePost(100), style));
}

void AddGetGemMoveHintVanish(int gems) {
    // showGems asks for the running scene itself, once the delay is over.
    stage().scene()->after(1.5, [gems] { showGems(gems); });
}

void LabelMoveHintTextVanish(Node* node) { LabelMoveHintTextVanishDIY(node, kHintSeconds, kHintRise); }

void LabelMoveHintTextVanish(Node* node, float seconds) {
    // `seconds` has to be more than 1. With 3, the text stands clear for 1 second and fades for 2,
    // so fade and rise end together.
    riseAndGo(node, seconds, kHintRise, sequence(delay(1), fadeOut(seconds - 1)));
}

void LabelMoveHintTextVanishDIY(Node* node, float seconds, float rise) {
    riseAndGo(node, seconds, rise, fadeOut(seconds));
}

}  // namespace GameControl
