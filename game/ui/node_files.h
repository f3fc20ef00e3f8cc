// The animated pieces of the game: node files, and the playing of their timelines.
//
//     auto* pot = GameControl::ReturnStudioNode("GameAction/Pot.csb", this, 3, {400, 200});
//     playLoop(pot, "Boil");
//
// Playing stops the node's other actions and shows it. A null node gives a log line and nothing else.
#pragma once

#include "ui/stagecraft.h"

// Without a clip's name, the whole timeline plays.
void playOnce(Node* tree, std::string_view clip = {}, float speed = 1);
void playLoop(Node* tree, std::string_view clip = {}, float speed = 1);
void playFrames(Node* tree, int first, int last, bool loop = false);  // alone of all, it leaves a hidden node hidden
void playFramesFrom(Node* tree, int first, int last, int enterAt, bool loop = false);

namespace GameControl {

NodeTree* ReturnStudioNode(std::string_view path, Node* parent, int z, Point position);

void StudioNodePlay(std::string_view path, Node* tree, const Timeline& timeline);
void StudioNodePlay(Node* tree, const Timeline& timeline);  // of the file that the tree was loaded from

}  // namespace GameControl
