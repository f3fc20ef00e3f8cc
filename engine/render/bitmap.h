// Pixels in memory, top row first, their colours already multiplied by their alpha.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<Color> pixels;

    Bitmap(int width, int height);  // transparent
    static std::optional<Bitmap> load(const std::filesystem::path& file);
    // The same into a bitmap whose memory may be there already; false, leaving it in disorder, if unreadable.
    static bool load(const std::filesystem::path& file, Bitmap& into);
    bool savePng(const std::filesystem::path& file) const;  // without its alpha

    Color& at(int x, int y) { return pixels[y * width + x]; }
    Color at(int x, int y) const { return pixels[y * width + x]; }

    bool opaque() const;
    Rect inkedBox() const;  // around all that is not transparent, counted from the top
    Bitmap halved() const;
};

// Of a PNG, only the header is read.
std::optional<Size> pictureSizeOf(const std::filesystem::path& file);

}  // namespace engine
