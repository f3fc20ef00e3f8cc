// A small prize as the player sees it: its picture and "X3", rising and fading.
#pragma once

#include "ui/stagecraft.h"

inline constexpr std::string_view kPlumTokenPicture = "SceneHome/UI/House_Top_0.png";

Label* addPrizeAmount(Node* parent, int amount, Point position, int fontSize, int outlineWidth);
void showPrize(Node* parent, int z, Point position, std::string_view picture, float pictureScale, int amount);
