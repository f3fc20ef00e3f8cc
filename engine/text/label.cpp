/*
 * Holds what a text needs to be drawn in a Typesetting, and lays it out when its size or picture
 * is next wanted. Changes that move letters go through relaid(), which drops the layout; colours,
 * shadow and opacity leave it alone. Drawing picks a zoom from label units to pixels, fetches
 * glyphs made for that zoom from the painter's atlas, and paints up to three coats, back to front.
 */
#include "engine/text/label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

constexpr float kLargestGlyph = 256;  // pixels; larger text is magnified
constexpr float kShrinkStep = 0.96f, kSmallestShrink = 0.3f;
constexpr Color kUnseen{0, 0, 0, 0};

// One coat of a text: its shadow, its outline or its face.
struct Coat {
    Color color;
    float outline = 0;
    Point offset;
};

// Rounds to quarters of a pixel, so that sizes close together share glyphs: 10.3 pixels become 41
// quarters, which is 656, or 10.25 pixels.
int sixtyFourths(float pixels) { return static_cast<int>(std::lround(pixels * 4)) * 16; }

// The scale at which a size fits its room, at most 1. A room of 0 on an axis sets no limit there:
// 200 by 50 in a room of 100 by 0 gives 0.5.
float roomFactor(Size size, Size room) {
    const auto along = [](float needed, float given) { return given > 0 && needed > given ? given / needed : 1; };
    return std::min(along(size.width, room.width), along(size.height, room.height));
}

}  // namespace

// The letters, their opacities and the laid-out letters share one index, so setText must renew
// them together.
struct Label::Typesetting {
    std::string text, fontPath;
    std::u32string letters;
    TextStyle style;
    Size room;
    Coat shadow{kUnseen}, outline{kUnseen}, face;
    std::vector<std::uint8_t> letterOpacity;
    std::optional<TextLayout> laidOut;
    std::optional<float> lastZoom;

    // The wrap width is not scaled, which is why a smaller text may break into fewer lines.
    TextLayout layOutShrunk(float factor) const {
        TextStyle shrunk = style;
        shrunk.fontSize *= factor;
        shrunk.lineHeight *= factor;
        shrunk.letterSpacing *= factor;
        return layOut(letters, Font::named(fontPath), shrunk);
    }

    // The layout is kept until relaid() drops it. The loop ends after at most 30 steps, as 0.96 to
    // the 30th power is below 0.3.
    const TextLayout& layout() {
        if (laidOut) return *laidOut;
        float factor = 1;
        laidOut = layOutShrunk(factor);
        // Smaller letters wrap into fewer lines, so the largest size that fits has to be felt for.
        while (style.wrapWidth > 0 && roomFactor(laidOut->size, room) < 1 && factor > kSmallestShrink) {
            laidOut = layOutShrunk(factor *= kShrinkStep);
        }
        // Text that does not wrap scales evenly, so one step is enough: 300 wide in a room of 240
        // is laid out at 0.8. Wrapped text gets here too large only once the loop has reached its
        // smallest factor.
        if (const float rest = roomFactor(laidOut->size, room); rest < 1) laidOut = layOutShrunk(factor * rest);
        return *laidOut;
    }

    // Glyphs are made for the very pixels they land on; `crisp` sets them on those pixels too.
    void drawCoat(Painter& painter, const Coat& coat, float zoom, bool crisp) {
        if (coat.color.a == 0) return;
        const TextLayout& set = layout();
        GlyphStyle glyphStyle{sixtyFourths(set.fontSize * zoom), sixtyFourths(coat.outline * zoom)};
        for (std::size_t i = 0; i < set.letters.size(); ++i) {
            const auto& [glyph, place] = set.letters[i];
            // Line breaks and letters that no font has are without a font, and have nothing to
            // draw.
            if (!glyph.font || letterOpacity[i] == 0) continue;
            Point pen = place + coat.offset;
            if (crisp) {
                const Point pixel = painter.toPixels().apply(pen);
                // Snaps to half pixels across and whole ones up. At x = 10.3 the nearest half is
                // 10.5, so the pen goes to pixel 10 and the glyph is drawn 32/64 further right.
                // The correction is in pixels, hence the division by zoom to return to label
                // units.
                const float halves = std::round(pixel.x * 2) / 2;
                glyphStyle.shiftRight = halves == std::floor(halves) ? 0 : sixtyFourths(0.5f);
                pen += (Point{std::floor(halves), std::round(pixel.y)} - pixel) * (1 / zoom);
            }
            const GlyphAtlas::Cell& cell = painter.glyphs().cell(glyph, glyphStyle);
            if (!cell.page) continue;
            // The cell's box is in pixels, and is scaled back by the zoom its glyph was made for.
            const Rect box = Transform{{1 / zoom, 0}, {0, 1 / zoom}, pen}.bounds(cell.box);
            painter.patch(*cell.page, cell.places, box, coat.color * Color{.a = letterOpacity[i]});
        }
    }
};

