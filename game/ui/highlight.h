// A round patch of light that gives a dimmed screen its brightness back, to show the player where to look.
#pragma once

#include <optional>

#include "ui/stagecraft.h"

struct HighlightLook {
    Scale scale;
    std::optional<int> turn;  // several close in one after another, from turn 0 on; without a turn it is there at once
    std::string_view picture = "TeachGame/Teach_Circle.png";
};

// It keeps moving while the level is paused.
Sprite* addHighlight(Node* parent, Point position, const HighlightLook& look);
