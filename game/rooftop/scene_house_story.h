// The rooftop's story of the day, told once each evening: the season's story for the date, a festival's on its day,
// or one of the spring event's. Halfway through, it asks what to do; each reply pays its own plum tokens. When it has
// been told, the day's story is seen and the rooftop opens.
#pragma once

#include <optional>

#include "story/dialogue_player.h"
#include "story/rooftop_script.h"

class SceneHouseStory : public DialoguePlayer {
public:
    SceneHouseStory();
    static Scene* scene();

private:
    DialogueLine lineOf(int step) const override;
    void StoryEndFunc() override;
    int figureOf(int speaker) const override;
    bool GetSceneStoryBoolEnd(int step) const override;
    bool pausesAfter(int step) override;
    void stepShown(int step) override;

    void StoryQuestionAnswer(StoryOption option);
    int GetAwardSum() const;
    void PlayFairworksAct();

    RooftopDay day_;
    std::optional<RooftopStory> story_;
    bool choseA_ = false;
    bool fireworks_ = false;
    Handle<Sprite> backdrop_;
};
