/*
 * Adds one label along a tall shape, either wrapped into a column or laid flat and turned.
 */
#include "ui/upright_label.h"

#include "data/queries.h"

Label* addUprightLabel(Node* parent, const Text& text, Point position, float length, LabelStyle style) {
    constexpr int kColumnWidth = 5;
    const bool column = GameControl::BoolLangueChineseFon();
    style.wrap = column ? kColumnWidth : 0;
    style.lineHeight = column ? style.lineHeight : 0;
    // The turned label is fitted by width, because its width becomes its height.
    style.fit = column ? Size{0, length} : Size{length, 0};
    Label* label = addLabel(parent, text, position, style);
    if (!column) label->setRotation(-90);
    return label;
}
