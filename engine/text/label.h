// A UTF-8 text in a TrueType font, placed by its middle. Its size is that of the text.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

enum class Align { Left, Centre, Right };

class Label : public Node {
public:
    Label(std::string_view text, std::string_view fontPath, float fontSize);
    ~Label() override;

    const std::string& text() const;
    void setText(std::string_view text);
    const std::string& font() const;
    float fontSize() const;
    // The dictionary key that the text came from, by which tools find the label in any language.
    const std::string& key() const { return key_; }
    void setKey(std::string_view key) { key_ = key; }

    // The node's colour tints these three.
    void setTextColor(Color color);
    void setOutline(Color color, float width);
    void setShadow(Color color, Point offset);

    // Lines break at spaces, and at any character when a word does not fit: a width of 5 makes a column.
    void setWrapWidth(float width);
    void setLineHeight(float height);
    void setAlign(Align align);
    // Space added between each two letters of a line, on top of the font's own.
    void setLetterSpacing(float spacing);
    // Shrinks the text, if need be, until it is no larger than this.
    void fitWithin(Size room);

    int letterCount() const;  // in characters, line breaks included
    void setLetterOpacity(int index, int opacity);

    Size size() const override;
    void draw(Painter& painter) const override;

private:
    struct Typesetting;
    Typesetting& relaid();  // for a change that moves letters

    std::unique_ptr<Typesetting> typesetting_;
    std::string key_;
};

// The font that lends its letters to any font that lacks them.
void setFallbackFont(std::string_view fontPath);

}  // namespace engine
