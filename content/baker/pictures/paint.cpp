/*
 * Reads colour words into Rgba, shades them, and writes gradients as SVG. gradient() returns a
 * reference whose id spells out the kind and the hex digits of its colours, and
 * gradientDefinitions() later finds such references in the finished text and writes the elements
 * they point to. Nothing is stored between the two, so both depend on one spelling of the id: the
 * kind, then a dash and six or eight digits for each colour.
 */
#include "content/baker/pictures/paint.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "content/baker/pictures/words.h"

namespace baker {
namespace {

constexpr std::string_view kGradientMark = "url(#paint-";

// Clamping comes before rounding because darker() can go slightly below zero. A share of 0.5 gives
// 127.5, which rounds to 128.
int byteOf(double share) { return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * 255)); }

// For "down-dc4632-f08a2c" the stops lie at 0 and 1; three colours would lie at 0, 0.5 and 1. A
// single colour would divide zero by zero, which gradient() rules out by asking for two.
std::string gradientDefinition(const std::string& name) {
    static const std::map<std::string, std::pair<std::string, std::string>> kElements = {
        {"down", {"linearGradient", R"(x2="0" y2="1")"}},
        {"across", {"linearGradient", ""}},
        {"round", {"radialGradient", ""}},
        {"ball", {"radialGradient", R"(cx=".4" cy=".3" r=".75")"}},
    };
    const auto parts = piecesOf(name, '-');
    const auto& [element, attributes] = kElements.at(parts[0]);
    std::string svg = fmt::format(R"(<{} id="paint-{}" {}>)", element, name, attributes);
    for (size_t i = 1; i < parts.size(); ++i) {
        svg += fmt::format(R"(<stop offset="{:.3f}" stop-color="#{}" stop-opacity="{:.3f}"/>)",
                           (i - 1.0) / (parts.size() - 2.0), parts[i].substr(0, 6), colourOf("#" + parts[i]).a);
    }
    return svg + "</" + element + ">";
}

}  // namespace

// Full opacity leaves the last two digits out; 0.999 still gets them, as "ff".
std::string Rgba::hex() const {
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", byteOf(r), byteOf(g), byteOf(b));
    return a >= 1 ? opaque : fmt::format("{}{:02x}", opaque, byteOf(a));
}

std::optional<std::string_view> paletteColour(std::string_view name) {
    static const std::map<std::string_view, std::string_view> kPalette = {
        {"wood", "#8a5a33"},   {"pine", "#c8945a"},   {"paper", "#fbeed2"},  {"lacquer", "#b5372b"},
        {"jade", "#4f9a78"},   {"gold", "#f0b840"},   {"ink", "#46281a"},    {"white", "#ffffff"},
        {"black", "#241c1a"},  {"grey", "#a09a94"},   {"red", "#dc4632"},    {"orange", "#f08a2c"},
        {"yellow", "#fad54a"}, {"green", "#62b446"},  {"teal", "#3a9ea0"},   {"blue", "#4a86c8"},
        {"navy", "#34487c"},   {"purple", "#8c5cae"}, {"pink", "#f096aa"},   {"brown", "#7a4526"},
        {"cream", "#fff6e0"},  {"china", "#f2f6fa"},  {"bamboo", "#e0bc72"}, {"clay", "#c46e48"},
        {"iron", "#56535a"},   {"steel", "#bcc4cc"},  {"copper", "#cf8440"}, {"stone", "#aaa59a"},
        {"dough", "#f8e8c4"},  {"crust", "#e2a04c"},  {"meat", "#b0553a"},   {"chili", "#d8381e"},
        {"soy", "#5e2e14"},    {"tea", "#c98a34"},    {"water", "#a8dcf0"},  {"leaf", "#4c9a3c"},
        {"peach", "#fbd8b4"},  {"sky", "#a4d8ee"},    {"none", "none"},
    };
    const auto found = kPalette.find(name);
    return found == kPalette.end() ? std::nullopt : std::optional(found->second);
}

Rgba colourOf(std::string_view text) {
    std::string hex(paletteColour(text).value_or(text));
    if (hex == "none") return {.a = 0};
    // Short forms grow step by step: "#f80" becomes "#ff8800", then "#ff8800ff".
    if (hex.size() == 4) hex = {hex[0], hex[1], hex[1], hex[2], hex[2], hex[3], hex[3]};
    if (hex.size() == 7) hex += "ff";
    // Past this check there are exactly eight hex digits, so stoul cannot fail and the value fits
    // in 32 bits.
    if (hex.size() != 9 || hex[0] != '#' || hex.find_first_not_of("0123456789abcdefABCDEF", 1) != hex.npos) {
        throw Mistake(fmt::format("\"{}\" is not a colour", text));
    }
    const unsigned long bits = std::stoul(hex.substr(1), nullptr, 16);
    const auto channel = [bits](int shift) { return static_cast<double>(bits >> shift & 255) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

Rgba mixed(Rgba from, Rgba to, double share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

Rgba lighter(Rgba colour, double share) { return mixed(colour, {1, 0.99, 0.93, colour.a}, share); }

// Blue falls fastest and red slowest. At a share of 1 red keeps 12%, while green and blue end at
// zero or just below it, which hex() clamps.
Rgba darker(Rgba colour, double share) {
    return {colour.r * (1 - share * 0.88), colour.g * (1 - share * 1.02), colour.b * (1 - share * 1.06), colour.a};
}

std::string gradient(std::string_view kind, const std::vector<Rgba>& colours) {
    if (colours.size() < 2) throw Mistake("a gradient needs two colours or more");
    std::string paint = std::string(kGradientMark).append(kind);
    for (const Rgba& colour : colours) paint += "-" + colour.hex().substr(1);
    return paint + ")";
}

std::string gradientDefinitions(std::string_view svg) {
    // A set, so that a paint used many times is defined once under its id, in an order that does
    // not depend on where it was used.
    std::set<std::string> names;
    for (size_t at = 0; (at = svg.find(kGradientMark, at)) != svg.npos;) {
        at += kGradientMark.size();
        names.emplace(svg.substr(at, svg.find(')', at) - at));
    }
    std::string definitions;
    for (const std::string& name : names) definitions += gradientDefinition(name);
    return definitions;
}

}  // namespace baker
