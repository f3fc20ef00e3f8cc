// Where a widget can be touched.
#pragma once

#include "engine/scene/node.h"

namespace engine {

// Whether a point of the world lies on the part of the widget that can be seen, or within `margin` of it.
inline bool withinReach(const Node& widget, Point world, float margin = 0) {
    const Size size = widget.size();
    const Rect area{{-margin, -margin}, {size.width + 2 * margin, size.height + 2 * margin}};
    return widget.showing() && area.contains(widget.localPoint(world)) && !widget.clippedAwayAt(world);
}

}  // namespace engine