Label::Label(std::string_view text, std::string_view fontPath, float fontSize)
    : typesetting_(std::make_unique<Typesetting>()) {
    typesetting_->fontPath = fontPath;
    typesetting_->style.fontSize = std::max(fontSize, 0.f);
    Font::named(fontPath);  // a missing font is reported even if the label is never measured
    setAnchor(kCentre);
    setText(text);
}

Label::~Label() = default;

const std::string& Label::text() const { return typesetting_->text; }
const std::string& Label::font() const { return typesetting_->fontPath; }
float Label::fontSize() const { return typesetting_->style.fontSize; }
int Label::letterCount() const { return static_cast<int>(typesetting_->letters.size()); }
// Measuring may lay the text out even on a const label, since the pointer's constness does not
// extend to the Typesetting.
Size Label::size() const { return typesetting_->layout().size; }

// The layout is dropped before the caller makes its change, so nothing may ask for the size
// between the two.
Label::Typesetting& Label::relaid() {
    typesetting_->laidOut.reset();
    return *typesetting_;
}

void Label::setText(std::string_view text) {
    Typesetting& changed = relaid();
    changed.text = text;
    changed.letters = decodeUtf8(changed.text);
    // One opacity for each character, not each byte, and a new text starts fully opaque.
    changed.letterOpacity.assign(changed.letters.size(), 255);
}

void Label::setWrapWidth(float width) { relaid().style.wrapWidth = width; }
void Label::setLineHeight(float height) { relaid().style.lineHeight = height; }
void Label::setAlign(Align align) { relaid().style.align = align; }
void Label::setLetterSpacing(float spacing) { relaid().style.letterSpacing = spacing; }
void Label::fitWithin(Size room) { relaid().room = room; }

void Label::setTextColor(Color color) { typesetting_->face.color = color; }

void Label::setOutline(Color color, float width) {
    typesetting_->outline = {width > 0 ? color : kUnseen, width};
    // The shadow takes the outline's width too, so that it matches the outlined shape.
    typesetting_->shadow.outline = width;
}

void Label::setShadow(Color color, Point offset) {
    typesetting_->shadow.color = color;
    typesetting_->shadow.offset = offset;
}

void Label::setLetterOpacity(int index, int opacity) {
    // Opacity moves no letter, so the layout stays. An index out of range is ignored.
    if (index >= 0 && index < letterCount()) typesetting_->letterOpacity[index] = std::clamp(opacity, 0, 255);
}

void Label::draw(Painter& painter) const {
    Typesetting& set = *typesetting_;
    // Outlines and shadows reach beyond the measured size, so the visibility test allows half a
    // font size on every side.
    const float margin = fontSize() / 2;
    if (!painter.sees({{-margin, -margin}, {size().width + 2 * margin, size().height + 2 * margin}})) return;

    // A text that is growing or shrinking keeps to one size of glyph, rather than have new ones made every frame.
    const Transform& toPixels = painter.toPixels();
    const float ownZoom = std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
    // The first draw has no earlier zoom to compare with and counts as steady.
    const bool steady = std::abs(set.lastZoom.value_or(ownZoom) - ownZoom) < 1e-4f;
    set.lastZoom = ownZoom;
    // The cap keeps glyphs at 256 pixels: a font size of 512 gets a zoom of at most 0.5, and the
    // painter's transform magnifies the rest.
    const float zoom = std::min(steady ? ownZoom : painter.screenZoom(), kLargestGlyph / fontSize());
    // Negated so that a zoom that is not a number returns here as well.
    if (!(zoom * fontSize() >= 1)) return;

    // Snapping suits only upright text whose glyphs land at their own size, within a hundredth.
    // Turned, mirrored or magnified text fails this.
    const bool crisp =
        steady && (toPixels.xAxis - Point{zoom, 0}).length() + (toPixels.yAxis - Point{0, zoom}).length() < zoom / 100;
    for (const Coat& coat : {set.shadow, set.outline, set.face}) set.drawCoat(painter, coat, zoom, crisp);
}

void setFallbackFont(std::string_view fontPath) { Font::setFallback(fontPath); }

}  // namespace engine
