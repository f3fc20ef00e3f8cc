/*
 * Makes labels from texts and gives them their look. The creating functions end in makeLabel,
 * which picks the font, stores the text's key and applies the style; addLabel also hangs the
 * result on a parent. The SetLabelUtils functions go through showText instead, which changes the
 * words and key of an existing label and leaves its style alone.
 */
#include "ui/labels.h"

#include "data/scene_info.h"

namespace {

constexpr float kUnlimited = 1e6;

// Apart from the colour, a value that stands for "not set" is skipped rather than applied, so a
// label styled a second time keeps, for example, its outline if the new style has none. Font and
// size are not read here; they count only when makeLabel creates the label.
void applyStyle(Label* label, const LabelStyle& style) {
    label->setTextColor(style.color);
    if (style.outline.width > 0) label->setOutline(style.outline.color, style.outline.width);
    if (style.shadow.offset != Point{}) label->setShadow(style.shadow.color, style.shadow.offset);
    if (style.wrap > 0) label->setWrapWidth(style.wrap);
    if (style.lineHeight > 0) label->setLineHeight(style.lineHeight);
    if (style.letterSpacing != 0) label->setLetterSpacing(style.letterSpacing);
    if (style.align != Align::Left) label->setAlign(style.align);
    if (style.anchor != kCentre) label->setAnchor(style.anchor);
    // Fitting comes last because outline, wrapping and spacing change how much room the text
    // takes.
    if (style.fit != Size{}) {
        // One side may be limited without the other: a fit of {1480, 0} restricts the width and
        // leaves the height practically free.
        const auto limit = [](float side) { return side > 0 ? side : kUnlimited; };
        label->fitWithin({limit(style.fit.width), limit(style.fit.height)});
    }
}

Text filledWithInts(const Text& pattern, int a, int b, int c = kNoIndex) {
    // fillIndices works on bare words, so the key is carried over by hand.
    return {fillIndices(pattern.words, a, b, c), pattern.key};
}

Text filledWithOneOrTwo(const Text& pattern, auto first, auto second) {
    // A second value of -1 means that there is none: 5 and -1 fill one place, 5 and 0 fill two. A
    // real -1 can therefore not be shown in second place.
    return second == -1 ? pattern.with(first) : pattern.with(first, second);
}

}  // namespace

Label* makeLabel(const Text& text, const LabelStyle& style) {
    // Only a style without a font follows the language; a font named in the style is used for
    // every language.
    const std::string_view font =
        style.font.empty() ? GameControl::GetLangFontsName(DataSceneInfo.Language) : style.font;
    auto* label = make<Label>(text.words, fill("GameFonts/%s.ttf", font), style.size);
    label->setKey(text.key);
    applyStyle(label, style);
    return label;
}

Label* addLabel(Node* parent, const Text& text, Point position, const LabelStyle& style) {
    return parent->add(makeLabel(text, style), style.z, position);
}

void showText(Label* label, const Text& text) {
    // The functions that set texts rely on this check, so they accept a null label.
    if (!label) return;
    label->setText(text.words);
    label->setKey(text.key);
}

void fitLeftOf(Label* caption, const Node* mark, float gap) {
    if (!caption || !mark) return;
    // The room runs from x = 0 to `gap` before the mark, so both nodes should share a parent. With
    // the mark's left edge at 200 and a gap of 10, the room is 190, the caption is centred at 95
    // and may be 180 wide, which leaves 5 free on each side.
    const float room = mark->box().origin.x - gap;
    caption->setX(room / 2);
    caption->fitWithin({room - gap, 0});
}

