/*
 * Measures how a picture reads, either from its drawn pixels or, in upperPropShare, from its list
 * of props alone. drawAt builds the mesh and composes the image the pixel measures work on.
 * busyBands takes such an image ready made, at the whole view's scale, while conspicuity draws its
 * own at half that scale. conspicuity gathers contrast and saliency at ordinary props, sorts both
 * lists, then ranks each hidden object against them.
 */
#include "PictureMeasures.h"

#include <algorithm>
#include <cmath>

#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

namespace {

constexpr int kBlock = 12;
// Compared strictly: a block half 0 and half 36 in all three channels has variance 648 - 324 =
// 324, so a deviation of exactly 18, and is not busy.
constexpr float kBusyDeviation = 18;

// The standard deviation of a block's colours, the three channels pooled.
float deviation(const content::Image& im, int x0, int y0, int w, int h) {
    double sum[3] = {0, 0, 0}, squares[3] = {0, 0, 0};
    const int n = w * h;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            const uint8_t* p = im.at(x, y);
            for (int c = 0; c < 3; ++c) {
                sum[c] += p[c];
                squares[c] += double(p[c]) * p[c];
            }
        }
    double variance = 0;
    for (int c = 0; c < 3; ++c) variance += squares[c] / n - (sum[c] / n) * (sum[c] / n);
    // Rounding can leave a flat block's variance a hair below zero, and the root of that would be
    // NaN.
    return float(std::sqrt(std::max(0.0, variance / 3)));
}

// A channel of the picture as floats, and its box blur of radius r (twice, near a Gaussian).
struct Plane {
    int w = 0, h = 0;
    std::vector<float> v;
    // Coordinates past an edge read the nearest edge pixel, so blurs and discs may run over the
    // border. The plane must hold at least one pixel.
    float at(int x, int y) const {
        return v[size_t(std::clamp(y, 0, h - 1)) * size_t(w) + size_t(std::clamp(x, 0, w - 1))];
    }
};

// Slides a window of 2r + 1 samples along the rows, then down the columns, so the cost hardly
// grows with r. With r = 1 and a row 3, 6, 9 the first sum is 3 + 3 + 6 = 12, giving 4; the step
// adds 9 and drops a 3, giving 18 / 3 = 6.
Plane blurOnce(const Plane& in, int r) {
    Plane tmp = in, out = in;
    for (int y = 0; y < in.h; ++y) {
        float s = 0;
        for (int k = -r; k <= r; ++k) s += in.at(k, y);
        for (int x = 0; x < in.w; ++x) {
            tmp.v[size_t(y) * size_t(in.w) + size_t(x)] = s / float(2 * r + 1);
            s += in.at(x + r + 1, y) - in.at(x - r, y);
        }
    }
    for (int x = 0; x < in.w; ++x) {
        float s = 0;
        for (int k = -r; k <= r; ++k) s += tmp.at(x, k);
        for (int y = 0; y < in.h; ++y) {
            out.v[size_t(y) * size_t(in.w) + size_t(x)] = s / float(2 * r + 1);
            s += tmp.at(x, y + r + 1) - tmp.at(x, y - r);
        }
    }
    return out;
}

Plane blur(const Plane& in, int r) {
    return blurOnce(blurOnce(in, r), r);
}

// Intensity and the red-green and blue-yellow opponent channels.
std::array<Plane, 3> channels(const content::Image& im) {
    std::array<Plane, 3> out;
    for (auto& p : out) {
        p.w = im.width;
        p.h = im.height;
        p.v.resize(size_t(im.width) * size_t(im.height));
    }
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x) {
            const uint8_t* p = im.at(x, y);
            const float r = p[0], g = p[1], b = p[2];
            const size_t i = size_t(y) * size_t(im.width) + size_t(x);
            // The last two channels are signed, and 0 for any grey. Pure red (255, 0, 0) gives 85,
            // 255 and -127.5.
            out[0].v[i] = (r + g + b) / 3;
            out[1].v[i] = r - g;
            out[2].v[i] = b - (r + g) / 2;
        }
    return out;
}

