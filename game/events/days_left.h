// How many days the running activity has left, as each of its screens says it at the top of its panel: light letters
// edged in red.
#pragma once

#include "ui/labels.h"

Label* addDaysLeft(Node* panel, Point position, int fontSize);
