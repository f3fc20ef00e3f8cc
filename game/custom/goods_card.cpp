/*
 * Draws the editor's cards for single items and for whole suits. Both go through showIcon, which
 * empties the card first, so a card can be drawn again at will, but marks and other extras must be
 * added afterwards.
 */
#include "custom/goods_card.h"

#include "data/decoration_state.h"
#include "ui/toolkit.h"

using namespace GameControl;
using namespace Deco;

namespace {

constexpr int kKindsWithItems = 14;
constexpr Point kFoot{66, 20};

void showIcon(Node* card, const std::string& icon, bool plainFoot) {
    card->removeChildren();
    CreateSprite(icon, card, 0, {66, 79});
    CreateSprite(editorPicture(plainFoot ? "Goods_Node_Kong" : "Goods_Node_Wenli"), card, 1, kFoot);
}

void addFootText(Node* card, const Text& text, Point position) {
    addLabel(card, text, position, {.size = 20, .color = {255, 243, 220}, .font = kFontInSea});
}

}  // namespace

std::string editorPicture(std::string_view name) { return roomPicture(fill("DecorateUI/%s.png", name)); }

Button* addGoodsCard(Node* parent, Point position) {
    return AddGeneralButton(editorPicture("Goods_Node"), parent, 2, position);
}

void showItemOnCard(Node* card, int kind, int item) {
    showIcon(card, itemIcon(kind, item), !owned(kind, item));
    // An owned item shows no price. Otherwise the coin and the price share the foot, at x 34 and
    // 78.
    if (owned(kind, item)) return;
    CreateSprite("SceneHome/UI/Logo_Money.png", card, 2, kFoot - Point{32, 0}, 0.65);
    addFootText(card, price(kind, item), kFoot + Point{12, 0});
}

void showSuitOnCard(Node* card, int suit) {
    showIcon(card, roomPicture(fill("TzIcon/Tz_Icon_%d.png", suit)), suit >= kFirstCollectedSuit);
    // A backdrop suit is a single piece and reads 0/1 or 1/1. Other collected suits count their
    // items, as in 5/14, and suits below those get no text.
    if (suit >= kFirstBackdropSuit)
        addFootText(card, fill("%d/1", backdropWon(suit - kFirstBackdropSuit) ? 1 : 0), kFoot);
    else if (suit >= kFirstCollectedSuit)
        addFootText(card, fill("%d/%d", ownedOfSuit(suit), kKindsWithItems), kFoot);
}
