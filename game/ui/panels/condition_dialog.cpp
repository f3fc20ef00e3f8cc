#include "ui/panels/condition_dialog.h"

#include "ui/toolkit.h"

using namespace GameControl;

Sprite* ConditionDialog::openCondition(const ConditionLayout& layout, const Text& title, const Text& bonus, bool met,
                                       Callback confirm) {
    confirm_ = std::move(confirm);
    Sprite* panel = open(layout.panel, {.offset = {0, 20}});
    addLabel(panel, title, layout.titleAt, {.size = layout.titleSize, .color = kMet});
    CreateSprite("PublicRes/Gang.png", panel, 1, layout.dividerAt);
    CreateSprite(met ? "PublicRes/Info_Goods_Logo.png" : "PublicRes/Info_Base_Logo.png", panel, 1, layout.crestAt);
    addLabel(panel, bonus, layout.bonusAt, {.size = 22, .color = kMet, .fit = {panel->size().width - 60, 0}});
    Button* ok = addColourButton(panel, BtnColor::Green, mainText("Name_True"), layout.okAt);
    onTap(ok, [this, ok, met] { TrueButtonFunc(ok, met); }, {.sound = Sound::None});
    onTap(addColourButton(panel, BtnColor::Yellow, mainText("Name_Cancel"), layout.cancelAt),
          [this] { CloseButtonFunc(); }, {.once = true});
    return panel;
}

void ConditionDialog::TrueButtonFunc(Button* button, bool met) {
    if (!met) {
        ZpAudio::playEffect(Sound::Click);
        CustomNeedMoreHint("NoNeed_Name", 36);
        return;
    }
    BtnEndedSetParameter(button, false, false);
    ZpAudio::playFanfare();
    if (confirm_) confirm_();
    close();
}

void ConditionDialog::CloseButtonFunc() { close(); }
