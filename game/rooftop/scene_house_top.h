// The rooftop: the way up from the home screen, and where the story of the day leads.
#pragma once

namespace engine {
class Scene;
}

namespace SceneHouseTop {

// Opening on one of its panels, or on none for -1. Until the rooftop has its screen, the way leads home.
engine::Scene* scene(int panel);

}  // namespace SceneHouseTop
