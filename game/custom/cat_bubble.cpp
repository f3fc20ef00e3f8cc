/*
 * Plays one spoken line as a small state machine. Deaf ignores touches, Typing lets a touch
 * complete the text, and Waiting lets one run the callback. A timer on the page sets Waiting when
 * the text is done.
 */
#include "custom/cat_bubble.h"

#include <utility>

#include "ui/story_line.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace {

constexpr Point kTextCentre{464, 138};
constexpr int kTextSize = 30;

}  // namespace

CatBubble::CatBubble() : Sprite("StoryScene/Chat_ID_0.png") { hide(); }

void CatBubble::say(Line line, Callback next) {
    line_ = std::move(line);
    next_ = std::move(next);
    state_ = State::Deaf;
    removeChildren();
    stopActions();
    hide();
    page_ = add(make<Node>(), 2);
    after(line_.delay, [this] { type(); });
}

void CatBubble::touched() {
    // Going Deaf first makes further touches do nothing until a timer sets Waiting.
    const State was = std::exchange(state_, State::Deaf);
    if (was == State::Typing) showWholeLine();
    if (was != State::Waiting) return;
    ZpAudio::playEffect(Sound::TakeFood);
    // The member is emptied before the callback runs, so the callback may call say and its new
    // callback stays in place.
    std::exchange(next_, {})();
}

void CatBubble::type() {
    show();
    setScale(0.9);
    setOpacity(0);
    run(together(fadeIn(0.15), elasticOut(0.95, scaleTo(0.45, 1))));
    if (line_.canHurry) state_ = State::Typing;
    const float seconds = StoryInfoTextBold(page_, line_.dictionary, line_.key, kTextSize, kTextCentre, true, false);
    page_->after(seconds, [this] { state_ = State::Waiting; });
}

void CatBubble::showWholeLine() {
    completeStoryLine(page_, line_.dictionary, line_.key, kTextSize, kTextCentre, false);
    page_->after(0.5, [this] { state_ = State::Waiting; });
}
