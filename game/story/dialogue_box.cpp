/*
 * Builds the box anew for each line: the old children go, a box picture pops in, a name tag joins
 * it where one is due, and the text types out on a node of its own. The line and its layout are
 * kept, so that completeLine can finish the very text that ChatTextInfo began.
 */
#include "story/dialogue_box.h"

#include "ui/labels.h"
#include "ui/pictures.h"
#include "ui/story_line.h"

using namespace GameControl;

namespace {

void addNameTag(Node* box, const StoryStep& step) {
    const float x = step.side == StageSide::Left ? 220 : 710;
    Sprite* tag = CreateSprite("StoryScene/chat_name.png", box, 2, {x, 232});
    StoryInfoTextBold(tag, "StoryInfo", fill("Hero_Name_%d", step.speaker), 40, {107, 34}, false, false);
}

// Hidden for the first quarter of a second, then fades in and springs from 0.9 to full size.
void popIn(Node* box) {
    box->hide();
    box->setScale(0.9);
    box->setOpacity(0);
    box->run(sequence(delay(0.25), showSelf(), together(fadeIn(0.15), elasticOut(0.95, scaleTo(0.45, 1)))));
}

}  // namespace

float DialogueBox::ChatTextInfo(const StoryStep& step, DialogueLine line, bool arrowAfterTyping) {
    removeChildren();
    Sprite* box = CreateSprite(fill("StoryScene/Chat_ID_%d.png", static_cast<int>(step.box)), this, 0, {780, 146});
    popIn(box);
    if (step.box != ChatBox::Narration && step.named) addNameTag(box, step);

    text_ = box->add(make<Node>(), 2);
    line_ = std::move(line);
    lowerIfLong_ = step.box == ChatBox::Speech;
    return StoryInfoTextBold(text_, line_.dictionary, line_.key, lineSize_, linePosition_, true, lowerIfLong_,
                             arrowAfterTyping);
}

void DialogueBox::completeLine() {
    if (text_) completeStoryLine(text_, line_.dictionary, line_.key, lineSize_, linePosition_, lowerIfLong_);
}
