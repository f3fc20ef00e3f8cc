// One chapter of a timed event's story, told as the restaurants' stories are. At its end the event's money may be
// shown coming in, and the game goes back to the home screen with the event's screen open.
#pragma once

#include "story/dialogue_player.h"

class Scene_Story_Activity : public DialoguePlayer {
public:
    // `award`: the chapter was just bought, and pays the event's money if the event is one that does.
    static engine::Scene* scene(int activity, int chapter, bool award);

    Scene_Story_Activity(int activity, int chapter, bool award);

    // One firework over the backdrop, and two seconds later the next; it goes on until the scene ends.
    void PlayFairworks();

private:
    DialogueLine lineOf(int step) const override;
    void stepShownByTouch(int step) override;
    void StoryEndFunc() override;
    void showAward();

    int activityId_, chapterId_;
    bool award_;
    Handle<Node> show_;
};
