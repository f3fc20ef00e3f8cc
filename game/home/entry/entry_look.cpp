/*
 * Draws the pieces that the level entry and its popups share: an upright name plate, a burst of
 * light, a hint about coins and the cost of a start. The floating cost reuses the plain cost
 * label, hung on a sign that rises and vanishes.
 */
#include "home/entry/entry_look.h"

#include "ui/toolkit.h"
#include "ui/upright_label.h"

using namespace GameControl;

// The name runs down the plate, so its room is the plate's height less 30 at either end: a plate
// 200 high leaves 140.
Label* addNamePlate(Node* panel, std::string_view picture, Point position, const Text& name, int fontSize,
                    std::string_view font, std::optional<Point> namePosition) {
    constexpr float kMargin = 30;
    Sprite* plate = CreateSprite(picture, panel, kContentZ, position);
    return addUprightLabel(
        plate, name, namePosition.value_or(plate->size().centre()), plate->size().height - 2 * kMargin,
        {.size = fontSize, .color = {255, 214, 83}, .outline = {{65, 27, 0}}, .font = font, .lineHeight = 45});
}

void playUpgradeBurst(Node* parent, int z, Point position) {
    constexpr double kBurstSeconds = 1;
    // The effect hangs on a holder of its own, so removing the holder after a second takes the
    // whole burst with it.
    Node* holder = parent->add(make<Node>(), z, position);
    playOnce(ReturnStudioNode("GameAction/CommonAct/GoodsUpNode.csb", holder, 0, {}));
    holder->run(sequence(delay(kBurstSeconds), removeSelf()));
}

void hintTooFewCoins(Node* popup) { NeedMoreValueBold(popup, "Need_More_Value", screenCentre()); }

Label* addEntryCost(Node* parent, int amount, Point position, int fontSize, Color color) {
    return addLabel(parent, -amount, position,
                    {.size = fontSize, .color = color, .outline = {ClorBtnGreen}, .font = kFontInSea});
}

void floatEntryCost(Node* panel, std::string_view picture, Point position, int amount, int fontSize, Color color) {
    Sprite* sign = CreateSprite(picture, panel, kBadgeZ, position);
    // The cost is the sign's child, so it moves and goes with the sign.
    addEntryCost(sign, amount, {sign->size().width + static_cast<float>(fontSize), sign->size().height / 2}, fontSize,
                 color);
    LabelMoveHintTextVanish(sign);
}
