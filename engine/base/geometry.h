// Points, sizes, boxes and transforms, in design points with y pointing up.
#pragma once

#include <type_traits>

namespace engine {

template <class T>
concept AnyNumber = std::is_arithmetic_v<T>;

// A coordinate may be written as any number: `{x + 40, 120}` needs no casts.
struct Point {
    float x = 0, y = 0;

    constexpr Point() = default;
    constexpr Point(AnyNumber auto x, AnyNumber auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    float length() const;
};

inline constexpr Point kCentre{0.5, 0.5};  // the anchor of pictures, labels and buttons

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(AnyNumber auto width, AnyNumber auto height)
        : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

    friend constexpr bool operator==(Size, Size) = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

// One number scales both axes alike; a negative factor mirrors.
struct Scale {
    float x = 1, y = 1;

    constexpr Scale() = default;
    constexpr Scale(double both) : Scale(both, both) {}
    constexpr Scale(AnyNumber auto x, AnyNumber auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    friend constexpr bool operator==(Scale, Scale) = default;
};

struct Rect {
    Point origin;  // the lower-left corner
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }
    // The edges count as inside.
    constexpr bool contains(Point p) const {
        return left() <= p.x && p.x <= right() && bottom() <= p.y && p.y <= top();
    }
    Rect intersection(const Rect& other) const;  // of no size when they are apart

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Takes a point p to xAxis * p.x + yAxis * p.y + offset.
struct Transform {
    Point xAxis{1, 0}, yAxis{0, 1}, offset;

    constexpr Point apply(Point p) const { return xAxis * p.x + yAxis * p.y + offset; }
    Rect bounds(const Rect& box) const;  // the upright box around a transformed one
    Transform inverse() const;           // of a flattened transform: takes everything far away

    // `inner` first, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
                outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.apply(inner.offset)};
    }
};

}  // namespace engine
