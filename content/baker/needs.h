// What the game asks for, listed with the source that provides each: the files in `pack.needs`, and the texts of the
// dictionaries in `texts.needs`. A source that lost some of its lines still bakes, so a pack without any of these is
// refused, naming what it lacks and its source.
#pragma once

#include "content/baker/bake.h"

namespace baker {

void checkNeeds(const Sources& sources, const Plan& plan);
// What the plan provides of the kind that the list names, and the source of each, a line each: what that list is cut
// from. Throws for a list that is none of the above.
std::string originsOf(const Plan& plan, std::string_view list);

}  // namespace baker
