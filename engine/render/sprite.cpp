/*
 * Ties a node to a picture and draws it over the node's box.
 */
#include "engine/render/sprite.h"

#include "engine/render/painter.h"

namespace engine {

Sprite::Sprite(std::string_view path) {
    setAnchor(kCentre);
    setPicture(path);
}

// Resets the node's size, so a size of one's own must be set afterwards; drawing then stretches
// the picture to it.
void Sprite::setPicture(std::string_view path) {
    path_ = path;
    picture_ = path_.empty() ? nullptr : findPicture(path_);
    setSize(picture_ ? picture_->size() : Size{});
}

void Sprite::draw(Painter& painter) const {
    if (picture_) painter.picture(*picture_, onto({{}, size()}), {.blend = blend_});
}

void Sprite::drawPart(Painter& painter, std::span<const Point> corners) const {
    if (picture_) painter.picture(*picture_, onto({{}, size()}), corners, {.blend = blend_});
}

}  // namespace engine
