/*
 * Runs a chapter as a state machine. NextStepFunc chooses the step, ChatNextSceneInit first
 * changes the backdrop if one is due there, and ChatNextPeopleInit starts the typing and a timer
 * that ends in Ready, where a touch leads on. Waiting covers the times when a touch must do
 * nothing: fades, the pause after a completed line, and a question. Derived stories supply the
 * lines, voices and ending through the virtual methods.
 */
#include "story/dialogue_player.h"

#include <algorithm>

#include "ui/buttons.h"
#include "ui/full_screen.h"
#include "ui/pictures.h"
#include "ui/tweens.h"

using namespace GameControl;

namespace {

enum ScreenZ { kStoryZ = 10, kLetterboxZ, kSkipZ, kBlackoutZ };
enum StoryZ { kBackdropZ = 2, kVignetteZ = 3, kBoxZ = 15 };

constexpr double kBackdropFadeSeconds = 0.8;
constexpr double kPauseAfterCompleting = 0.5;

}  // namespace

DialoguePlayer::DialoguePlayer(bool changesBackdrops) : content_(addContentLayer(this, kStoryZ)), figures_(content_) {
    if (changesBackdrops) overlay_ = add(make<ColorLayer>(kBlack), kBlackoutZ);
    box_ = content_->add(make<DialogueBox>(), kBoxZ);
    CreateSprite("PublicRes/ShadowZ.png", content_, kVignetteZ, kContentSize.centre(),
                 {visibleSize().width / 780 + 0.04f, 2.05f});
    CreateBaseTopSprete(this, kLetterboxZ);
    TouchDispatcher(true);
}

void DialoguePlayer::tell(StoryChapter chapter) {
    chapter_ = std::move(chapter);
    NextStepFunc(0);
}

void DialoguePlayer::tellSkippably(std::optional<StoryChapter> chapter) {
    // The stories call this from their constructors, when no scene holds the layer yet, so the end
    // is put off by a timer of no length instead of replacing the scene from here.
    if (!chapter) return after(0, [this] { end(); });
    tell(std::move(*chapter));
    addSkipButton();
}

void DialoguePlayer::addSkipButton() {
    addCornerButton("PublicRes/Btn_Break_Skip.png", [this] { end(); });
}

void DialoguePlayer::addCornerButton(const std::string& picture, std::function<void()> pressed) {
    const Point corner{visibleSize().width - 100, screenCentre().y + 290};
    onTap(AddGeneralButton(picture, this, kSkipZ, corner, 0.8), std::move(pressed),
          {.press = Press::Shrink, .once = true});
}

bool DialoguePlayer::touchBegan(const Touch&) {
    if (state_ == State::Typing && completesLines_) {
        box_->completeLine();
        // Waiting for half a second keeps a quick second touch from skipping the line that has
        // just been completed.
        state_ = State::Waiting;
        readyAfter(kPauseAfterCompleting);
    } else if (state_ == State::Ready) {
        if (GetSceneStoryBoolEnd(step_)) {
            end();
        } else if (pausesAfter(step_)) {
            // No timer runs in this state, so the story stands still until goOn is called.
            state_ = State::Waiting;
        } else {
            NextStepFunc(step_ + 1);
            stepShownByTouch(step_);
        }
    }
    return true;
}

// Every timer of the story is an action of this layer, so that ending stops them all.
void DialoguePlayer::end() {
    // The skip button and a touch on the last line both lead here, and the second call must not
    // run the ending again.
    if (state_ == State::Ended) return;
    state_ = State::Ended;
    // Must come before StoryEndFunc, which may start a timer of its own on this layer, as the
    // timed events' stories do.
    stopActions();
    StopLastSound();
    StoryEndFunc();
}

void DialoguePlayer::NextStepFunc(int step) {
    step_ = step;
    StopLastSound();
    const auto change = std::ranges::find(chapter_.backdrops, step, &StoryBackdrop::step);
    if (change == chapter_.backdrops.end()) return ChatNextPeopleInit();

    state_ = State::Waiting;
    box_->removeChildren();
    figures_.clear();
    // The first backdrop has no picture to hide, so it goes up at once; later ones wait until the
    // overlay is black.
    if (!backdrop_) return ChatNextSceneInit(*change);
    ZpAnimation::ActFadeInTime(overlay_, kBackdropFadeSeconds);
    after(kBackdropFadeSeconds, [this, next = *change] { ChatNextSceneInit(next); });
}

// Changes the picture behind the black overlay, which then clears for the step's line.
void DialoguePlayer::ChatNextSceneInit(const StoryBackdrop& backdrop) {
    if (backdrop_) backdrop_->removeFromParent();
    backdrop_ = content_->add(make<Node>(), kBackdropZ);
    // Scene 0 draws no picture and goods 0 no goods, so either can stand alone.
    if (backdrop.scene != 0) {
        CreateSprite(fill("StoryScene/Scene/Scene_ID_%d.png", backdrop.scene), backdrop_, 0, kContentSize.centre());
    }
    if (backdrop.goods != 0) {
        CreateSprite(fill("StoryScene/Scene/Ohter_%d.png", backdrop.goods), backdrop_, 1, backdrop.goodsPosition,
                     backdrop.goodsScale);
    }
    // Needs the overlay, so a story whose chapter lists backdrops must be built with
    // changesBackdrops true.
    overlay_->stopActions();
    ZpAnimation::ActFadeOutTime(overlay_, kBackdropFadeSeconds);
    after(kBackdropFadeSeconds, [this] { ChatNextPeopleInit(); });
}

void DialoguePlayer::ChatNextPeopleInit() {
    const StoryStep& step = chapter_.steps[step_];
    stepShown(step_);
    state_ = State::Typing;
    // Where a touch completes a line, the arrow comes with the completion, and a line typed out by itself ends bare.
    readyAfter(box_->ChatTextInfo(step, lineOf(step_), !completesLines_) + pauseAfterTyping_);
    // A narrated line returns before the voice and the speaker's figure.
    if (step.speaker == kNarrator) return figures_.showOnlookers(step.onlookers);
    PlayStorySound(step_);
    figures_.showSpeaker(step, figureOf(step.speaker));
}

void DialoguePlayer::readyAfter(double seconds) {
    // Drops the timer before it, so that a line completed early is not also made Ready by the
    // timer counting its full typing time. Whatever else runs as an action of this layer stops
    // too.
    stopActions();
    after(seconds, [this] { state_ = State::Ready; });
}
