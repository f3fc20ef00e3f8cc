/*
 * Finds words by dictionary and key, in the folder of the current language. Indices are filled
 * into the key first, with `kNoIndex` for those not given. The language is read at each lookup, so
 * a switch takes effect from the next one.
 */
#include "ui/texts.h"

#include "data/scene_info.h"
#include "engine/assets/assets.h"

using engine::assets;
using engine::fill;

namespace {

std::string dictionaryPath(std::string_view dictionary) {
    return fill("GameFonts/%s/%s.xml", GameControl::GetTextLanguePath(), dictionary);
}

// Without indices the key is used as it stands, since `fillIndices` would turn it into "null".
std::string keyFrom(std::string_view format, int a, int b, int c) {
    const bool plain = a == kNoIndex && b == kNoIndex && c == kNoIndex;
    return plain ? std::string(format) : fillIndices(format, a, b, c);
}

}  // namespace

// Indices must be given from the left without gaps: 2 and 5 turn "A_%d_%d" into "A_2_5", but a `c`
// without a `b` gives "null".
std::string fillIndices(std::string_view pattern, int a, int b, int c) {
    if (a == kNoIndex || (b == kNoIndex && c != kNoIndex)) return "null";
    if (b == kNoIndex) return fill(pattern, a);
    return c == kNoIndex ? fill(pattern, a, b) : fill(pattern, a, b, c);
}

Text textOf(std::string_view dictionary, std::string_view key, int a, int b, int c) {
    const std::string filled = keyFrom(key, a, b, c);
    return {assets().text(dictionaryPath(dictionary), filled), filled};
}

Text mainText(std::string_view key, int a, int b, int c) { return textOf(kMainInfo, key, a, b, c); }

bool hasText(std::string_view dictionary, std::string_view key, int a, int b, int c) {
    const std::string path = dictionaryPath(dictionary);
    // The file is checked first, so a dictionary that is absent counts as having no text.
    return assets().exists(path) && assets().dictionary(path).contains(keyFrom(key, a, b, c));
}

namespace GameControl {

std::string_view GetTextLanguePath() { return DataSceneInfo.Language == 1 ? "Tc" : "Cn"; }

std::string_view GetLangFontsName(int language) { return language == 0 ? kFontKl : kFontInSea; }

int GetUTF8Length(std::string_view dictionary, std::string_view key) {
    return static_cast<int>(textOf(dictionary, key).words.size());
}

// Splits off three digits per call, padded with zeros: 1005 gives "1" and ",005". Negative numbers
// come out without separators.
std::string GetThousandParseNum(int number) {
    return number < 1000 ? std::to_string(number) : GetThousandParseNum(number / 1000) + fill(",%03d", number % 1000);
}

}  // namespace GameControl
