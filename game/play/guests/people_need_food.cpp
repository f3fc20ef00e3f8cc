/*
 * Runs one guest's order from the moment its bubble pops up until the guest pays. Opening
 * schedules the dishes first and the patience clock after them; from then on a one-second tick
 * lowers `WaitTime` while the bar sinks as an animation of its own. A served dish is struck off in
 * the menu node, and then either refills patience or, as the last one, stops the clock for good. A
 * finished order and spent patience both end in `PeopleLeaveFunc`, unless the level fails on anger
 * and offers a rescue instead.
 */
#include "play/guests/people_need_food.h"

#include <algorithm>

#include "data/records.h"
#include "play/guests/goal_flights.h"
#include "play/scene_game.h"
#include "play/scene_game_status.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/tween_steps.h"
#include "ui/tweens.h"

using GameControl::CreateSprite;
using TweenSteps::frames;
using TweenSteps::scaleThrough;

namespace {

constexpr std::string_view kPatienceTick = "patience";

constexpr double kContentsAfter = 7.0 / 30;
// Three dishes take 2 * 0.15 + 0.25 = 0.55 s to open, so with 0.6 here the clock starts only once
// the order accepts dishes.
constexpr double kPatienceAfter = kContentsAfter + 0.6;
constexpr double kFlightSeconds = 0.4;   // of a dish or a candy
constexpr double kLandingSeconds = 1.2;  // until a dish is ticked off for good
constexpr float kHeartScale = 0.8f;

constexpr std::string_view kBarPictures[] = {"SceneGame/FoodNeed/Pro_Green.png", "SceneGame/FoodNeed/Pro_Yellow.png",
                                             "SceneGame/FoodNeed/Pro_Red.png"};

float fullPatience() { return static_cast<float>(GoodsData.PatienceMax); }

}  // namespace

// Both limits belong to the lower colour: with a full patience of 40, 20.5 is green, 20 is yellow
// and 10 is red.
BarColour barColourFor(float patience, int fullPatience) {
    const auto full = static_cast<float>(fullPatience);
    if (patience > full / 2) return BarColour::Green;
    return patience > full / 4 ? BarColour::Yellow : BarColour::Red;
}

// Four seats put the bubbles at x = 308, 588, 868 and 1148; any other seat count starts at 410 in
// steps of 317.
Point bubblePosition(int table) { return {DataSceneInfo.SeatCount == 4 ? 308 + 280 * table : 410 + 317 * table, 525}; }

PeopleClass& PeopleNeedFood::guest() const { return *HostGame.PeopleNode[PeopleIndex]; }

void PeopleNeedFood::CreateNeedFood(int table, int dishes) {
    TableIndex = table;
    WaitTime = fullPatience();

    Node* place = add(make(), 0, bubblePosition(table));
    NeedBgSprite = CreateSprite("SceneGame/FoodNeed/Need_Bg.png", place, 2, {-1, 0}, {0.3, 0.6});
    NeedBgSprite->run(
        scaleThrough({{frames(7), {0.7, 1.2}}, {frames(7), {1.2, 1}}, {frames(8), {0.9, 1.1}}, {frames(7), 1}}));
    ZpAudio::playEffect(Sound::OrderShown);

    ProBarTimer = NeedBgSprite->add(make<ProgressTimer>(kBarPictures[0], Sweep::FromBottom), 3, {131, 118});
    ProBarTimer->setPercent(100);
    guest().beginWaiting();
    if (DataSceneInfo.GoalKind == Goal::Hearts) {
        HeartSprite = CreateSprite(kHeartPicture, ProBarTimer, 2, {7, 68}, kHeartScale);
        SetHeartState(true, 0.5);
    }

    // A refill stops all that runs on the bar, so only the start of the clock, which the refill takes over, may wait
    // there.
    after(kContentsAfter, [this, dishes] { ShowNeedFoodCom(std::clamp(dishes, 1, kLargestOrder)); });
    ProBarTimer->after(kPatienceAfter, [this] { SetPeopleAutoTimeWait(true); });
    after(kPatienceAfter, [this] { HostGame.GameTeachSceneNextStep(); });
}

