// The two figures of a dialogue, one on each side: who stands there, their sliding in, and who is lit.
#pragma once

#include "story/script.h"
#include "ui/stagecraft.h"

// The figure of a person; for the three heroes, that of the outfit they are shown in.
int dressedFigure(int person);

class StoryFigures {
public:
    explicit StoryFigures(Node* content) : content_(content) {}

    void showSpeaker(const StoryStep& step, int figure);
    void showOnlookers(Onlookers onlookers);
    void clear();  // for a new backdrop: nobody returns before speaking again
    // A speaker alone on the right slides in only the first time, as one facing another does.
    void slideInAloneOnRightOnce() { aloneOnRightSlidesOnce_ = true; }

private:
    struct Place {
        float wingX, standX, facing;
        Handle<Node> node;
        int figure = 0;
        bool present = false;  // has spoken before this backdrop
        bool slidesIn = true;  // the next time that it is shown

        void show(bool visible) const;
        void light(bool lit) const;
        void enter(bool slide);
        void leave();
    };

    void SetPeopleNodeShow(Place& place, int figure);

    Handle<Node> content_;
    Place left_{.wingX = -250, .standX = 339, .facing = 1};
    Place right_{.wingX = 1808, .standX = 1222, .facing = -1};
    bool aloneOnRightSlidesOnce_ = false;
};
