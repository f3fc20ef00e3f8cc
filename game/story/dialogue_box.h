// The box at the foot of a dialogue: it pops up for each line, with the speaker's name, and types the line out.
#pragma once

#include <string>

#include "story/script.h"
#include "ui/stagecraft.h"

inline constexpr int kStoryLineSize = 30;  // of the typed line, unless a story sets its own

struct DialogueLine {
    std::string dictionary;
    std::string key;
};

class DialogueBox : public Node {
public:
    // In place of the line before. Returns the seconds that the typing takes. The arrow that asks for the next touch
    // follows the typing only when `arrowAfterTyping`.
    float ChatTextInfo(const StoryStep& step, DialogueLine line, bool arrowAfterTyping);
    void completeLine();  // at once, with the arrow that asks for the next touch
    void placeLinesAt(Point position, int size) {
        linePosition_ = position;
        lineSize_ = size;
    }

private:
    Handle<Node> text_;
    DialogueLine line_;
    bool lowerIfLong_ = false;
    Point linePosition_{462, 138};
    int lineSize_ = kStoryLineSize;
};
