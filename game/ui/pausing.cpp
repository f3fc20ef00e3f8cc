/*
 * Pauses or resumes a tree of nodes by walking it and calling the same method on each node below
 * the root.
 */
#include "ui/pausing.h"

#include <optional>

#include "ui/sound.h"

namespace {

void applyBelow(Node* root, void (Node::*change)(), std::optional<int> skippedTag) {
    if (!root) return;
    for (Node* child : root->children()) {
        // Skips the node together with everything below it. An empty skippedTag equals no tag, so
        // nothing is skipped.
        if (child->tag() == skippedTag) continue;
        (child->*change)();
        applyBelow(child, change, skippedTag);
    }
}

}  // namespace

namespace GameControl {

void PauseNodeFunc() { PauseNodeFunc(stage().scene()); }

void PauseNodeFunc(Node* root) {
    applyBelow(root, &Node::pause, kKeepRunningTag);
    // Runs even when the root is null.
    ZpAudio::stopAllEffect();
}

void ResumeNodeFunc() { applyBelow(stage().scene(), &Node::resume, kStayPausedTag); }

// Skips no tag, so it also resumes nodes tagged kStayPausedTag.
void ResumeNodeFunc(Node* root) { applyBelow(root, &Node::resume, std::nullopt); }

}  // namespace GameControl
