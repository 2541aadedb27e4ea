/*
 * Builds the vertex, index and batch lists of a picture from its shapes and props. Data passes
 * from buildPictureMesh through MeshWriter, which keeps the batches and the optional owners list
 * in step with the indices. usePage must come before the first triangle, since triangles are
 * counted into the last batch. Shapes are written first and props after them in list order,
 * because later triangles draw over earlier ones.
 */
#include "content/PictureMeshBuilder.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {

constexpr int kEllipseSegments = 40;

class MeshWriter {
public:
    MeshWriter(PictureMesh& mesh, std::vector<int>* owners) : mesh_(mesh), owners_(owners) {}

    // A new batch starts only when the page changes. Props on pages 0, 0, 1, 0 give three batches,
    // not two, because merging the last with the first would change the drawing order.
    void usePage(int page) {
        if (mesh_.batches.empty() || mesh_.batches.back().page != page)
            mesh_.batches.push_back({page, uint32_t(mesh_.indices.size()), 0});
    }
    // The returned index has 16 bits and would wrap past 65535, so callers ask full before adding
    // a shape or prop.
    uint16_t vertex(float x, float y, float u, float v, uint32_t rgba) {
        mesh_.vertices.push_back({x, y, u, v, rgba});
        return uint16_t(mesh_.vertices.size() - 1);
    }
    void triangle(uint16_t a, uint16_t b, uint16_t c, int owner) {
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
        mesh_.batches.back().indexCount += 3;
        if (owners_) owners_->push_back(owner);
    }
    // At most 65535 vertices are allowed: with 65531 present four more fit, with 65532 they do
    // not.
    bool full(size_t more) const { return mesh_.vertices.size() + more > 65535; }

private:
    PictureMesh& mesh_;
    std::vector<int>* owners_;
};

void addShape(MeshWriter& w, const Shape& s, float u, float v) {
    const auto& p = s.points;
    if (s.kind == Shape::Kind::Rect) {
        // World y points up, so the first two corners, at y0, are the bottom edge and take color2;
        // the upper two take color, and interpolation between them makes the gradient.
        const uint16_t a = w.vertex(p[0], p[1], u, v, s.color2), b = w.vertex(p[2], p[1], u, v, s.color2);
        const uint16_t c = w.vertex(p[2], p[3], u, v, s.color), d = w.vertex(p[0], p[3], u, v, s.color);
        w.triangle(a, b, c, -1);
        w.triangle(a, c, d, -1);
    } else if (s.kind == Shape::Kind::Ellipse) {
        // A fan of 40 triangles round the centre, using 41 vertices. The loop makes 39, as its
        // first pass only stores a rim point, and the call after it joins the last rim point to
        // the first.
        const uint16_t centre = w.vertex(p[0], p[1], u, v, s.color);
        uint16_t first = 0, previous = 0;
        for (int k = 0; k < kEllipseSegments; ++k) {
            const double t = 2 * std::numbers::pi * k / kEllipseSegments;
            const uint16_t rim = w.vertex(p[0] + p[2] * float(std::cos(t)), p[1] + p[3] * float(std::sin(t)), u, v,
                                          s.color);
            if (k == 0) first = rim;
            else w.triangle(centre, previous, rim, -1);
            previous = rim;
        }
        w.triangle(centre, previous, first, -1);
    } else {
        // A fan from the first point, which fills the outline correctly only if it is convex. Five
        // points, or 10 numbers, give three triangles.
        const uint16_t first = w.vertex(p[0], p[1], u, v, s.color);
        uint16_t previous = w.vertex(p[2], p[3], u, v, s.color);
        for (size_t k = 4; k + 1 < p.size(); k += 2) {
            const uint16_t next = w.vertex(p[k], p[k + 1], u, v, s.color);
            w.triangle(first, previous, next, -1);
            previous = next;
        }
    }
}

}  // namespace

