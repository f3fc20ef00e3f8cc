#include "ui/video_button.h"

#include <algorithm>

#include "bridge/rewarded_videos.h"
#include "data/player_records.h"
#include "ui/labels.h"
#include "ui/pictures.h"

Button* addVideoButton(Node* parent, const Text& caption, Point position, bool countLeft) {
    Button* button = GameControl::CreateButtonColour(parent, BtnColor::Blue, position);
    GameControl::CreateSprite("PublicRes/VideoLogo.png", captionHolder(button), kContentZ, {countLeft ? 38 : 40, 44});
    addCaption(button, caption, BtnColor::Blue, countLeft ? 24 : 32, {102, countLeft ? 54 : 44});
    if (countLeft) {
        const int left = std::max(0, kVideosADay - PublicDataBase.VideosToday);
        addLabel(captionHolder(button), mainText("Name_Agate_Num").with(left), {102, 30},
                 {.size = 18, .color = kCaptionColor});
    }
    return button;
}
