#include "ui/panels/goods_cell.h"

#include "ui/toolkit.h"

using namespace GameControl;

namespace {
constexpr int kStampTag = 7301, kStampZ = 10;
}

Button* addGoodsCell(Node* parent, std::string_view frame, Point position, int z) {
    return AddGeneralButton(frame, parent, z, position);
}

void stampSoldOut(Node* cell, bool animate) {
    if (!cell || soldOut(cell)) return;
    const Size size = cell->size();
    Sprite* stamp = CreateSprite(kSoldOutPicture, cell, kStampZ, {size.width / 2, size.height / 2});
    stamp->setTag(kStampTag);
    if (animate) ZpAnimation::ActNodeSignStamp(stamp, 1);
}

bool soldOut(const Node* cell) { return cell && cell->childWithTag(kStampTag); }
