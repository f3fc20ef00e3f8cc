// The typewriter reveal of a story line.
#include <algorithm>

#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/tweens.h"

namespace {

constexpr int kCrowdedLetters = 93;  // from here on a line is set tighter
constexpr double kFirstLetterAt = 0.25;
constexpr double kSecondsPerLetter = 0.03;
constexpr double kLetterFadeSeconds = 0.1;
constexpr float kLongLineSeconds = 1.6f;

void typeOut(Label* line) {
    const int letters = line->letterCount();
    const double seconds = kFirstLetterAt + kSecondsPerLetter * letters + kLetterFadeSeconds;
    const Tween reveal = [=](float progress) {
        for (int i = 0; i < letters; ++i) {
            const double shown = (progress * seconds - kFirstLetterAt - kSecondsPerLetter * i) / kLetterFadeSeconds;
            line->setLetterOpacity(i, static_cast<int>(255 * std::clamp(shown, 0.0, 1.0)));
        }
    };
    reveal(0);
    line->run(tween(seconds, [reveal](Node&) { return reveal; }));
}

}  // namespace

void wrapStoryLine(Label* line) {
    const bool crowded = line->letterCount() >= kCrowdedLetters;
    GameControl::SetLableWidthAndHeight(line, crowded ? 780 : 738, crowded ? 35 : 38);
    if (crowded) line->setScale(0.9);
}

float GameControl::StoryInfoTextBold(Node* box, std::string_view dictionary, std::string_view key, int size,
                                     Point position, bool typed, bool lowerIfLong) {
    Label* line =
        addLabel(box, textOf(dictionary, key), position, {.size = size, .color = {255, 246, 232}, .shadow = {kBlack}});
    if (!typed) return 0;

    wrapStoryLine(line);
    typeOut(line);
    const auto seconds = static_cast<float>(0.2 + kSecondsPerLetter * line->letterCount());
    box->after(seconds, [box] {
        ZpAnimation::ReplenishActShow(CreateSprite("StoryScene/chat_next.png", box, 10, {823, 78}, 0.7));
    });
    if (lowerIfLong && seconds >= kLongLineSeconds) line->setY(position.y - 10);
    return seconds;
}
