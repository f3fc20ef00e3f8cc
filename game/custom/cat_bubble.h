// The cat's speech bubble. It types a line, and then waits for the touch that moves the talk on.
#pragma once

#include <string>

#include "ui/stagecraft.h"

class CatBubble : public Sprite {
public:
    struct Line {
        std::string_view dictionary;
        std::string key;
        double delay = 0.25;
        bool canHurry = false;  // a touch while it is typed shows all of it
    };

    CatBubble();

    // `next` runs once, at the first touch after the line is complete.
    void say(Line line, Callback next);
    void touched();

private:
    enum class State { Deaf, Typing, Waiting };

    void type();
    void showWholeLine();

    Line line_;
    Callback next_;
    State state_ = State::Deaf;
    Handle<Node> page_;
};
