// The shared motions of animations: bob, boil, chop, pour and so on, each a few poses over one cycle.
#pragma once

#include <string_view>
#include <vector>

namespace baker {

// How a layer differs from its resting state at a share of the cycle.
struct Pose {
    double time = 0;
    double x = 0, y = 0, wide = 1, tall = 1, turn = 0, opacity = 1;
};

// Empty for an unknown name.
std::vector<Pose> motionNamed(std::string_view name);

}  // namespace baker
