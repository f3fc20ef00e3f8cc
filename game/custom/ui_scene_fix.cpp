/*
 * Runs one visit to the cat as a chain of callbacks. The constructor picks the course from step_,
 * and from there bubble lines, taps and timed sequences each start the next stage until goHome
 * replaces the scene. A repair goes from button to mending to chat to finishStep, the step after
 * the repairs asks one fixed question, and later steps ask a drawn one. quiz_ also selects the
 * figure and the reward, so it has to be set before CatShowActHero or rewardIf runs.
 */
#include "custom/ui_scene_fix.h"

#include <algorithm>
#include <utility>

#include "data/currency.h"
#include "data/pet_tables.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "data/tasks.h"
#include "engine/base/log.h"
#include "ui/room/prize_sign.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;
using Screens::Reopen;

namespace {

constexpr std::string_view kCatTexts = "Cat_Info";
constexpr int kQuestionStep = kRepairSteps - 1;
// Lines of chat by step. An entry left out would become 0, a value that the counter in
// nextChatLine never meets, so that step's chat would run on past its texts.
constexpr std::array<int, kQuestionStep> kChatLines{6, 2, 3, 3, 3, 2, 2, 2, 2};
constexpr int kLinesBeforeFirstRepair = 3;
constexpr int kFestivalFigure = 72;
constexpr int kEffectZ = 19;

// The values are part of the text keys: Praise is 2 and reads "Cat_Question_ID_0_Step_2".
// Reordering the names would change which text is shown.
enum LastStepText { Opening, Question, Praise, Correction };

void goHome(Reopen reopen) { stage().replaceScene(Screens::home(reopen), 1); }

}  // namespace

Scene* Screens::repair(int step, bool quiz) { return make<Scene>(make<UI_Scene_Fix>(step, quiz)); }

// A negative step becomes 0, because step_ later indexes kRepairPoints and kChatLines.
UI_Scene_Fix::UI_Scene_Fix(int step, bool eventQuiz) : step_(std::max(step, 0)), quiz_{eventQuiz} {
    const bool repairing = step_ < kRepairSteps;
    FixInitFunc(step_, repairing || DataServerData.NightFlag);
    bubble_ = roomView()->add(make<CatBubble>(), kAboveShadeZ, {780, 146});
    if (repairing) {
        Button* skip = AddGeneralButton("PublicRes/Btn_Break_Skip.png", this, 12,
                                        {visibleSize().width - 100, screenCentre().y + 290}, 0.8);
        // Skipping counts as finishing: the step is saved as done. At the question step this
        // passes over the reward and the daily task.
        onTap(skip, [this] { CatEndInit(); }, {.press = Press::Shrink, .once = true});
    }

    if (step_ < kQuestionStep) {
        addRepairButton();
        if (step_ == 0) CatInitFlow();
    } else if (step_ == kQuestionStep) {
        addCatButton();
    } else {
        houseCat()->hide();
        // Replaces the bare event flag set in the initialiser with a full question, a second
        // before CatDayQuestion reads it.
        quiz_ = CatQuiz::draw(eventQuiz);
        after(1, [this] { CatDayQuestion(); });
    }
    TouchDispatcher(true);
    CreateBaseTopSprete(this, 100);
}

bool UI_Scene_Fix::touchBegan(const Touch&) {
    bubble_->touched();
    return true;
}

// Needs the repair button to exist already, since it hides it until nextChatLine brings it back.
// The waits add up: the caption goes at 3 s, the cat appears at 4.2 s, the light shines at 4.7 s
// and the first line is asked for at 5.7 s.
void UI_Scene_Fix::CatInitFlow() {
    repairButton_->hide();
    houseCat()->hide();
    const Handle<Label> caption = addLabel(this, textOf(kCatTexts, "Story_Cat_Begin_Id_0"), screenCentre(),
                                           {.size = 52, .color = {255, 248, 237}, .outline = {{66, 37, 0}, 3}});
    const auto appear = [this] {
        houseCat()->show();
        ZpAnimation::ActNodePopupNoStopAct(houseCat());
    };
    const auto shine = [this] {
        ZpAudio::playEffect(Sound::Poured);
        playOnce(ReturnStudioNode("GameAction/CommonAct/CatLight.csb", roomView(), kEffectZ, {575, 250}));
    };
    run(sequence(delay(3), call([caption] { LabelMoveHintTextVanish(caption); }), delay(1.2), call(appear), delay(0.5),
                 call(shine), delay(1), call([this] { ChatTextInfo(0); })));
}

