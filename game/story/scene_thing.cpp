/*
 * Plays one stage of an event hero's story as dialogue and saves its outcome. The constructor
 * loads the main branch and tells it; if the stage asks, the question then picks a reply branch,
 * which is told in the same scene. branch_ decides which texts and which last step are used, so it
 * has to change before the next tell. recordedStage_ starts as the stage being played and moves on
 * only when a question is answered.
 */
#include "story/scene_thing.h"

#include "data/records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "ui/buttons.h"
#include "ui/screens.h"
#include "ui/sound.h"

using namespace GameControl;

namespace {

constexpr Point kLinePosition{464, 138};
constexpr int kLineSize = 32;
constexpr int kQuestionZ = 16;

enum Reward { NotEarned, Earned, Collected };

}  // namespace

Scene* Scene_Thing::scene() { return make<Scene>(make<Scene_Thing>()); }

Scene_Thing::Scene_Thing()
    : hero_(DataSceneInfo.EventId), stage_(DataSceneInfo.EventStage), recordedStage_(DataSceneInfo.EventStage) {
    completesLines_ = false;
    placeLinesAt(kLinePosition, kLineSize);
    figures().slideInAloneOnRightOnce();
    if (Scene_Thing_Data::asks(stage_)) {
        addCornerButton("PublicRes/Btn_Break_Red.png", [this] { BtnStoryExit(); });
    } else {
        addCornerButton("PublicRes/Btn_Break_Skip.png", [this] { end(); });
    }
    auto main = SceneStoryData::readHeroBranch(hero_, stage_, Branch::Main);
    // With no main branch there is nothing to tell, so the scene ends with leaving_ set and saves
    // nothing. The end is put off with after(0) to keep it out of the constructor.
    if (!main) {
        leaving_ = true;
        after(0, [this] { end(); });
        return;
    }
    tell(std::move(*main));
}

DialogueLine Scene_Thing::lineOf(int step) const {
    const std::string dictionary = fill("Thing_ID_%d", hero_);
    switch (branch_) {
        case Branch::Main: return {dictionary, fill("Thing_Info_%d_Step_%d", stage_, step)};
        case Branch::A: return {dictionary, fill("SeleteInfo_%d_A_Step_%d", stage_, step)};
        case Branch::B: return {dictionary, fill("SeleteInfo_%d_B_Step_%d", stage_, step)};
    }
    return {};
}

// The main line of a stage that asks goes on to its question instead.
bool Scene_Thing::GetSceneStoryBoolEnd(int step) const {
    if (branch_ == Branch::Main && Scene_Thing_Data::asks(stage_)) return false;
    return step >= Scene_Thing_Data::lastStep(hero_, stage_, branch_);
}

bool Scene_Thing::pausesAfter(int step) {
    // For hero 0 at stage 0 the main line's last step is 19: steps 0 to 18 return false here, and
    // step 19 brings up the question.
    if (branch_ != Branch::Main || step < Scene_Thing_Data::lastStep(hero_, stage_, Branch::Main)) return false;
    CreateQuestionInit();
    return true;
}

void Scene_Thing::CreateQuestionInit() {
    dimFigures();
    const std::string dictionary = fill("Thing_ID_%d", hero_);
    content()->add(make<StoryQuestion>(
                       DialogueLine{dictionary, fill("Selete_Stage_%d_Name_0", stage_)},
                       DialogueLine{dictionary, fill("Selete_Stage_%d_Name_1", stage_)},
                       [this](StoryOption option) { ThingQuestionAnswer(option); },
                       OptionLettering{.size = 32, .smallerIfLong = false}),
                   kQuestionZ);
}

void Scene_Thing::ThingQuestionAnswer(StoryOption option) {
    // Answer A at stage 1 records stage 3, answer B stage 4.
    branch_ = option == StoryOption::A ? Branch::A : Branch::B;
    recordedStage_ = Scene_Thing_Data::stageAfter(stage_, branch_);
    auto reply = SceneStoryData::readHeroBranch(hero_, stage_, branch_);
    if (!reply) return end();
    tell(std::move(*reply));
}

// Leaves the stage as it was, to be played again.
void Scene_Thing::BtnStoryExit() {
    leaving_ = true;
    end();
}

void Scene_Thing::StoryEndFunc() {
    ZpAudio::SetBGMVolume(PublicDataBase.MusicVolume);
    if (!leaving_) {
        SaveTogether together;
        // Only a reward still at NotEarned is raised, so replaying an ending never sets a
        // Collected reward back to Earned.
        if (!Scene_Thing_Data::asks(stage_) &&
            GetIntDataInfoValue(SaveKey::kEventHeroReward, NotEarned, hero_, stage_) == NotEarned) {
            SetIntDataInfoValue(SaveKey::kEventHeroReward, Earned, hero_, stage_);
        }
        SetBoolDataInfoValue(SaveKey::kEventHeroStageOpen, true, hero_, recordedStage_);
    }
    stage().replaceScene(Screens::rooftop(true), 1);
}
