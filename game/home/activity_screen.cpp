#include "ui/screens.h"

// The event screens reopen themselves from here.
engine::Layer* Screens::activityScreen(SceneHome*) { return nullptr; }
