// One chapter of a restaurant's story. When it has been read or skipped, the game goes on to the home screen.
#pragma once

#include "engine/audio/audio_device.h"
#include "story/dialogue_player.h"

inline constexpr int kVoicedStory = 0;  // the only one that may have spoken lines

class SceneStory : public DialoguePlayer {
public:
    SceneStory(int story, int chapter);

private:
    DialogueLine lineOf(int step) const override;
    void StoryEndFunc() override;
    int figureOf(int speaker) const override { return dressedFigure(speaker); }
    void PlayStorySound(int step) override;
    void StopLastSound() override;

    int storyId_, chapterId_;
    EffectId voice_ = kNoEffect;
};
