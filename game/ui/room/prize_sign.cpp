/*
 * Builds the prize sign on a node of its own, so picture and amount move and fade as one when the
 * closing animation runs on that node.
 */
#include "ui/room/prize_sign.h"

#include "ui/hints.h"
#include "ui/labels.h"
#include "ui/pictures.h"

Label* addPrizeAmount(Node* parent, int amount, Point position, int fontSize, int outlineWidth) {
    return addLabel(
        parent, fill("X%d", amount), position,
        {.size = fontSize, .color = {255, 239, 220}, .outline = {{78, 39, 0}, outlineWidth}, .font = kFontInSea});
}

// The amount is anchored at its left edge, so longer numbers grow rightwards, away from the
// picture.
void showPrize(Node* parent, int z, Point position, std::string_view picture, float pictureScale, int amount) {
    Node* sign = parent->add(make<Node>(), z, position);
    GameControl::CreateSprite(picture, sign, 0, {-30, 0}, pictureScale);
    addPrizeAmount(sign, amount, {10, 0}, 40, 2)->setAnchor({0, 0.5});
    GameControl::LabelMoveHintTextVanish(sign);
}
