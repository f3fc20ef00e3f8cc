/*
 * Builds the panel that the settings and pause popups share, and writes its values to the save.
 * The tables tie each slider and switch to its live value in `PublicDataBase`, and the index
 * chosen there runs through every helper. `openSettings` must come first, since the other methods
 * add to the panel it opens. A slider keeps its value in `volumes_` until the save, while a switch
 * changes the live value at once. Each button made through `onAction` goes through
 * `SaveNowDataFunc` before its own action.
 */
#include "home/settings_block.h"

#include "data/player_records.h"
#include "data/save_keys.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr Color kVolumeInk{166, 87, 32};

// The index is that of `SaveKey::kVolume`, and of the `SaveKey::kSwitch` that is on while the volume is above 0.
struct Volume {
    std::string_view captionKey;
    float y;
    // A reference, so writing through the constant table changes the live setting itself.
    int& percent;
    bool& on;
    void (*apply)(int percent);
};
constexpr Volume kVolumes[] = {
    {"Setting_Name_Music", 290, PublicDataBase.MusicVolume, PublicDataBase.MusicOn, ZpAudio::SetBGMVolume},
    {"Setting_Name_Sound", 227, PublicDataBase.SoundVolume, PublicDataBase.SoundOn, ZpAudio::SetSoundVolume},
};

// The volumes use 0 and 1 of `SaveKey::kSwitch`, so 2 and 3 here do not collide with them.
struct TrashChoice {
    int taps;  // also its index in `SaveKey::kSwitch`
    float x;
    bool& on;
};
constexpr TrashChoice kTrashChoices[] = {{2, 207, PublicDataBase.TrashDoubleTap},
                                         {3, 342, PublicDataBase.TrashTripleTap}};

}  // namespace

void SettingDataClass::openSettings(Point offset, bool sound) {
    open("SceneHome/UI_Layer_Setting/Node_Setting.png", {.sound = sound, .offset = offset});
    CreateSprite("SceneHome/UI_Layer_Setting/Gang.png", panel(), 0, {395, 190});
    addLabel(panel(), mainText("Trash_Modlel_Name"), {271, 323}, {.size = 24, .color = {168, 88, 0}});
    for (int index : {0, 1}) {
        addSwitch(index);
        addSlider(index);
    }
}

void SettingDataClass::addTitle(const Text& title, int size) {
    addLabel(panel(), title, {397, 400},
             {.size = size, .color = {254, 212, 0}, .outline = {{97, 37, 0}}, .fit = {270, 0}});
}

// Places 0, 1 and 2 put the button at x 205, 395 and 585.
Button* SettingDataClass::addAction(int place, BtnColor color, const Text& caption, Callback action) {
    Button* button = addColourButton(panel(), color, caption, {205 + 190 * place, 120}, {.scale = 0.9, .fontSize = 32});
    return onAction(button, std::move(action), Sound::Click);
}

void SettingDataClass::addCloseAction(Sound sound, Callback action) {
    onAction(AddGeneralButton("PublicRes/Btn_Clear.png", panel(), kBadgeZ, {765, 384}), std::move(action), sound);
}

Button* SettingDataClass::onAction(Button* button, Callback action, Sound sound) {
    // Saving comes first because the action may close the popup, replace the scene or quit the
    // game.
    const auto saveAndAct = [this, action = std::move(action)] {
        SaveNowDataFunc();
        action();
    };
    return onTap(button, saveAndAct, {.sound = sound});
}

void SettingDataClass::addSwitch(int index) {
    Button* base = AddGeneralButton("PublicRes/Btn_Fang_Off.png", panel(), 0, {kTrashChoices[index].x, 256});
    // Acts as the finger goes down, without waiting for a full tap. Touches while the popup closes
    // are ignored, as the settings have been saved by then.
    base->onTouch([this, index](Button&, TouchPhase phase) {
        if (phase == TouchPhase::Began && !closing()) BtnFunction(index);
    });
    switches_[index] = {base, CreateSprite("bai.png", base, 0, {})};
    showSwitch(index);
}

void SettingDataClass::showSwitch(int index) {
    const TrashChoice& choice = kTrashChoices[index];
    const char* state = choice.on ? "On" : "Off";
    const auto& [base, icon] = switches_[index];
    base->setPictures(fill("PublicRes/Btn_Fang_%s.png", state));
    icon->setPicture(fill("SceneHome/UI_Layer_Setting/Btn_%s_Trash%d.png", state, choice.taps));
    icon->setPosition({42, choice.on ? 51 : 46});
}

// Leaves exactly one choice on, whichever is pressed. With two taps on and three off, pressing
// either swaps them: the other takes the pressed one's old value, then the pressed one takes the
// opposite. Even if both started on, the pressed one would go off and the other stay on. The order
// matters, as the old value is gone after the second assignment.
void SettingDataClass::BtnFunction(int index) {
    ZpAudio::playEffect(Sound::Click);
    const int other = 1 - index;
    kTrashChoices[other].on = kTrashChoices[index].on;
    kTrashChoices[index].on = !kTrashChoices[other].on;
    showSwitch(index);
    showSwitch(other);
}

void SettingDataClass::addSlider(int index) {
    const Volume& volume = kVolumes[index];
    // Starts from the live value, so that saving with the slider untouched writes the same volume
    // back.
    volumes_[index] = volume.percent;
    addLabel(panel(), mainText(volume.captionKey), {514, volume.y + 31}, {.size = 20, .color = kVolumeInk});
    Label* value = addLabel(panel(), fill("%d%%", volume.percent), {643, volume.y + 1},
                            {.size = 16, .color = kVolumeInk, .font = kFontKl});

    auto* slider =
        make<Slider>("SceneHome/UI_Layer_Goods_Buy/Bar_Node.png", "SceneHome/UI_Layer_Goods_Buy/Bar_Pro2.png",
                     "SceneHome/UI_Layer_Goods_Buy/Btn_Touch2.png");
    // The percent is set before the handler is attached, so this first value does not reach it.
    panel()->add(slider, 3, {515, volume.y})->setPercent(volume.percent);
    slider->onChange([this, index, value](int percent) {
        if (closing()) return;  // it has saved already
        volumes_[index] = percent;
        showText(value, fill("%d%%", percent));
        kVolumes[index].apply(percent);
    });
}

void SettingDataClass::SaveNowDataFunc() {
    SaveTogether together;
    for (int index : {0, 1}) {
        const Volume& volume = kVolumes[index];
        volume.percent = volumes_[index];
        volume.on = volume.percent > 0;
        volume.apply(volume.percent);
        SetIntDataInfoValue(SaveKey::kVolume, volume.percent, index);
        SetBoolDataInfoValue(SaveKey::kSwitch, volume.on, index);
    }
    // Must follow the loop, which has just updated `MusicOn` through the table: a volume of 0
    // turns it off, 1 or more turns it on.
    if (PublicDataBase.MusicOn) ZpAudio::PlaySettingMusic(inLevel_);

    for (const TrashChoice& choice : kTrashChoices) {
        SetBoolDataInfoValue(SaveKey::kSwitch, choice.on, choice.taps);
        // With neither choice on, the tap count would stay as it was.
        if (choice.on) PublicDataBase.TrashTapCount = choice.taps;
    }
}
