// The bar itself: limit, goal, combo and buttons. The coins on the tables are in table_coins.cpp.
#include "play/scene_game_status.h"

#include <algorithm>

#include "data/pet_skills.h"
#include "data/queries.h"
#include "data/records.h"
#include "play/scene_game.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kCountdown = "countdown";
constexpr int kButtonZ = 105;  // on the play layer
constexpr int kRestaurantsWithDishList[] = {7, 9, 10, 12, 14, 15, 16, 24, 30};

constexpr int kTopCombo = 5;
constexpr int kFirstPraisedCombo = 3;

struct Praise {
    Sound sound;
    int tip;
};
// Indexed by combo minus `kFirstPraisedCombo`: combos 3, 4 and 5 bring tips of 5, 5 and 10. Its
// length must match that of `comboTexts_`.
constexpr Praise kPraises[] = {{Sound::FirstCombo, 5}, {Sound::SecondCombo, 5}, {Sound::ThirdCombo, 10}};

// By goal kind.
constexpr std::string_view kGoalSparks[] = {"game_state_money", "game_state_foodneed", "game_state_heart"};

std::string barPicture(std::string_view name, int number = 0) {
    return "SceneGame/StateBarNode/" + fill(name, number) + ".png";
}

Label* addNumber(Node* bar, const Text& text, Point position, int size, LabelStyle::Outline outline, int z) {
    return GetNumLabel(text, bar, position, kFontInSea, size, {.color = {255, 242, 230}, .outline = outline, .z = z});
}

std::string goalText() { return fill("%d/%d", DataSceneInfo.GoalProgress, DataSceneInfo.GoalTarget); }

void addFailRuleSign(Node* bar) {
    const FailOn rule = DataSceneInfo.FailRule;
    if (rule == FailOn::Nothing) return;
    Sprite* sign = CreateSprite(barPicture("Fail_Id_%d", toInt(rule)), bar, 2, {520, 50});
    // The comparison relies on the order of `FailOn`: rules up to `Trash` take the first place for
    // the mark, later ones the second.
    CreateSprite(barPicture("Error_Iogo"), sign, 2, rule <= FailOn::Trash ? Point{54, 13} : Point{60, 12});
}

}  // namespace

// `total_` copies `remaining_`, which works because the class declares `remaining_` first. Members
// are initialised in the order of their declaration.
SceneGameStatus::SceneGameStatus(SceneGame& host)
    : host_(host),
      timed_(DataLevelRead::GetBoolPeopleNum()),
      remaining_(LevelRules::startingLimit()),
      total_(remaining_) {
    auto& info = DataSceneInfo;
    // Zeroed before the bar is built, since the goal's label prints `GoalProgress` straight away.
    info.LevelCoins = info.LevelTips = info.LevelOrdersServed = info.GoalProgress = 0;
    InitStatusBar();
    addButtons();
    if (DataGameKitchenData.CoinPickupMode) InitPickMoneyTouchListener();
    // Starts the clock at once in a timed level, unless a lesson is running; then the call at the
    // lesson's end does it.
    TeachEndFunc();
}

void SceneGameStatus::InitStatusBar() {
    Sprite* bar = CreateSprite(barPicture("StateBar"), this, 2, {780, 678});
    goalLogo_ = CreateSprite(barPicture("Win_Id_%d", toInt(DataSceneInfo.GoalKind)), bar, 3, {159, 51});
    addFailRuleSign(bar);

    CreateSprite(barPicture("NumTime_%d", timed_ ? 1 : 0), bar, 2, {379, 50});
    remainingLabel_ = addNumber(bar, remaining_, {430, 49}, 22, {{124, 29, 0}}, 2);

    goalBar_ = bar->add(CreateProgressTimer(barPicture("StateBar_Pro"), TimerType::Bar, {257, 48.5}), 2);
    goalBar_->setScale({1, 0.94});
    goalLabel_ = addNumber(bar, goalText(), {257, 48}, 18, {{0, 50, 0}, 1}, 3);
    CrateInitComboInit(bar);
}

void SceneGameStatus::CrateInitComboInit(Node* bar) {
    comboClock_ = bar->add(CreateProgressTimer(barPicture("Combo_Bar"), TimerType::Radial, {86.5, 50}), 2);
    comboLabel_ = addNumber(bar, combo_, {85.5, 49}, 22, {{139, 69, 0}}, 5);
    // The praise texts are made once and then reused. They hang on this layer and not on the bar,
    // because they are later placed at the point of a dish.
    for (int praise = 0; praise < std::ssize(comboTexts_); ++praise) {
        comboTexts_[praise] = addLabel(this, mainText("Game_Food_Combo_%d", praise), {},
                                       {.size = 30, .color = {255, 244, 222}, .outline = {{148, 73, 0}}});
        comboTexts_[praise]->hide();
    }
}

