// A picture on the screen, placed by its middle. It takes the size of its picture; a missing one leaves it empty.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/blend.h"
#include "engine/scene/node.h"

namespace engine {

struct Picture;

class Sprite : public Node {
public:
    explicit Sprite(std::string_view path = {});  // of a file, or the name of a sprite frame

    void setPicture(std::string_view path);
    const std::string& picture() const { return path_; }  // the path last asked for
    bool hasPicture() const { return picture_ != nullptr; }

    void setBlend(Blend blend) { blend_ = blend; }

    void draw(Painter& painter) const override;

protected:
    // Draws a convex part of the picture, whose corners are given as fractions of its size.
    void drawPart(Painter& painter, std::span<const Point> corners) const;

private:
    std::string path_;
    std::shared_ptr<const Picture> picture_;
    Blend blend_ = Blend::Normal;
};

}  // namespace engine
