// What a label says: a text from a dictionary of the current language, or a plain one such as a number.
//
//     mainText("Name_Rest")    mainText("Pause_Name_%d", 2)    textOf("GuiShi", "Level_Count").with(3, 10)
#pragma once

#include <string>
#include <string_view>

#include "data/save_store.h"
#include "engine/base/fill.h"

inline constexpr std::string_view kMainInfo = "MainInfo";  // the dictionary of common texts, captions and hints

inline constexpr std::string_view kFontKl = "fonts_kl";         // of the first language
inline constexpr std::string_view kFontInSea = "fonts_In_sea";  // of the second

struct Text {
    Text(std::string words, std::string key = {}) : words(std::move(words)), key(std::move(key)) {}
    Text(std::string_view words) : words(words) {}
    Text(const char* words) : words(words) {}
    Text(int number) : words(std::to_string(number)) {}

    // This text as a pattern, filled with numbers or strings.
    template <class... Values>
    Text with(const Values&... values) const {
        return {engine::fill(words, values...), key};
    }

    std::string words;
    std::string key;  // empty for a plain text
};

// The key is a format, filled from the leading indices. A key that the dictionary lacks gives the empty text, and is
// noted with the assets.
Text textOf(std::string_view dictionary, std::string_view key, int a = kNoIndex, int b = kNoIndex, int c = kNoIndex);
Text mainText(std::string_view key, int a = kNoIndex, int b = kNoIndex, int c = kNoIndex);
// For texts that may well be absent; nothing is noted.
bool hasText(std::string_view dictionary, std::string_view key, int a = kNoIndex, int b = kNoIndex, int c = kNoIndex);

// A pattern filled with the leading indices; "null" when an index follows a missing one.
std::string fillIndices(std::string_view pattern, int a, int b, int c);

namespace GameControl {

std::string_view GetTextLanguePath();  // the text folder of the current language
std::string_view GetLangFontsName(int language);
int GetUTF8Length(std::string_view dictionary, std::string_view key);  // in bytes
std::string GetThousandParseNum(int number);                           // "1,234,567"

}  // namespace GameControl
