// The lessons that the home screen gives on arrival, and that of the level entry.
#include "ui/screens.h"

engine::Layer* Screens::homeLesson(SceneHome*, int) { return nullptr; }

engine::Layer* Screens::upgradeLesson(bool, std::function<void()>) { return nullptr; }
