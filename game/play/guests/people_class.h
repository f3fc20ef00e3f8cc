// One of a level's four guest figures. It is used again and again: it becomes a guest, walks to a table, shows the
// mood that its order bubble gives it, walks out and is idle again.
#pragma once

#include "ui/stagecraft.h"

class SceneGame;

enum class Mood {
    Patient = 0,
    Impatient = 2,
    LeavingAngry = 3,
    Served = 5,      // happy once, then patient
    ServedLate = 6,  // happy once, then impatient
    LeavingHappy = 7,
    LeavingCheered = 8,  // still cheering an earlier dish; leaves when that is over and the bubble has gone
};

// Where a table's guest stands on the play layer, for the level's `SeatCount`.
Point seatPosition(int table);

class PeopleClass : public Layer {
public:
    explicit PeopleClass(SceneGame& host) : HostGame(host) {}

    // A new guest sets out for the table. False, with nothing changed, unless the figure is idle.
    bool CreatePeopleEnter(int figure, int table);
    // Time is up: a guest who is still walking in turns back.
    void PeopleMoveLeaveOver();
    // The guest is off the screen, and the figure idle again.
    void DeletePeople();

    // For the order bubble. A mood shows at the next step of the animation; only a happy departure cuts one short.
    void beginWaiting();
    void SetPeopleActMoodId(Mood mood);
    void PeopleNeedWaitLeave();  // the bubble has gone

    int TableIndex = 0;
    int PeopleKind = 0;
    Mood MoodId = Mood::Patient;
    bool BoolIdle = true;
    bool BoolSitDown = false;
    bool BoolLeave = false;       // walking out
    bool BoolAngryLeave = false;  // sent away because time was up
    Handle<Sprite> RootSprite;    // where the guest is; null while idle

private:
    enum class Side { Left = 0, Right = 1 };

    int drawKind() const;
    void walkIn();
    void MoveEndNeedShow();
    void RunPeopleMoveAct();
    void standStill();

    void SetPeopleNormalMood();
    void ActNextRunPlay(Mood played);
    void cheer();
    void speak(bool happy);

    void PeopleMoveLeave();
    void walkOut(Side side);

    SceneGame& HostGame;
    Handle<Node> PeopleActNode;
    int PeopleIndex = 0;
    Side EnterSide = Side::Left;
    bool BoolActLock = false;  // a step of the animation is running
    bool BoolHappyPlay = false;
    bool BoolNeedOver = false;   // the bubble has gone
    bool BoolLeaveWait = false;  // the guest waits only for that
};
