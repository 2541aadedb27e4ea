/*
 * Renders SVG text into straight-alpha pixels through librsvg and Cairo, then finds and copies out
 * the part worth keeping. rasteriseSvg returns false with a message in error when parsing or
 * drawing fails, and writes out only after a successful draw. opaqueBounds reads alpha alone, and
 * its rectangle can go straight to crop.
 */
#include "SvgRaster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>

namespace tools {

bool rasteriseSvg(const std::string& svg, int width, int height, content::Image& out, std::string& error) {
    GError* gerror = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), gsize(svg.size()), &gerror);
    if (!handle) {
        error = gerror ? gerror->message : "unreadable SVG";
        if (gerror) g_error_free(gerror);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!drawn) {
        error = gerror ? gerror->message : "the SVG does not draw";
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return false;
    }
    // Cairo may still hold drawing back; it must reach the buffer before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    // Cairo keeps premultiplied native-endian ARGB words; the atlas keeps straight RGBA bytes.
    out = content::Image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
            const uint32_t a = argb >> 24;
            uint8_t* p = out.at(x, y);
            p[3] = uint8_t(a);
            // Skipping here avoids a division by zero below.
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) {
                const uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xff;
                // Adding a / 2 rounds to nearest: premultiplied 64 at alpha 128 gives (16320 + 64)
                // / 128 = 128.
                p[c] = uint8_t(std::min<uint32_t>(255, (premultiplied * 255 + a / 2) / a));
            }
        }
    cairo_surface_destroy(surface);
    return true;
}

Rect opaqueBounds(const content::Image& image, int pad) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y)[3]) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // x1 is still -1 when no pixel has opacity; one corner pixel then stands in, so a non-empty
    // image never crops to nothing.
    if (x1 < 0) return {0, 0, std::min(image.width, 1), std::min(image.height, 1)};
    x0 = std::max(0, x0 - pad);
    y0 = std::max(0, y0 - pad);
    x1 = std::min(image.width - 1, x1 + pad);
    y1 = std::min(image.height - 1, y1 + pad);
    // Both edges are inclusive, hence the + 1: columns 2 to 6 are 5 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Does no clipping, so r must lie within image.
content::Image crop(const content::Image& image, const Rect& r) {
    content::Image out(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        std::copy(image.at(r.x, r.y + y), image.at(r.x, r.y + y) + size_t(r.width) * 4, out.at(0, y));
    return out;
}

}  // namespace tools
