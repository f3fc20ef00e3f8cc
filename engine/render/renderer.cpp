/*
 * Runs the painter for each frame and reads pixels back from the current GL framebuffer.
 */
#include "engine/render/renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/render/surface.h"
#include "engine/scene/stage.h"

namespace engine {

Renderer::Renderer(Surface& surface) : surface_(surface), painter_(std::make_unique<Painter>()) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Stage& stage) {
    painter_->gather(stage);
    painter_->submit(stage.windowSize());
}

Color Renderer::pixel(int x, int y) const {
    Color color;
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
    // Leaves out the alpha that was read.
    return {color.r, color.g, color.b};
}

bool Renderer::savePng(const std::filesystem::path& file) const {
    const Size size = surface_.pixelSize();
    Bitmap shot(size.width, size.height);
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    // GL returns the lowest row first, while the image starts at the top, so rows are swapped in
    // pairs. With 5 rows, 0 changes with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < shot.height / 2; ++y) {
        std::swap_ranges(&shot.at(0, y), &shot.at(0, y + 1), &shot.at(0, shot.height - 1 - y));
    }
    return shot.savePng(file);
}

std::size_t Renderer::textureBytes() const { return painter_->textures().bytes(); }

}  // namespace engine
