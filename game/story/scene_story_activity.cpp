/*
 * Tells a chapter of a timed event, with fireworks from one step of one chapter. The dialogue
 * player drives it and calls stepShownByTouch after each step that a touch brings on, and
 * StoryEndFunc at the end. That last shows the event's money if it is due, waits for it to be
 * seen, and opens the home screen.
 */
#include "story/scene_story_activity.h"

#include <utility>

#include "data/calendar.h"
#include "data/outfits.h"
#include "data/records.h"
#include "engine/base/random.h"
#include "ui/hints.h"
#include "ui/node_files.h"
#include "ui/pictures.h"
#include "ui/room/prize_sign.h"
#include "ui/screens.h"
#include "ui/sound.h"

using namespace GameControl;

namespace {

constexpr Point kLinePosition{464, 138};

// The night of the lanterns ends with a firework show over the river.
constexpr int kShowActivity = 2, kShowChapter = 8, kShowStep = 17;
constexpr int kFireworks = 5;
constexpr double kFireworkSeconds = 2;

constexpr double kAwardSeconds = 1.5, kPlainSeconds = 0.5;

}  // namespace

Scene* Scene_Story_Activity::scene(int activity, int chapter, bool award) {
    return make<Scene>(make<Scene_Story_Activity>(activity, chapter, award));
}

Scene* Screens::activityStory(int activity, int chapter, bool award) {
    return Scene_Story_Activity::scene(activity, chapter, award);
}

Scene_Story_Activity::Scene_Story_Activity(int activity, int chapter, bool award)
    : activityId_(activity), chapterId_(chapter), award_(award) {
    placeLinesAt(kLinePosition);
    tellSkippably(SceneStoryData::readActivityChapter(activity, chapter));
}

DialogueLine Scene_Story_Activity::lineOf(int step) const {
    return {fill("StoryMain/Activity_ID_%d", activityId_), fill("Story_%d_Step_%d", chapterId_, step)};
}

void Scene_Story_Activity::stepShownByTouch(int step) {
    // Once show_ exists the fireworks keep themselves going, so testing it prevents a second
    // chain.
    if (activityId_ == kShowActivity && chapterId_ == kShowChapter && step == kShowStep && !show_) PlayFairworks();
}

void Scene_Story_Activity::PlayFairworks() {
    // Asked for anew each round, so that the next firework stands over the backdrop of that
    // moment; without a backdrop the chain ends.
    Node* sky = backdrop();
    if (!sky) return;
    // The timer needs a node of its own: the player stops this layer's actions at each new line,
    // which would end the show.
    if (!show_) show_ = add(make<Node>());
    const Point spot{1120.0f + dice().below(120), 660.0f + dice().below(25)};
    Handle<Node> firework =
        ReturnStudioNode(fill("GameAction/CommonAct/YanHua_%d.csb", dice().below(kFireworks)), sky, 2, spot);
    if (firework) {
        firework->setScale(0.6f);
        playOnce(firework, {}, 0.8f);
    }
    show_->after(kFireworkSeconds, [this, firework] {
        // The firework hangs on the backdrop and may have gone with it in the two seconds, hence
        // the test.
        if (firework) firework->removeFromParent();
        PlayFairworks();
    });
}

void Scene_Story_Activity::StoryEndFunc() {
    ZpAudio::SetBGMVolume(PublicDataBase.MusicVolume);
    const bool awarded = award_ && !GetActNormal();
    if (awarded) showAward();
    // This timer outlives the ending because end() stops the layer's actions before it calls
    // StoryEndFunc.
    after(awarded ? kAwardSeconds : kPlainSeconds,
          [] { stage().replaceScene(Screens::home(Screens::Reopen::Activity), 1); });
}

// The chapter's event money, as it comes in.
void Scene_Story_Activity::showAward() {
    // Only shows the amount; no balance is changed here. A chapter beyond the table shows nothing,
    // though the longer wait still applies.
    const auto& amounts = MainHeroClothInfoData::ActStoryMoney;
    if (chapterId_ < 0 || chapterId_ >= std::ssize(amounts)) return;
    ZpAudio::playEffect(Sound::Ready);
    const Size screen = visibleSize();
    Sprite* prize = CreateSprite(fill("SceneHome/UI_Layer_Activity/Win_Money_%d.png", DataServerData.ActivityId), this,
                                 100, {screen.width / 2 - 50, screen.height / 2 + 110});
    // Anchored at its left edge, so that a longer amount grows to the right, away from the
    // picture's left part.
    addPrizeAmount(prize, amounts[chapterId_], {85, 40}, 48, 3)->setAnchor({0, 0.5});
    LabelMoveHintTextVanish(prize);
}
