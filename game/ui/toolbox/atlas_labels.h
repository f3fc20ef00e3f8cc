// Numbers and times written with glyphs cut from one picture: equally wide, in a row, "0" to "9" and perhaps ":".
#pragma once

#include <string>

#include "engine/text/atlas_label.h"
#include "ui/stagecraft.h"

namespace Utils {

inline constexpr int kDigitGlyphs = 10;
inline constexpr int kDigitAndColonGlyphs = 11;

std::string getFormatString4Num(int number);      // "1:234:567"
std::string getFormatString4NumHB(int a, int b);  // "3:10"
// "01:05:09", without the hours if there are none, and without negative minutes or seconds.
std::string getFormatString4Time(int hours, int minutes, int seconds);

// Placed by the middle of its left edge. The parent may be null.
AtlasLabel* addLabelAtlas(int number, std::string_view picture, Node* parent, Point position, int z = 1,
                          int glyphCount = kDigitGlyphs);
// Null for a negative number, or without a picture.
AtlasLabel* addFormatNum(Node* parent, Point position, int number, std::string_view picture, Point anchor = kCentre,
                         int glyphCount = kDigitAndColonGlyphs);
AtlasLabel* addTimeFormatNum(Node* parent, Point position, int hours, int minutes, int seconds,
                             std::string_view picture, Point anchor = kCentre, int glyphCount = kDigitAndColonGlyphs);

// These do nothing for a null label.
void updateLabelAtlas(AtlasLabel* label, int number);
void updateFormatNum(AtlasLabel* label, int number);
void updateFormatNumHB(AtlasLabel* label, int a, int b);

}  // namespace Utils
