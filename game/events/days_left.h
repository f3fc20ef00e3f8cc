// How many days the running activity has left, as each of its screens says it at the top of its panel.
#pragma once

#include "ui/labels.h"

enum class DaysLeftOn { Paper, Frame };  // red ink on the paper, or light letters outlined in red on the red frame

Label* addDaysLeft(Node* panel, Point position, DaysLeftOn ground, int fontSize);
