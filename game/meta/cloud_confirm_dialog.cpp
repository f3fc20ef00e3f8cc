/*
 * Builds the confirm popup in one of its two forms, counts down, and starts the work that the
 * player confirms. The constructor schedules a tick each second; until the ticks have brought the
 * seconds to zero, both confirm handlers turn the tap away. After that a handler puts the user id
 * into `DataServerData.SaveId`, adds a wait dialog as a child and gives it to `handOver`, which
 * closes this popup once that child is gone.
 */
#include "meta/cloud_confirm_dialog.h"

#include "data/account.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "meta/cloud_notice.h"
#include "meta/cloud_wait_dialog.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kUpInfo = "UpInfo";
constexpr std::string_view kCountdownTick = "countdown";
constexpr std::string_view kWorkWatch = "work";
constexpr Point kCaptionAt{78, 44};

struct FormLook {
    std::string_view title, info, countdown, confirm;
    int confirmSize, cancelSize;
    int seconds;
};
// By `Form`.
constexpr FormLook kForms[] = {
    {"Delete_Name", "Delete_Info", "Delete_WaitTime", "Name_Delete", 40, 40, 60},
    {"Exit_Name", "Exit_Info", "Exit_WaitTime", "Name_Exit_LogIn", 30, 36, 10},
};

Label* addUpInfoText(Node* panel, const Text& text, float y, int size) {
    return addLabel(panel, text, {290, y},
                    {.size = size, .color = {164, 0, 0}, .align = Align::Centre, .fit = {520, 0}});
}

Button* addFormButton(Node* panel, BtnColor color, Point at, std::string_view caption, int size) {
    Button* button = CreateButtonColour(panel, color, at, 0.8);
    addCaption(button, mainText(caption), color, size, kCaptionAt);
    return button;
}

}  // namespace

Layer_Delete_GameData::Layer_Delete_GameData(Form form, bool loggedIn)
    : form_(form), loggedIn_(loggedIn), secondsLeft_(kForms[static_cast<int>(form)].seconds) {
    // `Form` is the index into `kForms`, so the rows have to keep the enum's order: `Delete` is 0
    // and waits 60 seconds, `LogOut` is 1 and waits 10.
    const FormLook& look = kForms[static_cast<int>(form)];
    Sprite* panel = open("PublicRes/Info_Base.png", {.offset = {0, -20}, .z = kContentZ});
    addUpInfoText(panel, textOf(kUpInfo, look.title), 250, 28);
    addUpInfoText(panel, textOf(kUpInfo, look.info), 205, 20);
    countdown_ = addUpInfoText(panel, textOf(kUpInfo, look.countdown).with(secondsLeft_), 158, 30);
    every(kCountdownTick, 1, [this] { AutoWaitTimeFunc(); });

    Button* confirm = addFormButton(panel, BtnColor::Red, {190, 70}, look.confirm, look.confirmSize);
    // Not limited to one tap, unlike cancel: a tap during the countdown is merely refused, and the
    // player must be able to try again.
    onTap(confirm, [this] { form_ == Form::Delete ? BtnDeleteFunc() : BtnExitFunc(); });
    Button* cancel = addFormButton(panel, BtnColor::Yellow, {390, 70}, "Name_Cancel", look.cancelSize);
    onTap(cancel, [this] { close(); }, {.once = true});
    ZpAudio::playEffect(Sound::Button);
}

// In the log-out form the first tick shows 9; the tenth shows 0, sets `ready_` and stops the
// schedule, without which the number would go on below zero.
void Layer_Delete_GameData::AutoWaitTimeFunc() {
    --secondsLeft_;
    showText(countdown_, textOf(kUpInfo, kForms[static_cast<int>(form_)].countdown).with(secondsLeft_));
    if (secondsLeft_ > 0) return;
    ready_ = true;
    unschedule(kCountdownTick);
}

// Returns true when the handler has to stop, and has then already shown the player a hint.
bool Layer_Delete_GameData::refusedBeforeTime() const {
    if (!ready_) CustomNeedMoreHint("Data_Delete_Hint", 42);
    return !ready_;
}

// Without an id the server has nothing of this player's, so no request is made.
void Layer_Delete_GameData::BtnDeleteFunc() {
    if (refusedBeforeTime()) return;
    const std::string id = GetStringValue(SaveKey::kUserId);
    // `loggedIn_` dates from the opening of the dialog, while the id is read at the tap; both must
    // hold before a request is made.
    if (!loggedIn_ || !Account::hasUserId(id)) return sayThereIsNoCopy();
    DataServerData.SaveId = id;
    auto* work = add(make<Layer_Shield_SaveData>(), kContentZ);
    work->SetDeleteShowShield();
    handOver(work);
}

// The host is told of the log-out once the save is over, whatever came of it.
void Layer_Delete_GameData::BtnExitFunc() {
    if (refusedBeforeTime()) return;
    const std::string id = GetStringValue(SaveKey::kUserId);
    if (!Account::hasUserId(id)) return;
    DataServerData.SaveId = id;
    auto* work = add(make<Layer_Shield_SaveData>(Layer_Shield_SaveData::Opener::LogOut), kContentZ);
    work->SetSaveShowShield(true);
    handOver(work);
}

// The wait dialog goes when its outcome has been read, or when the host has had its time to act on a log-out.
void Layer_Delete_GameData::handOver(Node* work) {
    work_ = work;
    // Looks ten times a second whether the handle has gone empty, as the wait dialog is given no
    // callback to this popup.
    every(kWorkWatch, 0.1, [this] {
        if (work_) return;
        unschedule(kWorkWatch);
        close();
    });
}

void Layer_Delete_GameData::sayThereIsNoCopy() {
    // The countdown label goes with the old panel. No tick can still write to it, since this point
    // is reached after `ready_` was set and the schedule ended.
    panel()->removeFromParent();
    open(addNoticePanel(this, {"Data_Delete_None"}, [this] { close(); }));
}
