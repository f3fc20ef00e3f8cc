#include "ui/screens.h"

#include "events/story_event_screen.h"

// The event screens reopen themselves from here.
engine::Layer* Screens::activityScreen(SceneHome* home) { return openActivityScreen(home, true); }
