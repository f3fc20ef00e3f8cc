// The orange tab down the left of the rooftop's shop panels, with the shop's name on it.
#pragma once

#include "engine/scene/node.h"
#include "ui/texts.h"

namespace RooftopShops {

// Chinese stands in a column down the tab; an English word lies along it.
void addShopTab(engine::Node* panel, const Text& name);

}  // namespace RooftopShops