void UI_Scene_Fix::addRepairButton() {
    repairButton_ =
        AddGeneralButton(Deco::roomPicture("FixLogo.png"), roomView(), kAboveShadeZ + 1, kRepairPoints[step_]);
    onTap(repairButton_, [this] { FixButtonFunc(); }, {.press = Press::Shrink, .sound = Sound::Repair, .once = true});
}

void UI_Scene_Fix::FixButtonFunc() {
    playOnce(ReturnStudioNode("GameAction/CommonAct/FixNode.csb", roomView(), kEffectZ, kRepairPoints[step_]));
    repairButton_->hide();
    const auto mend = [this] {
        FixCreateGoods(step_, true);
        ChatTextInfo(0.8);
    };
    run(sequence(delay(2), call(mend), delay(0.7), call([this] { CatShowActHero(); })));
}

// Forms a loop with nextChatLine: each finished line calls it, and it either asks for another line
// here or breaks the chain.
void UI_Scene_Fix::ChatTextInfo(double delay) {
    bubble_->say({kCatTexts, fill("Story_Cat_Fix_ID_%d_Step_%d", step_, line_), delay}, [this] { nextChatLine(); });
}

void UI_Scene_Fix::nextChatLine() {
    // The counter rises before the tests, so it already names the next line. At step 1, which has
    // two lines, 1 asks for the second line and 2 ends the visit.
    if (++line_ == kChatLines[step_]) return CatEndInit();
    if (step_ != 0 || line_ != kLinesBeforeFirstRepair) return ChatTextInfo(0.25);
    bubble_->hide();
    repairButton_->show();
    ZpAnimation::ActNodePopupAct(repairButton_, true);
}

// Builds the closing talk from the inside out: a tap leads to the opening text, then the question,
// then the two options. Option B is the right one here, whatever number quiz_ holds.
void UI_Scene_Fix::addCatButton() {
    Sprite* mark = CreateSprite("PublicRes/Logo_Task.png", roomView(), 21, {559, 295});
    ZpAnimation::ActNodeBreatheAct(mark, 1, 0.05f, 2);
    const auto offer = [this] {
        offerOptions(textOf(kCatTexts, "Cat_Question_Q_0"), textOf(kCatTexts, "Cat_Question_A_0"),
                     [this](QuizOption option) { CatQAButtonFunc(option == QuizOption::B); });
    };
    const auto begin = [this, offer] {
        CatShowActHero();
        CatStoryEndQuestion(Opening, [this, offer] { CatStoryEndQuestion(Question, offer); });
    };
    // The talk hangs on the mark's own sequence, so it begins only when the mark has faded out.
    onTap(AddGeneralButton(Deco::roomPicture("CatNode.png"), roomView(), kAboveShadeZ, {565, 275}),
          [mark, begin] { mark->run(sequence(fadeOut(0.5), call(begin))); }, {.press = Press::None, .once = true});
}

void UI_Scene_Fix::CatStoryEndQuestion(int text, Callback next) {
    bubble_->say({kCatTexts, fill("Cat_Question_ID_0_Step_%d", text)}, std::move(next));
}

// Either answer completes the step; only the text and the reward depend on it. Progress is stored
// at once, while the scene changes after the reply has been said.
void UI_Scene_Fix::CatQAButtonFunc(bool right) {
    SaveTogether together;
    CatStoryEndQuestion(right ? Praise : Correction, [] { goHome(Reopen::LevelEntry); });
    rewardIf(right);
    DataLevelRead::SetTaskPlan(DailyTask::CatQuiz, 1);
    finishStep();
}

void UI_Scene_Fix::CatDayQuestion() {
    CatShowActHero();
    bubble_->say({.dictionary = quiz_.dictionary(), .key = fill("Cat_Q_Info_%d", quiz_.number), .canHurry = true},
                 [this] {
                     offerOptions(textOf(quiz_.dictionary(), "Cat_Sele_A_%d", quiz_.number),
                                  textOf(quiz_.dictionary(), "Cat_Sele_B_%d", quiz_.number),
                                  [this](QuizOption option) { CatSeleteButton(option); });
                 });
}

