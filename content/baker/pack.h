// The whole content pack: every kind of source below the content folder, read into one plan.
#pragma once

#include "content/baker/bake.h"

namespace baker {

Plan planPack(const Sources& sources);

}  // namespace baker
