// A screen that shows the eatery: half repaired, decorated, or in the style of an interior set.
#pragma once

#include "ui/touch_layers.h"

class FixGoodsLayer : public TouchParentLayer {
protected:
    // The backdrops of a level, behind all else on its play layer.
    void GameBackgroundInit(Node* playLayer, int repairSteps);
    void GameNeishiFunc(Node* playLayer, int restaurant);  // its interior set
    void GameNeishiFuncGs(Node* playLayer);                // the night market
};
