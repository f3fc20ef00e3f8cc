// The engine's vocabulary, which screens and levels use without its namespace.
#pragma once

#include "engine/engine.h"

using namespace engine;
