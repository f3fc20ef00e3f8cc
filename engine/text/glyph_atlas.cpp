/*
 * Keeps drawn glyphs under their font, index and style, so a repeated letter costs a lookup. A new
 * one is packed beside the last, in a new row when the row is full, and on a new page when the
 * rows run out. Cells point at pages, so endFrame drops both together.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
constexpr std::size_t kMostPages = 8;

}  // namespace

const GlyphAtlas::Cell& GlyphAtlas::cell(const Glyph& glyph, GlyphStyle style) {
    const auto [place, isNew] = cells_.try_emplace({glyph.font->id(), glyph.index, style});
    // A blank keeps its empty cell, so its shape is not asked for again.
    if (isNew) {
        if (const auto shape = glyph.font->shape(glyph.index, style)) place->second = pack(*shape);
    }
    return place->second;
}

GlyphAtlas::Cell GlyphAtlas::pack(const GlyphShape& shape) {
    const int width = shape.bitmap.width, height = shape.bitmap.height;
    if (width > kPageSide || height > kPageSide) return {};
    if (x_ + width > kPageSide) {
        x_ = 0;
        y_ += std::exchange(rowHeight_, 0);
    }
    if (pages_.empty() || y_ + height > kPageSide) {
        // A deque growing at its end leaves its elements where they are, so the page addresses in
        // earlier cells stay good.
        pages_.emplace_back(Size(kPageSide, kPageSide));
        x_ = y_ = rowHeight_ = 0;
    }
    pages_.back().write(x_, y_, shape.bitmap);

    constexpr float kTexel = 1.f / kPageSide;
    const Rect places{Point(x_, y_) * kTexel, {width * kTexel, height * kTexel}};
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return {&pages_.back(), places, {shape.corner, Size(width, height)}};
}

void GlyphAtlas::endFrame() {
    if (pages_.size() <= kMostPages) return;
    cells_.clear();
    pages_.clear();
}

}  // namespace engine