void PeopleNeedFood::ShowNeedFoodCom(int dishes) {
    NeedMenuNode = add(make<PeopleNeedMenu>(HostGame, TableIndex));
    NeedMenuNode->CreateNeedFoodSprite(NeedBgSprite, dishes);
    after((dishes - 1) * kDishPopInterval + 0.25, [this] { BoolNeedOpen = true; });
}

std::vector<int> PeopleNeedFood::openDishes() const {
    // `BoolNeedOpen` turns true only after the menu node has been made, so it has to be tested
    // before the node is used.
    return BoolNeedOpen && !cover() ? NeedMenuNode->wantedDishes() : std::vector<int>{};
}

int PeopleNeedFood::GetPeopleFoodTrueAll(int dish) const {
    return static_cast<int>(std::ranges::count(openDishes(), dish));
}

Point PeopleNeedFood::Vec2NeedFoodShort(int dish) {
    if (!BoolPeopleFoodTrue(dish)) return {};
    const Point target = NeedMenuNode->ShortFoodVec2Return(dish);
    HostGame.StatusNode->ComboFoodProBar();
    HostGame.StatusNode->ComboFoodTextShow(target);
    NeedMoney += GoodsData.DishPrice[dish];

    BoolFoodMove = true;
    // Read now and kept by value, because a later dish may complete the order before this one
    // lands. This dish must not then count as the last one too.
    const bool last = complete();
    after(kLandingSeconds, [this, last] { dishLanded(last); });  // each dish on its own time
    last ? completeOrder() : refillLater(GoodsData.PatienceRefill, 0.3);
    return target;
}

void PeopleNeedFood::completeOrder() {
    // Without this, patience could still run out in the 1.2 s before the last dish lands.
    SetPeopleAutoTimeWait(false);
    SetMoveHeartAct();
    ++DataSceneInfo.LevelOrdersServed;
    guest().SetPeopleActMoodId(Mood::LeavingHappy);
}

void PeopleNeedFood::dishLanded(bool last) {
    BoolFoodMove = false;
    HostGame.AllPeopleLeave();  // if time ran out meanwhile, this sends the guest away
    // The host's call above may already have sent this guest off. `PeopleLeaveFunc` clears
    // `BoolNeedOpen`, so the test keeps the guest from leaving twice.
    if (last && BoolNeedOpen) PeopleLeaveFunc(false);
}

Point PeopleNeedFood::Vec2NeedShortCandies() {
    refillLater(fullPatience(), 0.5);
    return playPoint(HostGame, *NeedBgSprite);
}

void PeopleNeedFood::PeopleLeaveFunc(bool forced) {
    if (forced) {
        guest().BoolAngryLeave = true;
        guest().SetPeopleActMoodId(Mood::LeavingAngry);
    }
    BoolNeedOpen = false;
    // Fractions of a coin are dropped: a bill of 15 at a multiplier of 1.5 pays 22.
    const int pay = static_cast<int>(GoodsData.MoneyMultiplier * static_cast<float>(NeedMoney));
    NeedMoney = 0;
    HostGame.StatusNode->AddMoneyProBar(pay, playPoint(HostGame, *NeedBgSprite), TableIndex);
    guest().PeopleNeedWaitLeave();
    // Has to stay last, since the host removes this bubble here and its members may not be touched
    // afterwards.
    HostGame.DeletePeopleNeedNode(PeopleIndex);
}

void PeopleNeedFood::SetPeopleAutoTimeWait(bool run) {
    if (!run) {
        // This also drops a rise in progress together with the restart queued behind it, so no
        // second clock can start from there.
        ProBarTimer->stopActions();
        unschedule(kPatienceTick);
    } else if (!HostGame.BoolTeach) {
        // The bar gets as many seconds as there is patience left, which keeps it level with the
        // tick: at 30, both need 30 s to reach zero.
        ProBarTimer->run(progressTo(WaitTime, 0));
        every(kPatienceTick, 1, [this] { AutoWaitTime(); });
    }
}

