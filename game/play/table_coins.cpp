// The coins that a paying guest leaves on the table. They fly to the goal by themselves, or lie there and block the
// table until the player picks them up.
#include <algorithm>
#include <utility>

#include "data/progress.h"
#include "data/records.h"
#include "play/scene_game.h"
#include "play/scene_game_status.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr int kCoinTutorial = 5;
constexpr int kPicksToLearn = 3;
constexpr float kSwipeStep = 30;  // points between the places where a swipe is tried
constexpr double kShowSeconds = 11.0 / 12;

// The tables stand closer together when all kMaxSeats are in use: table 1 is at 660 then, and at
// 797 with fewer seats.
float coinX(int table) { return DataSceneInfo.SeatCount == kMaxSeats ? 380 + 280 * table : 480 + 317 * table; }

void pointAt(Node* coins) {
    Node* finger = ReturnStudioNode("GameAction/TeachAction/FingerNode.csb", coins, 2, {95, -15});
    finger->setScale(0.8);
    playLoop(finger, "one");
    finger->setOpacity(0);
    finger->run(fadeIn(0.5));
}

void countTutorialPick() {
    if (DataServerData.TeachPending[kCoinTutorial] && ++DataGameKitchenData.TeachTapCount5 >= kPicksToLearn)
        DataLevelRead::SetGameTeachInfo(kCoinTutorial);
}

Node* playAt(Node* parent, std::string_view file, int z, Point position, float scale) {
    Node* node = ReturnStudioNode(file, parent, z, position);
    node->setScale(scale);
    playOnce(node);
    return node;
}

}  // namespace

// The level's coins are credited at once, before any early return, so neither a missing animation
// nor coins left lying change the total. A payment below 1 shows nothing, nor does one in a level
// that has neither a coin goal nor pickup mode.
void SceneGameStatus::AddMoneyProBar(int money, Point bubble, int table) {
    const bool pickup = DataGameKitchenData.CoinPickupMode;
    DataSceneInfo.LevelCoins += money;
    if (money < 1 || (DataSceneInfo.GoalKind != Goal::Coins && !pickup)) return;

    ZpAudio::playEffect(Sound::CoinsAdded);
    Node* coins = ReturnStudioNode("GameAction/CommonAct/MoneyNode2.csb", this, 2, {coinX(table), bubble.y - 120});
    playOnce(coins, "show");
    const Payment payment{coins, money};
    // Once the level is over CheckPickMoneyTouch ignores touches, so coins are then sent off by
    // timer even in pickup mode.
    if (!pickup || host_.BoolLevelOver) return after(kShowSeconds, [=, this] { PlayPickMoney(table, payment); });

    // The flag and the payment belong together: TryPickMoneyByPoint and AllPickMoneyAct read
    // lying_ only where TableMoney is set.
    host_.TableMoney[table] = true;
    lying_[table] = payment;
    if (DataServerData.TeachPending[kCoinTutorial]) coins->after(0.5, [coins] { pointAt(coins); });
}

void SceneGameStatus::PlayPickMoney(int table, Payment payment) {
    const float x = coinX(table);
    host_.TableMoney[table] = false;
    ZpAudio::playEffect(Sound::CoinsMoved);
    playOnce(payment.coins, "drop");
    payment.coins->run(sequence(delay(0.6), removeSelf()));
    LabelMoveHintTextVanish(GetNumLabel(fill("+%d", payment.amount), this, {x + 50, 455}, kFontInSea, 26,
                                        {.color = {144, 255, 40}, .outline = {{50, 98, 0}}, .z = 3}));
    playAt(this, "GameAction/CommonAct/MoneyPopNode.csb", 3, {x + 15, 405}, 0.9f)
        ->run(sequence(delay(1.4), removeSelf()));
    if (DataSceneInfo.GoalKind == Goal::Coins) flyToGoal(x, payment.amount);
}

void SceneGameStatus::flyToGoal(float x, int amount) {
    const auto flight = [](Point goal) { return easeOut(0.7, moveTo(0.4, goal)); };
    // The trail makes the same flight as the coins but stays half a second longer, so that its
    // particles do not vanish at the landing.
    const auto startTrail = [=, this] {
        add(make<Particles>("Plist/game_money.plist"), 2, {x, 405})
            ->run(sequence(flight({635, 683}), delay(0.5), removeSelf()));
    };
    const auto arrive = [this, amount] {
        AddProBarTime(amount);
        NeedLogoShowAct(0);
    };
    // The coins rest for 1 second and fly for 0.4, so the goal is credited 1.4 seconds after the
    // pick, when they arrive. removeSelf must come last, as it ends the node that runs the
    // sequence.
    playAt(this, "GameAction/CommonAct/MoneyMoveNode.csb", 2, {x, 415}, 0.7f)
        ->run(sequence(delay(1), call(startTrail), flight({636, 685}), call(arrive), removeSelf()));
}

void SceneGameStatus::InitPickMoneyTouchListener() {
    for (int table = 0; table < DataSceneInfo.SeatCount; ++table) {
        pickAreas_[table] =
            CreateSprite("SceneGame/FoodNeed/ClickTouchMoney.png", host_.PlayLayer, 10, {coinX(table), 460});
        pickAreas_[table]->hide();
    }
    TouchDispatcher(false);
}

bool SceneGameStatus::touchBegan(const Touch& touch) {
    CheckPickMoneyTouch(touch);
    return true;
}

void SceneGameStatus::CheckPickMoneyTouch(const Touch& touch) {
    if (host_.BoolLevelOver || host_.BoolGameOverRun) return;
    const Point from = host_.PlayLayer->localPoint(touch.previous);
    const Point way = host_.PlayLayer->localPoint(touch.position) - from;
    // A move of 100 points gives 3 steps and so 4 tried places, about 33 points apart. The minimum
    // of 1 keeps the division below valid for a tap that does not move.
    const int steps = std::max(1, static_cast<int>(way.length() / kSwipeStep));
    for (int step = 0; step <= steps; ++step) {
        if (TryPickMoneyByPoint(from + way * (static_cast<float>(step) / steps))) return;
    }
}

bool SceneGameStatus::TryPickMoneyByPoint(Point point) {
    for (int table = 0; table < DataSceneInfo.SeatCount; ++table) {
        if (!host_.TableMoney[table] || !pickAreas_[table]->box().contains(point)) continue;
        // The payment is moved out of lying_ and PlayPickMoney clears the flag, so the table is
        // already free when DeletePickMoneyPeople runs.
        PlayPickMoney(table, std::exchange(lying_[table], {}));
        countTutorialPick();
        host_.DeletePickMoneyPeople();
        return true;
    }
    return false;
}

// Picks up whatever still lies there, without counting it for the lesson or calling
// DeletePickMoneyPeople.
void SceneGameStatus::AllPickMoneyAct() {
    for (int table = 0; table < kMaxSeats; ++table) {
        if (host_.TableMoney[table]) PlayPickMoney(table, std::exchange(lying_[table], {}));
    }
}
