// Cutting short the typing of a story line, which `StoryInfoTextBold` began.
#pragma once

#include "ui/stagecraft.h"

// Replaces all that is on `box` by the whole line, where the typed one stood, and the next-line arrow.
void completeStoryLine(Node* box, std::string_view dictionary, std::string_view key, int size, Point position,
                       bool lowerIfLong);
