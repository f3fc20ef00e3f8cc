// How what is drawn mixes with what lies under it.
#pragma once

namespace engine {

enum class Blend { Normal, Add, Multiply };

}  // namespace engine
