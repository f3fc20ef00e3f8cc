/*
 * Makes shop cells and puts marks on them. The sold-out state has no flag of its own: the stamp's
 * tag among the cell's children is the state, which stampSoldOut() sets and soldOut() reads.
 */
#include "ui/panels/goods_cell.h"

#include "ui/toolkit.h"

using namespace GameControl;

namespace {
constexpr int kStampTag = 7301, kStampZ = 10;
constexpr float kSashTurn = -45;
constexpr float kSashWords = 0.8f;  // of its length, between the forked ends
}  // namespace

Button* addGoodsCell(Node* parent, std::string_view frame, Point position, int z) {
    return AddGeneralButton(frame, parent, z, position);
}

void stampSoldOut(Node* cell, bool animate) {
    // Keeps a second call from adding another stamp or repeating the animation.
    if (!cell || soldOut(cell)) return;
    const Size size = cell->size();
    Sprite* stamp = CreateSprite(kSoldOutPicture, cell, kStampZ, {size.width / 2, size.height / 2});
    stamp->setTag(kStampTag);
    if (animate) ZpAnimation::ActNodeSignStamp(stamp, 1);
}

bool soldOut(const Node* cell) { return cell && cell->childWithTag(kStampTag); }

CornerSash addCornerSash(Node* cell, Point at, float length, const Text& words, LabelStyle style) {
    // Ribbon and words are siblings on a turned holder, so both tilt together but the ribbon's
    // stretch does not distort the letters.
    Node* sash = cell->add(make(), style.z, at);
    sash->setRotation(kSashTurn);
    Sprite* ribbon = CreateSprite("SceneHome/UI_Layer_Activity/Astrict_Node.png", sash, 0, {});
    ribbon->setScale({length, 1});
    // A ribbon 200 wide with a length of 0.6 leaves the words 200 * 0.6 * 0.8 = 96.
    style.fit = {ribbon->size().width * length * kSashWords, 0};
    // The caller's z has already gone to the holder; within it the words need only stand above the
    // ribbon at 0.
    style.z = 1;
    return {sash, addLabel(sash, words, {}, style)};
}
