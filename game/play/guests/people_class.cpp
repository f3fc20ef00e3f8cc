/*
 * Moves one guest figure through its visit: walking in, a loop of mood animations at the table,
 * and walking out. `RootSprite` carries the position, the mirroring and the timers, while its
 * child `PeopleActNode` plays the animations and bobs. The order bubble sets `MoodId`;
 * `SetPeopleNormalMood` plays a step for it, and `ActNextRunPlay` ends that step and schedules the
 * next. `BoolActLock` keeps two steps from overlapping, and `BoolLeave` keeps a guest from setting
 * out twice.
 */
#include "play/guests/people_class.h"

#include <algorithm>
#include <span>

#include "data/scene_info.h"
#include "engine/base/random.h"
#include "play/scene_game.h"
#include "play/scene_game_status.h"
#include "ui/node_files.h"
#include "ui/sound.h"

namespace {

constexpr float kWalkingLine = 360;
constexpr Point kFigureOnRoot{0, 20};
constexpr float kWayIn = 1362;
constexpr double kWalkInSeconds = 3.5;
constexpr float kWalkingSpeed = 389.1f;  // points a second
constexpr int kWalkingZ = 1, kSeatedZ = 2;

// Steps end by these timers, not by a signal from the animation, so a change in an animation's
// length needs a change here too.
constexpr double kPatientSeconds = 140 * kFrameSeconds;
constexpr double kAngrySeconds = 110 * kFrameSeconds;
constexpr double kHappySeconds = 130 * kFrameSeconds;

bool justServed(Mood mood) { return mood == Mood::Served || mood == Mood::ServedLate; }
bool leavingPleased(Mood mood) { return mood == Mood::LeavingHappy || mood == Mood::LeavingCheered; }
bool leaving(Mood mood) { return leavingPleased(mood) || mood == Mood::LeavingAngry; }

double pauseBefore(Mood mood) {
    switch (mood) {
        case Mood::LeavingAngry:
        case Mood::LeavingHappy: return 0.2;
        case Mood::Patient: return 1.35;
        case Mood::Impatient: return 1.0;
        default: return 0.5;
    }
}

}  // namespace

Point seatPosition(int table) {
    // Tables stand at x 420, 700, 980 and 1260 in a room of four, and at 530, 847 and 1164
    // otherwise.
    return {DataSceneInfo.SeatCount == 4 ? 420 + 280 * table : 530 + 317 * table, kWalkingLine};
}

bool PeopleClass::CreatePeopleEnter(int figure, int table) {
    if (!BoolIdle) return false;
    HostGame.StatusNode->MinusPeopleNumStatus();
    TableIndex = table;
    PeopleIndex = figure;
    MoodId = Mood::Patient;
    BoolIdle = BoolHappyPlay = BoolNeedOver = BoolLeaveWait = BoolAngryLeave = BoolLeave = false;
    // `drawKind` reads the slots before this one is overwritten, so the kind still stored for this
    // figure is excluded as well.
    HostGame.PeopleKindId[figure] = PeopleKind = drawKind();

    RootSprite = add(make<Sprite>("bai.png"));
    const auto path =
        fill("GameAction/PeopleAct/PeopleID_%d_Cloth_%d.csb", PeopleKind, DataSceneInfo.LevelGuestCloth[PeopleKind]);
    PeopleActNode = GameControl::ReturnStudioNode(path, RootSprite, 2, kFigureOnRoot);
    playOnce(PeopleActNode, "static_normal");

    EnterSide = static_cast<Side>(dice().below(2));
    walkIn();
    return true;
}

// No two guests in the room look alike, and nobody comes straight back in.
int PeopleClass::drawKind() const {
    const auto taken = std::span(HostGame.PeopleKindId).first(DataSceneInfo.SeatCount);
    int kind = 0;
    // Ends only if there are more guest kinds than different kinds in the slots.
    do kind = dice().below(kGuestKinds);
    while (std::ranges::count(taken, kind) > 0);
    return kind;
}

void PeopleClass::walkIn() {
    const Point seat = seatPosition(TableIndex);
    // The figure faces left at scale 1, so a guest coming from the left is mirrored. `walkOut`
    // uses the same rule.
    const float side = EnterSide == Side::Left ? -1 : 1;
    RootSprite->setScale({side, 1});
    // 1362 points in 3.5 seconds is about 389 a second, the same pace as `kWalkingSpeed` on the
    // way out.
    RootSprite->setPosition({seat.x + side * kWayIn, kWalkingLine});
    RootSprite->run(sequence(moveTo(kWalkInSeconds, seat), call([this] { MoveEndNeedShow(); })));
    RunPeopleMoveAct();
}

void PeopleClass::MoveEndNeedShow() {
    HostGame.SetPeopleNodeZoder(PeopleIndex, kSeatedZ);
    RootSprite->setScale(1);
    BoolSitDown = true;
    standStill();
    HostGame.PeopleShowNeedFood(PeopleIndex, TableIndex);
}

// The bob of walking.
void PeopleClass::RunPeopleMoveAct() {
    constexpr double kSwing = 0.17, kTurn = 17.0 / 240;
    // The moves add up to zero, so the figure does not drift however often the bob repeats.
    BoolSitDown = false;
    PeopleActNode->run(forever(sequence(moveBy(kSwing, {0, -12}), moveBy(kTurn, {0, -3}), moveBy(kTurn, {0, 3}),
                                        moveBy(kSwing, {0, 12}), delay(0.1275))));
}

