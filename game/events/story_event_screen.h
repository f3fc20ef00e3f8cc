// The story activity's screen: ten chapters bought one by one with the activity's money and replayed at will, and a
// track of five boxes that buying fills, each giving a decoration of the activity's theme.
#pragma once

#include <array>
#include <optional>

#include "ui/panels/chapter_pager.h"
#include "ui/popup.h"

class SceneHome;

namespace StoryEvent {

inline constexpr int kBoxes = 5;
// Chapters bought that open each box.
inline constexpr std::array kBoxThresholds{2, 4, 6, 8, 10};

struct Decoration {
    int kind = 0, item = 0;
};
// What a box of the activity gives, if anything.
std::optional<Decoration> boxDecoration(int activity, int box);

}  // namespace StoryEvent

class UI_Layer_Activity : public Popup {
public:
    // Built at once, or after the home screen has faded in.
    UI_Layer_Activity(SceneHome* home, bool delayed);

private:
    struct Box {
        Handle<Button> button;
        Handle<Sprite> picture, bubble, dot;
        bool opened = false;
    };

    void InitCreate();
    void ActivityContinueTime(Node* panel);
    void InitAwardCreate(Node* panel);
    void BtnOpenAward(int box);
    void MoneyConsume(int price);
    void GetGoodsAwary(int box);
    void ClearButtonFunc();

    SceneHome* home_;
    int activity_;
    std::optional<ChapterPager> pager_;
    std::array<Box, StoryEvent::kBoxes> boxes_;
};
