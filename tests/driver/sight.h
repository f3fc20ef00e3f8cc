// What a player would see of the running scene. Lists are in drawing order; a single node is the topmost, or null.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/stage.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"

namespace sight {

// The running scene's nodes, then those over every scene.
std::vector<engine::Node*> allNodes();
// Those not hidden, faded out, clipped away or off the screen. A transparent button still counts: it can be pressed.
std::vector<engine::Node*> visibleNodes();
std::optional<engine::Rect> boxOnScreen(const engine::Node& node);  // what the screen's edges and clipping leave of it
bool isWithin(const engine::Node* node, const engine::Node* ancestor);
// Of a picture, only what is drawn of it, without the transparent margin that its file may have: null if none.
std::optional<engine::Rect> inkOnScreen(const engine::Sprite& sprite);
// The colour that the picture's file has under a point of the screen, its alpha included; none off the picture.
engine::Color pictureAt(const engine::Sprite& sprite, engine::Point onScreen);
// Whether the boxes of two nodes share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b);

std::vector<engine::Sprite*> pictures(std::string_view name);
engine::Label* label(std::string_view key);
engine::Label* labelSaying(std::string_view words);
std::vector<engine::Button*> buttons();
engine::Button* button(std::string_view captionKeyOrPicture);

std::vector<std::string> layerNames();  // the classes of the game's own layers that are not hidden
std::string screenName();               // the class of the scene's screen layer

}  // namespace sight
