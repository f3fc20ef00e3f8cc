/*
 * Loads, saves and measures pictures held as premultiplied RGBA pixels. load() looks at a file's
 * first bytes and sends PNGs through libpng, straight into the bitmap's rows, and other formats
 * through SDL_image; both ways refuse what usableSize() rejects and premultiply what they read.
 * pictureSizeOf() decodes a whole picture only when the file does not begin like a PNG.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <fstream>
#include <memory>
#include <span>

namespace engine {
namespace {

// With four bytes to a pixel this bounds a loaded bitmap at 8192 * 8192 * 4 bytes, 256 MiB.
constexpr std::uint32_t kLongestSide = 8192;

using SdlPixels = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SdlPixels own(SDL_Surface* pixels) { return {pixels, SDL_FreeSurface}; }

bool usableSize(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kLongestSide && height <= kLongestSide;
}

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t number = 0;
    // Through unsigned char, since a signed byte from 0x80 up would spread its sign over the
    // number. The bytes 0, 0, 1, 44 give 256 + 44 = 300.
    for (const unsigned char byte : bytes) number = number << 8 | byte;
    return number;
}

// Each channel rounded, two channels at a time in the halves of a word.
Color meanOf(Color p, Color q, Color r, Color s) {
    constexpr std::uint32_t kEvenChannels = 0x00ff00ff, kHalves = 0x00020002;
    const auto even = [](Color c) { return std::bit_cast<std::uint32_t>(c) & kEvenChannels; };
    const auto odd = [](Color c) { return std::bit_cast<std::uint32_t>(c) >> 8 & kEvenChannels; };
    // A sum is at most 4 * 255 + 2 = 1022, so it never spills out of its 16 bits. The shift pushes
    // two bits of the upper sum into the lower half, and the mask clears them. Channels of 10, 11,
    // 11 and 11 give 45 >> 2 = 11.
    const std::uint32_t evens = (even(p) + even(q) + even(r) + even(s) + kHalves) >> 2 & kEvenChannels;
    const std::uint32_t odds = (odd(p) + odd(q) + odd(r) + odd(s) + kHalves) >> 2 & kEvenChannels;
    return std::bit_cast<Color>(evens | odds << 8);
}

void premultiply(std::span<Color> pixels) {
    for (Color& pixel : pixels) {
        if (pixel.a != 255) pixel = pixel * Color{pixel.a, pixel.a, pixel.a};
    }
}

bool startsAsPng(std::FILE* file) {
    std::array<png_byte, 8> signature{};
    const bool png = std::fread(signature.data(), 1, signature.size(), file) == signature.size() &&
                     png_sig_cmp(signature.data(), 0, signature.size()) == 0;
    // libpng expects to read the signature itself, so reading starts over.
    std::rewind(file);
    return png;
}

// An error handler of libpng must not return; the jump makes setjmp() in readPng() return 1.
[[noreturn]] void jumpBack(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignore(png_structp, png_const_charp) {}

// libpng gives up by a long jump back into this frame, which therefore holds nothing that needs destroying.
bool readPng(png_structp png, png_infop info, Bitmap& bitmap) {
    if (setjmp(png_jmpbuf(png))) return false;
    // The chunks' own checksums guard the compressed bytes, so the stream's second one is not worked out.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    if (!usableSize(width, height)) return false;
    // Whatever the file holds, palette, grey, 16 bits or no alpha, comes out as four bytes a
    // pixel. The row size can be checked only after png_read_update_info() has taken in these
    // settings.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    // An interlaced file comes in several passes that each fill in more of the same rows, so a row
    // may be premultiplied only after the last.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != width * sizeof(Color)) return false;

    bitmap.width = width;
    bitmap.height = height;
    bitmap.pixels.resize(std::size_t{width} * height);
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 y = 0; y < height; ++y) {
            const std::span row(&bitmap.at(0, y), width);
            png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
            if (pass + 1 == passes) premultiply(row);  // while the row is still in the cache
        }
    }
    // Reads on to the closing chunk, so a file cut off after its last row still fails.
    png_read_end(png, nullptr);
    return true;
}

bool loadPng(std::FILE* file, Bitmap& bitmap) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info) png_init_io(png, file);
    const bool read = info && readPng(png, info, bitmap);
    png_destroy_read_struct(&png, &info, nullptr);
    return read;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width(width), height(height), pixels(width * height, Color{0, 0, 0, 0}) {}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file) {
    Bitmap bitmap(0, 0);
    return load(file, bitmap) ? std::optional(std::move(bitmap)) : std::nullopt;
}

bool Bitmap::load(const std::filesystem::path& file, Bitmap& into) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened) return false;
    if (startsAsPng(opened.get())) return loadPng(opened.get(), into);

    SdlPixels decoded = own(IMG_Load(file.c_str()));
    if (!decoded || !usableSize(decoded->w, decoded->h)) return false;
    // RGBA32 has its bytes in the order r, g, b, a on any machine, which the cast to Color relies
    // on. The old surface is freed only after the conversion has read it.
    if (decoded->format->format != SDL_PIXELFORMAT_RGBA32)
        decoded = own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!decoded) return false;

    const auto* first = static_cast<const Color*>(decoded->pixels);
    into.width = decoded->w;
    into.height = decoded->h;
    into.pixels.assign(first, first + static_cast<std::size_t>(into.width) * into.height);
    premultiply(into.pixels);
    return true;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    // Dropping the alpha of premultiplied colours shows the picture as if on black.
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
    // left and right start crossed, so a bitmap without ink yields an empty Rect. Each row is
    // narrowed from both ends, end being one past the last inked pixel: ink at 1 and 3 gives first
    // 1 and end 4.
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
    // Odd sizes round up, and the last column or row then counts twice: 5 by 3 gives 3 by 2, where
    // x = 2 reads column 4 as both left and right. Premultiplied colours keep transparent pixels
    // from tinting the mean.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Color* upper = pixels.data() + 2 * y * width;
        const Color* lower = pixels.data() + std::min(2 * y + 1, height - 1) * width;
        Color* out = &half.at(0, y);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, width - 1);
            out[x] = meanOf(upper[left], upper[right], lower[left], lower[right]);
        }
    }
    return half;
}

std::optional<Size> pictureSizeOf(const std::filesystem::path& file) {
    using namespace std::string_view_literals;
    constexpr std::string_view kPngStart = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;

    // Stays zero where the file is too short, and a zero size is refused.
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