void PeopleNeedFood::AutoWaitTime() {
    WaitTime -= 1;
    SetProBarStateSprite();
    if (WaitTime > 0) return;
    // In a level that fails on anger the bubble stays, and a tick left running would ask for the
    // rescue every second. `AddPeopleWaitTimeMax` starts the clock again.
    unschedule(kPatienceTick);
    if (failsOnAnger(DataSceneInfo.FailRule)) return HostGame.OverShowPropLayer(Rescue::Anger, TableIndex);
    guest().SetPeopleActMoodId(Mood::LeavingAngry);
    PeopleLeaveFunc(false);
}

// Once what was served has flown here.
void PeopleNeedFood::refillLater(float gain, double seconds) {
    // The gain is added to the patience left on arrival, not at the time of serving. If another
    // dish has completed the order by then, raising the bar would restart the clock that
    // `completeOrder` stopped.
    after(kFlightSeconds, [this, gain, seconds] {
        if (complete()) return;
        raiseBar(WaitTime + gain, seconds);
        guest().SetPeopleActMoodId(WaitTime > fullPatience() / 2 ? Mood::Served : Mood::ServedLate);
        SetProBarStateSprite();
    });
}

void PeopleNeedFood::AddPeopleWaitTimeMax() {
    if (complete()) return;
    raiseBar(fullPatience(), 0.8);
    guest().SetPeopleActMoodId(Mood::Patient);
    SetProBarStateSprite();
}

// The clock stands still while the bar rises.
void PeopleNeedFood::raiseBar(float patience, double seconds) {
    // Patience never passes the full amount: with 40 as full, 35 + 10 gives 40. `WaitTime` jumps
    // at once, so callers judge mood and colour by the new value while the bar is still rising.
    WaitTime = std::min(patience, fullPatience());
    SetPeopleAutoTimeWait(false);
    ProBarTimer->run(
        sequence(progressTo(seconds, 100 * WaitTime / fullPatience()), call([this] { SetPeopleAutoTimeWait(true); })));
}

void PeopleNeedFood::SetProBarStateSprite() {
    const BarColour colour = barColourFor(WaitTime, GoodsData.PatienceMax);
    // Picture, mood and heart change only when a limit is crossed, in either direction, so a
    // refill back to green also brings the heart back.
    if (colour == ProBarState) return;
    SetProBarChangeState(colour);
    SetHeartState(colour == BarColour::Green, 0.2);
}

void PeopleNeedFood::SetProBarChangeState(BarColour colour) {
    ProBarState = colour;
    ProBarTimer->setPicture(kBarPictures[toInt(colour)]);
    if (colour == BarColour::Green) guest().SetPeopleActMoodId(Mood::Patient);
    if (colour == BarColour::Yellow) guest().SetPeopleActMoodId(Mood::Impatient);
}

// The heart on the bar shows for as long as it can still be won.
void PeopleNeedFood::SetHeartState(bool show, double wait) {
    // A repeated request must not restart the animation, and levels with another goal have no
    // heart at all.
    if (!HeartSprite || show == BoolHeartShow) return;
    BoolHeartShow = show;
    HeartSprite->stopActions();
    if (show) {
        HeartSprite->show();
        HeartSprite->setOpacity(255);
        HeartSprite->setScale(0);
        HeartSprite->run(sequence(delay(wait), elasticOut(0.9, scaleTo(0.6, kHeartScale))));
    } else {
        HeartSprite->run(fadeOut(frames(10)));
        HeartSprite->run(sequence(scaleThrough({{0.15, 1.1}, {0.1, 0.95}, {frames(10), 0.65}}), hideSelf()));
    }
}

void PeopleNeedFood::SetMoveHeartAct() {
    // The heart is won by the colour at the moment the order is completed. Both waits below end
    // before the bubble leaves at 1.2 s, as they still need its sprites.
    if (!HeartSprite || ProBarState != BarColour::Green) return;
    after(0.7, [this] { ZpAnimation::PutInLogoShowAct(HeartSprite, {8, 67}, kHeartScale); });
    after(0.88, [this] { PlayMoveHeartNode(HostGame, TableIndex, playPoint(HostGame, *NeedBgSprite)); });
}
