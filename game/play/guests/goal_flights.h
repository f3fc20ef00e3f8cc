// What flies from an order bubble to the status bar, which counts it toward the goal when it arrives.
#pragma once

#include "ui/stagecraft.h"

class SceneGame;

inline constexpr std::string_view kHeartPicture = "SceneGame/FoodNeed/move_logo_heart.png";

// Where a node stands on the level's play layer.
Point playPoint(const SceneGame& host, const Node& node);

void PlayMoveHeartNode(SceneGame& host, int table, Point bubble);  // a guest's heart
void MoveGetNeedLog(SceneGame& host, int table, Point dish);       // the token of a served dish
