// The blue button that asks for a rewarded video.
#pragma once

#include "ui/buttons.h"

// With `countLeft` it says, under its caption, how many videos are left today, and `showVideosLeft` says it again.
Button* addVideoButton(Node* parent, const Text& caption, Point position, bool countLeft = true);
void showVideosLeft(Button* button);
