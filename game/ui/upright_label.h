// Text on something tall and narrow, such as a side tab or a name plate.
#pragma once

#include "ui/labels.h"

// Chinese stands as a column; English is turned on its side. Either shrinks to be no taller than `length`.
Label* addUprightLabel(Node* parent, const Text& text, Point position, float length, LabelStyle style);
