/*
 * Stacks two brightening copies of one picture, the second as a child of the first, so that moving
 * or scaling the light takes both along. With a turn, the light starts wider and at opacity 0,
 * then closes in to its proper scale.
 */
#include "ui/highlight.h"

#include "ui/pictures.h"

Sprite* addHighlight(Node* parent, Point position, const HighlightLook& look) {
    constexpr double kCloseInSeconds = 5.0 / 12;
    constexpr float kWider = 0.3f;

    // One layer of light only doubles the brightness, which is not enough against the dimmer.
    Sprite* light = GameControl::CreateSprite(look.picture, parent, kContentZ, position, look.scale);
    Sprite* boost = GameControl::CreateSprite(look.picture, light, kContentZ, {}, 1, {});
    boost->setOpacity(150);
    for (Sprite* layer : {light, boost}) {
        layer->setTag(kKeepRunningTag);
        layer->setBlend(Blend::Brighten);
    }
    if (look.turn) {
        light->setScale({look.scale.x + kWider, look.scale.y + kWider});
        light->setOpacity(0);
        // Turn 0 waits 0.4 seconds and turn 2 waits 2 * 0.5 + 0.4 = 1.4.
        light->run(sequence(delay(*look.turn * 0.5 + 0.4),
                            together(fadeIn(kCloseInSeconds), scaleTo(kCloseInSeconds, look.scale))));
    }
    return light;
}