namespace GameControl {

Label* GetLabelUtilsName(std::string_view dictionary, int size, std::string_view key, int a, int b, int c) {
    // The numbers go to textOf together with the key and help to choose the entry, as in
    // "HintText_Id_%d". The functions ending in Num look the key up as it is and put the numbers
    // into the words found.
    return makeLabel(textOf(dictionary, key, a, b, c), {.size = size});
}

Label* GetLabelUtilsNameNoLang(std::string_view dictionary, int size, std::string_view key, int a, int b, int c) {
    return GetLabelUtilsName(dictionary, size, key, a, b, c);
}

Label* GetLabelUtilsNameNum(std::string_view dictionary, int size, std::string_view key, int a, int b, int c) {
    return makeLabel(filledWithInts(textOf(dictionary, key), a, b, c), {.size = size});
}

Label* GetLabelUtilsNameNum(std::string_view dictionary, std::string_view font, int size, std::string_view key, int a,
                            int b) {
    // Unlike the overload above, which takes up to three numbers, this one treats -1 in `b` as no
    // second number.
    return makeLabel(filledWithOneOrTwo(textOf(dictionary, key), a, b), {.size = size, .font = font});
}

Label* GetLabelUtilsNameNum(std::string_view dictionary, int size, std::string_view key, double x, double y) {
    return makeLabel(filledWithOneOrTwo(textOf(dictionary, key), x, y), {.size = size});
}

Label* GetLabelFileStringAddString(std::string_view dictionary, std::string_view key, std::string_view fillingKey,
                                   int size) {
    // The filling is itself an entry of the same dictionary, so both parts are looked up in one
    // place.
    return makeLabel(textOf(dictionary, key).with(textOf(dictionary, fillingKey).words), {.size = size});
}

void SetLabelUtilsName(Label* label, std::string_view dictionary, std::string_view key) {
    showText(label, textOf(dictionary, key));
}

void SetLabelUtilsNameNum(std::string_view dictionary, Label* label, std::string_view key, int a, int b) {
    showText(label, filledWithOneOrTwo(textOf(dictionary, key), a, b));
}

void SetLabelUtilsNameNumFloat(std::string_view dictionary, Label* label, std::string_view key, double x, double y) {
    showText(label, filledWithOneOrTwo(textOf(dictionary, key), x, y));
}

Label* AddLabelParentChild(Node* parent, std::string_view dictionary, int size, std::string_view key) {
    return AddLabelParentChildZoder(parent, dictionary, size, key, kContentZ);
}

Label* AddLabelParentChildZoder(Node* parent, std::string_view dictionary, int size, std::string_view key, int z) {
    // The parent's size is read now, so it must be set before the call; the label does not follow
    // a later change.
    return addLabel(parent, textOf(dictionary, key), parent->size().centre(), {.size = size, .z = z});
}

Label* AddLabelParentChildFonts(Node* parent, std::string_view font, std::string_view key, int size, Point position,
                                Color color, Color outline, int outlineWidth) {
    return addLabel(parent, mainText(key), position,
                    {.size = size, .color = color, .outline = {outline, outlineWidth}, .font = font});
}

Label* GetNumLabel(const Text& text, std::string_view font, int size, LabelStyle style) {
    // The style is a copy, and the separate arguments overrule the font and size in it.
    style.font = font;
    style.size = size;
    return makeLabel(text, style);
}

Label* GetNumLabel(const Text& text, Node* parent, Point position, std::string_view font, int size, LabelStyle style) {
    return parent->add(GetNumLabel(text, font, size, style), style.z, position);
}

Label* SetLablePostColorShadow(Label* label, Point position, const LabelStyle& style) {
    label->setPosition(position);
    applyStyle(label, style);
    return label;
}

Label* SetLablePostColorShadow(Node* parent, Label* label, Point position, const LabelStyle& style) {
    // The position is set on the label beforehand, so add gets only the depth.
    return parent->add(SetLablePostColorShadow(label, position, style), style.z);
}

void SetLableWidthAndHeight(Label* label, int wrap, int lineHeight) {
    // Both values are set as they come, including 0, which a LabelStyle would skip.
    label->setWrapWidth(wrap);
    label->setLineHeight(lineHeight);
}

}  // namespace GameControl