void SceneGameStatus::addButtons() {
    // The buttons lie directly on the play layer at depth 105, above this bar, which has depth 100
    // there.
    onTap(AddGeneralButton(barPicture("Btn_Pause"), host_.PlayLayer, kButtonZ, {1146, 682}),
          [this] { openPopup(Screens::pausePopup); }, {.sound = Sound::None});
    if (std::ranges::count(kRestaurantsWithDishList, DataSceneInfo.CurSceneId) > 0) InitMenuFunc();
    if (LevelRules::inFreePlay() && DataSceneInfo.HomeFuncOpen[HomeFunc::Challenge]) InitPetLogoNode();
}

void SceneGameStatus::InitMenuFunc() {
    const Point place{LevelRules::inFreePlay() ? 345 : 414, 678};  // free play leaves room for the pet
    Button* button = AddGeneralButton(barPicture("Btn_Menu"), host_.PlayLayer, kButtonZ, place);
    // While a lesson waits for this button, a touch moves the lesson on and opens nothing. During
    // the rest of a lesson the button does nothing, and outside lessons it opens the dish list.
    button->onTouch([this](Button& sender, TouchPhase phase) {
        if (host_.BoolTeachMenu) return host_.GameTeachSceneNextStep();
        if (!host_.BoolTeach && BtnChangeColorFunc(sender, phase)) openPopup(Screens::dishListPopup);
    });
}

// A finger that has rested on a button can still lift once the level has closed to touches.
void SceneGameStatus::openPopup(Layer* (*popup)()) {
    if (!host_.BoolGameOverRun) host_.add(popup(), LevelZ::Popup);
}

void SceneGameStatus::InitPetLogoNode() {
    Sprite* badge = CreateSprite(barPicture("Btn_Pet"), host_.PlayLayer, kButtonZ, {434, 682});
    CreateSprite(barPicture("Pet_Id_%d", DataServerData.LevelPet), badge, 2, {43, 40});
}

void SceneGameStatus::TeachEndFunc() {
    if (timed_ && !host_.BoolTeach) startCountdown();
}

void SceneGameStatus::startCountdown() {
    every(kCountdown, 1, [this] { AutoPeopleTimeLabel(); });
}

// The level does not end on reaching 0 but one tick later, so the player sees the 0 for a second.
// A limit of 60 ends at the 61st tick.
void SceneGameStatus::AutoPeopleTimeLabel() { remaining_ < 1 ? OverGamePeopleLeave() : setRemaining(remaining_ - 1); }

void SceneGameStatus::setRemaining(int remaining) {
    remaining_ = remaining;
    showText(remainingLabel_, remaining);
}

void SceneGameStatus::MinusPeopleNumStatus() {
    // Timed levels ignore the call, for there `remaining_` holds seconds. The count stops at 0.
    if (!timed_ && remaining_ > 0) setRemaining(remaining_ - 1);
}

void SceneGameStatus::UsePropAddTime(int seconds) {
    setRemaining(remaining_ + seconds);
    // A clock that has run out was unscheduled by `OverGamePeopleLeave`, so new seconds alone
    // would not make it tick again.
    startCountdown();
}

void SceneGameStatus::UsePropAddNum(int guests) {
    setRemaining(remaining_ + guests);
    // The total grows along with the rest, since it stands for all guests of the level: with 20
    // guests and none left, 3 more give 3 remaining of 23.
    total_ += guests;
}

void SceneGameStatus::OverGamePeopleLeave() {
    unschedule(kCountdown);
    // Set before the guests are sent off, as `AllPeopleLeave` requires. It also makes the next
    // arrival stop its own timer.
    host_.BoolLevelOver = true;
    host_.AllPeopleLeave();
}

// Meeting the target exactly is enough: 10 of 10 is no failure.
bool SceneGameStatus::BoolOverFail() const { return DataSceneInfo.GoalProgress < DataSceneInfo.GoalTarget; }

