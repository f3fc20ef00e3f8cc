// Freezing a level. There is no pause flag: every node below a root is paused, and later resumed.
// The root itself runs on, and so does what is added afterwards. The music is left alone.
#pragma once

#include "ui/stagecraft.h"
#include "ui/tags.h"

namespace GameControl {

// Both leave out what is tagged `kKeepRunningTag`, and stop the engine's sound effects.
void PauseNodeFunc();  // below the running scene
void PauseNodeFunc(Node* root);

void ResumeNodeFunc();  // below the running scene, except what is tagged `kStayPausedTag`
void ResumeNodeFunc(Node* root);

}  // namespace GameControl
