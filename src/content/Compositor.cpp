/*
 * Draws a picture mesh on the CPU, one pixel centre at a time. rasterise does the geometry and
 * sampling for both users: its choose argument picks triangles by number and its plot argument
 * receives the coloured pixels. composePicture blends them into a float buffer, notes which prop
 * is on top, and converts the result to 8-bit straight alpha. propVisibility then draws a single
 * prop again and compares it with that record, so it must get the mesh, scale and owners the
 * composite was made from.
 */
#include "content/Compositor.h"

#include <algorithm>
#include <cmath>

namespace content {

namespace {

struct Sample {
    float r, g, b, a;  // premultiplied, 0..1
};

// Splits 0xAABBGGRR and multiplies the colour by alpha: 0x800000ff gives a = 128 / 255, about
// 0.502, r the same, and g and b 0.
Sample unpack(uint32_t c) {
    const float a = float((c >> 24) & 0xff) / 255.f;
    return {float(c & 0xff) / 255.f * a, float((c >> 8) & 0xff) / 255.f * a, float((c >> 16) & 0xff) / 255.f * a, a};
}

// Coordinates off the page repeat its edge texels, which bilinear relies on when it asks for a
// neighbour past the border. The page must have at least one pixel, or the clamp range is invalid.
Sample texel(const Image& page, int x, int y) {
    x = std::clamp(x, 0, page.width - 1);
    y = std::clamp(y, 0, page.height - 1);
    const uint8_t* p = page.at(x, y);
    const float a = float(p[3]) / 255.f;
    return {float(p[0]) / 255.f * a, float(p[1]) / 255.f * a, float(p[2]) / 255.f * a, a};
}

Sample bilinear(const Image& page, float u, float v) {
    // Texel centres lie at half coordinates, hence the 0.5: on a page 100 wide, u = 0.025 gives tx
    // = 2, so texel 2 takes all the weight. With u = 0.03, tx is 2.5 and texels 2 and 3 share it
    // equally.
    const float tx = u * float(page.width) - 0.5f, ty = v * float(page.height) - 0.5f;
    const int x0 = int(std::floor(tx)), y0 = int(std::floor(ty));
    const float fx = tx - float(x0), fy = ty - float(y0);
    const Sample s[4] = {texel(page, x0, y0), texel(page, x0 + 1, y0), texel(page, x0, y0 + 1),
                         texel(page, x0 + 1, y0 + 1)};
    // The four weights add up to 1. Averaging premultiplied samples keeps the hidden colour of
    // transparent texels from tinting a sprite's edges.
    const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    Sample out{0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        out.r += s[k].r * w[k];
        out.g += s[k].g * w[k];
        out.b += s[k].b * w[k];
        out.a += s[k].a * w[k];
    }
    return out;
}

// Calls plot(x, y, premultiplied colour) for every pixel centre inside each chosen triangle, in order.
template <typename Choose, typename Plot>
void rasterise(const PictureMesh& mesh, const std::vector<Image>& pages, float ppu, int width, int height,
               Choose choose, Plot plot) {
    for (const auto& batch : mesh.batches) {
        // A batch whose page was not supplied is skipped without an error.
        if (batch.page < 0 || size_t(batch.page) >= pages.size()) continue;
        const Image& page = pages[size_t(batch.page)];
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
            // The number counts triangles over the whole index list, not within the batch, so it
            // matches the owners list, which has one entry per triangle.
            if (!choose(i / 3)) continue;
            const PictureVertex* v[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                         &mesh.vertices[mesh.indices[i + 2]]};
            float px[3], py[3];
            for (int k = 0; k < 3; ++k) {
                // Moves the origin from the picture's centre to its top-left corner and turns y
                // downwards. At 100 pixels per unit and a height of 6, y = 3 lands on row 0 and y
                // = -3 on 600.
                px[k] = (v[k]->x + mesh.width / 2) * ppu;
                py[k] = (mesh.height / 2 - v[k]->y) * ppu;
            }
            // Twice the signed area. The weights below are divided by it, so they come out
            // positive inside the triangle for either winding, which mirrored props need.
            // Triangles with almost no area are dropped before that division.
            const float area = (px[1] - px[0]) * (py[2] - py[0]) - (px[2] - px[0]) * (py[1] - py[0]);
            if (std::abs(area) < 1e-9f) continue;
            // The bounding box is cut to the output, so plot is never given a pixel outside the
            // buffer.
            const int x0 = std::max(0, int(std::floor(std::min({px[0], px[1], px[2]}))));
            const int x1 = std::min(width - 1, int(std::ceil(std::max({px[0], px[1], px[2]}))));
            const int y0 = std::max(0, int(std::floor(std::min({py[0], py[1], py[2]}))));
            const int y1 = std::min(height - 1, int(std::ceil(std::max({py[0], py[1], py[2]}))));
            const bool flat = v[0]->rgba == v[1]->rgba && v[1]->rgba == v[2]->rgba;
            // Background shapes use one texture point for all three corners, so a single sample
            // taken before the loop serves the whole triangle.
            const bool textured = !(v[0]->u == v[1]->u && v[1]->u == v[2]->u && v[0]->v == v[1]->v && v[1]->v == v[2]->v);
            const Sample c[3] = {unpack(v[0]->rgba), unpack(v[1]->rgba), unpack(v[2]->rgba)};
            const Sample plain = textured ? Sample{1, 1, 1, 1} : bilinear(page, v[0]->u, v[0]->v);
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    const float cx = float(x) + 0.5f, cy = float(y) + 0.5f;
                    // Each weight is the share of the area opposite its corner: 1 at the corner
                    // itself, 0 on the far edge. A negative one means the pixel centre is outside.
                    float w0 = ((px[1] - cx) * (py[2] - cy) - (px[2] - cx) * (py[1] - cy)) / area;
                    float w1 = ((px[2] - cx) * (py[0] - cy) - (px[0] - cx) * (py[2] - cy)) / area;
                    float w2 = 1 - w0 - w1;
                    if (w0 < 0 || w1 < 0 || w2 < 0) continue;
                    Sample tint = c[0];
                    if (!flat) {
                        // Colours interpolate premultiplied, as blending does.
                        tint = {c[0].r * w0 + c[1].r * w1 + c[2].r * w2, c[0].g * w0 + c[1].g * w1 + c[2].g * w2,
                                c[0].b * w0 + c[1].b * w1 + c[2].b * w2, c[0].a * w0 + c[1].a * w1 + c[2].a * w2};
                    }
                    Sample t = plain;
                    if (textured)
                        t = bilinear(page, v[0]->u * w0 + v[1]->u * w1 + v[2]->u * w2,
                                     v[0]->v * w0 + v[1]->v * w1 + v[2]->v * w2);
                    // Premultiplied texture times premultiplied tint is the premultiplied product.
                    plot(x, y, Sample{t.r * tint.r, t.g * tint.g, t.b * tint.b, t.a * tint.a});
                }
        }
    }
}

