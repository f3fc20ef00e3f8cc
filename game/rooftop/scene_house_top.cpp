#include "rooftop/scene_house_top.h"

#include "ui/screens.h"

namespace SceneHouseTop {

engine::Scene* scene(int /*panel*/) { return Screens::home(); }

}  // namespace SceneHouseTop
