// The pictures and animations that a kitchen is put together from, as entries of a table.
//
// A file is named from its restaurant's own folder: "Kitchens/Dao.png" among the pictures, "Pot.csb" among the
// animations. Shared files are named in full ("PublicRes/...", "SceneGame/...", "GameAction/...").
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/stagecraft.h"

// What many kitchens have, each in a look of its own.
inline constexpr std::string_view kVessel = "Kitchens/Vessel_ID_%d.png";        // by station
inline constexpr std::string_view kAddedFood = "Kitchens/Add_Foods_ID_%d.png";  // by food, as a layer of a dish
inline constexpr std::string_view kFoodInBowl = "Foods/Foods_Id_%d.png";        // the same, in a bowl that was set out
inline constexpr std::string_view kOtherItem = "Other/Other_ID_%d.png";

// What they share.
inline constexpr std::string_view kKnifeBoard = "GameAction/GameScene/SceneID_00_Act/KnifeBoard.csb";
inline constexpr std::string_view kBubbles = "GameAction/GameScene/SceneID_01_Act/Node_PaoPao.csb";
inline constexpr std::string_view kLock = "PublicRes/Lock_Logo.png";
inline constexpr std::string_view kRedLock = "PublicRes/Lock_Logo_Red.png";
inline constexpr std::string_view kLightLock = "PublicRes/Lock_Logo_Light.png";
inline constexpr std::string_view kRedLightLock = "PublicRes/Lock_Logo_Red_Light.png";

// Where something rests.
struct Pose {
    Point at;
    float scale = 1;
    int z = 2;
};

struct Piece {
    std::string_view file;  // may hold a "%d" for the number that it is put with; none puts nothing
    int z = 2;
    std::optional<Point> at;  // of its middle; without one it is a layer that covers its parent from the corner
    float scale = 1;
    float turn = 0;  // degrees, as `setRotation` takes them
};

std::string kitchenPath(std::string_view file, int number = 0);

// An animation is put at its first frame.
Node* put(Node* parent, const Piece& piece, int number = 0);
Node* put(Node* parent, std::string_view file, Pose pose, int number = 0);
void repaint(Node* sprite, std::string_view file, int number = 0);  // nothing for a node that is gone

// What an animation is to do; by default nothing.
struct Play {
    enum class Kind { Nothing, Clip, Frames, Still, Hide };

    Kind kind = Kind::Nothing;
    std::string_view clip;  // none is the whole timeline
    int first = 0, last = 0, enterAt = 0;
    bool loops = false;
    float speed = 1;

    static constexpr Play once(std::string_view clip = {}, float speed = 1) {
        return {.kind = Kind::Clip, .clip = clip, .speed = speed};
    }
    static constexpr Play loop(std::string_view clip = {}, float speed = 1) {
        return {.kind = Kind::Clip, .clip = clip, .loops = true, .speed = speed};
    }
    static constexpr Play loopFrames(int first, int last, int enterAt = 0) {
        return {.kind = Kind::Frames, .first = first, .last = last, .enterAt = enterAt, .loops = true};
    }
    static constexpr Play still(int frame = 0) { return {.kind = Kind::Still, .first = frame}; }
    static constexpr Play hide() { return {.kind = Kind::Hide}; }
};

// Clips and frames show a hidden animation, a still frame does not. Nothing for a node that is gone.
void play(Node* animation, const Play& what);
