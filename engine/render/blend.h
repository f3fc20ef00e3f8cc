// How what is drawn mixes with what lies under it.
#pragma once

namespace engine {

enum class Blend { Normal, Add, Brighten };  // white brightens what lies under it to twice its light

}  // namespace engine