Corners propCorners(const Prop& prop, const AtlasSprite& sprite) {
    // A 200 x 100 sprite at 100 pixels per unit and size 1.5 is 3 x 1.5 units; with a central
    // pivot, left is -1.5 and right 1.5.
    const float ww = float(sprite.width) / sprite.pixelsPerUnit * prop.size;
    const float wh = float(sprite.height) / sprite.pixelsPerUnit * prop.size;
    const float left = -sprite.pivotX * ww, right = left + ww, bottom = -sprite.pivotY * wh, top = bottom + wh;
    const float lx[4] = {left, right, right, left}, ly[4] = {bottom, bottom, top, top};
    const double a = double(prop.angle) * std::numbers::pi / 180;
    const float c = float(std::cos(a)), s = float(std::sin(a));
    Corners out{};
    for (int k = 0; k < 4; ++k) {
        // Mirroring comes before turning, so flip does not reverse the direction of the angle. The
        // corners keep their texture coordinates, which is what mirrors the picture.
        const float x = prop.flip ? -lx[k] : lx[k];
        out.x[k] = prop.x + x * c - ly[k] * s;
        out.y[k] = prop.y + x * s + ly[k] * c;
    }
    return out;
}

PictureMesh buildPictureMesh(const Composition& picture, const Atlas& atlas, std::vector<std::string>* missing,
                             std::vector<int>* owners) {
    PictureMesh mesh;
    mesh.width = picture.width;
    mesh.height = picture.height;
    if (owners) owners->clear();
    // Without pages there is no white texel to draw with, so the mesh has its size but no
    // triangles.
    if (atlas.pages().empty()) return mesh;
    MeshWriter w(mesh, owners);

    // The background goes on the page of the first prop, so it joins that prop's batch.
    int page = 0;
    // The first prop whose sprite is found decides; if there is none, page 0 is used.
    for (const auto& p : picture.props)
        if (const AtlasSprite* s = atlas.find(propSprite(p.icon))) {
            page = s->page;
            break;
        }
    auto white = [&](int on) {
        const AtlasPage& pg = atlas.pages()[size_t(on)];
        // The added 0.5 aims at the texel's centre: on a page 1000 wide, u is 2.5 / 1000 = 0.0025.
        return std::pair{(float(Atlas::whiteX) + 0.5f) / float(pg.width), (float(Atlas::whiteY) + 0.5f) / float(pg.height)};
    };
    w.usePage(page);
    const auto [wu, wv] = white(page);
    for (const auto& s : picture.shapes) {
        if (w.full(kEllipseSegments + 1)) break;
        addShape(w, s, wu, wv);
    }
    for (size_t i = 0; i < picture.props.size(); ++i) {
        const Prop& p = picture.props[i];
        const AtlasSprite* s = atlas.find(propSprite(p.icon));
        if (!s || w.full(4)) {
            // Props left out because the vertex limit is reached are named here too, and a sprite
            // used by several omitted props is listed once for each.
            if (missing) missing->push_back(propSprite(p.icon));
            continue;
        }
        const AtlasPage& pg = atlas.pages()[size_t(s->page)];
        const float u0 = float(s->x) / float(pg.width), u1 = float(s->x + s->width) / float(pg.width);
        const float vTop = float(s->y) / float(pg.height), vBottom = float(s->y + s->height) / float(pg.height);
        const Corners c = propCorners(p, *s);
        // Texture v grows downwards while world y grows upwards, so the bottom corners take
        // vBottom.
        const float us[4] = {u0, u1, u1, u0}, vs[4] = {vBottom, vBottom, vTop, vTop};
        w.usePage(s->page);
        uint16_t v[4];
        for (int k = 0; k < 4; ++k) v[k] = w.vertex(c.x[k], c.y[k], us[k], vs[k], p.tint);
        // The owner is the position in picture.props, counting skipped props, so it agrees with
        // the prop index in Hidden.
        w.triangle(v[0], v[1], v[2], int(i));
        w.triangle(v[0], v[2], v[3], int(i));
    }
    return mesh;
}

}  // namespace content
