// A cell of a shop: a framed button that shows its goods, stamped "sold out" once they are gone. The outfit shop,
// the event exchange shop and the night market's shop lay their goods on it.
#pragma once

#include "ui/buttons.h"

inline constexpr std::string_view kSoldOutPicture = "PublicRes/SellOut.png";

Button* addGoodsCell(Node* parent, std::string_view frame, Point position, int z = 2);
// The stamp goes on once; with `animate` it comes down as a seal does.
void stampSoldOut(Node* cell, bool animate);
bool soldOut(const Node* cell);
