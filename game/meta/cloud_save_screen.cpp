/*
 * Draws the cloud-save screen and shows the buttons that fit the stored user id. The buttons
 * follow the id as it stands when they are drawn, whereas `loggedIn_` is raised by `PushUseID` on
 * finding an id and stays up afterwards. Saving and loading run in a wait dialog that calls
 * `PushUseID` again once the outcome is shown; deleting and logging out pass through the confirm
 * dialog first.
 */
#include "meta/cloud_save_screen.h"

#include "bridge/ad_and_analysis.h"
#include "data/account.h"
#include "data/player_records.h"
#include "data/save_keys.h"
#include "home/scene_home.h"
#include "meta/cloud_confirm_dialog.h"
#include "meta/cloud_wait_dialog.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr Color kBrownText{168, 93, 0};

struct ActionLook {
    BtnColor color;
    Point at;
    std::string_view caption;
    int fontSize;
    Point captionAt = kCaptionCentre;
};
// By action.
constexpr ActionLook kActionLooks[] = {
    {BtnColor::Tap, {316, 240}, "Name_LogIn_TapTap", 22, {78, 44}},
    {BtnColor::Red, {316, 155}, "Name_LogIn_Delete", 30},
    {BtnColor::Green, {232, 240}, "Name_Save", 30},
    {BtnColor::Blue, {402, 240}, "Name_Read", 30},
    {BtnColor::Yellow, {402, 155}, "Name_Exit_LogIn", 30},
};
// Moves the delete button left from x 316, where it stands alone in its line, to make room for the
// log-out button at x 402.
constexpr Point kDeleteWhenLoggedIn{232, 155};

std::string storedId() { return GetStringValue(SaveKey::kUserId); }

}  // namespace

Layer* Screens::cloudSave(SceneHome* home) { return make<UI_Layer_SaveData>(home); }

UI_Layer_SaveData::UI_Layer_SaveData(SceneHome* home) : home_(home) {
    Sprite* panel = open("SceneHome/UI_Layer_Save/Node_Save.png");
    addCloseButton({607, 376}, [this] { home_->BoolShowSaveRed(); }, {.sound = Sound::Button, .once = true});
    addLabel(panel, mainText("Name_Data"), {320, 400},
             {.size = 46, .color = {254, 212, 0}, .outline = {{97, 37, 0}}, .align = Align::Centre});
    InitAndroidBtn();
}

void UI_Layer_SaveData::InitAndroidBtn() {
    loggedIn_ = false;
    // The index serves both as `Action` and as the row of `kActionLooks`, so the enum and the
    // table have to keep the same order. `kActions` stays last in the enum to give the count, 5.
    for (int action = 0; action < kActions; ++action) {
        const ActionLook& look = kActionLooks[action];
        Button* button = CreateButtonColour(panel(), look.color, look.at, 0.8);
        addCaption(button, mainText(look.caption), look.color, look.fontSize, look.captionAt);
        buttons_[action] = button;
    }
    onTap(buttons_[LogIn], [this] { BtnLogInFunc(); });
    onTap(buttons_[Save], [this] { SetSaveReadFunc(true); });
    onTap(buttons_[Load], [this] { SetSaveReadFunc(false); });
    // Delete and log-out are silent here because the confirm dialog plays the button sound itself
    // as it opens.
    onTap(buttons_[Delete], [this] { BtnDeleteFunc(true); }, {.sound = Sound::None});
    onTap(buttons_[LogOut], [this] { BtnDeleteFunc(false); }, {.sound = Sound::None});
    addRedDot(buttons_[LogIn], {150, 75});

    addLabel(panel(), mainText("Name_SaveData_Info"), {316, 81},
             {.size = 18, .color = kBrownText, .align = Align::Centre, .fit = {540, 70}});
    // The id text gets a holder of its own, so that `PushUseID` can clear and redraw it without
    // touching the rest of the panel. The holder has to exist before the call below.
    idHolder_ = panel()->add(make(), kContentZ);
    PushUseID();
    BoolLogInAccount();
}

void UI_Layer_SaveData::PushUseID() {
    idHolder_->removeChildren();
    const std::string id = storedId();
    GetNumLabel("ID:" + id, idHolder_, {316, 312}, kFontKl, 20, {.color = kBrownText});
    if (Account::hasUserId(id)) loggedIn_ = true;
}

// Login shows without an id; save, load and log-out show with one. Delete stays visible in both
// states and just changes its place.
void UI_Layer_SaveData::BoolLogInAccount() {
    const bool in = Account::hasUserId(storedId());
    buttons_[LogIn]->setVisible(!in);
    for (const Action action : {Save, Load, LogOut}) buttons_[action]->setVisible(in);
    buttons_[Delete]->setPosition(in ? kDeleteWhenLoggedIn : kActionLooks[Delete].at);
}

// The host answers a login with the id some time later; the next tap shows it.
void UI_Layer_SaveData::BtnLogInFunc() {
    if (!Account::hasUserId(storedId())) return AdAndAnalysis::ChanneLoginGame(Java_Type_Enum::CloudLogin);
    PushUseID();
    BoolLogInAccount();
}

void UI_Layer_SaveData::BtnDeleteFunc(bool deleteForm) {
    using Form = Layer_Delete_GameData::Form;
    if (deleteForm) {
        // Opens even when not logged in. The dialog is told so, and after the countdown it answers
        // that there is no copy instead of sending a request.
        add(make<Layer_Delete_GameData>(Form::Delete, loggedIn_), kContentZ);
    } else if (loggedIn_) {
        add(make<Layer_Delete_GameData>(Form::LogOut, true), kContentZ);
    } else {
        CustomNeedMoreHint("Hint_Un_Account", 42);
    }
}

void UI_Layer_SaveData::SetSaveReadFunc(bool save) {
    const std::string id = storedId();
    // The id is read anew at the tap, since the buttons may have been drawn in another state.
    // Without one the tap asks the host for a login, and no dialog opens.
    if (!Account::hasUserId(id)) return AdAndAnalysis::ChanneLoginGame(Java_Type_Enum::CloudLogin);
    DataServerData.SaveId = id;
    auto* dialog =
        add(make<Layer_Shield_SaveData>(Layer_Shield_SaveData::Opener::SaveScreen, [this] { PushUseID(); }), kContentZ);
    dialog->SetSaveShowShield(save);
}
