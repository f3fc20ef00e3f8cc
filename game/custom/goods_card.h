// The cards on which the decoration editor and its checkout show an item or a suit.
#pragma once

#include <string>

#include "ui/stagecraft.h"

std::string editorPicture(std::string_view name);

Button* addGoodsCard(Node* parent, Point position);
// Each replaces what the card showed. An item that is not owned shows its price.
void showItemOnCard(Node* card, int kind, int item);
void showSuitOnCard(Node* card, int suit);
