// Walks a scene and gathers what its nodes draw. A node draws in its own coordinates; the painter knows where those
// lie on the screen, and the colour, opacity and clipping that come down to it. What cannot be seen is left out.
#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"

namespace engine {

class Node;
class Stage;

struct Ink {
    Color tint;  // on top of the node's own colour and opacity
    Blend blend = Blend::Normal;
};

class Painter {
public:
    // A frame is gathered, which decodes the pictures and letters that are new, and then handed to GL.
    const DrawList& gather(const Stage& stage);
    void submit(Size window);

    // For Node::draw. `placement` takes the square from (0, 0) to (1, 1) to where the picture goes.
    void picture(const Picture& picture, const Transform& placement, Ink ink = {});
    // Only a convex part of that square, of at most kMostCorners corners.
    void picture(const Picture& picture, const Transform& placement, std::span<const Point> part, Ink ink);
    void patch(const Texture& texture, const Rect& places, const Rect& box, Color tint);
    void fill(const Rect& box, Color tint = {});
    void setShader(const Shader* shader) { shader_ = shader; }  // for the rest of this node's drawing
    static constexpr std::size_t kMostCorners = 4;

    const Transform& toPixels() const { return current_.toPixels; }
    float screenZoom() const { return screenZoom_; }  // pixels to a design point
    bool sees(const Rect& box) const { return sees(current_.toPixels, box); }
    GlyphAtlas& glyphs() { return glyphs_; }
    const TextureCache& textures() const { return textures_; }

private:
    struct Setting {
        Transform toPixels;
        Color tint;
        Rect clip;  // in whole pixels
    };

    void visit(const Node& node, const Setting& inherited);
    bool sees(const Transform& toPixels, const Rect& box) const;
    const TextureCache::Entry* texturesInView(const Picture& picture, const Transform& placement, float zoom = 1);
    void shape(DrawStyle style, const Transform& placement, const Transform& toPlaces, std::span<const Point> corners,
               Ink ink);
    bool fillsViewport(std::span<const Vertex> vertices) const;

    TextureCache textures_;
    GlyphAtlas glyphs_;
    DrawList list_;
    Rect viewport_;
    float screenZoom_ = 1;
    Setting current_;
    const Shader* shader_ = nullptr;
    bool lookingAhead_ = false;
};

// Takes the square from (0, 0) to (1, 1) to a box.
constexpr Transform onto(const Rect& box) { return {{box.size.width, 0}, {0, box.size.height}, box.origin}; }

}  // namespace engine
