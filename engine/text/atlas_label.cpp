/*
 * Treats a picture as a row of equal cells and draws a text by copying the cell for each character
 * to its own place.
 */
#include "engine/text/atlas_label.h"

#include <cmath>

#include "engine/render/painter.h"

namespace engine {

// Without a picture the count is 0, so draw skips every character before it reads picture_.
AtlasLabel::AtlasLabel(std::string_view text, std::string_view picturePath, int glyphCount)
    : picture_(findPicture(picturePath)), glyphCount_(picture_ ? glyphCount : 0) {
    if (glyphCount_ > 0) glyphSize_ = {std::floor(picture_->size().width / glyphCount_), picture_->size().height};
    setAnchor(kCentre);
    setText(text);
}

void AtlasLabel::setText(std::string_view text) {
    text_ = text;
    setSize({glyphSize_.width * text_.size(), glyphSize_.height});
}

void AtlasLabel::draw(Painter& painter) const {
    for (std::size_t i = 0; i < text_.size(); ++i) {
        // ":" gives 58 - 48 = 10, so it needs a count of eleven.
        const int glyph = text_[i] - '0';
        if (glyph < 0 || glyph >= glyphCount_) continue;
        const Rect region{picture_->region.origin + Point{glyph * glyphSize_.width, 0}, glyphSize_};
        painter.picture({picture_->file, region}, onto({{i * glyphSize_.width, 0}, glyphSize_}));
    }
}

}  // namespace engine
