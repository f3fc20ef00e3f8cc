/*
 * Builds a tree of nodes from a parsed plan and animates it by posing the whole tree at a frame
 * number. The tree's list of handles runs parallel to the plan's parts, so one index serves both,
 * and a handle whose node is gone is passed over. Playing looks up the plan of the file the tree
 * came from, shows the starting frame at once, and leaves the rest to an action on the root.
 */
#include "engine/assets/node_file.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/node_plan.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

constexpr double kTimelineRate = 60;
constexpr int kTimelineTag = -60;

// A part with picture keys becomes a sprite even without a picture of its own; showFrame() relies
// on that for its cast.
Node* makePart(const NodePlan::Part& part) {
    if (part.picture.empty() && part.pictures.empty()) return make();
    auto* sprite = make<Sprite>(part.picture.empty() ? part.pictures.front().value : part.picture);
    sprite->setBlend(part.blend);
    return sprite;
}

// The last key at or before the frame; before them all, the first.
template <class Key>
const Key* keyAt(const std::vector<Key>& keys, float frame) {
    // Finds the first key after the frame and steps back one: with keys at 0, 10 and 20, frame 10
    // gives the second. The list must not be empty.
    const auto next = std::ranges::upper_bound(keys, frame, {}, &Key::frame);
    return &*(next == keys.begin() ? next : next - 1);
}

NodePlan::Numbers valueAt(const NodePlan::Track& track, float frame) {
    const auto* key = keyAt(track.keys, frame);
    NodePlan::Numbers value = key->value;
    // Past this line the frame lies strictly between two keys, so the division below is never by
    // zero. Keys of 0 at frame 10 and 100 at frame 20 give 50 at frame 15.
    if (track.property->steps || key == &track.keys.back() || frame <= key->frame) return value;
    const auto* next = key + 1;
    const float progress = (frame - key->frame) / (next->frame - key->frame);
    for (std::size_t i = 0; i < value.size(); ++i) value[i] += (next->value[i] - value[i]) * progress;
    return value;
}

void showFrame(const NodePlan& plan, std::span<const Handle<Node>> nodes, float frame) {
    // Starts at 1: the root is a plain node, not a sprite, and its keys are not played.
    for (std::size_t i = 1; i < nodes.size(); ++i) {
        Node* node = nodes[i];
        if (!node) continue;
        const NodePlan::Part& part = plan.parts[i];
        for (const NodePlan::Track& track : part.tracks) track.property->set(*node, valueAt(track, frame));
        if (part.pictures.empty()) continue;
        auto& sprite = static_cast<Sprite&>(*node);
        const std::string& picture = keyAt(part.pictures, frame)->value;
        if (picture != sprite.picture()) sprite.setPicture(picture);
    }
}

}  // namespace

NodeTree::NodeTree(std::string_view path) : file_(path) {
    for (const NodePlan::Part& part : NodePlan::named(path).parts) {
        Node* node = parts_.empty() ? this : makePart(part);
        node->setName(part.name);
        // Set before the node is added, as its z is read for that. The parent is already in the
        // list, since the plan puts it first.
        for (const auto& [property, value] : part.settings) property->set(*node, value);
        if (node != this) parts_[part.parent]->add(node, node->z());
        parts_.emplace_back(node);
    }
}

void Timeline::play(Node& root, std::string_view path) const {
    auto* tree = dynamic_cast<NodeTree*>(&root);
    if (!tree) return log("The timeline of {} was played on a node that is from no file", path);
    // Another file's keys would mean nothing to this tree.
    const NodePlan& plan = NodePlan::named(tree->file_);

    Frames range = frames.value_or(Frames{0, plan.frames - 1});
    if (!clip.empty()) {
        const auto named = plan.clips.find(clip);
        if (named == plan.clips.end()) return;
        range = {named->second.first, named->second.last};
        tree->clip_ = clip;
    }
    // A range that runs backwards, or a plan of 0 frames with its range of 0 to -1, shrinks to its
    // first frame.
    const double first = range.first, last = std::max(range.first, range.last);
    const double start = std::min<double>(range.enterAt.value_or(range.first), last);
    const double rate = kTimelineRate * speed;

    // One tag for all timelines: a new one replaces the one that is running.
    tree->stopAction(kTimelineTag);
    showFrame(plan, tree->parts_, start);
    // At a speed of zero or less the starting frame just stays.
    if (!(rate > 0)) return;
    // Outlives this call, so it copies `loop` instead of reaching into the Timeline; the plan may
    // be held by reference because it stays in the cache.
    const auto pose = [=, &plan, loop = loop](double seconds) {
        double frame = start + seconds * rate + 1e-6;  // so that rounding never holds a step back
        // The last frame is shown for its full length before the round starts over: for 0 to 59,
        // frame 59.5 holds at 59 and frame 130 becomes 10.
        if (loop && frame >= last + 1) frame = first + std::fmod(frame - first, last + 1 - first);
        showFrame(plan, tree->parts_, std::min(frame, last));
    };
    tree->run(Action(loop ? kEndless : (last - start) / rate, [pose](Action::Run) { return pose; }), kTimelineTag);
}

int timelineFrames(std::string_view path) { return NodePlan::named(path).frames; }

}  // namespace engine
