// The screen on which one level is played. It builds the room, the kitchen and the status bar, lets guests in, tells
// the kitchen who wants a dish, and ends the level with a rescue offer or the result panel.
//
// All points are those of the play layer.
#pragma once

#include <array>

#include "play/kitchen.h"
#include "play/level_rules.h"
#include "play/rescue_kind.h"
#include "ui/room/fix_goods_layer.h"
#include "ui/touch_layers.h"

class LayerPropShow;
class PeopleClass;
class PeopleNeedFood;
class SceneGameStatus;

// Of the children of the level itself.
namespace LevelZ {
enum : int { Play = 10, Shield = 100, Popup = 105, Panel = 110 };
}

class SceneGame : public FixGoodsLayer {
public:
    SceneGame();  // the level that was prepared last

    // For the kitchen.
    bool BoolPeopleNeedFood(int dish) const { return BoolPeopleNeedFoodSumAll(dish) > 0; }
    int BoolPeopleNeedFoodSumAll(int dish) const;  // portions, over all guests
    bool BoolPeopleNeedCandies() const;            // a candy suits any waiting guest
    // Both book what is served on the least patient guest who wants it, and return where to fly it; (0, 0) if nobody
    // does.
    Point PostPeopleShortTimeFood(int dish);
    Point PostPeopleShortTimeCandies();

    // For the guests.
    void PeopleShowNeedFood(int figure, int table);  // has sat down
    void DeletePeopleNeedNode(int figure);           // has paid
    void DeletePeople(int figure, int table);        // has walked out
    void BoolGameOver();                             // counts a departure; the last one ends a counted level
    void SetPeopleNodeZoder(int figure, int z);
    bool GetPlayPeopleSound();  // whether a guest may speak now; a yes silences the others for a while

    void DeletePickMoneyPeople();  // a table's coins have been picked up

    // For lessons.
    void AutoCreatePeople();                // one more guest is due
    void TeachEndPeopleCreate(float wait);  // hands the level over: the clock starts, and guests come after `wait`
    void GameTeachSceneNextStep();

    // Once `BoolLevelOver` is set: sends the guests away and begins the ending.
    void AllPeopleLeave();

    // A mishap has broken the fail rule, at a place of the kitchen or at a table. Ignored while another offer is on
    // its way or open, and once the level has run out.
    void OverShowPropLayer(Rescue kind, Point place = {}, int table = 0);
    void OverShowPropLayer(Rescue kind, int table) { OverShowPropLayer(kind, {}, table); }
    // The player's answers to an offer.
    void UseOverPropIdFunc(Rescue kind);
    void declineRescue(Rescue kind);

    Handle<Layer> PlayLayer;
    Handle<Kitchen> LevelNode;
    Handle<SceneGameStatus> StatusNode;
    Handle<LayerPropShow> PropShowNode;  // the offer that waits for an answer

    // By figure.
    std::array<Handle<PeopleClass>, kMaxSeats> PeopleNode;
    std::array<Handle<PeopleNeedFood>, kMaxSeats> PeopleNeedNode;  // null while the figure has no order
    std::array<int, kMaxSeats> PeopleKindId{-1, -1, -1, -1};       // so that no two guests look alike
    // By table, from the left.
    std::array<bool, kMaxSeats> TableBusy{};
    std::array<bool, kMaxSeats> TableMoney{};  // coins lie there, and keep the next guest away

    std::array<int, 2> TeachFoodsId{};  // the dishes that a lesson puts into the next order
    int PeoplePlayKindIndex = 0;        // the next entry of `SpecialGuest`
    float PeopleCreateTime = 0;         // seconds between two arrivals

    bool BoolLevelOver = false;    // the level has run out
    bool BoolGameOverRun = false;  // and its ending has begun
    bool BoolOverProp = true;      // a rescue may be offered
    bool BoolTeach = false;        // a lesson is running
    bool BoolTeachMenu = false;    // and waits for the dish list's button

private:
    void InitGameData();
    void InitScene();
    void InitCreatePeople();
    void scheduleArrivals(double firstDelay);
    void CreatePeopleFunc();
    int BreakPeoplePost() const;
    template <class Suits>
    PeopleNeedFood* leastPatient(Suits suits) const;

    void GameOverFunc();
    void closeKitchen(double seconds, Callback then);
    void OverBoolTimeEnd();
    void OverNoPropEnd();
    void showResult(bool win);
    bool freezeForRescue();  // false if a rescue is under way already
    void openOffer(Rescue kind);
    void OverGameAllFoodCancelled();
    void AdsOverSucceed();

    Handle<ShieldLayer> ShieldNode;
    int PeopleWaitSum = 0;  // guests who are due and have no table yet
    int PeopleLeaveSum = 0;
    int PeopleNeedNumIndex = 0;  // the next entry of `OrderSizes`
    bool BoolPeopleSound = true;
};
