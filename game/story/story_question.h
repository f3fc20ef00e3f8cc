// A story's two-option question, built once for every story that asks one: the rooftop's and the event heroes'.
#pragma once

#include <functional>

#include "story/dialogue_box.h"
#include "ui/stagecraft.h"

enum class StoryOption { A, B };

// How the options are lettered: the rooftop's set a long option smaller, the event heroes' keep one size and shrink
// only what would not fit the button.
struct OptionLettering {
    int size = 30;
    bool smallerIfLong = true;
};

class StoryQuestion : public Node {
public:
    // Placed at the content layer's origin. The options stretch in and answer only once they have settled.
    StoryQuestion(const DialogueLine& optionA, const DialogueLine& optionB, std::function<void(StoryOption)> answer,
                  OptionLettering lettering = {});

private:
    void StoryQuestionButton(Button& sender, TouchPhase phase, StoryOption option);

    std::function<void(StoryOption)> answer_;
    Handle<Button> buttons_[2];
    bool open_ = false;
};
