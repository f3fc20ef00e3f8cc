/*
 * Lays out finished PNGs in rows of captioned cells and renders the page as one more PNG. A prefix
 * that starts with "shapes" draws the shared shapes directly, while any other runs the matching
 * jobs of a picture plan. Both ways yield pairs of name and PNG, which contactSheet scales, places
 * and embeds as base64 in a single SVG.
 */
#include "content/baker/pictures/sheet.h"

#include <fmt/core.h>
#include <glib.h>

#include <algorithm>

#include "content/baker/pictures/pictures.h"
#include "content/baker/pictures/raster.h"

namespace baker {
namespace {

constexpr double kSheetWidth = 1900, kMargin = 8, kCaptionHeight = 30, kLetterWidth = 6.4;
// Limits each picture only when the sheet shows more than one.
constexpr Extent kLargestCell = {620, 330};
constexpr size_t kMostPictures = 400;

struct Exhibit {
    std::string name, png;
};

std::vector<Exhibit> sharedShapes(const Sources& sources, const std::string& prefix) {
    Studio studio{ShapeLibrary(sources), Illustrations(illustrationsFile())};
    std::vector<Exhibit> exhibits;
    for (const Shape* shape : studio.shapes.shared()) {
        if (!shape->origin.file.starts_with(prefix)) continue;
        // A shape without a design size has no proportions of its own, so it is shown in a box of
        // 150 by 100.
        const Extent size = shape->design.value_or(Extent{150, 100});
        const Picture picture{
            .size = size, .layers = {{.line = shape->origin, .words = {"draw", shape->name}}}, .bleeds = true};
        exhibits.push_back({shape->name, renderPng(Painter::svgOf(picture, studio), static_cast<int>(size.width),
                                                   static_cast<int>(size.height))});
    }
    return exhibits;
}

std::vector<Exhibit> picturesUnder(const Sources& sources, const std::string& prefix) {
    Plan plan;
    planPictures(sources, plan);
    std::vector<Exhibit> exhibits;
    for (const auto& [path, job] : plan.jobs()) {
        // Tested before make is called, so jobs that do not match, or come after the limit, are
        // not run.
        if (!path.starts_with(prefix) || !path.ends_with(".png") || exhibits.size() == kMostPictures) continue;
        // Names drop the folders of the prefix and the ".png": under "items/fo", "items/food.png"
        // becomes "food". A prefix without a slash gives start 0 and keeps the whole path.
        const size_t start = prefix.rfind('/') + 1;
        exhibits.push_back({path.substr(start, path.size() - start - 4), job.make()});
    }
    return exhibits;
}

// Reads the low two bytes of the big-endian width and height in the PNG's header, which is enough
// for sides below 65536. Bytes 7 and 108 make 7 * 256 + 108 = 1900.
Extent sizeOfPng(const std::string& png) {
    const auto side = [&](size_t at) {
        return static_cast<unsigned char>(png[at]) * 256.0 + static_cast<unsigned char>(png[at + 1]);
    };
    return {side(18), side(22)};
}

std::string base64(const std::string& bytes) {
    const std::unique_ptr<char, decltype(&g_free)> text(
        g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
    return text.get();
}

}  // namespace

std::string contactSheet(const Sources& sources, const std::string& prefix) {
    const auto exhibits = prefix.starts_with("shapes") ? sharedShapes(sources, prefix) : picturesUnder(sources, prefix);
    if (exhibits.empty()) throw Mistake("no picture's path starts with " + prefix);

    std::string svg;
    double x = kMargin, y = kMargin, rowHeight = 0;
    for (const auto& [name, png] : exhibits) {
        const Extent size = sizeOfPng(png);
        // Pictures shrink but never grow. Among others, one of 1240x330 gets min(1, 0.5, 1) and is
        // shown as 620x165; alone, only the sheet's width limits it.
        const double scale = exhibits.size() == 1
                                 ? std::min(1.0, (kSheetWidth - 2 * kMargin) / size.width)
                                 : std::min({1.0, kLargestCell.width / size.width, kLargestCell.height / size.height});
        const double width = size.width * scale, height = size.height * scale;
        // The caption may be wider than its picture: a name of 20 letters claims 128 units. The
        // last value is a floor for tiny pictures with short names.
        const double cell = std::max({width, kLetterWidth * static_cast<double>(name.size()), 54.0});
        // The commas make all three assignments depend on the condition: a new row starts at the
        // left margin with no height yet.
        if (x + cell > kSheetWidth) x = kMargin, y += rowHeight + kMargin, rowHeight = 0;
        svg += fmt::format(
            R"svg(<g transform="translate({0:.0f} {1:.0f})"><text y="12">{2}</text><text y="25" opacity=".6">{3}x{4}</text>)svg"
            R"svg(<rect y="{5}" width="{6}" height="{7}" fill="#cfa068"/>)svg",
            x, y, name, size.width, size.height, kCaptionHeight, width, height);
        svg += fmt::format(R"(<image y="{}" width="{}" height="{}" href="data:image/png;base64,{}"/></g>)",
                           kCaptionHeight, width, height, base64(png));
        x += cell + kMargin;
        rowHeight = std::max(rowHeight, height + kCaptionHeight);
    }
    // The viewBox repeats the pixel size, so one unit of the layout is one pixel.
    const int height = static_cast<int>(y + rowHeight + kMargin);
    return renderPng(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {1}" font-family="LXGW WenKai" )"
                    R"(font-size="12"><rect width="{0}" height="{1}" fill="#dcb888"/>{2}</svg>)",
                    kSheetWidth, height, svg),
        static_cast<int>(kSheetWidth), height);
}

}  // namespace baker
