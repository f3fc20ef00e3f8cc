/*
 * Turns numbers and times into digits and colons, and writes them into new or existing labels. New
 * labels go through one placing helper and changes through one that accepts null. A label keeps
 * its form only if it is updated by the function that matches its making, since plain and grouped
 * numbers are formatted differently and a picture of ten glyphs has no colon.
 */
#include "ui/toolbox/atlas_labels.h"

#include <algorithm>

#include "ui/texts.h"

namespace {

AtlasLabel* place(AtlasLabel* label, Node* parent, Point position, Point anchor, int z = 0) {
    label->setAnchor(anchor);
    label->setPosition(position);
    // Without a parent the label comes back unattached and `z` is dropped, so the caller has to
    // add it.
    return parent ? parent->add(label, z) : label;
}

void rewrite(AtlasLabel* label, std::string_view text) {
    if (label) label->setText(text);
}

}  // namespace

namespace Utils {

std::string getFormatString4Num(int number) {
    std::string grouped = GameControl::GetThousandParseNum(number);
    // The colon is the character right after "9", so it can be the eleventh glyph in the row; a
    // comma could not.
    std::ranges::replace(grouped, ',', ':');
    return grouped;
}

std::string getFormatString4NumHB(int a, int b) { return fill("%d:%d", a, b); }

// Zero hours are dropped but zero minutes stay: 0, 5, 9 gives "05:09" and 0, 0, 9 gives "00:09".
std::string getFormatString4Time(int hours, int minutes, int seconds) {
    return (hours > 0 ? fill("%02d:", hours) : "") + (minutes >= 0 ? fill("%02d:", minutes) : "") +
           (seconds >= 0 ? fill("%02d", seconds) : "");
}

AtlasLabel* addLabelAtlas(int number, std::string_view picture, Node* parent, Point position, int z, int glyphCount) {
    return place(make<AtlasLabel>(std::to_string(number), picture, glyphCount), parent, position, {0, 0.5}, z);
}

AtlasLabel* addFormatNum(Node* parent, Point position, int number, std::string_view picture, Point anchor,
                         int glyphCount) {
    if (number < 0 || picture.empty()) return nullptr;
    return place(make<AtlasLabel>(getFormatString4Num(number), picture, glyphCount), parent, position, anchor);
}

AtlasLabel* addTimeFormatNum(Node* parent, Point position, int hours, int minutes, int seconds,
                             std::string_view picture, Point anchor, int glyphCount) {
    return place(make<AtlasLabel>(getFormatString4Time(hours, minutes, seconds), picture, glyphCount), parent, position,
                 anchor);
}

void updateLabelAtlas(AtlasLabel* label, int number) { rewrite(label, std::to_string(number)); }

void updateFormatNum(AtlasLabel* label, int number) { rewrite(label, getFormatString4Num(number)); }

void updateFormatNumHB(AtlasLabel* label, int a, int b) { rewrite(label, getFormatString4NumHB(a, b)); }

}  // namespace Utils
