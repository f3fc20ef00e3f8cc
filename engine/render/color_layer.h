// A layer filled with one colour. The colour's alpha becomes its opacity.
#pragma once

#include "engine/scene/layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    explicit ColorLayer(Color color);

    void draw(Painter& painter) const override;
};

}  // namespace engine
