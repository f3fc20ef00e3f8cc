// The triangles of one frame. Neighbours that are drawn alike go to GL in one call.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/blend.h"

namespace engine {

class Shader;
class Texture;
class TextureCache;

struct Vertex {
    Point pixel;  // of the window
    Point place;  // in the texture, 0 to 1
    Color tint;   // multiplied by its alpha
};

struct DrawStyle {
    const Texture* texture = nullptr;  // without one, the tint alone
    const Shader* shader = nullptr;
    Blend blend = Blend::Normal;
    bool opaque = false;  // nothing shows through, so blending can be spared
    bool smooth = true;   // can be spared where each texel lies on one pixel
    Rect clip;

    friend bool operator==(const DrawStyle&, const DrawStyle&) = default;
};

class DrawList {
public:
    struct Batch {
        DrawStyle style;
        int first, count;  // of the vertices
    };

    DrawList();
    DrawList(const DrawList&) = delete;
    ~DrawList();

    void add(const DrawStyle& style, std::span<const Vertex> convexShape);
    void clear();
    void submit(Size window, TextureCache& textures);  // on black

    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const Batch> batches() const { return batches_; }

private:
    unsigned programFor(const DrawStyle& style);

    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    unsigned textured_, flat_;
    std::map<std::string, unsigned> programs_;  // by source; 0 for one that does not compile
};

}  // namespace engine
