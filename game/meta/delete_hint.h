// Tells the player that the cloud save has been deleted. Its button asks the host to log out.
#pragma once

#include "ui/touch_layers.h"

class Layer_Delete_Hint : public TouchParentLayer {
public:
    Layer_Delete_Hint();

private:
    void BtnTrueFunc();
};
