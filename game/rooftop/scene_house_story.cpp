/*
 * Picks the day's story from the clock and the running event, plays its script through
 * DialoguePlayer, and leaves for the rooftop at the end. The overrides work by a step's index in
 * the script. A story that asks stops once, before the first step of reply A; the answer sets
 * choseA_, which then decides where the telling resumes, where it stops and which award is paid.
 */
#include "rooftop/scene_house_story.h"

#include "data/calendar.h"
#include "data/currency.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/tasks.h"
#include "rooftop/fireworks.h"
#include "rooftop/scene_house_top.h"
#include "ui/full_screen.h"
#include "ui/hints.h"
#include "ui/node_files.h"
#include "ui/pictures.h"
#include "ui/room/prize_sign.h"
#include "ui/screens.h"
#include "ui/sound.h"

using namespace GameControl;

namespace {

constexpr int kBackdropZ = -2, kQuestionZ = 16, kAwardZ = 120;
constexpr double kFirstStepSeconds = 1, kEndingSeconds = 2;
constexpr int kEventDayAward = 8;

// The event's opening night: from this step of its first day, fireworks go up one after another.
constexpr int kFireworksDay = 0, kFireworksStep = 6;

}  // namespace

Scene* Screens::rooftopStory() { return SceneHouseStory::scene(); }

Scene* SceneHouseStory::scene() { return make<Scene>(make<SceneHouseStory>()); }

// day_ has to stay declared before story_: members are initialised in that order, and the story is
// read for the day.
SceneHouseStory::SceneHouseStory()
    : DialoguePlayer(false),
      day_(HouseTopStoryData::GetToDayIndexId(DataServerData.ClockMonth + 1, DataServerData.ClockDay,
                                              GetActXcHomeTop())),
      story_(HouseTopStoryData::readStory(day_)) {
    pauseAfterTyping_ = 0.2;
    backdrop_ = add(GetHouseTopSceneSpreite(), kBackdropZ, screenCentre());
    CreateSprite("StoryScene/Scene/zz.png", backdrop_, 2, {770, 372});
    // The ending is put off through after(0) rather than run inside the constructor, before any
    // scene holds this layer.
    if (!story_) {
        after(0, [this] { end(); });
        return;
    }
    after(kFirstStepSeconds, [this] { tell(story_->script); });
}

DialogueLine SceneHouseStory::lineOf(int step) const { return HouseTopStoryData::lineOf(day_, step); }

// On the event's days everybody wears the figure of their number.
int SceneHouseStory::figureOf(int speaker) const {
    return day_.kind == RooftopKind::EventDay ? speaker : dressedFigure(speaker);
}

// Reply A ends where reply B begins.
bool SceneHouseStory::GetSceneStoryBoolEnd(int step) const {
    // With 12 steps, a question of 5 and a reply of 9, reply A plays steps 5 to 8 and reply B
    // steps 9 to 11.
    const int last = static_cast<int>(story_->script.steps.size()) - 1;
    return step >= (story_->asks() && choseA_ ? story_->reply - 1 : last);
}

bool SceneHouseStory::pausesAfter(int step) {
    // With a question of 5 this stops after step 4, so that step 5, the first of reply A, is not
    // told before the choice.
    if (!story_->asks() || step + 1 != story_->question) return false;
    choseA_ = false;
    dimFigures();
    content()->add(make<StoryQuestion>(HouseTopStoryData::optionOf(day_, StoryOption::A),
                                       HouseTopStoryData::optionOf(day_, StoryOption::B),
                                       [this](StoryOption option) { StoryQuestionAnswer(option); }),
                   kQuestionZ);
    return true;
}

void SceneHouseStory::StoryQuestionAnswer(StoryOption option) {
    choseA_ = option == StoryOption::A;
    goOn(choseA_ ? story_->question : story_->reply);
}

void SceneHouseStory::stepShown(int step) {
    if (day_.kind != RooftopKind::EventDay || day_.index != kFireworksDay || step != kFireworksStep || fireworks_)
        return;
    fireworks_ = true;
    PlayFairworksAct();
}

void SceneHouseStory::PlayFairworksAct() { fireworkAfterFirework(backdrop_); }

int SceneHouseStory::GetAwardSum() const {
    if (day_.kind == RooftopKind::EventDay) return kEventDayAward;
    // A story that asks nothing leaves choseA_ false and so pays awards[1].
    return story_->awards[choseA_ ? 0 : 1];
}

void SceneHouseStory::StoryEndFunc() {
    if (story_) {
        SaveTogether together;
        // An award outside 1 to 8 pays nothing and shows no sign, yet the story still counts as
        // told.
        if (const int award = GetAwardSum(); award >= 1 && award <= 8) {
            ZpAudio::playEffect(Sound::Ready);
            Sprite* sign = CreateSprite(kPlumTokenPicture, this, kAwardZ, {visibleSize().width / 2 - 50, 500});
            addPrizeAmount(sign, award, {123, 33}, 48, 3);
            LabelMoveHintTextVanishDIY(sign, 1.2f, 50);
            DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::PlumTokens, award);
        }
        SetBoolDataInfoValue(SaveKey::kRooftopStoryWaiting, false);
        SetAddIntDataInfoValue(SaveKey::kProgressCounter, 1);
        DataLevelRead::SetTaskPlan(DailyTask::RooftopStory, 1);
    }
    // Panel -1 opens nothing on arrival. Without a story there is no sign to wait for, hence no
    // delay.
    after(story_ ? kEndingSeconds : 0, [] { stage().replaceScene(SceneHouseTop::scene(-1), 1); });
}
