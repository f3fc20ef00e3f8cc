/*
 * Shows two option buttons and hands the chosen one to a callback, once at most. open_ is the
 * gate: a timer sets it after the entrance, and the first accepted press clears it. The question
 * then fades and removes itself, while the callback runs at once, without waiting for the fade.
 */
#include "story/story_question.h"

#include <algorithm>

#include "ui/buttons.h"
#include "ui/labels.h"
#include "ui/sound.h"

namespace {

constexpr Point kOptionPlaces[] = {{780, 532}, {780, 400}};
constexpr Point kOptionTextPlace{255, 50};
constexpr Color kOptionTextColor{161, 76, 3};
constexpr size_t kLongOption = 17;  // letters; a longer option is set smaller
constexpr float kOptionMargin = 30;
constexpr double kSettleSeconds = 0.8;

size_t letters(std::string_view text) {
    // In UTF-8 each byte after a character's first has 10 as its top bits. Skipping those counts
    // characters, so a two-byte é is one letter.
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

}  // namespace

StoryQuestion::StoryQuestion(const DialogueLine& optionA, const DialogueLine& optionB,
                             std::function<void(StoryOption)> answer, OptionLettering lettering)
    : answer_(std::move(answer)) {
    const DialogueLine* lines[] = {&optionA, &optionB};
    for (const StoryOption option : {StoryOption::A, StoryOption::B}) {
        const int index = static_cast<int>(option);
        Button* button =
            GameControl::AddGeneralButton("StoryScene/OptionNode.png", this, kContentZ, kOptionPlaces[index]);
        const Text text = textOf(lines[index]->dictionary, lines[index]->key);
        const Size room{lettering.smallerIfLong ? 0 : button->size().width - 2 * kOptionMargin, 0};
        Label* label =
            addLabel(button, text, kOptionTextPlace, {.size = lettering.size, .color = kOptionTextColor, .fit = room});
        if (lettering.smallerIfLong && letters(text.words) > kLongOption) label->setScale(0.85);

        button->onTouch(
            [this, option](Button& sender, TouchPhase phase) { StoryQuestionButton(sender, phase, option); });
        button->setScale({0.4, 1});
        button->setOpacity(0);
        button->run(together(elasticOut(0.6, scaleTo(0.9, 1)), fadeIn(0.3)));
        buttons_[index] = button;
    }
    // The longest entrance animation takes 0.6 seconds, so the buttons have reached full size
    // before a press counts.
    run(sequence(delay(kSettleSeconds), call([this] { open_ = true; })));
}

void StoryQuestion::StoryQuestionButton(Button& sender, TouchPhase phase, StoryOption option) {
    if (!open_ || !GameControl::BtnDownUpFunc(sender, phase, 1)) return;
    ZpAudio::playEffect(Sound::Click);
    // Closed before the callback runs, so that a touch on the other option cannot give a second
    // answer.
    open_ = false;
    for (const Handle<Button>& button : buttons_) {
        button->setEnabled(false);
        button->run(fadeOut(0.2));
    }
    run(sequence(delay(0.2), removeSelf()));
    answer_(option);
}
