/*
 * Shows the release notes in a scrolling popup, built once the delay has passed. Both the button
 * and the corner cross close it.
 */
#include "home/whats_new.h"

#include <algorithm>

#include "data/player_records.h"
#include "data/save_format.h"
#include "data/save_keys.h"
#include "home/appear_after.h"
#include "ui/toolkit.h"

namespace {

constexpr Color kInk{175, 89, 15};

}  // namespace

UI_Layer_Updata::UI_Layer_Updata(double delaySeconds) {
    appearAfter(this, delaySeconds, [this] { CreateInitUI(); });
}

void UI_Layer_Updata::CreateInitUI() {
    open("SceneHome/UI_Layer_Updata/Updata_Node.png", {.offset = {0, -20}, .z = kContentZ});
    addLabel(panel(), mainText("Updata_Name_Info"), {316, 394}, {.size = 22, .color = kInk});
    onTap(addColourButton(panel(), BtnColor::Green, mainText("Name_True"), {315, 75}, {.scale = 0.7, .fontSize = 38}),
          [this] { close(); }, {.sound = Sound::Button});
    addCloseButton({607, 385}, {}, {.sound = Sound::Button});
    InitInfo();

    // Marked as seen when the popup is built, not when it closes, so leaving the game while it
    // shows still counts.
    DataServerData.ShowWhatsNew = false;
    GameControl::SetIntDataInfoValue(SaveKey::kWhatsNewSeen, SaveFormat::kNewestNotice);
}

void UI_Layer_Updata::InitInfo() {
    constexpr Size kView{414, 250};
    constexpr float kTopMargin = 10;
    Label* notes = makeLabel(textOf("UpInfo", "Updata_Info"),
                             {.size = 18, .color = kInk, .wrap = 390, .lineHeight = 26, .anchor = {0, 1}});
    // Never smaller than the view, so short notes still start at the top. Notes 100 high give a
    // content of 250 with their top at 240; notes 400 high give 410 with their top at 400.
    const Size content{kView.width, std::max(kView.height, notes->size().height + kTopMargin)};
    ScrollView* view = GameControl::CreateScrollView(panel(), ScrollAxis::Vertical, kView, content, {112, 128});
    view->content()->add(notes, kContentZ, {13, content.height - kTopMargin});
}
