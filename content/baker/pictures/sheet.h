// Contact sheets: many pictures with their names on one page, for looking over one's work.
#pragma once

#include "content/baker/bake.h"

namespace baker {

// The PNG of all planned pictures whose path starts with the prefix, or of the shared shapes for "shapes".
std::string contactSheet(const Sources& sources, const std::string& prefix);

}  // namespace baker
