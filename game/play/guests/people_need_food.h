// The bubble above a seated guest: the dishes still wanted, and the patience left.
// The guest pays for what was served when either runs out.
#pragma once

#include <vector>

#include "play/guests/people_class.h"
#include "play/guests/people_need_menu.h"

enum class BarColour { Green = 0, Yellow = 1, Red = 2 };

BarColour barColourFor(float patience, int fullPatience);
// The middle of a table's bubble on the play layer, for the level's `SeatCount`.
Point bubblePosition(int table);

class PeopleNeedFood : public Layer {
public:
    PeopleNeedFood(SceneGame& host, int figure) : HostGame(host), PeopleIndex(figure) {}

    // Pops up with an order of one to three dishes.
    void CreateNeedFood(int table, int dishes);

    // The dishes that it would take now: none while it is opening or covered.
    std::vector<int> openDishes() const;
    int GetPeopleFoodTrueAll(int dish) const;  // how many of this one
    bool BoolPeopleFoodTrue(int dish) const { return GetPeopleFoodTrueAll(dish) > 0; }
    // What to tap to uncover a hidden order; null for any other.
    Button* cover() const { return NeedMenuNode ? NeedMenuNode->cover() : nullptr; }

    // Both book what is served, and return the point of the play layer to fly it to; (0, 0) for an unwanted dish.
    Point Vec2NeedFoodShort(int dish);
    Point Vec2NeedShortCandies();

    // Starts or stops the patience clock. It never starts during a lesson.
    void SetPeopleAutoTimeWait(bool run);
    // The rescue from an angry guest.
    void AddPeopleWaitTimeMax();
    // Pays the bill and has the host remove the bubble. It is `forced` when the level's time is up.
    void PeopleLeaveFunc(bool forced);

    float WaitTime = 0;  // seconds of patience left
    int TableIndex = 0;
    int NeedMoney = 0;  // the bill so far
    BarColour ProBarState = BarColour::Green;
    bool BoolNeedOpen = false;  // the order accepts dishes
    bool BoolFoodMove = false;  // a dish is on its way here
    Handle<Sprite> NeedBgSprite;
    Handle<ProgressTimer> ProBarTimer;
    Handle<PeopleNeedMenu> NeedMenuNode;

private:
    PeopleClass& guest() const;
    void ShowNeedFoodCom(int dishes);
    void completeOrder();
    void dishLanded(bool last);  // the dish that completed the order, or another
    bool complete() const { return NeedMenuNode && NeedMenuNode->NeedSum == 0; }

    void AutoWaitTime();
    void refillLater(float gain, double seconds);
    void raiseBar(float patience, double seconds);
    void SetProBarStateSprite();
    void SetProBarChangeState(BarColour colour);

    void SetHeartState(bool show, double wait);
    void SetMoveHeartAct();

    SceneGame& HostGame;
    int PeopleIndex;
    bool BoolHeartShow = false;
    Handle<Sprite> HeartSprite;  // in levels whose goal is hearts
};
