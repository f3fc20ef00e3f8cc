// Shows why a level has stopped: it lights up the fail rule's sign and then the mishap, and goes away by itself.
#pragma once

#include "play/rescue_kind.h"
#include "ui/touch_layers.h"

class OverTeachCom : public TouchParentLayer {
public:
    // An angry guest sits at `table`; burnt or trashed food is at `place` of the play layer.
    OverTeachCom(const Node& playLayer, Rescue kind, Point place, int table);
};
