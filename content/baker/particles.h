// Particle effects (*.particles): each line becomes the property list "Plist/NAME.plist".
#pragma once

#include "content/baker/bake.h"

namespace baker {

// The pictures must be planned already: an effect's texture has to be one of them.
void planParticles(const Sources& sources, Plan& plan);

}  // namespace baker
