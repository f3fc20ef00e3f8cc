// The fireworks over the rooftop that are on the screen now.
#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "tests/driver/sight.h"
#include "ui/texts.h"

inline std::vector<engine::Sprite*> fireworks() {
    std::vector<engine::Sprite*> shown;
    for (int kind = 0; kind < 5; ++kind)
        std::ranges::copy(sight::pictures(engine::fill("YanHua_%d.png", kind)), std::back_inserter(shown));
    return shown;
}
