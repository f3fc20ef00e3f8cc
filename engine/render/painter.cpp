/*
 * Turns the scene tree into one frame's DrawList. gather() visits the scene, lays a black cover
 * over it for the stage's darkness, then visits the overlay; visit() hands place, tint and clip
 * down from parent to child. A node's draw() calls back into picture(), patch() or fill(), which
 * read the state that visit() left in current_ and shader_ and end in shape(), where the vertices
 * are made. submit() follows gather() and sends the list to GL.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr Rect kUnitSquare{{}, {1, 1}};

// In order around the box, as the triangle fan in DrawList::add() needs.
std::array<Point, 4> cornersOf(const Rect& box) {
    return {box.origin, {box.right(), box.bottom()}, {box.right(), box.top()}, {box.left(), box.top()}};
}

// Rounds the edges, not the size, so boxes that share an edge still meet: 0.4 to 1.6 and 1.6 to
// 3.2 become 0 to 2 and 2 to 3.
Rect inWholePixels(const Rect& box) {
    const Point low{std::round(box.left()), std::round(box.bottom())};
    return {low, {std::round(box.right()) - low.x, std::round(box.top()) - low.y}};
}

bool hasArea(const Rect& box) { return box.size.width > 0 && box.size.height > 0; }

bool liesOnPixels(const Transform& squareToPixels, Size picture) {
    const auto& [across, up, corner] = squareToPixels;
    return across == Point{picture.width, 0} && up == Point{0, picture.height} &&
           corner == Point{std::round(corner.x), std::round(corner.y)};
}

// From the unit square, y up, to a region whose rows are counted from the top.
Transform ontoRows(const Rect& region) {
    // For a region with rows 10 to 30, y = 0 lands on 30 and y = 1 on 10.
    return {{region.size.width, 0}, {0, -region.size.height}, {region.left(), region.top()}};
}

}  // namespace

const DrawList& Painter::gather(const Stage& stage) {
    list_.clear();
    textures_.beginFrame(stage.frame());
    viewport_ = stage.viewport();
    if (!hasArea(viewport_)) return list_;
    const Size visible = stage.visibleSize();
    screenZoom_ = viewport_.size.height / visible.height;
    const Setting screen{
        {{viewport_.size.width / visible.width, 0}, {0, screenZoom_}, viewport_.origin}, {}, viewport_};

    const auto visitAll = [&] {
        if (const Node* scene = stage.shownScene()) visit(*scene, screen);
        // The visits leave the last node's state behind, so the cover needs its own.
        current_ = screen;
        shader_ = nullptr;
        fill({{}, visible}, {0, 0, 0, static_cast<std::uint8_t>(255 * std::clamp(stage.darkness(), 0.f, 1.f))});
        visit(stage.overlay(), screen);
    };
    // The pictures that are new to this frame are found first, decoded together, and the frame gathered again.
    lookingAhead_ = true;
    visitAll();
    lookingAhead_ = false;
    if (textures_.makeNoted()) {
        // The first gathering lacks the pictures that were not made yet; if none had to be made,
        // it stands as the frame.
        list_.clear();
        visitAll();
    }
    return list_;
}

void Painter::submit(Size window) {
    list_.submit(window, textures_);
    // After drawing, since the list's styles point at textures from the cache.
    textures_.endFrame();
    glyphs_.endFrame();
}

void Painter::visit(const Node& node, const Setting& inherited) {
    if (!node.visible()) return;
    Color look = node.color();
    look.a = node.opacity();
    const Color tint = inherited.tint * look;
    // The whole branch can be skipped only if the children inherit the zero opacity.
    if (tint.a == 0 && node.passesOpacity()) return;

    const Setting own{inherited.toPixels * node.toParent(), tint, inherited.clip};
    // The node itself is drawn with own; its rules for passing colour and opacity and for clipping
    // change only what its children get.
    Setting passed = own;
    if (!node.passesColor()) passed.tint = {.a = tint.a};
    if (!node.passesOpacity()) passed.tint.a = 255;
    if (node.clips()) passed.clip = own.clip.intersection(inWholePixels(own.toPixels.bounds({{}, node.size()})));

    const auto children = node.childrenInPlace();
    // Children of negative z come before the node's own drawing and the rest after, which needs
    // them sorted by z. An empty clip skips them all.
    auto child = hasArea(passed.clip) ? children.begin() : children.end();
    for (; child != children.end() && (*child)->z() < 0; ++child) visit(**child, passed);
    // Set after the first children, whose visits overwrite both.
    current_ = own;
    shader_ = node.shader();
    if (tint.a > 0) node.draw(*this);
    for (; child != children.end(); ++child) visit(**child, passed);
}

bool Painter::sees(const Transform& toPixels, const Rect& box) const {
    return hasArea(toPixels.bounds(box).intersection(current_.clip));
}

// Asked in this order so that a picture off the screen is not even decoded.
const TextureCache::Entry* Painter::texturesInView(const Picture& picture, const Transform& placement, float zoom) {
    if (!sees(current_.toPixels * placement, kUnitSquare)) return nullptr;
    const TextureCache::Entry* entry =
        lookingAhead_ ? textures_.made(picture.file, zoom) : &textures_.use(picture.file, zoom);
    return entry && !entry->reductions.empty() ? entry : nullptr;
}

void Painter::picture(const Picture& picture, const Transform& placement, Ink ink) {
    const TextureCache::Entry* entry = texturesInView(picture, placement);
    if (!entry) return;
    // Transparent margins cost as much to fill as anything else. A shader, though, may spread into them.
    const Rect inked = ontoRows(picture.region).inverse().bounds(entry->inked).intersection(kUnitSquare);
    this->picture(picture, placement, cornersOf(shader_ ? kUnitSquare : inked), ink);
}

void Painter::picture(const Picture& picture, const Transform& placement, std::span<const Point> part, Ink ink) {
    const Transform toPixels = current_.toPixels * placement;
    // The larger of the two scales decides: 64 by 64 texels drawn 32 by 16 give 0.5 and not 0.25.
    const float zoom =
        std::max(toPixels.xAxis.length() / picture.size().width, toPixels.yAxis.length() / picture.size().height);
    const TextureCache::Entry* entry = texturesInView(picture, placement, zoom);
    if (!entry) return;
    // From the unit square to the file's pixels, then to 0 to 1 across the file: columns 32 to 64
    // of 128 give 0.25 to 0.5.
    const Transform toPlaces = onto({{}, picture.file->size}).inverse() * ontoRows(picture.region);
    const bool smooth = shader_ || !liesOnPixels(toPixels, picture.size());
    shape({.texture = &entry->forZoom(zoom), .opaque = entry->opaque, .smooth = smooth}, placement, toPlaces, part,
          ink);
}

void Painter::patch(const Texture& texture, const Rect& places, const Rect& box, Color tint) {
    if (sees(box)) shape({.texture = &texture}, onto(box), ontoRows(places), cornersOf(kUnitSquare), {tint});
}

void Painter::fill(const Rect& box, Color tint) {
    // Opaque is only a claim here; shape() withdraws it for a tint that shows through, another
    // blend or a shader.
    if (sees(box)) shape({.opaque = true}, onto(box), {}, cornersOf(kUnitSquare), {tint});
}

void Painter::shape(DrawStyle style, const Transform& placement, const Transform& toPlaces,
                    std::span<const Point> corners, Ink ink) {
    Color tint = current_.tint * ink.tint;
    if (tint.a == 0) return;
    // The blending in DrawList expects premultiplied colours.
    tint = tint * Color{tint.a, tint.a, tint.a};

    const Transform toPixels = current_.toPixels * placement;
    std::array<Vertex, kMostCorners> room;
    const std::span vertices = std::span(room).first(std::min(corners.size(), kMostCorners));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {toPixels.apply(corners[i]), toPlaces.apply(corners[i]), tint};
    }

    style.shader = shader_;
    style.blend = ink.blend;
    style.clip = current_.clip;
    style.opaque &= tint.a == 255 && ink.blend == Blend::Normal && !shader_;
    if (style.opaque && fillsViewport(vertices)) list_.clear();  // it hides all that came before
    list_.add(style, vertices);
}

bool Painter::fillsViewport(std::span<const Vertex> vertices) const {
    constexpr float kSlack = 0.25f;  // pixels are judged by their middles
    // Under a narrower clip the shape hides just a part, and clearing the list would lose the
    // rest.
    if (current_.clip != viewport_) return false;
    // A convex shape with a corner out beyond each of the viewport's holds all of it.
    return std::ranges::all_of(cornersOf(viewport_), [&](Point corner) {
        const Point outward = corner - viewport_.centre();
        return std::ranges::any_of(vertices, [&](const Vertex& vertex) {
            // A vertex less than a quarter pixel short still counts: for a right-hand corner at x
            // = 800, 799.9 gives -0.1, which is above -0.25.
            const Point beyond = vertex.pixel - corner;
            return beyond.x * std::copysign(1.f, outward.x) > -kSlack &&
                   beyond.y * std::copysign(1.f, outward.y) > -kSlack;
        });
    });
}

}  // namespace engine
