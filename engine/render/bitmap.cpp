#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>

namespace engine {
namespace {

constexpr std::uint32_t kLongestSide = 8192;

using SdlPixels = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlPixels own(SDL_Surface* pixels) { return {pixels, SDL_FreeSurface}; }

bool usableSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(width * height, Color{0, 0, 0, 0}) {}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    SdlPixels decoded = own(IMG_Load(file.c_str()));
    if (!decoded || !usableSize(decoded->w, decoded->h)) return {};
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded = own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) return {};

    Bitmap bitmap(decoded->w, decoded->h);
    std::copy_n(static_cast<const Color*>(decoded->pixels), bitmap.pixels.size(), bitmap.pixels.begin());
    for (Color& pixel : bitmap.pixels) {
        if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
    }
    return bitmap;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    const SdlPixels rgb = own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    return rgb &&
           SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * sizeof(Color),
                             SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), file.c_str()) == 0;
}

bool Bitmap::opaque() const {
    return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
}

Rect Bitmap::inkedBox() const {
    int left = width, right = 0, top = height, bottom = 0;
    for (int y = 0; y < height; ++y) {
        int first = 0, end = width;
        while (first < end && at(first, y).a == 0) ++first;
        while (first < end && at(end - 1, y).a == 0) --end;
        if (first == end) continue;
        left = std::min(left, first);
        right = std::max(right, end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    return left < right ? Rect{Point(left, top), Size(right - left, bottom - top)} : Rect{};
}

Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int beside = std::min(2 * x + 1, width - 1);
            const Color p = at(2 * x, 2 * y), q = at(beside, 2 * y), r = at(2 * x, below), s = at(beside, below);
            const auto mean = [&](std::uint8_t Color::*channel) {
                return static_cast<std::uint8_t>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
            };
            half.at(x, y) = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
        }
    }
    return half;
}

std::optional<Size> pictureSizeOf(const std::filesystem::path& file) {
    using namespace std::string_view_literals;
    constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

    std::array<char, kPngStart.size() + 8> bytes{};
    std::ifstream(file, std::ios::binary).read(bytes.data(), bytes.size());
    const std::string_view header(bytes.data(), bytes.size());
    if (!header.starts_with(kPngStart)) {
        const auto bitmap = Bitmap::load(file);
        return bitmap ? std::optional(Size(bitmap->width, bitmap->height)) : std::nullopt;
    }
    const std::uint32_t width = bigEndian(header.substr(kPngStart.size(), 4));
    const std::uint32_t height = bigEndian(header.substr(kPngStart.size() + 4));
    return usableSize(width, height) ? std::optional(Size(width, height)) : std::nullopt;
}

}  // namespace engine
