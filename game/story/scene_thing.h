// One stage of an event hero's story, chosen on the rooftop's event-hero panel. Each line must be read to its end.
// Stages 0 to 2 end with a question whose answer is told as a reply of its own and opens the next stage of that
// branch; stages 3 to 6 are endings that earn their reward. Its end goes back to the rooftop with the panel open.
#pragma once

#include "story/dialogue_player.h"
#include "story/story_question.h"

class Scene_Thing : public DialoguePlayer {
public:
    // The hero and the stage last chosen on the panel.
    static engine::Scene* scene();
    Scene_Thing();

private:
    using Branch = Scene_Thing_Data::Branch;

    DialogueLine lineOf(int step) const override;
    bool GetSceneStoryBoolEnd(int step) const override;
    bool pausesAfter(int step) override;
    void StoryEndFunc() override;

    void CreateQuestionInit();
    void ThingQuestionAnswer(StoryOption option);
    void BtnStoryExit();

    int hero_, stage_, recordedStage_;
    Branch branch_ = Branch::Main;
    bool leaving_ = false;  // nothing is recorded
};