// Centre-surround differences at two scales, summed over the channels.
Plane saliencyMap(const content::Image& im) {
    const auto ch = channels(im);
    Plane out;
    out.w = im.width;
    out.h = im.height;
    out.v.assign(size_t(im.width) * size_t(im.height), 0);
    for (const auto& c : ch)
        for (const auto& [centre, surround] : {std::pair{1, 6}, std::pair{2, 10}}) {
            // A small spot outlasts the narrow blur but fades in the wide one, so the two differ
            // most there. The absolute value lets dark on light count as much as light on dark.
            const Plane a = blur(c, centre), b = blur(c, surround);
            for (size_t i = 0; i < out.v.size(); ++i) out.v[i] += std::abs(a.v[i] - b.v[i]);
        }
    return out;
}

// The mean of a plane over a disc, and the mean colour difference between a disc and the ring round it.
float discMean(const Plane& p, float cx, float cy, float r) {
    double s = 0;
    int n = 0;
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x)
            if ((float(x) - cx) * (float(x) - cx) + (float(y) - cy) * (float(y) - cy) <= r * r) {
                s += p.at(x, y);
                ++n;
            }
    return n ? float(s / n) : 0.f;
}

float ringContrast(const content::Image& im, float cx, float cy, float r) {
    double inner[3] = {0, 0, 0}, outer[3] = {0, 0, 0};
    int ni = 0, no = 0;
    for (int y = int(cy - 2 * r); y <= int(cy + 2 * r); ++y)
        for (int x = int(cx - 2 * r); x <= int(cx + 2 * r); ++x) {
            // Pixels beyond the border are left out of both means, unlike in discMean, which
            // repeats the edge.
            if (x < 0 || y < 0 || x >= im.width || y >= im.height) continue;
            const float d2 = (float(x) - cx) * (float(x) - cx) + (float(y) - cy) * (float(y) - cy);
            const uint8_t* p = im.at(x, y);
            if (d2 <= r * r) {
                for (int c = 0; c < 3; ++c) inner[c] += p[c];
                ++ni;
            } else if (d2 <= 4 * r * r) {
                for (int c = 0; c < 3; ++c) outer[c] += p[c];
                ++no;
            }
        }
    if (!ni || !no) return 0;
    double d = 0;
    for (int c = 0; c < 3; ++c) d += (inner[c] / ni - outer[c] / no) * (inner[c] / ni - outer[c] / no);
    return float(std::sqrt(d));
}

// The share of the list strictly below v: in 1, 2, 2, 4 a value of 2 gives 1 / 4 and a value of 5
// gives 1. The binary search needs the list in ascending order.
float percentile(const std::vector<float>& sorted, float v) {
    if (sorted.empty()) return 0;
    return float(std::lower_bound(sorted.begin(), sorted.end(), v) - sorted.begin()) / float(sorted.size());
}

}  // namespace

content::Image drawAt(const content::Composition& picture, const content::Atlas& atlas,
                      const std::vector<content::Image>& pages, float ppu) {
    std::vector<int> owners;
    // owners is filled along with the mesh and has to be passed on with that same mesh.
    const content::PictureMesh mesh = content::buildPictureMesh(picture, atlas, nullptr, &owners);
    return content::composePicture(mesh, pages, ppu, owners).image;
}

content::Image wholeView(const content::Composition& picture, const content::Atlas& atlas,
                         const std::vector<content::Image>& pages) {
    return drawAt(picture, atlas, pages, kWholeViewPpu);
}

std::array<float, 3> busyBands(const content::Image& im) {
    std::array<float, 3> out{};
    const int height = im.height - kPlayBarPixels;
    for (int band = 0; band < 3; ++band) {
        // Multiplying before dividing leaves no gap between bands: an image 750 pixels high is
        // split at 70, 296, 523 and 750. Rows left over after a band's last whole block are not
        // measured.
        const int y0 = kPlayBarPixels + height * band / 3, y1 = kPlayBarPixels + height * (band + 1) / 3;
        int blocks = 0, busy = 0;
        for (int y = y0; y + kBlock <= y1; y += kBlock)
            for (int x = 0; x + kBlock <= im.width; x += kBlock) {
                ++blocks;
                busy += deviation(im, x, y, kBlock, kBlock) > kBusyDeviation;
            }
        out[size_t(band)] = blocks ? float(busy) / float(blocks) : 0.f;
    }
    return out;
}

