// Pictures: each entry of a *.pictures file becomes a PNG, or a family of them. content/PICTURES.md tells how.
#pragma once

#include <set>

#include "content/baker/bake.h"
#include "content/baker/pictures/painter.h"

namespace baker {

// Where the build unpacked the illustrations.
std::filesystem::path illustrationsFile();

void planPictures(const Sources& sources, Plan& plan);
// The paths of the pictures whose drawing is meant to meet their canvas's edge.
std::set<std::string> bleedingPictures(const Sources& sources);

}  // namespace baker
