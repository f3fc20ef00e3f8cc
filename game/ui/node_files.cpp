/*
 * Starts timelines on nodes loaded from files. The four short helpers pack their arguments into a
 * Timeline and go through the overload without a path, which takes the path from the tree and
 * hands over to the overload that has one. There the null check, the stopping of other actions and
 * the showing come before the timeline plays.
 */
#include "ui/node_files.h"

#include "engine/base/log.h"

using GameControl::StudioNodePlay;

void playOnce(Node* tree, std::string_view clip, float speed) { StudioNodePlay(tree, {.clip = clip, .speed = speed}); }

void playLoop(Node* tree, std::string_view clip, float speed) {
    StudioNodePlay(tree, {.clip = clip, .loop = true, .speed = speed});
}

void playFrames(Node* tree, int first, int last, bool loop) {
    StudioNodePlay(tree, {.frames = Timeline::Frames{first, last}, .loop = loop});
}

void playFramesFrom(Node* tree, int first, int last, int enterAt, bool loop) {
    StudioNodePlay(tree, {.frames = Timeline::Frames{first, last, enterAt}, .loop = loop});
}

namespace GameControl {

NodeTree* ReturnStudioNode(std::string_view path, Node* parent, int z, Point position) {
    return parent->add(make<NodeTree>(path), z, position);
}

void StudioNodePlay(std::string_view path, Node* tree, const Timeline& timeline) {
    if (!tree) return logLine("ActNode Null!!!!!!!!");
    tree->stopActions();
    // A frame range without an entry frame leaves the visibility as it was.
    if (!timeline.frames || timeline.frames->enterAt) tree->show();
    timeline.play(*tree, path);
}

void StudioNodePlay(Node* tree, const Timeline& timeline) {
    // A node that is not a NodeTree casts to null as well, so it ends in the same log line and the
    // empty path goes unused.
    auto* loaded = dynamic_cast<NodeTree*>(tree);
    StudioNodePlay(loaded ? std::string_view(loaded->file()) : std::string_view(), loaded, timeline);
}

}  // namespace GameControl
