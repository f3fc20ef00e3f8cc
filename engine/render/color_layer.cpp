/*
 * The node's own colour and opacity tint one box as large as the layer.
 */
#include "engine/render/color_layer.h"

#include "engine/render/painter.h"

namespace engine {

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Painter& painter) const { painter.fill({{}, size()}); }

}  // namespace engine
