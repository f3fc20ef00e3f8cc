// What start-up does to the save and the global records, apart from its screens.
#pragma once

namespace StartUp {

// When loading begins: the wait before the first video, the volumes and the music, and the upload image.
void beginLoading();
// Once the player is let in: brings the save up to date, and loads it and the current restaurant's tables.
void loadProgress();

}  // namespace StartUp
