// A number set from a picture that holds its characters side by side, equally wide, from "0" on: ten for the digits,
// eleven with ":". Placed by its middle; a character that the picture lacks leaves a gap.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

struct Picture;

class AtlasLabel : public Node {
public:
    AtlasLabel(std::string_view text, std::string_view picturePath, int glyphCount);

    const std::string& text() const { return text_; }
    void setText(std::string_view text);

    void draw(Painter& painter) const override;

private:
    std::shared_ptr<const Picture> picture_;
    int glyphCount_;
    Size glyphSize_;
    std::string text_;
};

}  // namespace engine
