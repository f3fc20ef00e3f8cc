// The glyphs drawn so far, packed in rows on a few large textures so that a text is one batch.
#pragma once

#include <deque>
#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

class GlyphAtlas {
public:
    struct Cell {
        const Texture* page = nullptr;  // null for a blank
        Rect places;                    // on the page, 0 to 1
        Rect box;                       // in pixels from the pen
    };

    const Cell& cell(const Glyph& glyph, GlyphStyle style);  // good until the frame ends
    void endFrame();                                         // starts afresh when it has grown too large

private:
    Cell pack(const GlyphShape& shape);

    std::map<std::tuple<std::uint64_t, unsigned, GlyphStyle>, Cell> cells_;
    std::deque<Texture> pages_;
    int x_ = 0, y_ = 0, rowHeight_ = 0;  // the next free place on the last page
};

}  // namespace engine
