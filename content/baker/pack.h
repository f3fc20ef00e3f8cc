// The whole content pack: every kind of source below the content folder, read into one plan.
#pragma once

#include "content/baker/bake.h"

namespace baker {

// Refuses a pack without a file of `pack.needs` or a text of `texts.needs`, unless it is asked not to.
enum class Needs { Checked, Unchecked };
Plan planPack(const Sources& sources, Needs needs = Needs::Checked);

}  // namespace baker
