// A story's two-option question, built once for every story that asks one: the rooftop's and the event heroes'.
#pragma once

#include <functional>

#include "story/dialogue_box.h"
#include "ui/stagecraft.h"

enum class StoryOption { A, B };

class StoryQuestion : public Node {
public:
    // Placed at the content layer's origin. The options stretch in and answer only once they have settled.
    StoryQuestion(const DialogueLine& optionA, const DialogueLine& optionB, std::function<void(StoryOption)> answer);

private:
    void StoryQuestionButton(Button& sender, TouchPhase phase, StoryOption option);

    std::function<void(StoryOption)> answer_;
    Handle<Button> buttons_[2];
    bool open_ = false;
};
