// One thing in the scene graph: where it is, how it looks, what it holds and what it is doing.
//
// Nodes come from make<T>(), and a parent owns its children. A node without a parent, new or removed, lives to the end
// of the frame, so a plain pointer is good for the current call; anything longer needs a Handle.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/action.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/handle.h"

namespace engine {

class Agenda;
class Painter;
class Shader;
class Touchable;

inline constexpr int kNoTag = -1;

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Children with a negative z are drawn behind their parent; equal z in the order of adding.
    // A child that has a parent already is moved here. Returns the child; null is passed through.
    template <class T>
    T* add(T* child, int z = 0) {
        adopt(child, z);
        return child;
    }
    template <class T>
    T* add(T* child, int z, Point position) {
        if (child) child->setPosition(position);
        return add(child, z);
    }
    void removeFromParent();
    void removeChildren();
    Node* parent() const { return parent_; }
    std::vector<Node*> children() const;  // in drawing order; a copy, so the tree may change while it is walked
    std::span<const std::unique_ptr<Node>> childrenInPlace() const { return children_; }  // for walks that only read
    Node* childWithTag(int tag) const;
    Node* childNamed(std::string_view name) const;
    bool onStage() const { return onStage_; }  // part of a running scene

    int z() const { return z_; }
    void setZ(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string_view name) { name_ = name; }

    // The position is that of the anchor, measured from the parent's lower-left corner.
    Point position() const { return position_; }
    void setPosition(Point position) { position_ = position; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    Point anchor() const { return anchor_; }  // a fraction of the size; scale and rotation turn about it
    void setAnchor(Point anchor) { anchor_ = anchor; }
    virtual Size size() const { return size_; }
    void setSize(Size size) { size_ = size; }
    Scale scale() const { return scale_; }
    void setScale(Scale scale) { scale_ = scale; }
    float rotation() const { return rotation_; }  // degrees, clockwise
    void setRotation(float degrees) { rotation_ = degrees; }

    virtual Transform toParent() const;
    Transform toWorld() const;
    Point worldPoint(Point local) const { return toWorld().apply(local); }
    Point localPoint(Point world) const { return toWorld().inverse().apply(world); }
    Point worldPosition() const { return parent_ ? parent_->worldPoint(position_) : position_; }
    Rect box() const { return toParent().bounds({{}, size()}); }  // in the parent's coordinates
    Rect worldBox() const { return toWorld().bounds({{}, size()}); }

    // A hidden node keeps its box and runs its actions.
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool showing() const;  // it and all its ancestors are visible
    int opacity() const { return opacity_; }
    void setOpacity(int opacity);  // 0 to 255
    Color color() const { return color_; }
    void setColor(Color color) { color_ = {color.r, color.g, color.b}; }
    bool passesOpacity() const { return passesOpacity_; }  // to the children; on at first
    void setPassesOpacity(bool passes) { passesOpacity_ = passes; }
    bool passesColor() const { return passesColor_; }  // off at first
    void setPassesColor(bool passes) { passesColor_ = passes; }
    bool clips() const { return clips_; }  // children are cut off at this node's box
    void setClips(bool clips) { clips_ = clips; }
    bool clippedAwayAt(Point world) const;                  // by an ancestor
    const Shader* shader() const { return shader_.get(); }  // for this node alone; null for plain drawing
    void setShader(std::shared_ptr<const Shader> shader) { shader_ = std::move(shader); }

    // Actions run side by side, from the next step on, while the node is on stage and not paused.
    void run(Action action, int tag = kNoTag);
    void after(double seconds, Callback callback);  // an action like any other
    void stopActions();
    void stopAction(int tag);
    int actionCount() const;

    // Schedules are known by name; one of the same name is replaced. Stopping the actions leaves them running.
    void every(std::string_view name, double interval, Callback tick);
    void every(std::string_view name, double interval, double firstDelay, Callback tick);
    void once(std::string_view name, double delay, Callback tick);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool scheduled(std::string_view name) const;

    // Holds this node's actions, schedules and touches, not its children's. A flag, not a count.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool paused() const { return paused_; }

    // For the kinds of node that draw themselves, or take touches.
    virtual void draw(Painter&) const {}
    virtual Touchable* touchable() { return nullptr; }

    const Lifeline& lifeline() const { return lifeline_; }

private:
    friend class Stage;

    void adopt(Node* child, int z);
    void insert(std::unique_ptr<Node> child);
    std::unique_ptr<Node> release(Node* child);
    void setOnStage(bool onStage);
    void cutLifelines();
    Agenda& agenda();

    Lifeline lifeline_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<Agenda> agenda_;
    std::shared_ptr<const Shader> shader_;
    std::string name_;
    int z_ = 0;
    int tag_ = kNoTag;
    Point position_, anchor_;
    Size size_;
    Scale scale_;
    float rotation_ = 0;
    int opacity_ = 255;
    Color color_;
    bool visible_ = true, passesOpacity_ = true, passesColor_ = false, clips_ = false;
    bool paused_ = false, onStage_ = false, onStepList_ = false;
};

void keepUntilFrameEnds(std::unique_ptr<Node> node);

// A new node. It goes at the end of the frame unless it has been given a parent by then.
template <class T = Node, class... Args>
T* make(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* node = owned.get();
    keepUntilFrameEnds(std::move(owned));
    return node;
}

}  // namespace engine
