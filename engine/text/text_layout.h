// Breaks a text into lines and gives each letter its place.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/label.h"

namespace engine {

std::u32string decodeUtf8(std::string_view text);  // a stray byte becomes U+FFFD

struct TextStyle {
    float fontSize = 0;
    float wrapWidth = 0;      // 0: only line breaks end a line
    float lineHeight = 0;     // 0: the font's own
    float letterSpacing = 0;  // added between each two letters of a line
    Align align = Align::Left;
};

struct TextLayout {
    struct Letter {
        Glyph glyph;
        Point pen;  // on the baseline, from the text's lower-left corner
    };

    std::vector<Letter> letters;  // one for each character
    Size size;
    float fontSize = 0;
};

TextLayout layOut(std::u32string_view text, const Font& font, const TextStyle& style);

}  // namespace engine
