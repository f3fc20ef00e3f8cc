/*
 * Hangs the plate at one fixed place on a panel; the overload with a name writes on that same
 * plate, in a layout chosen by the language.
 */
#include "rooftop/shop_tab.h"

#include "data/queries.h"
#include "ui/toolkit.h"

using namespace GameControl;

namespace RooftopShops {

engine::Sprite* addShopTab(engine::Node* panel) {
    return CreateSprite("SceneHome/UI_House_Top/Selete_Node_0.png", panel, 1, {29, 406});
}

void addShopTab(engine::Node* panel, const Text& name) {
    Sprite* plate = addShopTab(panel);
    const LabelStyle title{.size = 38, .color = {255, 244, 190}, .outline = {{162, 63, 0}}};
    if (BoolLangueChineseFon()) {
        // A wrap of 10 is narrower than one character of size 38, so each character falls on a
        // line of its own.
        LabelStyle column = title;
        column.wrap = 10;
        column.lineHeight = 45;
        addLabel(plate, name, {38, 140}, column);
    } else {
        LabelStyle along = title;
        along.size = 32;
        along.fit = {120, 0};
        addLabel(plate, name, {38, 130}, along)->setRotation(90);
    }
}

}  // namespace RooftopShops
