/*
 * Builds a confirmation dialog and answers its two buttons. openCondition() keeps the callback and
 * the answer settings for later, and TrueButtonFunc() uses them when OK is tapped. Whether the
 * condition is met is settled by the caller at opening and does not change while the dialog is
 * open.
 */
#include "ui/panels/condition_dialog.h"

#include <algorithm>

#include "ui/toolkit.h"

using namespace GameControl;

Sprite* ConditionDialog::openCondition(const ConditionLayout& layout, const Text& title, const Text& bonus, bool met,
                                       Callback confirm) {
    confirm_ = std::move(confirm);
    answer_ = layout.answer;
    Sprite* panel = open(layout.panel, {.scale = layout.scale, .offset = {0, 20}});
    addLabel(panel, title, layout.titleAt, {.size = layout.titleSize, .color = layout.titleColour.value_or(kMet)});
    CreateSprite(layout.divider, panel, 1, layout.dividerAt, layout.dividerScale)->setColor(layout.dividerTint);
    // A crest named by the layout wins over `met`; the two default pictures serve only when none
    // is named.
    const std::string_view crest = !layout.crest.empty() ? layout.crest
                                   : met                 ? "PublicRes/Info_Goods_Logo.png"
                                                         : "PublicRes/Info_Base_Logo.png";
    CreateSprite(crest, panel, 1, layout.crestAt);
    // The limit follows the panel: one 600 wide leaves the text 540.
    addLabel(panel, bonus, layout.bonusAt, {.size = 22, .color = kMet, .fit = {panel->size().width - 60, 0}});
    Button* ok = addColourButton(panel, BtnColor::Green, mainText("Name_True"), layout.okAt, {layout.buttonScale});
    // Unlike Cancel, OK is not marked `once`, as a refused tap leaves the dialog open and may be
    // repeated.
    onTap(ok, [this, ok, met] { TrueButtonFunc(ok, met); }, {.sound = Sound::None});
    onTap(addColourButton(panel, BtnColor::Yellow, mainText("Name_Cancel"), layout.cancelAt, {layout.buttonScale}),
          [this] { CloseButtonFunc(); }, {.sound = answer_.cancelled, .once = true});
    return panel;
}

Label* ConditionDialog::addConditionRow(Node* panel, const Text& pattern, int have, int need, Point position,
                                        int size) {
    const bool met = have >= need;
    // The count shown stops at the need, so 7 of 5 reads as 5 and 5, while the colour comes from
    // the uncapped comparison.
    return addLabel(panel, pattern.with(std::min(have, need), need), position,
                    {.size = size, .color = conditionColor(met)});
}

void ConditionDialog::TrueButtonFunc(Button* button, bool met) {
    if (!met) {
        ZpAudio::playEffect(answer_.refused);
        if (answer_.hintOnDialog) {
            NeedMoreValueBold(this, "NoNeed_Name", screenCentre(), answer_.hintSize);
        } else {
            CustomNeedMoreHint("NoNeed_Name", answer_.hintSize);
        }
        return;
    }
    BtnEndedSetParameter(button, !answer_.fanfare, false);
    if (answer_.fanfare) ZpAudio::playFanfare();
    // An empty callback is allowed. One that is set must leave this dialog alive, because close()
    // is called on it afterwards.
    if (confirm_) confirm_();
    close();
}

void ConditionDialog::CloseButtonFunc() { close(); }
