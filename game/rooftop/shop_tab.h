// The orange tab down the left of the rooftop's shop panels.
#pragma once

#include "engine/render/sprite.h"
#include "ui/texts.h"

namespace RooftopShops {

// The tab alone.
engine::Sprite* addShopTab(engine::Node* panel);

// The tab with the shop's name on it. Chinese stands in a column down the tab; an English word lies along it.
void addShopTab(engine::Node* panel, const Text& name);

}  // namespace RooftopShops
