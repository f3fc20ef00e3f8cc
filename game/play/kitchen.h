// Any restaurant's kitchen, as the level host sees it: a layer that builds itself and takes its own touches.
#pragma once

#include <vector>

#include "engine/scene/layer.h"
#include "play/rescue_kind.h"

class SceneGame;

class Kitchen : public engine::Layer {
public:
    // Lets go of everything pressed, as if a finger had lifted at that point of the screen.
    virtual void AllFoodCancelled(engine::Point lifted) = 0;

    // Clears up after burnt or trashed food; the other rescues do not concern a kitchen.
    virtual void OverUsePropId(Rescue rescue) = 0;

    // Something that a lesson may be waiting for has happened. Does nothing unless the host's `BoolTeach` is set.
    virtual void GameTeachSceneNextStep() = 0;
};

bool hasKitchen(int restaurant);
std::vector<int> restaurantsWithKitchens();  // in order, the night market's stalls after the campaign's

// The restaurant's kitchen, built for the prepared level, or null if it has none. The host's `PlayLayer` must exist,
// and the host adds the kitchen to it. A lesson that starts with the kitchen sets the host's `BoolTeach`.
Kitchen* createKitchen(int restaurant, SceneGame& host);
