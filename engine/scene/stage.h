// The stage holds the running scene, fades from one scene to the next, and steps everything that is going on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/input/touch_router.h"
#include "engine/scene/layer.h"

namespace engine {

// Which side of the design size the visible screen keeps; the other follows the window's shape.
enum class Fit { FixedWidth, FixedHeight };

class Stage {
public:
    // There is one stage at a time, which stage() gives.
    explicit Stage(Size windowPixels);
    ~Stage();

    // Screens are laid out for the visible size, so it stays as it is when the window is resized: the picture is
    // then scaled to fit, with bars beside it.
    void setDesignSize(Size design, Fit fit);
    Size visibleSize() const { return visible_; }
    void setWindowSize(Size pixels) { window_ = pixels; }
    Size windowSize() const { return window_; }
    Rect viewport() const;                // the pixels of the window that the visible screen covers
    Point fromWindow(Point pixel) const;  // from a window pixel, counted from the top, to a world point

    // Fades through black. The new scene is the running one from this call on; the old one plays on until the screen
    // is black, and goes when the fade ends. No touch is delivered meanwhile.
    void replaceScene(Scene* next, double fadeSeconds = 0);
    Scene* scene() const { return static_cast<Scene*>(scene_.get()); }
    bool fading() const { return fadeSeconds_ > 0; }
    const Node* shownScene() const;  // the one to draw
    float darkness() const;          // of the fade, 0 to 1

    // Drawn over every scene and over the fade, for what stays in sight whichever screen is up. Its nodes run their
    // actions but take no touch, so put no button on it.
    Node& overlay() const { return *overlay_; }

    TouchRouter& touches() { return touches_; }

    // One frame of 1/60 s, at whose end the nodes without a parent go.
    void step();
    std::uint64_t frame() const { return frame_; }

    // Asks the host to end the application.
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

private:
    friend class Node;
    friend void keepUntilFrameEnds(std::unique_ptr<Node> node);

    std::unique_ptr<Node> takeLoose(Node* node);
    void enlist(Node& node);
    void retire(std::unique_ptr<Node>& scene);
    void stepAgendas();
    void stepFade();
    void dropLoose();

    Size window_, visible_;
    std::unique_ptr<Node> scene_, leaving_, overlay_;
    double fadeSeconds_ = 0, fadeElapsed_ = 0;
    std::vector<std::unique_ptr<Node>> loose_;
    std::vector<Handle<Node>> stepList_;  // the nodes with actions or schedules
    TouchRouter touches_;
    std::uint64_t frame_ = 0;
    bool quitting_ = false;
};

Stage& stage();

inline Size visibleSize() { return stage().visibleSize(); }

}  // namespace engine
