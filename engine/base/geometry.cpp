/*
 * The geometry that needs more than a line.
 */
#include "engine/base/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
    const Point low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    const Point high{std::min(right(), other.right()), std::min(top(), other.top())};
    // For spans 0 to 10 and 20 to 30, low is 20 and high 10, so the width becomes 0, not -10.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Transform::bounds(const Rect& box) const {
    const Point across = xAxis * box.size.width, up = yAxis * box.size.height;
    // The lowest corner takes only the negative parts of both edges: for x parts -4 and 3, reach
    // is -4 and the width 7.
    const Point reach{std::min(0.f, across.x) + std::min(0.f, up.x), std::min(0.f, across.y) + std::min(0.f, up.y)};
    return {apply(box.origin) + reach, {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {{0, 0}, {0, 0}, {1e9, 1e9}};
    Transform back{Point{yAxis.y, -xAxis.y} * (1 / determinant), Point{-yAxis.x, xAxis.x} * (1 / determinant), {}};
    // back.offset is still zero here, so apply only turns and scales.
    back.offset = -back.apply(offset);
    return back;
}

}  // namespace engine
