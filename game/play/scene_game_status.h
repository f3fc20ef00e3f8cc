// The bar across the top of a level, and the keeper of its counters: the time or the guests left, the goal, the combo
// and the coins that guests leave on their tables. It lies on the play layer, and all points are that layer's.
#pragma once

#include <array>

#include "play/level_rules.h"
#include "ui/touch_layers.h"

class SceneGame;

inline constexpr Point kFailRuleSign{1000, 682};

class SceneGameStatus : public TouchParentLayer {
public:
    explicit SceneGameStatus(SceneGame& host);

    bool timed() const { return timed_; }
    int remaining() const { return remaining_; }  // seconds, or guests still to come
    int total() const { return total_; }          // guests of a counted level
    int combo() const { return combo_; }
    bool BoolOverFail() const;  // the goal has not been reached

    // For the guests.
    void MinusPeopleNumStatus();  // one has set out for a table
    void ComboFoodProBar();       // a dish has been booked; then:
    void ComboFoodTextShow(Point dish);
    void AddMoneyProBar(int money, Point bubble, int table);  // one has paid
    // The goal's sign jumps, and a goal of dishes or hearts counts one more.
    void NeedLogoShowAct(float wait);

    // For the level.
    void TeachEndFunc();  // starts the clock that a lesson has held
    void UsePropAddTime(int seconds);
    void UsePropAddNum(int guests);
    void OverGamePeopleLeave();  // stops the clock and ends the level
    void AllPickMoneyAct();

    // Coins are picked up by a tap or a swipe.
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { CheckPickMoneyTouch(touch); }

private:
    struct Payment {
        Handle<Node> coins;
        int amount = 0;
    };

    void InitStatusBar();
    void CrateInitComboInit(Node* bar);
    void addButtons();
    void InitMenuFunc();
    void InitPetLogoNode();
    void openPopup(Layer* (*popup)());

    void startCountdown();
    void AutoPeopleTimeLabel();
    void setRemaining(int remaining);
    void AddProBarTime(int progress);
    void setCombo(int combo);

    void InitPickMoneyTouchListener();
    void CheckPickMoneyTouch(const Touch& touch);
    bool TryPickMoneyByPoint(Point point);
    void PlayPickMoney(int table, Payment payment);
    void flyToGoal(float x, int amount);

    SceneGame& host_;
    bool timed_;
    int remaining_, total_;
    int combo_ = 0;
    Handle<Sprite> goalLogo_;
    Handle<Label> remainingLabel_, goalLabel_, comboLabel_;
    Handle<ProgressTimer> goalBar_, comboClock_;
    std::array<Handle<Label>, 3> comboTexts_;
    std::array<Payment, kMaxSeats> lying_;  // by table, until picked up
    std::array<Handle<Sprite>, kMaxSeats> pickAreas_;
};
