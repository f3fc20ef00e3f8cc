// The rooftop's panels that have no screen yet: their buttons only sound. Each goes when its screen is built beside it.
#include "ui/screens.h"

engine::Scene* Screens::nightMarket() { return nullptr; }
