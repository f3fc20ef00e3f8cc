/*
 * Opens fonts through FreeType, keeps them by path in an asset cache, and turns letters into glyph
 * metrics and glyph indices into bitmaps. A letter is sought in the font's own face, then in the
 * fallback's, and the result carries the font that had it, since kerning and shape take indices
 * that mean something only in that font. Metrics are in fractions of an em.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>

#include "engine/assets/assets.h"

namespace engine {
namespace {

// Map entries stay in place, so references from named survive later insertions.
struct Fonts {
    std::map<std::string, Font, std::less<>> opened;
    std::string fallback;
};

std::uint64_t fontsOpened = 0;

// Leaves the outer edge of a stroke around the glyph.
void thicken(FT_Library library, FT_Glyph& glyph, int radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker)) return;
    FT_Stroker_Set(stroker, radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its stroked border and frees the old one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphShape shapeOf(const FT_BitmapGlyphRec& drawn) {
    const int width = drawn.bitmap.width, height = drawn.bitmap.rows;
    // An empty pixel surrounds the cover: 10 by 12 becomes 12 by 14, and with top 9 the lower edge
    // is at 9 - 12 - 1 = -4.
    GlyphShape shape{Bitmap(width + 2, height + 2), Point(drawn.left - 1, drawn.top - height - 1)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::uint8_t cover = drawn.bitmap.buffer[y * drawn.bitmap.pitch + x];
            shape.bitmap.at(x + 1, y + 1) = {cover, cover, cover, cover};
        }
    }
    return shape;
}

}  // namespace

const Font& Font::named(std::string_view path) {
    auto& opened = assets().cache<Fonts>().opened;
    const auto known = opened.find(path);
    // A font that failed to open is kept too, so its path isn't tried again while cached.
    return (known != opened.end() ? known : opened.emplace(path, path).first)->second;
}

void Font::setFallback(std::string_view path) { assets().cache<Fonts>().fallback = path; }

Font::Font(std::string_view path) : id_(++fontsOpened) {
    const auto location = assets().locate(path);
    FT_Library library = nullptr;
    if (!location || FT_Init_FreeType(&library)) return;
    library_.reset(library, FT_Done_FreeType);

    FT_Face face = nullptr;
    if (!FT_New_Face(library, location->c_str(), 0, &face)) face_.reset(face, FT_Done_Face);
    if (!face_ || !FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        face_.reset();
        assets().noteMissing(path);
        return;
    }
    ascent_ = static_cast<float>(face->ascender) / face->units_per_EM;
    // FreeType's descender is usually negative: -512 of 2048 units gives 0.25.
    descent_ = static_cast<float>(-face->descender) / face->units_per_EM;
}

Glyph Font::ownGlyph(char32_t letter) const {
    if (!face_) return {};
    // Letters the face lacks are remembered as well, as a Glyph without a font.
    const auto [place, isNew] = glyphs_.try_emplace(letter);
    if (isNew) {
        const unsigned index = FT_Get_Char_Index(face_.get(), letter);
        FT_Fixed advance = 0;
        if (index && !FT_Get_Advance(face_.get(), index, FT_LOAD_NO_SCALE, &advance)) {
            place->second = {this, index, static_cast<float>(advance) / face_->units_per_EM};
        }
    }
    return place->second;
}

Glyph Font::glyph(char32_t letter) const {
    if (const Glyph own = ownGlyph(letter); own.font) return own;
    const std::string& fallback = assets().cache<Fonts>().fallback;
    // Asking ownGlyph, not glyph, ends the search after one fallback.
    return fallback.empty() ? Glyph{} : named(fallback).ownGlyph(letter);
}

float Font::kerning(unsigned leftIndex, unsigned rightIndex) const {
    FT_Vector gap{};
    FT_Get_Kerning(face_.get(), leftIndex, rightIndex, FT_KERNING_UNSCALED, &gap);
    return static_cast<float>(gap.x) / face_->units_per_EM;
}

std::optional<GlyphShape> Font::shape(unsigned index, GlyphStyle style) const {
    FT_Glyph glyph = nullptr;
    // Sizes are in 64ths of a pixel: 1280 gives 20.
    if (FT_Set_Char_Size(face_.get(), 0, style.size, 0, 0) ||
        FT_Load_Glyph(face_.get(), index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face_->glyph, &glyph)) {
        return {};
    }
    if (style.outline > 0) thicken(library_.get(), glyph, style.outline);

    std::optional<GlyphShape> shape;
    FT_Vector shift{style.shiftRight, 0};
    if (!FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &shift, true)) {
        const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
        if (drawn.bitmap.width > 0) shape = shapeOf(drawn);
    }
    // The conversion replaces the glyph only on success, so this frees whichever remains.
    FT_Done_Glyph(glyph);
    return shape;
}

}  // namespace engine
