/*
 * Fits layers and scenes to the visible size once, at construction.
 */
#include "engine/scene/layer.h"

#include "engine/scene/stage.h"

namespace engine {

Layer::Layer() {
    setSize(visibleSize());
    setAnchor(kCentre);
}

Transform Layer::toParent() const {
    Transform transform = Node::toParent();
    // Undoes the anchor's unscaled offset, so at scale 1 the lower-left corner lands on the
    // position.
    transform.offset += {anchor().x * size().width, anchor().y * size().height};
    return transform;
}

Scene::Scene() { setSize(visibleSize()); }

Scene::Scene(Node* screen) : Scene() { add(screen); }

}  // namespace engine