// Rounds to whole pixels, at least one: 10.68 units at 100 pixels per unit is 1068.
int sizeOf(float units, float ppu) { return std::max(1, int(std::lround(units * ppu))); }

}  // namespace

Composite composePicture(const PictureMesh& mesh, const std::vector<Image>& pages, float ppu,
                         const std::vector<int>& owners) {
    const int w = sizeOf(mesh.width, ppu), h = sizeOf(mesh.height, ppu);
    std::vector<Sample> buffer(size_t(w) * size_t(h), Sample{0, 0, 0, 0});
    Composite out;
    out.topProp.assign(buffer.size(), -1);
    // Set by choose just before a triangle's pixels are plotted, so that plot can look up the
    // owner.
    uint32_t triangle = 0;
    rasterise(
        mesh, pages, ppu, w, h, [&](uint32_t t) { triangle = t; return true; },
        [&](int x, int y, Sample s) {
            Sample& d = buffer[size_t(y) * size_t(w) + size_t(x)];
            // Premultiplied source-over: a sample with alpha 0.5 keeps half of what lies below, so
            // over an opaque pixel the alpha stays 0.5 + 0.5 = 1.
            const float keep = 1 - s.a;
            d = {s.r + d.r * keep, s.g + d.g * keep, s.b + d.b * keep, s.a + d.a * keep};
            // A sample below half opacity leaves the earlier owner in place. A stronger one takes
            // the pixel for its prop, or resets it to -1 when the triangle is background or has no
            // owners entry.
            if (s.a >= 0.5f && triangle < owners.size() && owners[triangle] >= 0)
                out.topProp[size_t(y) * size_t(w) + size_t(x)] = owners[triangle];
            else if (s.a >= 0.5f)
                out.topProp[size_t(y) * size_t(w) + size_t(x)] = -1;
        });
    out.image = Image(w, h);
    for (size_t i = 0; i < buffer.size(); ++i) {
        const Sample& s = buffer[i];
        // Divides alpha back out for straight-alpha storage; a fully transparent pixel becomes all
        // zeros instead of dividing by zero.
        const float un = s.a > 0 ? 1.f / s.a : 0.f;
        uint8_t* p = &out.image.pixels[i * 4];
        p[0] = uint8_t(std::lround(std::clamp(s.r * un, 0.f, 1.f) * 255));
        p[1] = uint8_t(std::lround(std::clamp(s.g * un, 0.f, 1.f) * 255));
        p[2] = uint8_t(std::lround(std::clamp(s.b * un, 0.f, 1.f) * 255));
        p[3] = uint8_t(std::lround(std::clamp(s.a, 0.f, 1.f) * 255));
    }
    return out;
}

