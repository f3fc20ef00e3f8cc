// A cell of a shop: a framed button that shows its goods, stamped "sold out" once they are gone. The outfit shop,
// the event exchange shop and the night market's shop lay their goods on it.
#pragma once

#include "ui/buttons.h"
#include "ui/labels.h"

inline constexpr std::string_view kSoldOutPicture = "PublicRes/SellOut.png";

Button* addGoodsCell(Node* parent, std::string_view frame, Point position, int z = 2);
// The stamp goes on once; with `animate` it comes down as a seal does.
void stampSoldOut(Node* cell, bool animate);
bool soldOut(const Node* cell);

// A sash across a cell's upper left corner with a few words along it, such as how many are left: drawn short, so that
// it stays within the cell and off the row above. `at` is its middle on the cell, `length` the share of the ribbon that
// it keeps; the words shrink to the sash.
struct CornerSash {
    Node* sash;
    Label* words;
};
CornerSash addCornerSash(Node* cell, Point at, float length, const Text& words, LabelStyle style);
