/*
 * Builds a blue button with a video logo and, on request, a count worked out from the day's tally,
 * which is found again by its tag when it has to be refreshed.
 */
#include "ui/video_button.h"

#include <algorithm>

#include "bridge/rewarded_videos.h"
#include "data/player_records.h"
#include "ui/labels.h"
#include "ui/pictures.h"

namespace {

constexpr int kVideosLeftTag = 60;

// A tally past the daily limit reads as 0, not as a negative number.
Text videosLeft() { return mainText("Name_Agate_Num").with(std::max(0, kVideosADay - PublicDataBase.VideosToday)); }

}  // namespace

Button* addVideoButton(Node* parent, const Text& caption, Point position, bool countLeft) {
    Button* button = GameControl::CreateButtonColour(parent, BtnColor::Blue, position);
    GameControl::CreateSprite("PublicRes/VideoLogo.png", captionHolder(button), kContentZ, {countLeft ? 38 : 40, 44});
    addCaption(button, caption, BtnColor::Blue, countLeft ? 24 : 32, {102, countLeft ? 54 : 44});
    if (countLeft) {
        addLabel(captionHolder(button), videosLeft(), {102, 30}, {.size = 18, .color = kCaptionColor})
            ->setTag(kVideosLeftTag);
    }
    return button;
}

// A button made without the count has no such child, so the cast gives null and nothing happens.
void showVideosLeft(Button* button) {
    if (auto* label = dynamic_cast<Label*>(captionHolder(button)->childWithTag(kVideosLeftTag)))
        showText(label, videosLeft());
}
