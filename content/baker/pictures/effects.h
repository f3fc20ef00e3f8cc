// What can be done to any layer of a drawing, whatever it shows: recolouring, outlining, and repeating it.
#pragma once

#include "content/baker/pictures/shapes.h"

namespace baker {

// The filter steps for a word such as "burnt" or "tint=red"; nothing if the word names no effect.
// `line` is the width of an outline in the layer's units.
std::optional<std::string> filterSteps(const std::string& key, const std::string& value, const Scope& scope,
                                       double line);

// One copy of a repeated layer, in shares of the layer's box from its centre, y down.
struct Copy {
    double x = 0, y = 0, width = 1, height = 1, turn = 0;
};

// The first `count` of `places` copies in a "pile", "row", "ring" or "scatter", in drawing order.
std::vector<Copy> copiesOf(const std::string& arrangement, int count, int places);

}  // namespace baker
