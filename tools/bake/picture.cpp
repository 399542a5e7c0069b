/*
 * Turns an SVG document into PNG bytes. DrawSvg parses it, takes the canvas from the document's
 * own size and lets librsvg draw through Cairo into a buffer of words. The pixels are then made
 * straight-alpha and their colour is spread into clear areas, in that order, because the spreading
 * copies straight RGB bytes. EncodePng packs the result in memory.
 */
#include "bake/picture.h"

#include <librsvg/rsvg.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace Bake {
namespace {

constexpr int kLargestSide = 4096;  // pixels
constexpr int kFaintAlpha = 8;      // below this, premultiplied pixels have lost their colour

[[noreturn]] void Throw(GError* error) {
    // Takes ownership of the error and frees it once the exception has copied its message.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

/// Cairo's pixels are premultiplied ARGB words.
std::vector<unsigned char> ToStraightRgba(const std::vector<std::uint32_t>& pixels) {
    std::vector<unsigned char> rgba;
    rgba.reserve(pixels.size() * 4);
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = pixel >> 24;
        for (const int shift : {16, 8, 0}) {
            // Undoes the premultiplication, rounding to nearest: alpha 128 and channel 64 give (64
            // * 255 + 64) / 128 = 128. Zero alpha would divide by zero, and the cap keeps a
            // channel above its alpha within a byte.
            rgba.push_back(alpha == 0 ? 0 : std::min(255U, ((pixel >> shift & 255) * 255 + alpha / 2) / alpha));
        }
        rgba.push_back(alpha);
    }
    return rgba;
}

/// Gives clear pixels the colour of the nearest visible one, so that filtering draws no dark fringe.
void BleedColour(Picture& picture) {
    const std::size_t width = picture.width;
    const std::size_t count = width * picture.height;
    std::vector<bool> coloured(count);
    std::vector<std::size_t> queue;
    for (std::size_t i = 0; i < count; ++i) {
        coloured[i] = picture.rgba[i * 4 + 3] >= kFaintAlpha;
        if (coloured[i]) queue.push_back(i);
    }
    // A breadth-first walk from all visible pixels at once: the queue grows as it is read, so
    // colour spreads outward ring by ring and the nearest source, counted in side steps, arrives
    // first. Without a visible pixel nothing happens.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const std::size_t from = queue[next];
        const std::size_t x = from % width;
        // A neighbour beyond the left, right or top edge is replaced by `from`, which is already
        // coloured and so skipped. One below the last row is at least `count`.
        for (const std::size_t to : {x > 0 ? from - 1 : from, x + 1 < width ? from + 1 : from,
                                     from >= width ? from - width : from, from + width}) {
            if (to >= count || coloured[to]) continue;
            // Three bytes are copied and alpha is left alone, so a faint pixel keeps its opacity.
            std::copy_n(&picture.rgba[from * 4], 3, &picture.rgba[to * 4]);
            coloured[to] = true;
            queue.push_back(to);
        }
    }
}

RsvgRectangle CanvasOf(RsvgHandle* handle) {
    RsvgRectangle canvas{};
    const bool sized = rsvg_handle_get_intrinsic_size_in_pixels(handle, &canvas.width, &canvas.height);
    if (!sized || std::min(canvas.width, canvas.height) < 1 || std::max(canvas.width, canvas.height) > kLargestSide) {
        throw std::runtime_error("<svg> needs a width and a height of 1 to 4096 pixels");
    }
    // Whole pixels are needed for the buffer. The limits are checked first, and no size from 1 to
    // 4096 rounds out of that range.
    return {0, 0, std::round(canvas.width), std::round(canvas.height)};
}

}  // namespace

Picture DrawSvg(std::string_view svg, const std::string& only) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);

    const RsvgRectangle canvas = CanvasOf(handle.get());
    Picture picture{static_cast<int>(canvas.width), static_cast<int>(canvas.height)};
    // Zeroed words are fully transparent, so whatever the drawing does not touch stays clear.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(picture.width) * picture.height);
    // The surface draws directly into `pixels`, which must outlive it.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                            picture.width, picture.height, picture.width * 4);
    cairo_t* cairo = cairo_create(surface);
    const std::string layer = "#" + only;
    const bool drawn =
        rsvg_handle_render_layer(handle.get(), cairo, only.empty() ? nullptr : layer.c_str(), &canvas, &error);
    // Both are released before the check, because Throw does not return.
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    if (!drawn) Throw(error);

    picture.rgba = ToStraightRgba(pixels);
    BleedColour(picture);
    return picture;
}

std::string EncodePng(const Picture& picture) {
    std::string png;
    // The encoder passes its bytes here with `png` as the context. The final 0 in the call below
    // means rows without padding.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, picture.rgba.data(), 0)) {
        throw std::runtime_error("cannot encode the picture");
    }
    return png;
}

Outputs BakePicture(const std::string& source) {
    return {{".png", EncodePng(DrawSvg(source))}};
}

}  // namespace Bake
