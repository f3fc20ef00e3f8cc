/*
 * Puts a round button together from a base picture, an icon and a fitted caption, and gives the
 * row positions down the screen's right edge.
 */
#include "home/edge_button.h"

#include "ui/toolkit.h"

Button* addEdgeButton(Node* parent, Edge edge, Point position, std::string_view icon, const Text& caption,
                      Point iconPosition) {
    const char* base = edge == Edge::Bottom ? "SceneHome/UI/Info_Logo.png" : "SceneHome/UI/Map_Logo.png";
    Button* button = GameControl::AddGeneralButton(base, parent, kContentZ, position, edge == Edge::Right ? 0.74 : 0.8);
    GameControl::CreateSprite(icon, button, 1, iconPosition);
    addLabel(button, caption, {57, 26},
             {.size = 32, .color = kCaptionColor, .outline = {{30, 15, 0}}, .fit = {110, 0}});
    return button;
}

// Measured from the visible width, so the column stays 75 in from the edge; row 2 stands at y 568
// - 184 = 384.
Point rightEdgePlace(int row) { return {visibleSize().width - 75, 568 - 92 * row}; }
