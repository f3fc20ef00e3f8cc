// Draws the stage on a surface, and reads back what it drew.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/base/color.h"

namespace engine {

class Painter;
class Stage;
class Surface;

class Renderer {
public:
    // The surface must outlive the renderer, and be as large as the stage's window. A renderer may outlive a stage.
    explicit Renderer(Surface& surface);
    ~Renderer();

    // One frame: the shown scene in the stage's viewport, darkened by a fade, with black bars beside it.
    void draw(const Stage& stage);

    // Of the frame just drawn, before the surface presents it.
    Color pixel(int x, int y) const;  // counted from the lower-left corner
    bool savePng(const std::filesystem::path& file) const;

    std::size_t textureBytes() const;  // held at present

private:
    Surface& surface_;
    std::unique_ptr<Painter> painter_;
};

}  // namespace engine