Visibility propVisibility(const PictureMesh& mesh, const std::vector<Image>& pages, float ppu,
                          const std::vector<int>& owners, const Composite& composite, int prop) {
    // The size is taken from the composite so that the pixel indices fit its topProp.
    const int w = composite.image.width, h = composite.image.height;
    std::vector<uint8_t> counted(size_t(w) * size_t(h), 0);
    Visibility v;
    rasterise(
        mesh, pages, ppu, w, h, [&](uint32_t t) { return t < owners.size() && owners[t] == prop; },
        [&](int x, int y, Sample s) {
            const size_t i = size_t(y) * size_t(w) + size_t(x);
            // The same half-opacity limit as in composePicture. A pixel centre on the diagonal
            // between a prop's two triangles is plotted twice, and counted makes it count once.
            if (s.a < 0.5f || counted[i]) return;
            counted[i] = 1;
            ++v.own;
            if (composite.topProp[i] == prop) ++v.visible;
        });
    return v;
}

Image downsample(const Image& image, int factor) {
    if (factor <= 1) return image;
    // Division drops the remainder: 1068 pixels by a factor of 5 gives 213, and the last 3 columns
    // are not read.
    Image out(image.width / factor, image.height / factor);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < factor; ++dy)
                for (int dx = 0; dx < factor; ++dx) {
                    const uint8_t* p = image.at(x * factor + dx, y * factor + dy);
                    const float a = float(p[3]);
                    // Colour is weighted by alpha so clear pixels add none. With a factor of 2,
                    // one opaque red pixel and three clear ones give red 255 with alpha 255 / 4,
                    // rounded to 64.
                    for (int c = 0; c < 3; ++c) sum[c] += float(p[c]) * a;
                    sum[3] += a;
                }
            uint8_t* q = out.at(x, y);
            for (int c = 0; c < 3; ++c) q[c] = sum[3] > 0 ? uint8_t(std::lround(sum[c] / sum[3])) : 0;
            q[3] = uint8_t(std::lround(sum[3] / float(factor * factor)));
        }
    return out;
}

}  // namespace content
