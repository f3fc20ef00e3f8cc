// The notice over every screen while the disc refuses to save: progress made meanwhile is held in memory only, and
// would be lost on leaving. It takes no touch, so play goes on beneath it, and it goes once saving works again.
#pragma once

namespace SaveNotice {

// From now until `stopFollowing`, the notice comes and goes with the save's trouble.
void follow();
void stopFollowing();

}  // namespace SaveNotice
