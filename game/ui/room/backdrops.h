// The four themed backdrops that can stand in for the dining room, by day, by night and in winter.
#pragma once

#include <string>

#include "ui/stagecraft.h"

namespace Backdrop {
enum : int { Farm = 0, SeaPalace = 1, Desert = 2, Temple = 3 };
}
inline constexpr int kNoBackdrop = -1;

int savedBackdrop();  // `kNoBackdrop` also for a stored number that names none

// Adds one of the backdrop's node files, not yet playing.
Node* addBackdropAnimation(Node* base, int backdrop, std::string_view name, Point position, int z = 5);

namespace Class_GuiShi_Scene {

inline constexpr int kWinter = 3;
int GetMoonSeason();  // 0 is February to April

// Returns the base picture, which holds the rest; null for an unknown backdrop. Behind a level less of it moves.
Sprite* CreateGuiShiSprite(Node* parent, int backdrop, Point centre, bool inLevel = false);

}  // namespace Class_GuiShi_Scene
