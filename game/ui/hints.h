// Floating hints: a short text that tells of a refusal or a small result, rises and fades away.
// Their keys are those of the "MainInfo" dictionary.
#pragma once

#include "data/save_store.h"
#include "ui/stagecraft.h"
#include "ui/texts.h"

namespace GameControl {

void NeedMoreValueBold(Node* parent, std::string_view key, Point position, int size = 36, bool vanish = true);
// In the middle of the screen, a hint whose words are filled in already, for so many seconds.
void riseFilledHint(Node* parent, const Text& text, int size, float seconds);
// These three stand in the middle of the running scene.
void CustomNeedMoreHint(std::string_view key, int size, bool vanish = true);
void NeedScreenTextShow(std::string_view key, int size, int a, int b = kNoIndex);  // its text is filled with a and b
void AdsVedioWaitTextNode(int seconds);                                            // until the next video is allowed

void NeedMoreHintString();               // the host's message about a login
void AddGetGemMoveHintVanish(int gems);  // "+n" beside a gem, after 1.5 s

// Each lets a node rise and fade, and then removes it.
void LabelMoveHintTextVanish(Node* node);
void LabelMoveHintTextVanish(Node* node, float seconds);  // fades only after the first second
void LabelMoveHintTextVanishDIY(Node* node, float seconds, float rise);

}  // namespace GameControl
