// A picture of which only a share is shown: a clock face or a bar.
#pragma once

#include "engine/render/sprite.h"

namespace engine {

enum class Sweep { Clockwise, Anticlockwise, FromLeft, FromRight, FromBottom, FromTop };

class ProgressTimer : public Sprite {
public:
    ProgressTimer(std::string_view path, Sweep sweep);  // starts at 0 %

    void setSweep(Sweep sweep) { sweep_ = sweep; }
    float percent() const { return percent_; }
    void setPercent(float percent);  // 0 to 100

    void draw(Painter& painter) const override;

private:
    Sweep sweep_;
    float percent_ = 0;
};

// Actions for a progress timer.
Action progressTo(double seconds, float percent);
Action progressFromTo(double seconds, float from, float to);

}  // namespace engine
