/*
 * Parses SVG text with librsvg, paints it through cairo into a vector of pixel words, and undoes
 * the premultiplication before libpng writes the result. Nothing is shared between calls, and a
 * failure in parsing, painting or writing becomes a Mistake.
 */
#include "content/baker/pictures/raster.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "content/baker/pictures/words.h"

namespace baker {
namespace {

template <typename T, auto release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

// Takes ownership of the error, which is freed once its message has been copied into the Mistake.
[[noreturn]] void fail(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    throw Mistake(std::string("the drawing is not sound SVG: ") + (error ? error->message : ""));
}

// Cairo's pixels are premultiplied ARGB words.
std::vector<uint32_t> draw(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    // The stream reads straight from svg's buffer without copying it, so svg must outlive the
    // stream.
    const Owned<GInputStream, g_object_unref> stream(
        g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr));
    // The unlimited flag lifts the XML parser's size limits, which a contact sheet full of
    // embedded pictures could exceed.
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error));
    if (!handle) fail(error);

    // Zeroed words are transparent pixels. Cairo paints into this very buffer, so it is declared
    // before the surface and destroyed after it.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) fail(error);
    cairo_surface_flush(surface.get());
    return pixels;
}

std::vector<uint8_t> straightRgba(const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> bytes(pixels.size() * 4);
    uint8_t* out = bytes.data();
    for (const uint32_t pixel : pixels) {
        const uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Adding half of alpha rounds to the nearest: channel 64 at alpha 128 gives (16320 +
            // 64) / 128 = 128. Alpha 0 is kept away from the division.
            const uint32_t channel = pixel >> shift & 255;
            *out++ = alpha == 0 || alpha == 255 ? channel : (channel * 255 + alpha / 2) / alpha;
        }
        *out++ = alpha;
    }
    return bytes;
}

}  // namespace

std::string renderPng(const std::string& svg, int width, int height) {
    const auto rgba = straightRgba(draw(svg, width, height));
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound for the buffer; the writer replaces it with the true length, to which the
    // string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr)) throw Mistake(image.message);
    png.resize(size);
    return png;
}

}  // namespace baker
