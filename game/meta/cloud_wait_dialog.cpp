/*
 * Runs one save, load or deletion and ends it with a panel, a log-out or an answer to the start-up
 * scene. The two public methods put up the shadow and the waiting text and send the first request,
 * which reports back through `CloudSaveOwner`. A save or a deletion can go on to a second request
 * under the same waiting text. The methods that show an end remove that text first.
 */
#include "meta/cloud_wait_dialog.h"

#include "bridge/ad_and_analysis.h"
#include "bridge/live_screens.h"
#include "data/account.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "meta/delete_hint.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

namespace {

// By `Opener`, `SaveResult` and `LoadResult`.
constexpr std::string_view kSavingTexts[] = {"SaveData_WaitHint", "GoToGame_WaitHint", "Pay_WaitHint_Language"};
constexpr CloudNotice kSaveNotices[] = {{"SaveEnd_Succse", true}, {"SaveEnd_Fail"}, {"SaveEnd_Fail_Hight"}};
constexpr CloudNotice kLoadNotices[] = {
    {"ReadEnd_Succse", true}, {"ReadEnd_Fail"}, {"ReadEnd_Fail_Hight"}, {"ReadEnd_Fail_Null"}};

}  // namespace

Layer* Screens::startUpCloudSave() {
    auto* dialog = make<Layer_Shield_SaveData>(Layer_Shield_SaveData::Opener::StartUp);
    dialog->SetSaveShowShield(true);
    return dialog;
}

Layer_Shield_SaveData::Layer_Shield_SaveData(Opener opener, Callback afterResult)
    : opener_(opener), afterResult_(std::move(afterResult)) {
    TouchDispatcher(true);
}

void Layer_Shield_SaveData::beginWaiting(std::string_view textKey) {
    CreateShadowLayer(this);
    waitText_ = addWaitText(this, textKey);
}

HttpRequestFunc* Layer_Shield_SaveData::newRequest() {
    // The base class is private, so the conversion to `CloudSaveOwner` has to be made here; inside
    // `make` it would not be accessible.
    return add(make<HttpRequestFunc>(static_cast<CloudSaveOwner&>(*this)));
}

void Layer_Shield_SaveData::SetSaveShowShield(bool save) {
    if (save) {
        // Saving has a text for each opener because all three can start a save; a load is started
        // from the cloud-save screen alone and needs one text.
        beginWaiting(kSavingTexts[static_cast<int>(opener_)]);
        newRequest()->SaveReadBoolDataIos();
    } else {
        beginWaiting("ReadData_WaitHint");
        newRequest()->ReadServerDataIos();
    }
}

void Layer_Shield_SaveData::SendSaveRequest() { newRequest()->SaveServerDataIos(); }

void Layer_Shield_SaveData::SetShowSaveEnd(SaveResult result) {
    waitText_.remove();
    switch (opener_) {
        case Opener::SaveScreen: return showResult(kSaveNotices[static_cast<int>(result)]);
        case Opener::StartUp: return Scene_Brightfen_This.answer();
        case Opener::LogOut:
            // The dialog stays up for 5 seconds after asking the host to log out, then removes
            // itself. The confirm dialog's watch finds its handle empty at its next look and
            // closes as well.
            AdAndAnalysis::ChanneLoginGame(Java_Type_Enum::LogOut);
            run(sequence(delay(kLogOutPatienceSeconds), removeSelf()));
    }
}

// The loaded values are read at the next start.
void Layer_Shield_SaveData::SetShowReadEnd(LoadResult result) {
    waitText_.remove();
    // After `Loaded` the panel's button quits the application; after the other results it just
    // closes the dialog.
    showResult(kLoadNotices[static_cast<int>(result)], result == LoadResult::Loaded);
}

void Layer_Shield_SaveData::SetDeleteShowShield() {
    beginWaiting("Pay_WaitHint_Language");
    newRequest()->ReadBoolDelete();
}

void Layer_Shield_SaveData::SetDeleteEnd(ServerCopy copy) {
    // `None` counts as deleted, since nothing is left to delete. An answer that is neither `None`
    // nor `Present` ends as a failure.
    if (copy != ServerCopy::Present) return SetShowDeleteEnd(copy == ServerCopy::None);
    const std::string userId = GameControl::GetStringValue(SaveKey::kUserId);
    if (!Account::hasUserId(userId)) return SetShowDeleteEnd(false);
    DataServerData.SaveId = userId;
    newRequest()->DeleteGameData();
}

// On success the hint layer becomes a child of this dialog and later removes its parent, which
// takes this dialog away too.
void Layer_Shield_SaveData::SetShowDeleteEnd(bool deleted) {
    waitText_.remove();
    if (deleted)
        add(make<Layer_Delete_Hint>(), kContentZ);
    else
        showResult({"Data_Delete_Fail"});
}

void Layer_Shield_SaveData::showResult(CloudNotice notice, bool endsApplication) {
    panel_ = addNoticePanel(this, notice, [this, endsApplication] { BtnSaveEndFunc(endsApplication); });
    ZpAnimation::CreateOpenShowLayerMain(panel_);
    // Empty unless the opener passed a callback, as the cloud-save screen does.
    if (afterResult_) afterResult_();
}

void Layer_Shield_SaveData::BtnSaveEndFunc(bool endsApplication) {
    if (endsApplication) return stage().quit();
    DeleteShadowLayer();
    ZpAnimation::CreateExitWin(panel_, this);
}
