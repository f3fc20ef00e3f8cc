/*
 * Sells the chapters of an activity and plays them again. The constructor reads how many are
 * bought, builds the controls and lets turn() decide which of them show; the arrows call turn()
 * again. Pages run from 0 to nextChapter(), and the page equal to bought_ is the one for sale.
 * Buying pays, raises and saves bought_ and then changes the scene, while playing again just notes
 * the page first. The tap callbacks hold `this`, so the pager must stay at its address while they
 * can run.
 */
#include "ui/panels/chapter_pager.h"

#include "data/player_records.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "ui/screens.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr std::string_view kFolder = "SceneHome/UI_Layer_Activity/";
constexpr Point kPriceLogo{52, 45}, kPrice{103, 45}, kRedDot{150, 72};
constexpr float kPriceLogoRoom = 56;

std::string arrow(std::string_view side, int pressed) { return fill("%sBtn_%s_%d.png", kFolder, side, pressed); }

}  // namespace

ChapterPager::ChapterPager(Node* panel, int activity, const ChapterPagerLayout& layout, ChapterSale sale)
    : sale_(std::move(sale)), activity_(activity) {
    // A saved count beyond the list is brought back into it: with 5 chapters, 7 becomes 5. The
    // list needs at least one price, since price() would otherwise index at -1.
    bought_ = std::clamp(GetIntDataInfoValue(SaveKey::kActivityChapters, 0, activity), 0, chapters());
    page_ = bought_ < chapters() ? bought_ : DataServerData.ActivityViewChapter;

    buy_ = CreateButtonColour(panel, BtnColor::Green, layout.button);
    Node* holder = captionHolder(buy_);
    Sprite* logo = CreateSprite(sale_.priceLogo, holder, 1, kPriceLogo);
    // A currency's picture may be drawn larger than the button is high; it is shown no larger than fits on it.
    const Size drawn = logo->size();
    // A picture of 112 by 56 gives 2 and is drawn at half scale; one of 40 by 50 gives less than 1
    // and keeps its size.
    if (const float larger = std::max(drawn.width, drawn.height) / kPriceLogoRoom; larger > 1)
        logo->setScale(1 / larger);
    price_ = addLabel(holder, fill("-%d", price()), kPrice, {.size = 28, .outline = {ClorBtnGreen, 2}, .fit = {90, 0}});
    if (sale_.balance() >= price()) ZpAnimation::ActNodeBreatheAct(addRedDot(buy_, kRedDot), 1, 0.1f, 0.5);
    onTap(buy_, [this] { BtnClearStoryFunc(); }, {.press = Press::Sink, .sound = Sound::None});

    play_ = addColourButton(panel, BtnColor::Blue, mainText("Story_Play"), layout.button, {.fontSize = 32});
    onTap(play_, [this] { BtnPlayStoryFunc(); }, {.sound = Sound::None});

    left_ = AddGeneralButtonCom(arrow("Left", 0), arrow("Left", 1), panel, kContentZ, layout.left);
    right_ = AddGeneralButtonCom(arrow("Right", 0), arrow("Right", 1), panel, kContentZ, layout.right);
    onTap(left_, [this] { turn(-1); }, {.press = Press::None, .sound = Sound::TakeFood});
    onTap(right_, [this] { turn(+1); }, {.press = Press::None, .sound = Sound::TakeFood});

    name_ = addLabel(panel, "", layout.name, layout.nameStyle);
    // Comes last because it uses the arrows, both buttons and the name label. It also clamps a
    // page_ taken from DataServerData.
    turn(0);
}

void ChapterPager::turn(int step) {
    const int next = nextChapter();
    // With 2 of 5 chapters bought, next is 2, the page for sale. With all 5 bought it is 4, and
    // that page offers play.
    page_ = std::clamp(page_ + step, 0, next);
    left_->setVisible(page_ > 0);
    right_->setVisible(page_ < next);
    showText(name_, textOf("StoryMain/Activity_Info", "Activity_%d_Name_%d", activity_, page_));
    const bool buying = bought_ < chapters() && page_ == bought_;
    buy_->setVisible(buying);
    play_->setVisible(!buying);
}

void ChapterPager::BtnClearStoryFunc() {
    // Taken before countBought(), after which price() would give the cost of the following
    // chapter.
    const int cost = price();
    if (sale_.balance() < cost) {
        ZpAudio::playEffect(Sound::Refused);
        return CustomNeedMoreHint(sale_.refusal, 36);
    }
    BtnEndedSetParameter(buy_, true, false);
    const int chapter = page_;
    {
        // The payment and the new count both fall within the life of `together`, which ends before
        // the scene is replaced.
        SaveTogether together;
        sale_.pay(cost, chapter);
        countBought();
    }
    playChapter(chapter, sale_.award);
}

void ChapterPager::BtnPlayStoryFunc() {
    BtnEndedSetParameter(play_, true, false);
    // The constructor reads this only when all chapters are bought; until then it opens on the
    // chapter for sale.
    DataServerData.ActivityViewChapter = page_;
    playChapter(page_, false);
}

void ChapterPager::countBought() {
    if (bought_ >= chapters()) return;
    ++bought_;
    SetIntDataInfoValue(SaveKey::kActivityChapters, bought_, activity_);
    DataServerData.ActivityProgress = bought_;
    if (bought_ == chapters()) DataServerData.ActivityViewChapter = 0;
}

void ChapterPager::playChapter(int chapter, bool award) {
    stage().replaceScene(Screens::activityStory(activity_, chapter, award), 1);
}