float upperPropShare(const content::Composition& picture, const content::Atlas& atlas) {
    double upper = 0, all = 0;
    for (const auto& p : picture.props) {
        const content::AtlasSprite* sp = atlas.find(content::propSprite(p.icon));
        if (!sp) continue;
        // The sprite's whole rectangle in world units, transparent parts included. 200 by 100
        // pixels at 100 a unit and size 0.5 give 2 * 0.25 = 0.5.
        const double area = double(sp->width) * sp->height / (double(sp->pixelsPerUnit) * sp->pixelsPerUnit) *
                            p.size * p.size;
        all += area;
        if (p.y > 0) upper += area;
    }
    return all > 0 ? float(upper / all) : 0.f;
}

Conspicuity conspicuity(const content::Composition& picture, const content::Atlas& atlas,
                        const std::vector<content::Image>& pages) {
    // At half the whole view's scale: the size a glance takes in, and quick to measure.
    const float ppu = kWholeViewPpu / 2;
    const content::Image im = drawAt(picture, atlas, pages, ppu);
    const Plane salient = saliencyMap(im);
    // World coordinates start at the centre with y up, pixels at the top left with y down. In a
    // picture 6 units high, y = 3 lands on row 0 and y = 0 on row 187.5.
    auto toPixels = [&](float x, float y) {
        return std::pair{(x + picture.width / 2) * ppu, (picture.height / 2 - y) * ppu};
    };
    // The disc a hidden object takes: the median of their tap circles.
    std::vector<float> radii;
    for (const auto& h : picture.sets.at(0)) radii.push_back(h.radius);
    std::sort(radii.begin(), radii.end());
    // One radius serves every place, so the figures can be ranked against each other. A median of
    // 0.3 units gives 0.3 * 62.5 * 0.8 = 15 pixels.
    const float r = std::max(2.f, (radii.empty() ? 0.3f : radii[radii.size() / 2]) * ppu * 0.8f);
    // The cluttered places: where the picture's other props of a hidden object's sizes stand, in
    // the view below the play bar.
    std::vector<bool> hidden(picture.props.size(), false);
    for (const auto& h : picture.sets.at(0)) hidden.at(size_t(h.prop)) = true;
    std::vector<float> contrasts, saliences;
    for (size_t i = 0; i < picture.props.size(); ++i) {
        const content::Prop& p = picture.props[i];
        const content::AtlasSprite* sp = atlas.find(content::propSprite(p.icon));
        if (hidden[i] || !sp) continue;
        const float side = float(std::max(sp->width, sp->height)) / sp->pixelsPerUnit * p.size;
        if (side > 1.f) continue;  // the large pieces are not where a small thing is looked for
        const auto [cx, cy] = toPixels(p.x, p.y);
        // The play bar is halved because this image has half the whole view's scale. Only the disc
        // has to fit; ringContrast drops whatever part of the ring falls outside.
        if (cy < float(kPlayBarPixels) / 2 + r || cx < r || cx > float(im.width) - r ||
            cy > float(im.height) - r)
            continue;
        contrasts.push_back(ringContrast(im, cx, cy, r));
        saliences.push_back(discMean(salient, cx, cy, r));
    }
    std::sort(contrasts.begin(), contrasts.end());
    std::sort(saliences.begin(), saliences.end());
    Conspicuity out;
    // The results follow the order of the first set. With no cluttered place to compare with, each
    // percentile is 0.
    for (const auto& h : picture.sets.at(0)) {
        const content::Prop& p = picture.props.at(size_t(h.prop));
        const auto [cx, cy] = toPixels(p.x, p.y);
        out.contrast.push_back(percentile(contrasts, ringContrast(im, cx, cy, r)));
        out.saliency.push_back(percentile(saliences, discMean(salient, cx, cy, r)));
    }
    return out;
}

}  // namespace tools
