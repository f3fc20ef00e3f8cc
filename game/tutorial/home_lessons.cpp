// The lessons that the home screen gives on arrival.
#include "ui/screens.h"

engine::Layer* Screens::homeLesson(SceneHome*, int) { return nullptr; }
