// Reads the layers of an animation, "picture settings motions @frame keys (children); ...", into nodes.
#pragma once

#include "content/baker/animations/node.h"
#include "content/baker/bake.h"
#include "content/baker/pictures/expression.h"

namespace baker {

struct Span {
    int first = 0, last = 0;
};

// What the layers of one line are read against.
struct Stage {
    const Line& line;
    const Plan& plan;         // Knows which pictures exist.
    const Scope& scope;       // Its folder is where pictures are looked for first.
    std::vector<Span> spans;  // Motions and flip-books play once in each.
    int firstFrame = 0;       // What "@0" means.
};

std::vector<AnimatedNode> animatedLayers(std::string_view text, const Stage& stage);

}  // namespace baker
