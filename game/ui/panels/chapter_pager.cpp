#include "ui/panels/chapter_pager.h"

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "story/scene_story_activity.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kFolder = "SceneHome/UI_Layer_Activity/";
constexpr Point kPriceLogo{52, 45}, kPrice{103, 45}, kRedDot{150, 72};

std::string arrow(std::string_view side, int pressed) { return fill("%sBtn_%s_%d.png", kFolder, side, pressed); }

}  // namespace

ChapterPager::ChapterPager(Node* panel, int activity, const ChapterPagerLayout& layout, Chosen buy, Chosen play)
    : layout_(layout), activity_(activity) {
    bought_ = std::clamp(GetIntDataInfoValue(SaveKey::kActivityChapters, 0, activity), 0, layout.chapters);
    page_ = bought_ < layout.chapters ? bought_ : DataServerData.ActivityViewChapter;

    buy_ = CreateButtonColour(panel, BtnColor::Green, layout.button);
    Node* holder = captionHolder(buy_);
    CreateSprite(layout.priceLogo, holder, 1, kPriceLogo);
    price_ = addLabel(holder, "", kPrice, {.size = 28, .outline = {ClorBtnGreen, 2}, .fit = {90, 0}});
    onTap(buy_, [this, buy = std::move(buy)] { buy(buy_, page_); }, {.press = Press::Sink, .sound = Sound::None});

    play_ = addColourButton(panel, BtnColor::Blue, mainText("Story_Play"), layout.button, {.fontSize = 32});
    onTap(play_, [this, play = std::move(play)] { play(play_, page_); }, {.sound = Sound::None});

    left_ = AddGeneralButtonCom(arrow("Left", 0), arrow("Left", 1), panel, kContentZ, layout.left);
    right_ = AddGeneralButtonCom(arrow("Right", 0), arrow("Right", 1), panel, kContentZ, layout.right);
    onTap(left_, [this] { turn(-1); }, {.press = Press::None, .sound = Sound::TakeFood});
    onTap(right_, [this] { turn(+1); }, {.press = Press::None, .sound = Sound::TakeFood});

    name_ = addLabel(panel, "", layout.name, layout.nameStyle);
    turn(0);
}

void ChapterPager::showPrice(int price, bool affordable) {
    showText(price_, fill("-%d", price));
    if (affordable) ZpAnimation::ActNodeBreatheAct(addRedDot(buy_, kRedDot), 1, 0.1f, 0.5);
}

void ChapterPager::turn(int step) {
    const int next = nextChapter();
    page_ = std::clamp(page_ + step, 0, next);
    left_->setVisible(page_ > 0);
    right_->setVisible(page_ < next);
    showText(name_, textOf("StoryMain/Activity_Info", "Activity_%d_Name_%d", activity_, page_));
    const bool buying = bought_ < layout_.chapters && page_ == bought_;
    buy_->setVisible(buying);
    play_->setVisible(!buying);
}

void ChapterPager::playChapter(int activity, int chapter, bool award) {
    stage().replaceScene(Scene_Story_Activity::scene(activity, chapter, award), 1);
}

void ChapterPager::countBought() {
    if (bought_ >= layout_.chapters) return;
    ++bought_;
    SetIntDataInfoValue(SaveKey::kActivityChapters, bought_, activity_);
    DataServerData.ActivityProgress = bought_;
    if (bought_ == layout_.chapters) DataServerData.ActivityViewChapter = 0;
}
