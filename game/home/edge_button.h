// The captioned round buttons along the edges of the home screen.
#pragma once

#include "ui/stagecraft.h"
#include "ui/texts.h"

enum class Edge { Bottom, Left, Right };

inline constexpr Point kEdgeIconCentre{56, 59};

Button* addEdgeButton(Node* parent, Edge edge, Point position, std::string_view icon, const Text& caption,
                      Point iconPosition = kEdgeIconCentre);
// The places down the right edge, counted from the top.
Point rightEdgePlace(int row);
