// Which levels have a lesson.
#include "play/kitchen/lesson.h"

Lesson* CreateGameTeach(SceneGame&) { return nullptr; }