// The reply follows the option chosen, not its being right: option A of question 4 always reads
// "Cat_End_AA_4". The answer is recorded right or wrong.
void UI_Scene_Fix::CatSeleteButton(QuizOption option) {
    SaveTogether together;
    const std::string reply = fill(option == QuizOption::A ? "Cat_End_AA_%d" : "Cat_End_BB_%d", quiz_.number);
    bubble_->say({.dictionary = quiz_.dictionary(), .key = reply, .canHurry = true}, [] { goHome(Reopen::Nothing); });
    const bool right = option == quiz_.rightOption();
    if (right) logLine("Question True");
    rewardIf(right);
    quiz_.recordAnswer();
}

// Shows two buttons and passes on one choice at most. The callback is copied into both tap
// handlers because this method has long returned when a tap comes.
void UI_Scene_Fix::offerOptions(const Text& upper, const Text& lower, std::function<void(QuizOption)> chosen) {
    for (const QuizOption option : {QuizOption::A, QuizOption::B}) {
        const bool first = option == QuizOption::A;
        Button* button =
            AddGeneralButton("StoryScene/OptionNode.png", roomView(), kAboveShadeZ, {780, first ? 532 : 400}, 0.4);
        addLabel(button, first ? upper : lower, {255, 50}, {.size = 32, .color = {161, 76, 3}, .fit = {420, 0}});
        button->setOpacity(0);
        button->run(together(fadeIn(0.3), elasticOut(0.6, scaleTo(0.9, 1))));
        const auto pick = [this, option, chosen] {
            // Reads and closes the gate in one go, so a second tap on either button is dropped, as
            // is a tap made before the gate opens.
            if (!std::exchange(optionsOpen_, false)) return;
            for (Button* each : options_) {
                each->setEnabled(false);
                each->run(fadeOut(0.2));
            }
            chosen(option);
        };
        options_[toInt(option)] = onTap(button, pick, {.press = Press::Tint, .sound = Sound::None});
    }
    // Opens the gate only after 0.8 s, so that a tap meant to hurry the bubble doesn't pick an
    // option that has just appeared.
    after(0.8, [this] { optionsOpen_ = true; });
}

// Puts a story figure in the house cat's place. Each call adds a new figure and keeps no handle to
// it, so a visit should get here only once.
void UI_Scene_Fix::CatShowActHero() {
    houseCat()->hide();
    const int id = quiz_.event ? kFestivalFigure : PetInfoData::homePet().storyFigure;
    Node* figure = ReturnStudioNode(fill("GameAction/StoryHero/Hero_%d_Node.csb", id), roomView(), kShadeZ, {339, 15});
    playLoop(figure, "Story");
    ZpAnimation::ActNodePopupNoStopAct(figure, 0.8f);
}

void UI_Scene_Fix::rewardIf(bool right) {
    if (right)
        CreatePlayGetGoods();
    else
        ZpAudio::playEffect(Sound::Click);
}

// The event flag selects amount, currency and picture separately, and the three must agree: 10 of
// the activity money, or 3 plum tokens.
void UI_Scene_Fix::CreatePlayGetGoods() {
    ZpAudio::playEffect(Sound::Ready);
    const int amount = quiz_.event ? 10 : 3;
    if (quiz_.event)
        DataLevelRead::SetMoneyActValue(amount);
    else
        DataLevelRead::SetGameMoneyKindValue(PublicDataGame::ValuMoneyType::PlumTokens, amount);
    Sprite* prize = CreateSprite(quiz_.event ? "SceneHome/UI_Layer_Activity/Win_Money_2.png" : kPlumTokenPicture,
                                 roomView(), 120, {730, 470});
    addPrizeAmount(prize, amount, {123, 33}, 48, 3);
    LabelMoveHintTextVanish(prize);
}

// Stores step_ + 1 rather than raising the saved value, so a repeated call changes nothing. After
// the question step this gives kRepairSteps, the value from which the daily reset opens the cat's
// quiz.
void UI_Scene_Fix::finishStep() {
    SaveTogether together;
    DataSceneInfo.FixCatStep = step_ + 1;
    SetIntDataInfoValue(SaveKey::kRepairStep, DataSceneInfo.FixCatStep);
    SetBoolDataInfoValue(SaveKey::kRepairPending, false);
}

void UI_Scene_Fix::CatEndInit() {
    finishStep();
    goHome(Reopen::LevelEntry);
}
