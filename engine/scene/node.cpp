/*
 * Keeps the scene tree: ownership, drawing order, transforms and each node's timed work. A node is
 * owned by its parent or, without one, by the stage's loose list, and adding or removing moves it
 * between the two. Actions and schedules go to an agenda made at first need, which the stage then
 * steps. Handles share the node's lifeline, which is emptied when the node goes.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/actions/actions.h"
#include "engine/actions/agenda.h"
#include "engine/scene/stage.h"

namespace engine {

Node::Node() : lifeline_(std::make_shared<Node*>(this)) {}

Node::~Node() { *lifeline_ = nullptr; }

// Goes through the whole subtree, so that no handle to any node in it still answers when the first
// destructor runs.
void Node::cutLifelines() {
    *lifeline_ = nullptr;
    for (const auto& child : children_) child->cutLifelines();
}

void Node::adopt(Node* child, int z) {
    if (!child) return;
    // A child without a parent must be on the stage's loose list, or takeLoose() throws.
    std::unique_ptr<Node> owned = child->parent_ ? child->parent_->release(child) : stage().takeLoose(child);
    child->z_ = z;
    insert(std::move(owned));
    child->setOnStage(onStage_);
}

void Node::insert(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Keeps children_ sorted by z. The place is before the first larger z, so a new 0 among 0, 0,
    // 1 goes third, after its equals.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& other) { return other->z_; });
    children_.insert(place, std::move(child));
}

// The child must be one of children_, as the search result is used unchecked.
std::unique_ptr<Node> Node::release(Node* child) {
    const auto place = std::ranges::find(children_, child, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> owned = std::move(*place);
    children_.erase(place);
    child->parent_ = nullptr;
    return owned;
}

void Node::removeFromParent() {
    if (!parent_) return;
    setOnStage(false);
    // The stage owns it from here, so the caller may go on using it, or add it elsewhere, until
    // the frame ends.
    keepUntilFrameEnds(parent_->release(this));
}

void Node::removeChildren() {
    while (!children_.empty()) children_.back()->removeFromParent();
}

void Node::setOnStage(bool onStage) {
    if (onStage_ == onStage) return;
    onStage_ = onStage;
    for (const auto& child : children_) child->setOnStage(onStage);
}

std::vector<Node*> Node::children() const {
    std::vector<Node*> copy;
    copy.reserve(children_.size());
    for (const auto& child : children_) copy.push_back(child.get());
    return copy;
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find(children_, tag, &Node::tag_);
    return found == children_.end() ? nullptr : found->get();
}

Node* Node::childNamed(std::string_view name) const {
    const auto found = std::ranges::find(children_, name, &Node::name_);
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    if (z == z_) return;
    z_ = z;
    // Taken out and put in again to keep the order; it becomes the last among those with its new
    // z.
    if (Node* parent = parent_) parent->insert(parent->release(this));
}

Transform Node::toParent() const {
    Transform transform{{scale_.x, 0}, {0, scale_.y}, {}};
    if (rotation_ != 0) {
        const float angle = rotation_ * std::numbers::pi_v<float> / 180;
        transform.xAxis = Point{std::cos(angle), -std::sin(angle)} * scale_.x;
        transform.yAxis = Point{std::sin(angle), std::cos(angle)} * scale_.y;
    }
    const Size extent = size();
    // Chosen so that the anchor lands on the position. With size 100 by 50, anchor (0.5, 0.5),
    // scale 2 and position (200, 100), the offset is (100, 50).
    transform.offset = position_ - transform.apply({anchor_.x * extent.width, anchor_.y * extent.height});
    return transform;
}

Transform Node::toWorld() const { return parent_ ? parent_->toWorld() * toParent() : toParent(); }

bool Node::showing() const { return visible_ && (!parent_ || parent_->showing()); }

void Node::setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }

bool Node::clippedAwayAt(Point world) const {
    // Starts at the parent, because a node's own clipping cuts only its children.
    for (const Node* above = parent_; above; above = above->parent_) {
        if (above->clips_ && !above->worldBox().contains(world)) return true;
    }
    return false;
}

Agenda& Node::agenda() {
    if (!agenda_) agenda_ = std::make_unique<Agenda>(*this);
    // Done at every call, since the stage drops a node from its list once the agenda is empty.
    stage().enlist(*this);
    return *agenda_;
}

void Node::run(Action action, int tag) { agenda().run(std::move(action), tag); }

void Node::after(double seconds, Callback callback) { run(sequence(delay(seconds), call(std::move(callback)))); }

void Node::stopActions() {
    if (agenda_) agenda_->stopActions();
}

void Node::stopAction(int tag) {
    if (agenda_) agenda_->stopAction(tag);
}

int Node::actionCount() const { return agenda_ ? agenda_->actionCount() : 0; }

void Node::every(std::string_view name, double interval, Callback tick) {
    every(name, interval, interval, std::move(tick));
}

void Node::every(std::string_view name, double interval, double firstDelay, Callback tick) {
    agenda().schedule(name, firstDelay, interval, std::move(tick));
}

void Node::once(std::string_view name, double delay, Callback tick) {
    agenda().schedule(name, delay, std::nullopt, std::move(tick));
}

void Node::unschedule(std::string_view name) {
    if (agenda_) agenda_->unschedule(name);
}

void Node::unscheduleAll() {
    if (agenda_) agenda_->unscheduleAll();
}

bool Node::scheduled(std::string_view name) const { return agenda_ && agenda_->scheduled(name); }

}  // namespace engine
