// Scenes, and the layers that screens and popups are made of. Both start as large as the visible screen.
#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

// A layer is placed by its lower-left corner but scales about its middle. Once it listens, it does so anywhere on the
// screen, even while hidden.
class Layer : public Node, public Touchable {
public:
    Layer();

    Transform toParent() const override;
    Touchable* touchable() override { return this; }
};

// The root of everything on the screen.
class Scene : public Node {
public:
    Scene();
    explicit Scene(Node* screen);
};

}  // namespace engine
