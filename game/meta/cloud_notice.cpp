/*
 * Adds two shared pieces to the dialog passed in: a waiting text under a holder node, so that the
 * caller can hide or remove it as one, and an outcome panel with larger text for a success than
 * for a failure.
 */
#include "meta/cloud_notice.h"

#include "ui/toolkit.h"

Node* addWaitText(Node* dialog, std::string_view key) {
    Node* holder = dialog->add(make(), kOverlayZ);
    GameControl::NeedMoreValueBold(holder, key, screenCentre(), 60, false);
    return holder;
}

Node* addNoticePanel(Node* dialog, CloudNotice notice, Callback onOk) {
    Sprite* panel = GameControl::CreateSprite("PublicRes/Info_Base.png", dialog, kContentZ, screenCentre());
    addLabel(panel, mainText(notice.key), {notice.success ? 296.f : 291.f, 201},
             {.size = notice.success ? 50 : 30, .color = {152, 56, 0}, .align = Align::Centre, .fit = {480, 150}});
    Button* ok = addColourButton(panel, BtnColor::Green, mainText("Name_True"), {289, 70}, {.scale = 0.9});
    onTap(ok, std::move(onOk), {.once = true});
    return panel;
}
