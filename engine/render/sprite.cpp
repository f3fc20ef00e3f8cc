#include "engine/render/sprite.h"

#include "engine/render/painter.h"

namespace engine {

Sprite::Sprite(std::string_view path) {
    setAnchor(kCentre);
    setPicture(path);
}

void Sprite::setPicture(std::string_view path) {
    path_ = path;
    picture_ = path_.empty() ? nullptr : findPicture(path_);
    setSize(picture_ ? picture_->size() : Size{});
}

void Sprite::setFlipped(bool horizontally, bool vertically) {
    flippedX_ = horizontally;
    flippedY_ = vertically;
}

Transform Sprite::mirror() const {
    return onto({Point(flippedX_, flippedY_), Size(flippedX_ ? -1 : 1, flippedY_ ? -1 : 1)});
}

void Sprite::draw(Painter& painter) const {
    if (picture_) painter.picture(*picture_, onto({{}, size()}) * mirror(), {.blend = blend_});
}

void Sprite::drawPart(Painter& painter, std::span<const Point> corners) const {
    if (!picture_) return;
    std::vector<Point> inPicture;
    for (const Point corner : corners) inPicture.push_back(mirror().apply(corner));
    painter.picture(*picture_, onto({{}, size()}) * mirror(), inPicture, {.blend = blend_});
}

}  // namespace engine
