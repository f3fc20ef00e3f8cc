// Labels. One call makes, styles and places one:
//
//     addLabel(panel, mainText("Pause_Lang"), {397, 400}, {.size = 48, .color = {254, 212, 0}, .outline = {{97, 37,
//     0}}}); price_ = addLabel(button, 500, {90, 44}, {.size = 24, .font = kFontKl});
#pragma once

#include "ui/stagecraft.h"
#include "ui/tags.h"
#include "ui/texts.h"

struct LabelStyle {
    struct Outline {
        Color color;
        int width = 2;
    };
    struct Shadow {
        Color color;
        Point offset{2, -2};
    };

    int size = 24;
    Color color = kWhite;
    Outline outline{.width = 0};
    Shadow shadow{.offset = {}};
    std::string_view font;  // that of the current language, unless one is named
    int wrap = 0;           // the longest line
    int lineHeight = 0;
    int letterSpacing = 0;  // beyond the font's own
    Align align = Align::Left;
    Point anchor = kCentre;
    Size fit;  // a text larger than this shrinks; a side of 0 sets no limit
    int z = kContentZ;
};

Label* makeLabel(const Text& text, const LabelStyle& style);  // without a parent
Label* addLabel(Node* parent, const Text& text, Point position, const LabelStyle& style);
void showText(Label* label, const Text& text);  // in place of what it said; nothing for a label that is gone
void wrapStoryLine(Label* line);                // to the width of a dialogue box
// A caption that shares its button with a mark at the button's right end, a seal or a badge: it moves into the room
// to the left of the mark, centred there, and shrinks to fit it.
void fitLeftOf(Label* caption, const Node* mark, float gap = 6);

namespace GameControl {

// Unstyled labels of dictionary texts, in the language's font and without a parent.
Label* GetLabelUtilsName(std::string_view dictionary, int size, std::string_view key, int a = kNoIndex,
                         int b = kNoIndex, int c = kNoIndex);
Label* GetLabelUtilsNameNoLang(std::string_view dictionary, int size, std::string_view key, int a = kNoIndex,
                               int b = kNoIndex, int c = kNoIndex);
// Here the text is the pattern, not the key. A value of -1 counts as none.
Label* GetLabelUtilsNameNum(std::string_view dictionary, int size, std::string_view key, int a, int b = kNoIndex,
                            int c = kNoIndex);
Label* GetLabelUtilsNameNum(std::string_view dictionary, std::string_view font, int size, std::string_view key, int a,
                            int b = kNoIndex);
Label* GetLabelUtilsNameNum(std::string_view dictionary, int size, std::string_view key, double x, double y = -1);
// The text of `key` with its "%s" filled with the text of `fillingKey`.
Label* GetLabelFileStringAddString(std::string_view dictionary, std::string_view key, std::string_view fillingKey,
                                   int size);

void SetLabelUtilsName(Label* label, std::string_view dictionary, std::string_view key);
void SetLabelUtilsNameNum(std::string_view dictionary, Label* label, std::string_view key, int a, int b = kNoIndex);
void SetLabelUtilsNameNumFloat(std::string_view dictionary, Label* label, std::string_view key, double x,
                               double y = -1);

// In the middle of the parent.
Label* AddLabelParentChild(Node* parent, std::string_view dictionary, int size, std::string_view key);
Label* AddLabelParentChildZoder(Node* parent, std::string_view dictionary, int size, std::string_view key, int z);
// A common text in a named font.
Label* AddLabelParentChildFonts(Node* parent, std::string_view font, std::string_view key, int size, Point position,
                                Color color, Color outline, int outlineWidth);

// Numbers and other texts that need no translation. Their font does not follow the language.
Label* GetNumLabel(const Text& text, std::string_view font, int size, LabelStyle style = {});
Label* GetNumLabel(const Text& text, Node* parent, Point position, std::string_view font, int size,
                   LabelStyle style = {});

// Places and styles a label that exists already, so the style's size and font are not used.
Label* SetLablePostColorShadow(Label* label, Point position, const LabelStyle& style);
Label* SetLablePostColorShadow(Node* parent, Label* label, Point position, const LabelStyle& style);
void SetLableWidthAndHeight(Label* label, int wrap, int lineHeight);

// A line of a story on its dialogue box. When `typed`, its letters appear one by one, followed by the next-line arrow
// unless `arrowAfter` is false, and the result is the seconds that this takes. With `lowerIfLong` a long typed line
// stands a little lower.
float StoryInfoTextBold(Node* box, std::string_view dictionary, std::string_view key, int size, Point position,
                        bool typed, bool lowerIfLong, bool arrowAfter = true);

}  // namespace GameControl
