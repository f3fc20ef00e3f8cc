// Colours and gradients as SVG text. A gradient's name spells its definition, so paints can be passed around as
// plain strings and defined once the picture is finished.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;

    std::string hex() const;
};

// "#rrggbb" for a name of the game's palette.
std::optional<std::string_view> paletteColour(std::string_view name);
// Reads a palette name, "none", #rgb, #rrggbb or #rrggbbaa.
Rgba colourOf(std::string_view text);

Rgba mixed(Rgba from, Rgba to, double share);
// Both lean towards warm tones, as under lamplight.
Rgba lighter(Rgba colour, double share);
Rgba darker(Rgba colour, double share);

// A paint of evenly spaced colours. Kinds: "down", "across", "round" (from the centre), "ball" (lit from upper left).
std::string gradient(std::string_view kind, const std::vector<Rgba>& colours);
std::string gradientDefinitions(std::string_view svg);

}  // namespace baker
