/*
 * Runs the frame: each step advances the fade between scenes, then the agendas of the nodes
 * enlisted, and last destroys the nodes that nobody adopted. The loose list owns every new,
 * removed or retired node until then, so pointers to them hold while the agendas run. It also maps
 * window pixels to the visible area in design points. One Stage exists at a time, and stage()
 * needs it to be alive.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/actions/agenda.h"

namespace engine {
namespace {

Stage* current = nullptr;

}  // namespace

Stage& stage() { return *current; }

void keepUntilFrameEnds(std::unique_ptr<Node> node) { stage().loose_.push_back(std::move(node)); }

Stage::Stage(Size windowPixels) : window_(windowPixels), visible_(windowPixels) {
    if (current) throw std::logic_error("there is a stage already");
    current = this;
    overlay_ = std::make_unique<Node>();
    overlay_->setOnStage(true);
}

// Everything is destroyed while current is still set, because node destructors may call stage().
Stage::~Stage() {
    retire(leaving_);
    retire(scene_);
    retire(overlay_);
    dropLoose();
    current = nullptr;
}

// Keeps one side of the design and derives the other from the window's shape: a 1560 by 720 window
// with a fixed height of 640 is 1387 wide.
void Stage::setDesignSize(Size design, Fit fit) {
    const double shape = static_cast<double>(window_.width) / window_.height;
    visible_ = fit == Fit::FixedWidth ? Size{design.width, std::round(design.width / shape)}
                                      : Size{std::round(design.height * shape), design.height};
}

Rect Stage::viewport() const {
    const float zoom = std::min(window_.width / visible_.width, window_.height / visible_.height);
    // The visible size is in whole points, and what that rounding leaves over is not worth a bar.
    const auto cover = [zoom](float points, float pixels) {
        return pixels - points * zoom < 2 * zoom ? pixels : std::round(points * zoom);
    };
    const Size covered{cover(visible_.width, window_.width), cover(visible_.height, window_.height)};
    const Point margin = window_.centre() - covered.centre();
    return {{std::floor(margin.x), std::floor(margin.y)}, covered};
}

Point Stage::fromWindow(Point pixel) const {
    const Rect view = viewport();
    // Window pixels count down from the top and points up from the bottom, so y is flipped. A
    // pixel on a bar gives a point outside the visible area.
    return {(pixel.x - view.left()) * visible_.width / view.size.width,
            (window_.height - pixel.y - view.bottom()) * visible_.height / view.size.height};
}

void Stage::replaceScene(Scene* next, double fadeSeconds) {
    // Whichever scene is on the screen now is the one to fade from.
    if (shownScene() == scene_.get()) std::swap(scene_, leaving_);
    // After a swap this is the older leaving scene, if any; without one, it is a scene replaced
    // before it was ever shown.
    retire(scene_);
    scene_ = takeLoose(next);
    scene_->setOnStage(true);
    fadeSeconds_ = fadeSeconds;
    fadeElapsed_ = 0;
    if (!fading()) retire(leaving_);
}

const Node* Stage::shownScene() const { return leaving_ && leaving_->onStage() ? leaving_.get() : scene_.get(); }

float Stage::darkness() const {
    // Rises to 1 halfway and falls back: in a fade of 1 second it is 0.5 at 0.25, 1 at 0.5 and 0
    // at the end.
    return fading() ? static_cast<float>(1 - std::abs(2 * fadeElapsed_ / fadeSeconds_ - 1)) : 0;
}

void Stage::step() {
    ++frame_;
    stepFade();
    stepAgendas();
    dropLoose();
}

void Stage::stepFade() {
    if (!fading()) return;
    fadeElapsed_ += kFrameSeconds;
    // Going off stage is what makes shownScene() switch to the new scene, at the darkest moment.
    if (leaving_ && reached(fadeElapsed_, fadeSeconds_ / 2)) leaving_->setOnStage(false);
    if (!reached(fadeElapsed_, fadeSeconds_)) return;
    fadeSeconds_ = 0;
    retire(leaving_);
}

void Stage::stepAgendas() {
    // By index: the list grows while it is walked.
    for (std::size_t i = 0; i < stepList_.size(); ++i) {
        if (Node* node = stepList_[i]) node->agenda_->step();
    }
    // Removal waits until the walk is over, so that no index shifts. Clearing the flag lets
    // enlist() list the node again later.
    std::erase_if(stepList_, [](const Handle<Node>& node) {
        if (node) node->onStepList_ = !node->agenda_->empty();
        return !node || !node->onStepList_;
    });
}

// The flag keeps a node from being listed twice. Its agenda must exist already, as stepAgendas()
// uses it unchecked.
void Stage::enlist(Node& node) {
    if (!std::exchange(node.onStepList_, true)) stepList_.emplace_back(&node);
}

void Stage::retire(std::unique_ptr<Node>& scene) {
    if (!scene) return;
    scene->setOnStage(false);
    loose_.push_back(std::move(scene));
}

std::unique_ptr<Node> Stage::takeLoose(Node* node) {
    // From the back: most nodes are given a parent straight after they are made.
    const auto found = std::ranges::find(loose_.rbegin(), loose_.rend(), node, &std::unique_ptr<Node>::get);
    if (found == loose_.rend()) throw std::logic_error("a node must come from make(), and be added once it is built");
    std::unique_ptr<Node> owned = std::move(*found);
    // A reverse iterator's base() is one past its element, hence the step on before converting.
    loose_.erase(std::next(found).base());
    return owned;
}

void Stage::dropLoose() {
    while (!loose_.empty()) {
        // Destructors may make or remove nodes, which land in the emptied list and are dropped by
        // the next round.
        const auto going = std::exchange(loose_, {});
        // Handles die first, so that no destructor can reach a half-destroyed node through one.
        for (const auto& node : going) node->cutLifelines();
    }
}

}  // namespace engine
