// The mood of the moment: the current restaurant's music, and the eatery by day or by night.
#pragma once

#include "ui/stagecraft.h"

namespace GameControl {

void PlayNowMusic();

}  // namespace GameControl

namespace DataLevelRead {

// Adds the eatery's backdrop for the hour at which the home screen last opened.
void AddDayNightScene(Node* parent);

}  // namespace DataLevelRead
