// Setting a level up, letting its guests in and serving them. How it ends is in level_end.cpp.
#include "play/scene_game.h"

#include <algorithm>

#include "bridge/ad_and_analysis.h"
#include "bridge/live_screens.h"
#include "data/calendar.h"
#include "data/records.h"
#include "data/save_keys.h"
#include "engine/base/random.h"
#include "play/guests/people_need_food.h"
#include "play/orders/orders.h"
#include "play/scene_game_status.h"
#include "ui/ambience.h"
#include "ui/full_screen.h"
#include "ui/screens.h"

namespace {

// On the play layer.
constexpr int kWalkingGuestZ = 1, kKitchenZ = 5, kBubbleZ = 6, kStatusZ = 100;

constexpr std::string_view kArrivals = "arrivals";
constexpr double kFirstGuestDelay = 3;
constexpr double kReseatDelay = 0.5;
constexpr double kSecondsBetweenVoices = 4;
constexpr int kRestaurantTeachingPairs = 6;  // its lesson's orders are of two dishes
constexpr Point kCandyOffset{135, 0};        // from the bubble to the guest

}  // namespace

Scene* Screens::level() { return make<Scene>(make<SceneGame>()); }

// The order matters. `InitGameData` sets the tuning that the later steps read, `InitScene` creates
// the play layer and the status bar, and `InitCreatePeople` puts its figures on that layer and may
// start the arrivals.
SceneGame::SceneGame() {
    GameControl::TimeSetNowTime(SaveKey::kLeftAtStamp);
    DataServerData.LevelRunning = true;
    AdAndAnalysis::ChanneLoginGame(Java_Type_Enum::LoadSounds);
    InitGameData();
    InitScene();
    GameControl::PlayNowMusic();
    InitCreatePeople();
    Scene_Game_This.set(this, [this] { AdsOverSucceed(); });
    GameControl::CreateBaseTopSprete(this, LevelZ::Shield);
}

void SceneGame::InitGameData() {
    const LevelRules::Tuning tuning = LevelRules::tuning();
    // Cleared for each level, or a refusal in the last one would still turn the rule red on the
    // result panel.
    DataSceneInfo.RescueRefused = false;
    DataSceneInfo.SeatCount = tuning.seats;
    GoodsData.PatienceMax = tuning.patience;
    GoodsData.PatienceRefill = tuning.refill;
    GoodsData.MoneyMultiplier = tuning.moneyMultiplier;
    GoodsData.BurnFree = tuning.burnFree;
    // Must be set before `scheduleArrivals`, which uses it as the timer's interval.
    PeopleCreateTime = tuning.arrivalInterval;
    LevelRules::InitGamePlayKind();
}

void SceneGame::InitScene() {
    const int restaurant = DataSceneInfo.CurSceneId;
    PlayLayer = addContentLayer(this, LevelZ::Play);
    // The night market is asked first, as it has a room of its own. `isCampaignRestaurant` stands
    // before the lookup so that `InteriorEquipped` is indexed for campaign restaurants alone.
    if (LevelRules::inNightMarket()) {
        GameNeishiFuncGs(PlayLayer);
    } else if (isCampaignRestaurant(restaurant) && DataServerData.InteriorEquipped[restaurant]) {
        GameNeishiFunc(PlayLayer, restaurant);
    } else {
        GameBackgroundInit(PlayLayer, DataSceneInfo.FixCatStep);
    }

    ShieldNode = add(make<ShieldLayer>(), LevelZ::Shield);
    ShieldNode->SetTouchSwallow(false);
    LevelNode = PlayLayer->add(createKitchen(restaurant, *this), kKitchenZ);
    // Shuffles just the filled front part of the array. The mix of order sizes stays as it was
    // set, and only their sequence changes.
    dice().shuffle(std::span(GoodsData.OrderSizes).first(GoodsData.OrderSizeCount));
    GameFoodMenuMoveCom::InitLvMaxNeedMenuPrice(false);
    // The bar's constructor already hangs its buttons on `PlayLayer`, which therefore has to exist
    // by now.
    StatusNode = PlayLayer->add(make<SceneGameStatus>(*this), kStatusZ);
}

void SceneGame::InitCreatePeople() {
    LevelRules::drawGuestOutfits();
    // One figure is made for each possible seat, even if this level uses fewer. They are reused: a
    // guest who enters is an idle figure sent in again.
    for (auto& figure : PeopleNode) figure = PlayLayer->add(make<PeopleClass>(*this), kWalkingGuestZ);
    // During a lesson no timer runs; `TeachEndPeopleCreate` starts it afterwards.
    if (!BoolTeach) scheduleArrivals(kFirstGuestDelay);
}

void SceneGame::scheduleArrivals(double firstDelay) {
    every(kArrivals, PeopleCreateTime, firstDelay, [this] { AutoCreatePeople(); });
}

void SceneGame::TeachEndPeopleCreate(float wait) {
    scheduleArrivals(wait);
    // `BoolTeach` must be false by now, or the bar leaves its clock stopped.
    StatusNode->TeachEndFunc();
    // A guest that the lesson called and left waiting loses patience from now on, like any other.
    for (const auto& need : PeopleNeedNode)
        if (need && need->BoolNeedOpen) need->SetPeopleAutoTimeWait(true);
}

