/*
 * Builds the popup in one of two forms over the same crest, and ties the vitality form to its
 * video. A screen calls `offerVideo`, keeps the returned pointer, and hands it to `payVideo` when
 * the reward comes.
 */
#include "home/no_vitality.h"

#include "bridge/rewarded_videos.h"
#include "data/vitality.h"
#include "home/scene_home.h"
#include "ui/toolkit.h"

using namespace GameControl;

void UI_Layer_NoVit::CreateInitVit(bool atHome) {
    openPrompt(Crest::Teacup);
    addLine("Hint_NoVit_Need", 36);
    onTap(addColourButton(panel(), BtnColor::Yellow, mainText("Name_Rest"), kLeftButton, {.scale = kButtonScale}),
          [this] { close(); });

    Button* video = CreateButtonColour(panel(), BtnColor::Blue, kRightButton, kButtonScale);
    CreateSprite("PublicRes/VideoLogo.png", captionHolder(video), 0, {34, 44});
    addLabel(captionHolder(video), mainText("Name_Vit_OK").with(kVideoVitality), {102, 50},
             {.size = 25,
              .color = kCaptionColor,
              .outline = {ClorBtnBlue},
              .lineHeight = 25,
              .align = Align::Centre,
              .fit = {84, 0}});
    // The tap starts a video of the kind that fits the screen beneath and pays nothing itself; the
    // vitality comes through `payVideo`.
    const auto kind = atHome ? ADSVIDEO_TYPE_ENUM::HomeVitality : ADSVIDEO_TYPE_ENUM::NightVitality;
    onTap(video, [kind] { AdAndAnalysis::PlayAdsVideo(kind); }, {.sound = Sound::None});
}

void UI_Layer_NoVit::CreateInitFoods() {
    openPrompt(Crest::Teacup);
    addLine("Hint_FoodsLv_Need", 28);
    onTap(addColourButton(panel(), BtnColor::Green, mainText("Name_Rest"), {288, 70}, {.scale = 0.9}),
          [this] { close(); });
}

UI_Layer_NoVit* UI_Layer_NoVit::offerVideo(Node* screen, bool atHome) {
    auto* offer = screen->add(make<UI_Layer_NoVit>(), kHomeStatusZ);
    offer->CreateInitVit(atHome);
    return offer;
}

void UI_Layer_NoVit::payVideo(UI_Layer_NoVit* offer) {
    // The reward does not depend on the popup: with a null `offer` the 6 units are still added,
    // and just the closing is skipped.
    DataLevelRead::VitAddNumData(kVideoVitality);
    if (offer) offer->DeleteVitLayer();
}
