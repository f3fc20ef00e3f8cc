// How a level ends. It runs out, the kitchen closes for a few seconds, and then comes the win panel or a rescue offer.
// A broken fail rule freezes the level for an offer too. Only a declined offer loses a level.
#include "data/scene_info.h"
#include "play/guests/people_need_food.h"
#include "play/rescue/layer_prop_show.h"
#include "play/rescue/over_teach_com.h"
#include "play/result/scene_game_over.h"
#include "play/scene_game.h"
#include "play/scene_game_status.h"
#include "ui/pausing.h"

namespace {

constexpr double kEndingSeconds = 4;  // time for the last coins and hearts to reach the goal
constexpr double kRefusedEndingSeconds = 2.5;
constexpr double kLossPanelDelay = 0.5;
constexpr double kCauseDelay = 0.5;
constexpr double kOfferDelay = 3;
constexpr double kRescuedGuestDelay = 1;
constexpr int kRescueGuests = 3;
constexpr int kRescueSeconds = 30;

}  // namespace

void SceneGame::BoolGameOver() {
    ++PeopleLeaveSum;
    if (StatusNode->timed() || PeopleLeaveSum != StatusNode->total()) return;
    BoolLevelOver = true;
    GameOverFunc();
}

void SceneGame::AllPeopleLeave() {
    if (!BoolLevelOver) return;
    for (int figure = 0; figure < kMaxSeats; ++figure) {
        PeopleClass& guest = *PeopleNode[figure];
        if (PeopleNeedFood* order = PeopleNeedNode[figure]) {
            // A bubble with a dish on its way calls again when that has landed.
            if (!order->BoolFoodMove) order->PeopleLeaveFunc(true);
        } else if (!guest.BoolIdle && !guest.BoolLeave && !guest.BoolAngryLeave) {
            guest.PeopleMoveLeaveOver();
        }
    }
    GameOverFunc();
}

void SceneGame::GameOverFunc() {
    if (!BoolLevelOver || BoolGameOverRun) return;
    closeKitchen(kEndingSeconds, [this] { OverBoolTimeEnd(); });
    StatusNode->AllPickMoneyAct();
}

void SceneGame::OverNoPropEnd() {
    if (BoolGameOverRun) return;
    closeKitchen(kRefusedEndingSeconds, [this] { showResult(false); });
    StatusNode->OverGamePeopleLeave();
}

void SceneGame::closeKitchen(double seconds, Callback then) {
    BoolGameOverRun = true;
    ShieldNode->SetTouchSwallow(true);
    OverGameAllFoodCancelled();
    if (LevelNode) {
        LevelNode->pause();
        GameControl::PauseNodeFunc(LevelNode);
    }
    after(seconds, std::move(then));
}

void SceneGame::OverGameAllFoodCancelled() {
    if (LevelNode) LevelNode->AllFoodCancelled({});
}

void SceneGame::OverBoolTimeEnd() {
    if (!StatusNode->BoolOverFail()) return showResult(true);
    if (freezeForRescue()) openOffer(StatusNode->timed() ? Rescue::MoreTime : Rescue::MoreGuests);
}

void SceneGame::showResult(bool win) {
    ShieldNode->SetTouchSwallow(false);
    add(make<SceneGameOver>(win), LevelZ::Panel);
}

// It is this level's own scene that freezes: during a fade the running one is already the next.
bool SceneGame::freezeForRescue() {
    if (!BoolOverProp) return false;
    BoolOverProp = false;
    GameControl::PauseNodeFunc(parent());
    return true;
}

void SceneGame::OverShowPropLayer(Rescue kind, Point place, int table) {
    if (BoolLevelOver || !freezeForRescue()) return;
    ShieldNode->SetTouchSwallow(true);
    Node* timer = add(make());  // newer than the freeze, so it runs
    timer->after(kCauseDelay, [=, this] { add(make<OverTeachCom>(*PlayLayer, kind, place, table), LevelZ::Popup); });
    timer->run(sequence(delay(kOfferDelay), call([=, this] { openOffer(kind); }), removeSelf()));
}

void SceneGame::openOffer(Rescue kind) {
    ShieldNode->SetTouchSwallow(false);
    PropShowNode = add(make<LayerPropShow>(*this, kind), LevelZ::Panel);
}

void SceneGame::AdsOverSucceed() {
    if (PropShowNode) PropShowNode->AdsSucceedCallBack();
}

void SceneGame::UseOverPropIdFunc(Rescue kind) {
    PropShowNode = nullptr;
    GameControl::ResumeNodeFunc();
    BoolOverProp = true;
    BoolLevelOver = BoolGameOverRun = false;
    switch (kind) {
        case Rescue::MoreGuests: StatusNode->UsePropAddNum(kRescueGuests); break;
        case Rescue::MoreTime: StatusNode->UsePropAddTime(kRescueSeconds); break;
        case Rescue::Anger:
            for (PeopleNeedFood* order : PeopleNeedNode) {
                if (order) order->AddPeopleWaitTimeMax();
            }
            break;
        case Rescue::Scorch:
        case Rescue::Trash:
            LevelNode->OverUsePropId(kind);
            OverGameAllFoodCancelled();
            break;
    }
    if (!isMishap(kind)) {
        PeopleWaitSum = 0;
        scheduleArrivals(kRescuedGuestDelay);
    }
}

void SceneGame::declineRescue(Rescue kind) {
    PropShowNode = nullptr;
    GameControl::ResumeNodeFunc();
    if (isMishap(kind)) {
        DataSceneInfo.RescueRefused = true;
        OverNoPropEnd();
    } else {
        ShieldNode->SetTouchSwallow(true);
        after(kLossPanelDelay, [this] { showResult(false); });
    }
}
