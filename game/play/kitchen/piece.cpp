/*
 * Builds the nodes of a kitchen from table entries and drives their animations. A file name is
 * first turned into a full path for the current restaurant, and its ending then decides whether it
 * becomes a sprite or a studio animation. Both `put` functions meet in the one that takes a
 * `Piece`, and `repaint` uses the same path rule, so a picture can be exchanged by its table name
 * alone.
 */
#include "play/kitchen/piece.h"

#include "data/scene_info.h"
#include "ui/node_files.h"
#include "ui/pictures.h"

namespace {

bool isAnimation(std::string_view file) { return file.ends_with(".csb"); }

bool isShared(std::string_view file) {
    return file.starts_with("PublicRes/") || file.starts_with("SceneGame/") || file.starts_with("GameAction/");
}

}  // namespace

// In restaurant 3, "Pot.csb" becomes "GameAction/GameScene/SceneID_03_Act/Pot.csb", or lies under
// "GameSceneGs" if 3 is a night restaurant. A shared name gets its number filled in and no folder.
std::string kitchenPath(std::string_view file, int number) {
    const int restaurant = DataSceneInfo.CurSceneId;
    const std::string name = fill(file, number);
    if (isShared(file)) return name;
    if (!isAnimation(file)) return fill("SceneGame/Scene_%d_Canteen/%s", restaurant, name);
    const char* folder = isNightRestaurant(restaurant) ? "GameSceneGs" : "GameScene";
    return fill("GameAction/%s/SceneID_%02d_Act/%s", folder, restaurant, name);
}

Node* put(Node* parent, const Piece& piece, int number) {
    if (!parent || piece.file.empty()) return nullptr;
    const std::string path = kitchenPath(piece.file, number);
    const Point at = piece.at.value_or(Point{});
    Node* node = nullptr;
    if (!isAnimation(piece.file)) {
        // Without a place the anchor is the corner, so that the layer covers its parent from
        // there.
        node = GameControl::CreateSprite(path, parent, piece.z, at, piece.scale, piece.at ? kCentre : Point{});
    } else {
        node = GameControl::ReturnStudioNode(path, parent, piece.z, at);
        node->setScale(piece.scale);
        play(node, Play::still());
    }
    if (piece.turn != 0) node->setRotation(piece.turn);
    return node;
}

Node* put(Node* parent, std::string_view file, Pose pose, int number) {
    return put(parent, {file, pose.z, pose.at, pose.scale}, number);
}

void repaint(Node* sprite, std::string_view file, int number) {
    // The cast gives null both for a null node and for one that is no sprite, and neither is
    // painted.
    if (auto* picture = dynamic_cast<Sprite*>(sprite)) picture->setPicture(kitchenPath(file, number));
}

void play(Node* animation, const Play& what) {
    if (!animation) return;
    switch (what.kind) {
        case Play::Kind::Nothing: return;
        case Play::Kind::Clip: return (what.loops ? playLoop : playOnce)(animation, what.clip, what.speed);
        case Play::Kind::Frames: return playFramesFrom(animation, what.first, what.last, what.enterAt, what.loops);
        // The same frame as start and end holds the animation there.
        case Play::Kind::Still: return playFrames(animation, what.first, what.first);
        case Play::Kind::Hide: animation->stopActions(); return animation->hide();
    }
}
