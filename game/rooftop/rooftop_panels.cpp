// The rooftop's panels that have no screen yet: their buttons only sound. Each goes when its screen is built beside it.
#include "ui/screens.h"

engine::Layer* Screens::rooftopExchangeShop(SceneHouseTop*) { return nullptr; }

engine::Layer* Screens::rooftopInteriorShop(SceneHouseTop*) { return nullptr; }

engine::Layer* Screens::heroWardrobe(SceneHouseTop*) { return nullptr; }

engine::Scene* Screens::nightMarket() { return nullptr; }
