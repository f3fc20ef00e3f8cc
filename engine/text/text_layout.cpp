/*
 * Turns UTF-8 into characters and places them. layOut first finds a glyph for each character, then
 * has fillLine take one line at a time and set the pens from that line's start. Only when the
 * widest line and the number of lines are known can it add the alignment and the baselines. Text
 * and letters share one index throughout.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <span>

namespace engine {
namespace {

constexpr char32_t kUnreadable = 0xFFFD;
// Lets a text exactly as wide as its wrap width stay on one line despite rounding.
constexpr float kWidthSlack = 0.01f;

// Runs from first up to but not including end. A line break or hanging space belongs to the line
// it ends.
struct Line {
    std::size_t first, end;
    float width;
};

// Whether UTF-8 spells the letter in so many bytes: each has one spelling, and surrogates have none.
bool isSpeltIn(int bytes, char32_t letter) {
    // Entry n is the first letter that needs n bytes, so 0x80 to 0x7FF take two. The check on
    // bytes comes first, as it keeps the index within the table.
    constexpr char32_t kFirstSpeltIn[] = {0, 0, 0x80, 0x800, 0x10000, 0x110000};
    return bytes >= 2 && bytes <= 4 && letter >= kFirstSpeltIn[bytes] && letter < kFirstSpeltIn[bytes + 1] &&
           (letter < 0xD800 || letter > 0xDFFF);
}

bool isIdeographic(char32_t letter) { return letter >= 0x2E80 && letter != kUnreadable; }

// Chinese has no spaces and breaks anywhere, but punctuation stays with the words it belongs to.
bool mayBreakBetween(char32_t before, char32_t after) {
    // A closing mark may not start a line, nor an opening one end it.
    constexpr std::u32string_view kClosing = U"，。、！？：；）」』》】…～,.!?:;)", kOpening = U"（「『《【(";
    if (before == U' ') return true;
    return (isIdeographic(before) || isIdeographic(after)) && kClosing.find(after) == kClosing.npos &&
           kOpening.find(before) == kOpening.npos;
}

// Sets the letters from `first` on side by side until the line is full. Spaces at a break hang beyond it.
Line fillLine(std::u32string_view text, std::span<TextLayout::Letter> letters, std::size_t first,
              const TextStyle& style) {
    std::optional<Line> lastBreak;
    float x = 0, inked = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        if (text[i] == U'\n') return {first, i + 1, x};
        const Glyph& glyph = letters[i].glyph;
        if (i > first) {
            const Glyph& before = letters[i - 1].glyph;
            // Glyph indices mean something only within one font, so a letter borrowed from the
            // fallback is not kerned against its neighbour.
            if (glyph.font && glyph.font == before.font)
                x += glyph.font->kerning(before.index, glyph.index) * style.fontSize;
            x += style.letterSpacing;
            if (inked > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = {first, i, inked};
        }
        // Letters beyond the break chosen later are placed again by the next line.
        letters[i].pen.x = x;
        x += glyph.advance * style.fontSize;
        if (text[i] == U' ') continue;
        // With letters 10 wide and a wrap width of 65, the last letter of "one two" ends at 70, so
        // the line ends after the space with a width of 30. Without such a break the word is split
        // here. Asking for ink first keeps a letter on the line however narrow it is.
        if (style.wrapWidth > 0 && x > style.wrapWidth + kWidthSlack && inked > 0) {
            return lastBreak.value_or(Line{first, i, inked});
        }
        inked = x;
    }
    return {first, text.size(), x};
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = text[i++];
        const int length = std::countl_one(lead);
        char32_t letter = lead & (0x7F >> length);
        int read = 1;
        // Stops at a byte that does not continue the letter, which is then read as a lead of its
        // own. E2 82 AC gives 2, then 0x82, then 0x20AC.
        for (; read < length && i < text.size() && (text[i] & 0xC0) == 0x80; ++read)
            letter = letter << 6 | (text[i++] & 0x3F);
        letters += length == 0 || (read == length && isSpeltIn(length, letter)) ? letter : kUnreadable;
    }
    return letters;
}

TextLayout layOut(std::u32string_view text, const Font& font, const TextStyle& style) {
    TextLayout layout{.fontSize = style.fontSize};
    for (const char32_t letter : text) layout.letters.push_back({letter < U' ' ? Glyph{} : font.glyph(letter)});
    // Also true of an empty text, which gets no lines.
    if (std::ranges::none_of(layout.letters, [](const auto& letter) { return letter.glyph.font; })) return layout;

    std::vector<Line> lines;
    // A line break at the very end of the text adds no empty line after it.
    for (std::size_t first = 0; first < text.size(); first = lines.back().end) {
        lines.push_back(fillLine(text, layout.letters, first, style));
        layout.size.width = std::max(layout.size.width, lines.back().width);
    }

    const float ownHeight = (font.ascent() + font.descent()) * style.fontSize;
    const float lineHeight = style.lineHeight > 0 ? style.lineHeight : ownHeight;
    layout.size.height = lineHeight * lines.size();
    // Lines align within the widest of them, not within the wrap width.
    const float indentShare = style.align == Align::Left ? 0 : style.align == Align::Centre ? 0.5f : 1;
    // Spare line height is split above and below. At size 20, ascent 0.9, descent 0.25 and line
    // height 33, two lines are 66 high with baselines at 43 and 10.
    float baseline = layout.size.height - (lineHeight - ownHeight) / 2 - font.ascent() * style.fontSize;
    for (const Line& line : lines) {
        const Point start{(layout.size.width - line.width) * indentShare, baseline};
        for (std::size_t i = line.first; i < line.end; ++i) layout.letters[i].pen += start;
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace engine
