/*
 * Puts up the loading card and starts two timers on it: after one second the music drops if the
 * story is the voiced one, and after two the chapter's scene takes over.
 */
#include "story/loading_story.h"

#include "data/records.h"
#include "story/scene_story.h"
#include "ui/full_screen.h"
#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/screens.h"
#include "ui/sound.h"

using namespace GameControl;

namespace {

void LoadingStorySound(int story) {
    // Half of the set volume, not of the one now playing, so repeating it lowers nothing further.
    // SceneStory restores the full volume when the chapter ends.
    if (story == kVoicedStory) ZpAudio::SetBGMVolume(PublicDataBase.MusicVolume / 2);
}

void GoToStory(int story, int chapter) { stage().replaceScene(Screens::story(story, chapter), 0.5); }

}  // namespace

Scene* Screens::storyLoading(int restaurant, int chapter) {
    return make<Scene>(make<LoadingStory>(restaurant, chapter));
}

LoadingStory::LoadingStory(int story, int chapter) {
    CreateSprite("SceneLoading/loading.png", this, 2, screenCentre());
    CreateSprite("PublicRes/ShadowZ.png", this, 3, screenCentre(), 2);
    addLabel(this, textOf("LoadingHintText", "Loading_Lag"), {visibleSize().width - 155, screenCentre().y - 325},
             {.size = 48, .outline = {{116, 52, 6}, 3}, .z = 5});
    CreateBaseTopSprete(this, 100);
    after(1, [=] { LoadingStorySound(story); });
    after(2, [=] { GoToStory(story, chapter); });
}
