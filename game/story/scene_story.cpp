/*
 * Tells a restaurant's chapter and then opens the home screen. The constructor hands the chapter
 * to the dialogue player, which calls back here for each line's text, its voice and the ending.
 */
#include "story/scene_story.h"

#include <utility>

#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "ui/screens.h"
#include "ui/sound.h"

Scene* Screens::story(int restaurant, int chapter) { return make<Scene>(make<SceneStory>(restaurant, chapter)); }

SceneStory::SceneStory(int story, int chapter) : storyId_(story), chapterId_(chapter) {
    tellSkippably(SceneStoryData::readChapter(story, chapter));
}

DialogueLine SceneStory::lineOf(int step) const {
    return {fill("StoryMain/Story_ID_%d", storyId_), fill("Story_%d_Step_%d", chapterId_, step)};
}

void SceneStory::PlayStorySound(int step) {
    if (storyId_ == kVoicedStory) voice_ = ZpAudio::playStoryEffect(chapterId_, step);
}

void SceneStory::StopLastSound() {
    // The id is cleared as it is handed over, so another call before the next voice stops nothing.
    if (voice_ != kNoEffect) ZpAudio::stopEffect(std::exchange(voice_, kNoEffect));
}

void SceneStory::StoryEndFunc() {
    // Brings back the volume that the loading card halved for the voiced story.
    ZpAudio::SetBGMVolume(PublicDataBase.MusicVolume);
    GameControl::SetBoolDataInfoValue(SaveKey::kStoryPending, false);
    // A replay goes back to the list of stories, a first telling to the level entry.
    const bool replay = DataSceneInfo.PlayMode == Mode::StoryReplay;
    stage().replaceScene(Screens::home(replay ? Screens::Reopen::StoryList : Screens::Reopen::LevelEntry), 1);
}