void SceneGameStatus::AddProBarTime(int progress) {
    auto& info = DataSceneInfo;
    info.GoalProgress += progress;
    showText(goalLabel_, goalText());

    const bool reached = !BoolOverFail();
    const bool petFinishesEarly = PetInfoData::kSkills[DataServerData.LevelPet][1].kind == PetSkill::EarlyFinish;
    // Such a pet ends the level as soon as the goal is reached, without waiting for the limit,
    // though not in the night market.
    if (reached && petFinishesEarly && !LevelRules::inNightMarket()) OverGamePeopleLeave();
    // Stops a fill that is still running, so that two actions do not pull the bar to different
    // values.
    goalBar_->stopActions();
    // A reached goal is shown as 100, which caps any surplus and also avoids a division by a
    // target of 0. Below that, 7 of 20 gives 35; the float factor keeps the fraction.
    goalBar_->run(progressTo(0.5, reached ? 100 : 100.f * info.GoalProgress / info.GoalTarget));
}

void SceneGameStatus::NeedLogoShowAct(float wait) {
    const Goal goal = DataSceneInfo.GoalKind;
    // The kind of goal is captured by value because the sparkle runs later, as part of a sequence.
    const Action sparkle = call([this, goal] {
        Node* sparks = goalLogo_->add(make<Particles>(fill("Plist/%s.plist", kGoalSparks[toInt(goal)])), 2, {31, 29});
        sparks->run(sequence(delay(1), removeSelf()));
    });
    // For coins the sparks come at once and nothing is counted here. For other goals the sign
    // waits first, and the point is added at the end of the jump, 0.25 seconds after the wait.
    if (goal == Goal::Coins) {
        goalLogo_->run(sequence(sparkle, delay(wait), scaleTo(0.1, 0.95), scaleTo(0.1, 0.85)));
    } else {
        goalLogo_->run(
            sequence(delay(wait), sparkle, scaleTo(0.1, 1.2), scaleTo(0.15, 1), call([this] { AddProBarTime(1); })));
    }
}

void SceneGameStatus::setCombo(int combo) {
    combo_ = combo;
    // The picture is chosen on each change, so falling from 5 to 1 or 0 brings the plain one back.
    comboClock_->setPicture(barPicture(combo == kTopCombo ? "Combo_Bar_Max" : "Combo_Bar"));
    showText(comboLabel_, combo);
}

void SceneGameStatus::ComboFoodProBar() {
    // Runs from 1 to 5 and round again: 0 becomes 1, 4 becomes 5, and 5 becomes 1.
    setCombo(combo_ % kTopCombo + 1);
    // The previous countdown must go first, or its last step would reset the new combo to 0 too
    // early.
    comboClock_->stopActions();
    comboClock_->setPercent(100);
    comboClock_->run(sequence(progressTo(LevelRules::comboSeconds(), 0), call([this] { setCombo(0); })));
}

void SceneGameStatus::ComboFoodTextShow(Point dish) {
    if (combo_ >= kFirstPraisedCombo) {
        constexpr double kBeat = 1.0 / 6;
        // Relies on `ComboFoodProBar` having run for this dish. The combo is then 5 at most, which
        // gives an index from 0 to 2.
        const int praise = combo_ - kFirstPraisedCombo;
        Label* text = comboTexts_[praise];
        // The same label may still be moving from an earlier round, so its actions are stopped and
        // its place, opacity and scale set afresh.
        text->stopActions();
        text->show();
        text->setPosition(dish + Point{0, 10});
        text->setOpacity(0);
        text->setScale(0.4);
        text->run(sequence(scaleTo(kBeat, 1.1), scaleTo(kBeat, 0.95), scaleTo(kBeat, 1.05), scaleTo(kBeat, 0.97),
                           scaleTo(kBeat, 1)));
        // Three sequences run side by side. The fades take 1/6 + 1/2 + 13/12 = 1.75 seconds, and
        // the rise below takes 0.5 + 1.25 = 1.75, so the label is hidden just as it has faded out.
        text->run(sequence(fadeIn(kBeat), delay(0.5), fadeOut(13.0 / 12)));
        text->run(sequence(delay(0.5), moveBy(1.25, {0, 25}), hideSelf()));
        ZpAudio::playEffect(kPraises[praise].sound);
        // The tip goes straight into the level's tips, which the result panel lists in a row of
        // their own. A full round of five dishes adds 5 + 5 + 10 = 20.
        DataSceneInfo.LevelTips += kPraises[praise].tip;
    }
    // Played for each dish, praised or not.
    ZpAudio::playEffect(Sound::Whoosh);
}
