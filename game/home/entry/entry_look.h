// What the level entry and its popups share of their look.
#pragma once

#include <optional>

#include "ui/labels.h"

inline constexpr Color kEntryInk{170, 92, 18};

inline constexpr std::string_view kEntryRule = "SceneHome/UI_Layer_Main/Goods_Info_Gang.png";
inline constexpr std::string_view kEntryCoin = "SceneHome/UI_Layer_Main/Money_Logo.png";
inline constexpr std::string_view kTopLevelSeal = "PublicRes/Max_Logo.png";

inline constexpr double kEntryPopupDelay = 0.3;  // while the level entry makes way

// The name plate on a popup's left edge; its name stands in the plate's middle unless placed.
Label* addNamePlate(Node* panel, std::string_view picture, Point position, const Text& name, int fontSize,
                    std::string_view font = {}, std::optional<Point> namePosition = {});
// The burst of light over something just upgraded.
void playUpgradeBurst(Node* parent, int z, Point position);
void hintTooFewCoins(Node* popup);
// What a start costs, "-n", on a start button or beside the sign that rises from it.
Label* addEntryCost(Node* parent, int amount, Point position, int fontSize, Color color = kWhite);
void floatEntryCost(Node* panel, std::string_view picture, Point position, int amount, int fontSize, Color color);