void SceneGame::GameTeachSceneNextStep() {
    if (BoolTeach && LevelNode) LevelNode->GameTeachSceneNextStep();
}

void SceneGame::AutoCreatePeople() {
    // The guest is counted before a table is sought. If none is free the count stays, and the
    // retries after a departure or a coin pickup let the guest in later.
    ++PeopleWaitSum;
    CreatePeopleFunc();
}

void SceneGame::CreatePeopleFunc() {
    if (BoolLevelOver) return unschedule(kArrivals);
    // At zero remaining nobody else enters, even if guests are still counted as due.
    if (PeopleWaitSum < 1 || StatusNode->remaining() < 1) return;
    // Seats one guest at most per call. Figure and table are separate numbers: the first idle
    // figure may well go to the last table.
    for (int figure = 0; figure < DataSceneInfo.SeatCount; ++figure) {
        if (!PeopleNode[figure]->BoolIdle) continue;
        const int table = BreakPeoplePost();
        // The table is booked and the count lowered only after the figure has accepted. A refusal
        // changes neither, and the next idle figure is tried.
        if (table == kNoTable || !PeopleNode[figure]->CreatePeopleEnter(figure, table)) continue;
        TableBusy[table] = true;
        SetPeopleNodeZoder(figure, kWalkingGuestZ);
        --PeopleWaitSum;
        return;
    }
}

int SceneGame::BreakPeoplePost() const {
    std::array<bool, kMaxSeats> taken;
    // A table is closed to newcomers while a guest or coins are on it. With table 0 busy, coins on
    // table 1 and three seats, only table 2 is offered.
    std::ranges::transform(TableBusy, TableMoney, taken.begin(), std::logical_or());
    return LevelRules::chooseTable(std::span(taken).first(DataSceneInfo.SeatCount));
}

void SceneGame::PeopleShowNeedFood(int figure, int table) {
    const int lessonDishes = DataSceneInfo.CurSceneId == kRestaurantTeachingPairs ? 2 : 1;
    PeopleNeedNode[figure] = PlayLayer->add(make<PeopleNeedFood>(*this, figure), kBubbleZ);
    PeopleNeedNode[figure]->CreateNeedFood(table, BoolTeach ? lessonDishes : GoodsData.OrderSizes[PeopleNeedNumIndex]);
    // The sizes are used in turn and start over after the last. The index moves on during a lesson
    // too, although the lesson sets its own size.
    if (++PeopleNeedNumIndex >= GoodsData.OrderSizeCount) PeopleNeedNumIndex = 0;
}

void SceneGame::DeletePeopleNeedNode(int figure) { PeopleNeedNode[figure].remove(); }

void SceneGame::DeletePeople(int figure, int table) {
    // The table is free at once, but the next guest is tried half a second later. If coins still
    // lie there, that try passes the table over.
    TableBusy[table] = false;
    PeopleNode[figure]->DeletePeople();
    after(kReseatDelay, [this] { CreatePeopleFunc(); });
    GameTeachSceneNextStep();
}

void SceneGame::DeletePickMoneyPeople() {
    // `TableMoney` has to be cleared by the time this fires, or the table still counts as taken.
    after(kReseatDelay, [this] { CreatePeopleFunc(); });
}

void SceneGame::SetPeopleNodeZoder(int figure, int z) { PeopleNode[figure]->setZ(z); }

bool SceneGame::GetPlayPeopleSound() {
    if (!BoolPeopleSound) return false;
    BoolPeopleSound = false;
    after(kSecondsBetweenVoices, [this] { BoolPeopleSound = true; });
    return true;
}

int SceneGame::BoolPeopleNeedFoodSumAll(int dish) const {
    // Asking for no dish yields 0 without looking at the orders.
    if (dish == kNoDish) return 0;
    int portions = 0;
    for (const PeopleNeedFood* order : PeopleNeedNode) portions += order ? order->GetPeopleFoodTrueAll(dish) : 0;
    return portions;
}

bool SceneGame::BoolPeopleNeedCandies() const {
    return std::ranges::any_of(PeopleNeedNode, [](const PeopleNeedFood* order) { return order != nullptr; });
}

// Patience counts in whole seconds here: within the same second the earlier figure keeps the dish.
template <class Suits>
PeopleNeedFood* SceneGame::leastPatient(Suits suits) const {
    PeopleNeedFood* chosen = nullptr;
    // Also an upper limit: an order with a `WaitTime` of 500 or more is not chosen.
    int least = 500;
    for (PeopleNeedFood* order : PeopleNeedNode) {
        if (!order || !suits(*order) || order->WaitTime >= static_cast<float>(least)) continue;
        chosen = order;
        // Cut to whole seconds: after an order at 7.8 the mark is 7, so a later one at 7.2 does
        // not replace it, but one at 6.9 does.
        least = static_cast<int>(order->WaitTime);
    }
    return chosen;
}

Point SceneGame::PostPeopleShortTimeFood(int dish) {
    PeopleNeedFood* order = leastPatient([dish](const PeopleNeedFood& one) { return one.BoolPeopleFoodTrue(dish); });
    return order ? order->Vec2NeedFoodShort(dish) : Point{};
}

Point SceneGame::PostPeopleShortTimeCandies() {
    PeopleNeedFood* order = leastPatient([](const PeopleNeedFood&) { return true; });
    return order ? order->Vec2NeedShortCandies() + kCandyOffset : Point{};
}
