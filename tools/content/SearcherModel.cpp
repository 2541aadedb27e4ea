/*
 * Estimates how many seconds a hidden object takes to find. estimate reduces the props to Looks,
 * then composes the picture once to measure how much of each hidden object shows. crowdAround and
 * chance turn size, cover and similar neighbours into a probability, and seconds turns that into
 * time, at scale 1 and again at scale 2. difficultyCurve runs this over a whole play order in
 * parallel.
 */
#include "SearcherModel.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>

#include "IconSprites.h"
#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"

namespace tools {

namespace {

constexpr float kMeasurePpu = 40;

struct Look {
    float x = 0, y = 0, side = 0, aspect = 1;
    float rgb[3] = {0, 0, 0};
};

// The mean colour of a sprite's opaque pixels, as the eye takes it in from a distance.
void meanColour(const content::AtlasSprite& s, const content::Image& page, float out[3]) {
    double sum[3] = {0, 0, 0}, weight = 0;
    for (int y = s.y; y < s.y + s.height && y < page.height; ++y)
        for (int x = s.x; x < s.x + s.width && x < page.width; ++x) {
            const uint8_t* p = page.at(x, y);
            // Weighted by alpha, so a transparent pixel adds nothing whatever colour it stores; a
            // wholly transparent sprite comes out black.
            for (int c = 0; c < 3; ++c) sum[c] += double(p[c]) * p[3];
            weight += p[3];
        }
    for (int c = 0; c < 3; ++c) out[c] = weight > 0 ? float(sum[c] / weight) : 0.f;
}

// How alike two props look at a glance: colour and outline.
float likeness(const Look& a, const Look& b) {
    // Two factors are multiplied, each 1 for identical looks, so colour and outline must both
    // match to score high. A colour distance of 70, or aspects a factor of about 1.65 apart, each
    // cut the result to about 0.37.
    float d = 0;
    for (int c = 0; c < 3; ++c) d += (a.rgb[c] - b.rgb[c]) * (a.rgb[c] - b.rgb[c]);
    const float colour = std::exp(-d / (70.f * 70.f));
    const float shape = std::log(a.aspect / b.aspect) / 0.5f;
    return colour * std::exp(-shape * shape);
}

}  // namespace

float SearcherModel::chance(float side, float visible, float crowd, float scale) const {
    // Size stops helping at 1.5 times plainSide. With the defaults, side 0.3, half covered and a
    // crowd of 5 give 1.5 * 0.354 * 1 / 2 = 0.27 at scale 1. The floor of 0.01 keeps the 1 / p in
    // estimate finite.
    const float size = std::clamp(side * scale / plainSide, 0.3f, 1.5f);
    return std::clamp(recognition * std::pow(visible, coverPower) * size / (1 + clutterWeight * crowd), 0.01f,
                      0.95f);
}

SearchEstimate SearcherModel::estimate(const content::Composition& picture, const content::Atlas& atlas,
                                       const std::vector<content::Image>& pages) const {
    std::map<std::string, Look> byIcon;
    std::vector<Look> looks(picture.props.size());
    for (size_t i = 0; i < picture.props.size(); ++i) {
        const content::Prop& p = picture.props[i];
        const content::AtlasSprite* s = atlas.find(content::propSprite(p.icon));
        if (!s || size_t(s->page) >= pages.size()) continue;
        auto [known, fresh] = byIcon.try_emplace(p.icon);
        // The pixels are averaged once for each icon; later props with that icon reuse the colour.
        if (fresh) meanColour(*s, pages[size_t(s->page)], known->second.rgb);
        Look& l = looks[i];
        std::copy(known->second.rgb, known->second.rgb + 3, l.rgb);
        const content::Corners c = content::propCorners(p, *s);
        const float w = *std::max_element(c.x, c.x + 4) - *std::min_element(c.x, c.x + 4);
        const float h = *std::max_element(c.y, c.y + 4) - *std::min_element(c.y, c.y + 4);
        l.x = p.x;
        l.y = p.y;
        l.side = std::min(w, h);
        // The floors keep the ratio finite and above 0, as the logarithm in likeness needs.
        l.aspect = std::max(0.05f, w) / std::max(0.05f, h);
    }
    std::vector<int> owners;
    const content::PictureMesh mesh = content::buildPictureMesh(picture, atlas, nullptr, &owners);
    const content::Composite composite = content::composePicture(mesh, pages, kMeasurePpu, owners);

    SearchEstimate out;
    if (picture.sets.empty() || picture.sets[0].empty()) return out;
    const auto& set = picture.sets[0];
    std::vector<bool> hidden(picture.props.size(), false);
    for (const auto& h : set) hidden[size_t(h.prop)] = true;
    const float cols = std::ceil(picture.width / viewWidth);
    // One sweep of the picture at a scale: fixations to cover it, and the pans between its screens.
    auto crowdAround = [&](const Look& target, float scale) {
        const float radius = discRadius / scale;
        float crowd = 0;
        for (size_t j = 0; j < looks.size(); ++j) {
            if (hidden[j]) continue;
            const float d = std::hypot(looks[j].x - target.x, looks[j].y - target.y);
            // The weight falls in a straight line from 1 at the target to 0 at the disc's rim.
            // With the default radius of 1.1, a twin 0.55 units away counts 0.5 at scale 1 and
            // nothing at scale 2, where the radius is 0.55.
            if (d < radius) crowd += likeness(target, looks[j]) * (1 - d / radius);
        }
        return crowd;
    };
    auto seconds = [&](float p, float scale) {
        const float radius = discRadius / scale;
        const float fixations =
            picture.width * picture.height / (float(std::numbers::pi) * radius * radius * 0.8f);
        const float screens = cols * scale * std::ceil(scale);
        const float sweep = fixations * fixationSeconds + (screens - 1) * panSeconds;
        // A sweep succeeds with chance p, so 1 / p are expected, the last one half done on
        // average. With the defaults, a picture 20 by 6 at scale 1 needs about 39.5 fixations and
        // one pan, 12.6 seconds a sweep; p = 0.5 makes that 1.5 sweeps, about 19 seconds.
        return sweep * (1 / p - 0.5f);
    };
    for (const auto& h : set) {
        const float visible =
            content::propVisibility(mesh, pages, kMeasurePpu, owners, composite, h.prop).fraction();
        const Look& target = looks[size_t(h.prop)];
        const float crowd = crowdAround(target, 1);
        const float p = chance(target.side, visible, crowd, 1);
        const float whole = seconds(p, 1),
                    zoomed = seconds(chance(target.side, visible, crowdAround(target, 2), 2), 2);
        out.firstLook += p / float(set.size());
        out.side.push_back(target.side);
        out.crowd.push_back(crowd);
        out.perObject.push_back(whole);
        out.uncovered.push_back(visible);
        out.wholeView += whole / float(set.size());
        out.zoomed += zoomed / float(set.size());
    }
    return out;
}

std::vector<SearchEstimate> difficultyCurve(const SearcherModel& model,
                                            const std::vector<content::Composition>& pictures,
                                            const std::vector<int>& order, const content::Atlas& atlas,
                                            const std::vector<content::Image>& pages) {
    std::vector<SearchEstimate> out(order.size());
    // Each call writes only its own element of a list sized beforehand, so the writes need no
    // lock. A position whose index lies outside pictures keeps an all-zero estimate.
    parallelFor(order.size(), [&](size_t p) {
        if (order[p] >= 0 && size_t(order[p]) < pictures.size())
            out[p] = model.estimate(pictures[size_t(order[p])], atlas, pages);
    });
    return out;
}

}  // namespace tools
