// Colours, eight bits a channel.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    friend constexpr bool operator==(Color, Color) = default;
    // Tints one colour with another.
    friend constexpr Color operator*(Color x, Color y) {
        constexpr auto mix = [](int p, int q) { return static_cast<std::uint8_t>(p * q / 255); };
        return {mix(x.r, y.r), mix(x.g, y.g), mix(x.b, y.b), mix(x.a, y.a)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};

}  // namespace engine
