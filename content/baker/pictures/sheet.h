// Contact sheets: many pictures with their names on one page, for looking over one's work.
#pragma once

#include "content/baker/bake.h"

namespace baker {

// The PNG of all pictures whose path starts with the prefix; for "shapes" or "shapes/food", of those shared shapes.
std::string contactSheet(const Sources& sources, const std::string& prefix);

}  // namespace baker
