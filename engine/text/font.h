// A TrueType font: the measures of its letters, which need no drawing, and their shapes at any size.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "engine/render/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

class Font;

// Measures are in ems: multiply by the font size.
struct Glyph {
    const Font* font = nullptr;  // null if no font has the letter
    unsigned index = 0;
    float advance = 0;
};

// How a glyph is to be drawn, in 64ths of a pixel.
struct GlyphStyle {
    int size = 0, outline = 0, shiftRight = 0;

    friend auto operator<=>(const GlyphStyle&, const GlyphStyle&) = default;
};

struct GlyphShape {
    Bitmap bitmap;  // white, with a transparent border
    Point corner;   // the lower-left one, in pixels from the pen
};

class Font {
public:
    // Opened once and kept. A missing or corrupt file gives a font with no letters of its own.
    static const Font& named(std::string_view path);
    static void setFallback(std::string_view path);
    explicit Font(std::string_view path);

    Glyph glyph(char32_t letter) const;  // the fallback font's, if this one lacks it
    float kerning(unsigned leftIndex, unsigned rightIndex) const;
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    std::optional<GlyphShape> shape(unsigned index, GlyphStyle style) const;  // nothing for a blank

    std::uint64_t id() const { return id_; }  // never used again, unlike the font's address

private:
    Glyph ownGlyph(char32_t letter) const;

    std::shared_ptr<FT_LibraryRec_> library_;
    std::shared_ptr<FT_FaceRec_> face_;
    float ascent_ = 0.9f, descent_ = 0.25f;
    std::uint64_t id_;
    mutable std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