// Stopping the bob can leave the figure up to 15 points low, hence the reset of its position.
void PeopleClass::standStill() {
    PeopleActNode->stopActions();
    PeopleActNode->setPosition(kFigureOnRoot);
}

void PeopleClass::beginWaiting() {
    // A leaving step never releases the lock, and `CreatePeopleEnter` does not clear it. Without
    // this line the figure's next guest would stay frozen.
    BoolActLock = false;
    SetPeopleActMoodId(Mood::Patient);
    SetPeopleNormalMood();
}

void PeopleClass::SetPeopleActMoodId(Mood mood) {
    if (leavingPleased(MoodId)) return;
    if (justServed(MoodId)) {  // the cheer for a dish is never skipped or cut short
        if (mood == Mood::Patient) mood = Mood::Served;
        if (mood == Mood::Impatient) mood = Mood::ServedLate;
        // The lock stays closed here, so the running cheer plays to its end. If the cheer has not
        // begun yet, the mood stays `LeavingHappy` and the cheer starts at once below.
        if (mood == Mood::LeavingHappy && BoolHappyPlay) mood = Mood::LeavingCheered;
    }
    MoodId = mood;
    if (mood != Mood::LeavingHappy) return;
    BoolActLock = false;
    // Drops the timer of the step being cut short, which would otherwise start another step during
    // the farewell.
    RootSprite->stopActions();
    SetPeopleNormalMood();
}

// Starts one step of the animation.
void PeopleClass::SetPeopleNormalMood() {
    if (BoolActLock) return;
    BoolActLock = true;
    // The mood is captured at the start of the step because the bubble may change it meanwhile. If
    // a dish arrives during a patient step, `played` is `Patient`, so `Served` survives and the
    // cheer comes next.
    const Callback next = [this, played = MoodId] { ActNextRunPlay(played); };
    const Callback leave = [this] { PeopleMoveLeave(); };
    switch (MoodId) {
        case Mood::Patient: playOnce(PeopleActNode, "normal"); return RootSprite->after(kPatientSeconds, next);
        case Mood::Impatient:
            playOnce(PeopleActNode, "angry");
            speak(false);
            return RootSprite->after(kAngrySeconds, next);
        case Mood::LeavingAngry: return RootSprite->after(0.4, leave);
        case Mood::Served:
        case Mood::ServedLate: cheer(); return RootSprite->after(kHappySeconds, next);
        case Mood::LeavingHappy: cheer(); return RootSprite->after(kHappySeconds, leave);
        case Mood::LeavingCheered:
            BoolLeaveWait = true;
            // `PeopleNeedWaitLeave` makes the matching test, so the guest leaves whichever comes
            // first, the end of the cheer or the bubble's going.
            if (BoolNeedOver) PeopleMoveLeave();
            return;
    }
}

void PeopleClass::ActNextRunPlay(Mood played) {
    BoolHappyPlay = BoolActLock = false;
    if (justServed(played) && !leaving(MoodId)) MoodId = played == Mood::Served ? Mood::Patient : Mood::Impatient;
    // The pause depends on the mood to come, and the lock is open while it lasts.
    RootSprite->after(pauseBefore(MoodId), [this] { SetPeopleNormalMood(); });
}

void PeopleClass::cheer() {
    playOnce(PeopleActNode, "happy");
    BoolHappyPlay = true;
    speak(true);
}

void PeopleClass::speak(bool happy) {
    if (HostGame.GetPlayPeopleSound()) ZpAudio::playPeopleEffect(PeopleKind, happy ? 1 : 0);
}

void PeopleClass::PeopleNeedWaitLeave() {
    if (BoolIdle) return;
    RootSprite->after(0.2, [this] {
        BoolNeedOver = true;
        if (BoolLeaveWait) PeopleMoveLeave();
    });
}

void PeopleClass::PeopleMoveLeave() {
    if (BoolLeave) return;
    walkOut(static_cast<Side>(dice().below(2)));
    // Called after `walkOut`, so the host finds `BoolLeave` already set for this guest.
    HostGame.BoolGameOver();
}

void PeopleClass::PeopleMoveLeaveOver() {
    if (BoolIdle || BoolLeave) return;
    // The bob has to stop before `walkOut` starts a new one, or the two would run together on a
    // guest caught walking in.
    standStill();
    playOnce(PeopleActNode, "static_normal");
    RootSprite->setY(kWalkingLine);
    // Goes back to the side the guest came from, whereas an ordinary departure draws a side at
    // random.
    walkOut(EnterSide);
}

void PeopleClass::walkOut(Side side) {
    BoolLeave = true;
    HostGame.SetPeopleNodeZoder(PeopleIndex, kWalkingZ);
    const bool left = side == Side::Left;
    const float x = RootSprite->position().x;
    const float way = left ? x + 230 : 1700 - x;
    RootSprite->setScale({left ? 1 : -1, 1});
    // Ends the walk in and any pending mood step, so neither can act on a guest who is leaving.
    RootSprite->stopActions();
    // From table 0 of three to the right: 1700 - 530 is 1170 points, about 3 seconds.
    RootSprite->run(sequence(moveTo(way / kWalkingSpeed, {left ? -200 : 1700, kWalkingLine}),
                             call([this] { HostGame.DeletePeople(PeopleIndex, TableIndex); })));
    RunPeopleMoveAct();
}

void PeopleClass::DeletePeople() {
    if (RootSprite) RootSprite->stopActions();
    RootSprite.remove();
    // The figure was a child of the root and goes with it, so its handle is cleared too.
    PeopleActNode = nullptr;
    BoolIdle = true;
}
