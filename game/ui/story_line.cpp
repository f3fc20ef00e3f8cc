// The typewriter reveal of a story line.
#include "ui/story_line.h"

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
    // Hides the letters at once, so that the full line does not flash up before the tween's first
    // step.
    reveal(0);
    line->run(tween(seconds, [reveal](Node&) { return reveal; }));
}

Label* addLine(Node* box, const Text& text, int size, Point position) {
    return addLabel(box, text, position, {.size = size, .color = {255, 246, 232}, .shadow = {kBlack}});
}

// Returns the seconds that the line takes to type.
float layOut(Label* line, bool lowerIfLong) {
    wrapStoryLine(line);
    // This is 0.15 seconds less than the tween in `typeOut` lasts, so an arrow timed by it comes
    // just before the tween ends. The limit of 1.6 is reached at 47 letters (1.61), while 46 give
    // 1.58.
    const auto seconds = static_cast<float>(0.2 + kSecondsPerLetter * line->letterCount());
    if (lowerIfLong && seconds >= kLongLineSeconds) line->setY(line->position().y - 10);
    return seconds;
}

void addArrow(Node* box) {
    ZpAnimation::ReplenishActShow(GameControl::CreateSprite("StoryScene/chat_next.png", box, 10, {823, 78}, 0.7));
}

}  // namespace

// A line of 92 letters or fewer keeps the scale it has, so a label reused after a crowded line is
// not set back to full size.
void wrapStoryLine(Label* line) {
    const bool crowded = line->letterCount() >= kCrowdedLetters;
    GameControl::SetLableWidthAndHeight(line, crowded ? 780 : 738, crowded ? 35 : 38);
    if (crowded) line->setScale(0.9);
}

float GameControl::StoryInfoTextBold(Node* box, std::string_view dictionary, std::string_view key, int size,
                                     Point position, bool typed, bool lowerIfLong, bool arrowAfter) {
    Label* line = addLine(box, textOf(dictionary, key), size, position);
    // An untyped line leaves before `layOut`, so it is neither wrapped nor lowered and gets no
    // arrow.
    if (!typed) return 0;

    const float seconds = layOut(line, lowerIfLong);
    typeOut(line);
    if (arrowAfter) box->after(seconds, [box] { addArrow(box); });
    return seconds;
}

// Shares `layOut` with the typed line, so the same arguments give the same place and wrapping. The
// reveal tween runs on the old label and goes with it.
void completeStoryLine(Node* box, std::string_view dictionary, std::string_view key, int size, Point position,
                       bool lowerIfLong) {
    box->stopActions();
    box->removeChildren();
    layOut(addLine(box, textOf(dictionary, key), size, position), lowerIfLong);
    addArrow(box);
}
