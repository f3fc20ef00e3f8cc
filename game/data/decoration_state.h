// The player's decorations: what is owned, what is placed, and the editor's preview, which is not saved.
#pragma once

#include <vector>

#include "data/decoration_tables.h"

namespace Deco {

bool owned(int kind, int item);
void grant(int kind, int item);
int ownedOfSuit(int suit);
bool backdropWon(int backdrop);

// The kinds whose previewed item is not owned, in the order in which the checkout lists them.
std::vector<int> kindsToBuy();
void placePreview();

}  // namespace Deco
