/*
 * Builds the consent popup: a scrolling notice with a red and a green button, each of which acts
 * once. Red quits through the stage; green stores the consent and hands control to the callback
 * given at construction.
 */
#include "app/privacy_layer.h"

#include <algorithm>

#include "data/save_keys.h"
#include "data/scene_info.h"
#include "ui/toolkit.h"

PrivacyLayer::PrivacyLayer(Callback onAccepted) : onAccepted_(std::move(onAccepted)) {
    DataSceneInfo.Language = 0;  // until the save is loaded
    open("PublicRes/Private_Node.png");
    addLabel(panel(), textOf("PrivacyText", "Privacy_Name"), {408, 417}, {.size = 32, .color = {153, 69, 22}});
    addNotice();

    Button* no = addColourButton(panel(), BtnColor::Red, mainText("Name_No_Ing"), {254, 74});
    Button* yes = addColourButton(panel(), BtnColor::Green, mainText("Name_Yes_Ing"), {565, 74});
    onTap(no, [] { stage().quit(); }, {.once = true});
    onTap(yes, [this] { YesButtonFunc(); }, {.once = true});
}

// It scrolls as far as the text goes, and no further.
void PrivacyLayer::addNotice() {
    constexpr Size kView{650, 255};
    Label* notice = makeLabel(textOf("PrivacyText", "Privacy_Info"),
                              {.size = 16, .color = {127, 76, 59}, .wrap = 622, .anchor = {0, 1}});
    // The content is never shorter than the view: a notice 100 high gets 255, one 600 high gets
    // 600. The label hangs from the content's top edge, so even a short text starts at the top.
    const Size content{kView.width, std::max(kView.height, notice->size().height)};
    ScrollView* view = GameControl::CreateScrollViewZoder(panel(), 3, ScrollAxis::Vertical, kView, content, {85, 142});
    view->content()->add(notice, kContentZ, {14, content.height});
}

void PrivacyLayer::YesButtonFunc() {
    // PrivacyFunc reads this flag at the next start and then skips the popup.
    GameControl::SetBoolDataInfoValue(SaveKey::kPrivacyAccepted, true);
    onAccepted_();
    close();
}
