// What a screen is built from, in one include.
#pragma once

#include "engine/actions/actions.h"
#include "engine/assets/node_file.h"
#include "engine/base/fill.h"
#include "engine/render/color_layer.h"
#include "engine/render/particles.h"
#include "engine/render/progress_timer.h"
#include "engine/render/sprite.h"
#include "engine/scene/stage.h"
#include "engine/text/atlas_label.h"
#include "engine/text/label.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
