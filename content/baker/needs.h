// The files that the game asks for, listed in `pack.needs` with the source that makes each: a source that lost some of
// its lines still bakes, so a pack without any of these files is refused, naming the file and its source.
#pragma once

#include "content/baker/bake.h"

namespace baker {

void checkNeeds(const Sources& sources, const Plan& plan);
// Each file that the plan makes, and the source that makes it, a line each: what `pack.needs` is cut from.
std::string originsOf(const Plan& plan);

}  // namespace baker
