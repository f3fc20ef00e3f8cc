/*
 * Writes the SVG filter steps that recolour or surround a layer, and works out where the copies of
 * a repeated layer go. The toning effects share one brightness ramp, and the surrounding ones
 * share one blurred silhouette, so within each group they differ just in their numbers. Copies are
 * laid out for all places first, then cut to the wanted count and sorted for drawing.
 */
#include "content/baker/pictures/effects.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/baker/pictures/paint.h"

namespace baker {
namespace {

// Maps brightness onto a ramp between two colours, and keeps a share of the old colour.
std::string toned(Rgba black, Rgba white, double kept) {
    // The weights add up to 1, so a black pixel becomes black * (1 - kept) and a white one white *
    // (1 - kept) + kept. With ends of 0.2 and 0.8 and kept = 0.5, a channel runs from 0.1 to 0.9.
    constexpr double kBrightness[] = {0.3, 0.59, 0.11};
    const double low[] = {black.r, black.g, black.b}, high[] = {white.r, white.g, white.b};
    std::string values;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double ramp = (high[row] - low[row]) * kBrightness[column];
            values += numberText(ramp * (1 - kept) + (row == column ? kept : 0)) + " ";
        }
        values += "0 " + numberText(low[row] * (1 - kept)) + " ";
    }
    // The last row passes alpha through, so the layer keeps its silhouette; the alpha of the two
    // colours plays no part.
    return fmt::format(R"(<feColorMatrix values="{}0 0 0 1 0"/>)", values);
}

// Puts a blurred copy of the layer's silhouette behind it; a high `firmness` gives that copy a sharp edge.
std::string halo(Rgba colour, double reach, double firmness) {
    // The feOffset moves nothing: it names the input, so that feComposite can lay it over the halo
    // at the end. The halo's alpha is firmness * a + (1.5 - firmness) * 0.05. At firmness 12 that
    // is 12a - 0.525, which goes from clear to solid between about 0.04 and 0.13 of the blurred
    // alpha; at 2 it takes until about 0.51.
    return fmt::format(R"(<feOffset result="layer"/><feGaussianBlur stdDeviation="{}"/>)"
                       R"(<feColorMatrix values="0 0 0 0 {} 0 0 0 0 {} 0 0 0 0 {} 0 0 0 {} {}"/>)"
                       R"(<feComposite in="layer"/>)",
                       numberText(reach), numberText(colour.r), numberText(colour.g), numberText(colour.b), firmness,
                       numberText((1.5 - firmness) * 0.05));
}

// The front row is the shortest that can hold all places if each row above is one shorter. Five
// places give front = 3 and rows of 3 and 2; four give 3 and 1, the last row being cut short.
std::vector<Copy> pile(int places) {
    int front = 1;
    while (front * (front + 1) / 2 < places) ++front;
    int rows = 0;
    for (int held = 0; held < places; ++rows) held += front - rows;

    constexpr double kAcross = 0.54, kUp = 0.25;
    // Makes the overlapping copies fill the box exactly: with front = 3 the width is 1 / 2.08, and
    // two more steps of 0.54 widths bring the row to 1.
    const double width = 1 / (1 + (front - 1) * kAcross), height = 1 / (1 + (rows - 1) * kUp);
    std::vector<Copy> copies;
    for (int row = 0; row < rows; ++row) {
        const int inRow = std::min(front - row, places - static_cast<int>(copies.size()));
        for (int i = 0; i < inRow; ++i) {
            const double side = i - (inRow - 1) / 2.0;
            copies.push_back({side * width * kAcross, 0.5 - height / 2 - row * height * kUp, width, height, side * 7});
        }
    }
    return copies;
}

}  // namespace

std::optional<std::string> filterSteps(const std::string& key, const std::string& value, const Scope& scope,
                                       double line) {
    const auto colour = [&](const char* usual) {
        return colourOf(value.empty() ? usual : evaluate(value, scope).str());
    };
    // Empty steps mean a known word that changes nothing, unlike the nullopt at the end.
    if (key == "ripe") return "";
    if (key == "raw") return toned(colourOf("#8c7468"), {1.12, 1.08, 1.04}, 0.36);
    if (key == "burnt") return toned(colourOf("#0e0806"), colourOf("#6c5038"), 0.07);
    if (key == "grey") return toned(colourOf("#222"), colourOf("#e4e4e4"), 0);
    // Equal ends flatten the ramp, so only the kept share of the old colour varies. "solid" keeps
    // none and fills the silhouette with one colour.
    if (key == "dim") return toned({}, {}, value.empty() ? 0.8 : numberOf(value, scope));
    if (key == "solid") return toned(colour("ink"), colour("ink"), 0);
    if (key == "tint") {
        const Rgba c = colour("gold");
        return toned(darker(c, 0.85), {c.r * 1.2 + 0.12, c.g * 1.2 + 0.12, c.b * 1.2 + 0.12}, 0);
    }
    if (key == "hue") return fmt::format(R"(<feColorMatrix type="hueRotate" values="{}"/>)", numberOf(value, scope));
    if (key == "outline") return halo(colour("ink"), line * 0.85, 12);
    if (key == "glow") return halo(colour("#ffe680"), line * 2.2, 2);
    return std::nullopt;
}

std::vector<Copy> copiesOf(const std::string& arrangement, int count, int places) {
    constexpr int kMostCopies = 200;
    if (count < 0 || count > places || places > kMostCopies) throw Mistake("impossible count for a " + arrangement);
    std::vector<Copy> copies = arrangement == "pile" ? pile(places) : std::vector<Copy>();
    for (int i = 0; i < places; ++i) {
        if (arrangement == "row") {
            const double width = 1 / (1 + (places - 1) * 0.7);
            copies.push_back({(i - (places - 1) / 2.0) * width * 0.7, 0, width, 1});
        } else if (arrangement == "ring") {
            // Starts at the top and runs clockwise, since y points down. The radius leaves room
            // for half a copy, so the ring stays inside the box.
            const double angle = 2 * std::numbers::pi * i / places,
                         side = std::min(0.5, 1.25 / std::sqrt(places + 3.0));
            copies.push_back({std::sin(angle) * (1 - side) / 2, -std::cos(angle) * (1 - side) / 2, side, side});
        } else if (arrangement == "scatter") {
            constexpr double kGoldenAngle = 2.39996;
            // The square root spreads the copies evenly over the area; without it they would crowd
            // the middle.
            const double side = 0.85 / std::sqrt(places + 1.0), reach = std::sqrt((i + 0.5) / places) * (1 - side) / 2;
            copies.push_back({std::cos(i * kGoldenAngle) * reach, std::sin(i * kGoldenAngle) * reach, side, side * 1.4,
                              scatterOf(i) * 80 - 40});
        }
    }
    // Cut before sorting: the copies are still in order of filling, so a smaller count leaves the
    // others where they are. Sorting then draws higher copies first, behind the lower ones.
    copies.resize(count);
    std::ranges::stable_sort(copies, {}, &Copy::y);
    return copies;
}

}  // namespace baker
