// All that screens, popups and kitchens are put together with, in one include.
#pragma once

#include "ui/buttons.h"
#include "ui/full_screen.h"
#include "ui/hints.h"
#include "ui/labels.h"
#include "ui/node_files.h"
#include "ui/pausing.h"
#include "ui/pictures.h"
#include "ui/popup.h"
#include "ui/sound.h"
#include "ui/tags.h"
#include "ui/texts.h"
#include "ui/tweens.h"
