// Tells a chapter as a dialogue, one line for each touch: a backdrop, two figures and the box with the line.
// A touch while a line is being typed completes it. A story scene says where the lines come from and what follows the
// last one, and may dress the figures and give them voices.
#pragma once

#include <functional>
#include <string>

#include "story/dialogue_box.h"
#include "story/figures.h"
#include "story/script.h"
#include "ui/room/fix_goods_layer.h"

class DialoguePlayer : public FixGoodsLayer {
public:
    bool touchBegan(const Touch& touch) override;
    bool typing() const { return state_ == State::Typing; }  // a line is being typed out

protected:
    // A story told on one backdrop of its own needs no black overlay to change pictures behind.
    explicit DialoguePlayer(bool changesBackdrops = true);

    void tell(StoryChapter chapter);
    void addSkipButton();
    // The button in the corner, which may do other than skip.
    void addCornerButton(const std::string& picture, std::function<void()> pressed);
    void tellSkippably(std::optional<StoryChapter> chapter);  // a chapter that the pack lacks ends at once
    void end();                                               // once only; nothing is shown or heard after it

    virtual DialogueLine lineOf(int step) const = 0;
    virtual void StoryEndFunc() = 0;
    virtual int figureOf(int speaker) const { return speaker; }
    virtual void PlayStorySound(int /*step*/) {}
    virtual void StopLastSound() {}

    // For the timed events' stories.
    virtual void stepShownByTouch(int /*step*/) {}
    Node* backdrop() const { return backdrop_; }
    void placeLinesAt(Point position, int size = kStoryLineSize) { box_->placeLinesAt(position, size); }
    // A story that stops to ask something before the next step: it says when, and goes on with `goOn`.
    virtual bool GetSceneStoryBoolEnd(int step) const { return step + 1 >= std::ssize(chapter_.steps); }
    virtual bool pausesAfter(int /*step*/) { return false; }
    virtual void stepShown(int /*step*/) {}
    void goOn(int step) { NextStepFunc(step); }
    Node* content() const { return content_; }
    void dimFigures() { figures_.showOnlookers(Onlookers::Dimmed); }
    StoryFigures& figures() { return figures_; }
    double pauseAfterTyping_ = 0;  // before a typed line takes the next touch
    bool completesLines_ = true;   // a touch while a line is typed completes it

private:
    enum class State { Waiting, Typing, Ready, Ended };

    void NextStepFunc(int step);
    void ChatNextSceneInit(const StoryBackdrop& backdrop);
    void ChatNextPeopleInit();
    void readyAfter(double seconds);

    Handle<Node> content_, overlay_, backdrop_;
    Handle<DialogueBox> box_;
    StoryFigures figures_;
    StoryChapter chapter_;
    int step_ = 0;
    State state_ = State::Waiting;
};
