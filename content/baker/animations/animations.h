// Animations: each entry of a *.animations file becomes a node file, or a family of them. content/PICTURES.md tells
// how.
#pragma once

#include "content/baker/bake.h"

namespace baker {

// The pictures must be planned already: an animation may only name pictures that get baked.
void planAnimations(const Sources& sources, Plan& plan);

}  // namespace baker
