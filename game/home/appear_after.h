// For a popup that waits for a fade to end before it shows itself, and blocks the screen meanwhile.
#pragma once

#include "ui/touch_layers.h"

// Without a delay it is built within the call.
inline void appearAfter(TouchParentLayer* popup, double seconds, Callback build) {
    popup->TouchDispatcher(true);
    if (seconds > 0) return popup->after(seconds, std::move(build));
    build();
}
