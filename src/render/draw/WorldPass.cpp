/*
 * Flattens the scene tree into a list of drawable components, sorts it back to front and adds
 * quads and ribbons to the frame's draw list. draw resets the per-frame state, lets collect find
 * the camera and fill items_ and bursts_, then sets worldToFramebuffer_, which the other drawing
 * methods depend on. Picture meshes go to the layer and the surround, lens overlays to the layer
 * alone. Bursts come last, over the sorted items.
 */
#include "render/draw/WorldPass.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "render/draw/Particles.h"

namespace draw {

using platform::Affine;
using platform::Vec3;

namespace {

// The object's own frame: local points (already in world units) scaled, turned and moved into the
// world, then onto the framebuffer.
Affine objectFrame(const platform::GameObject& o, const Affine& worldToFramebuffer) {
    const Vec3 p = o.position(), s = o.lossyScale();
    // The angle is in degrees, and the factor is pi / 180. At 90 degrees with scale (2, 1), the
    // local point (1, 0) lands 2 units up the y axis from the object's position.
    const float rad = o.angle() * 0.017453292f, c = std::cos(rad), n = std::sin(rad);
    return Affine{c * s.x, n * s.x, -n * s.y, c * s.y, p.x, p.y}.then(worldToFramebuffer);
}

}  // namespace

// The shown objects in the scene's tree order (parents before children, siblings in order), the
// interface canvas left to its own pass.
void WorldPass::collect(const platform::GameObject& o) {
    // Returning here leaves out the children too, so an inactive parent hides its whole subtree.
    if (!o.activeSelf() || &o == canvas_) return;
    for (const auto& c : o.components()) {
        const ComponentKind kind = kindOf(*c);
        if (kind == ComponentKind::Camera) {
            // The first camera in tree order wins; later ones are passed over.
            if (!camera_) {
                camera_ = static_cast<const platform::Camera*>(c.get());
                cameraObject_ = &o;
            }
        } else if (kind == ComponentKind::Burst) {
            bursts_.push_back({&o, static_cast<const platform::ParticleBurst*>(c.get())});
        } else if (kind == ComponentKind::Sprite || kind == ComponentKind::Mesh || kind == ComponentKind::Trail) {
            // Meshes and trails count as order 0, so depth places them among the sprites of that
            // order.
            const int order = kind == ComponentKind::Sprite ? static_cast<const platform::SpriteRenderer&>(*c).sortingOrder : 0;
            // Depths a hair apart are the same depth: the tree order decides.
            const long depth = std::lround(o.position().z * 1000);
            // The list's size before the push serves as the tree order. Depths 1.0 and 1.0004 both
            // round to 1000 and leave the choice to it.
            items_.push_back({order, depth, items_.size(), kind, &o, c.get()});
        }
    }
    for (const platform::GameObject* child : o.children()) collect(*child);
}

void WorldPass::draw(const platform::Engine& engine, FrameContext& frame, Particles& particles, LayerRender& layer) {
    layerRender_ = &layer;
    surround_.beginFrame();
    canvas_ = engine.scene.canvas();
    camera_ = nullptr;
    cameraObject_ = nullptr;
    items_.clear();
    bursts_.clear();
    // Starts at the roots, since collect goes down to the children itself; starting at a child as
    // well would draw it twice.
    for (const auto& o : engine.scene.objects())
        if (!o->parent()) collect(*o);
    const platform::Camera* camera = camera_;
    const platform::GameObject* cameraObject = cameraObject_;
    // Without a camera there is no world transform, so nothing collected is drawn.
    if (!camera) return;

    const float width = float(engine.screen.width), height = float(engine.screen.height);
    // The floor keeps the division below finite for a zero or negative size.
    const float size = camera->orthographicSize > 1e-6f ? camera->orthographicSize : 1e-6f;
    // Framebuffer scale before frame.toFramebuffer: the size is half the height of the view, so a
    // screen 1080 high with size 5 gives 108 pixels to a world unit.
    const float k = height / (2 * size);
    const Vec3 eye = cameraObject->position();
    // Puts the camera's position at the middle of the screen. Both axes share one scale, so a
    // wider screen shows more of the world instead of stretching it.
    worldToFramebuffer_ = Affine{k, 0, 0, k, width / 2 - eye.x * k, height / 2 - eye.y * k}.then(frame.toFramebuffer);

    // By sorting order, then farther first, then tree order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        // Sequences are unique, so no two items tie, and std::sort, which may reorder equal
        // elements, gives the same order for the same scene.
        return a.sequence < b.sequence;
    });
    for (const Item& item : items_) {
        if (item.kind == ComponentKind::Mesh)
            drawMesh(item, frame);
        else if (item.kind == ComponentKind::Sprite)
            drawSprite(item, frame);
        else
            drawTrail(item, frame);
    }
    const float now = engine.time.now();
    // Bursts take no part in the sort: they lie over every item, whatever its sorting order, and
    // among themselves in tree order.
    for (auto [object, burst] : bursts_) {
        particles.follow(*burst, object->position(), 1.f, now);
        particles.draw(frame, *burst, worldToFramebuffer_, now);
    }
}

void WorldPass::drawPicture(int index, const platform::GameObject& object, const platform::Color& tint,
                            FrameContext& frame) {
    // A picture for which get returns null adds nothing here.
    if (const content::PictureMesh* mesh = pictures_.get(index, frame.sprites.atlas(), frame.log)) {
        const Affine toFramebuffer = objectFrame(object, worldToFramebuffer_);
        layer_.draw(index, *mesh, toFramebuffer, tint, frame, *layerRender_);
        surround_.draw(*mesh, toFramebuffer, tint, frame);
    }
}

// The picture seen through a lens: the overlay's frame maps picture units, the mask is a circle in
// the units of the overlay's parent.
void WorldPass::drawLens(const platform::SpriteRenderer& sprite, const platform::GameObject& o, FrameContext& frame) {
    const platform::GameObject* lens = o.parent();
    // The mask is measured in the parent's units, so an overlay without a parent or a positive
    // radius has no circle to show.
    if (sprite.maskRadius <= 0 || !lens) return;
    const Affine lensFrame = objectFrame(*lens, worldToFramebuffer_);
    const Vec3 centre = lensFrame.apply(sprite.maskCentre);
    // The radius takes the parent's x scale alone, which keeps the mask a circle.
    const float radius = sprite.maskRadius * lensFrame.scaleX();
    layer_.lens(sprite.picture, objectFrame(o, worldToFramebuffer_), centre, radius, sprite.color, frame);
}

void WorldPass::drawMesh(const Item& item, FrameContext& frame) {
    const auto& mesh = static_cast<const platform::MeshRenderer&>(*item.component);
    // This test also covers pictures: a mesh with an empty texture name is skipped even when it
    // has a picture index.
    if (mesh.mainTexture.empty() || mesh.materialColor.a <= 0) return;
    if (mesh.picture >= 0) {
        drawPicture(mesh.picture, *item.object, mesh.materialColor, frame);
        return;
    }
    SpriteImage image;
    if (!frame.sprite(mesh.mainTexture, image)) return;
    const Affine m = objectFrame(*item.object, worldToFramebuffer_);
    // The quad is one unit wide and centred on the object, so the object's scale is its size in
    // the world.
    const Vec3 corners[4] = {m.apply({-0.5f, -0.5f}), m.apply({0.5f, -0.5f}), m.apply({0.5f, 0.5f}), m.apply({-0.5f, 0.5f})};
    addQuad(frame.list, image.texture, {}, corners, image.u0, image.v0, image.u1, image.v1, packColor(mesh.materialColor));
}

void WorldPass::drawSprite(const Item& item, FrameContext& frame) {
    const auto& sprite = static_cast<const platform::SpriteRenderer&>(*item.component);
    // A sprite with a picture index is drawn as a lens overlay and needs no sprite name.
    if (sprite.picture >= 0) {
        if (sprite.color.a > 0) drawLens(sprite, *item.object, frame);
        return;
    }
    SpriteImage image;
    if (sprite.color.a <= 0 || !frame.sprite(sprite.sprite, image)) return;
    // Relies on a successful lookup having set info, as SpriteAtlas::find does; SpriteAtlas::page
    // leaves it null.
    const content::AtlasSprite& s = *image.info;
    // At the fallback of 100, a sprite 200 pixels wide spans 2 units, and a pivotX of 0.5 puts its
    // left edge at -1.
    const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100.f;
    const float w = float(s.width) / ppu, h = float(s.height) / ppu;
    const float x0 = -s.pivotX * w, y0 = -s.pivotY * h;
    const Affine m = objectFrame(*item.object, worldToFramebuffer_);
    const Vec3 corners[4] = {m.apply({x0, y0}), m.apply({x0 + w, y0}), m.apply({x0 + w, y0 + h}), m.apply({x0, y0 + h})};
    addQuad(frame.list, image.texture, {}, corners, image.u0, image.v0, image.u1, image.v1, packColor(sprite.color));
}

// A ribbon through the recorded points, its width across the path, its colour running from the end
// colour at the oldest point to the start colour at the newest.
void WorldPass::drawTrail(const Item& item, FrameContext& frame) {
    const auto& trail = static_cast<const platform::TrailRenderer&>(*item.component);
    const auto& pts = trail.points;
    // A single point has no direction to lay a width across.
    if (pts.size() < 2 || trail.widthMultiplier <= 0) return;
    const float half = trail.widthMultiplier / 2;
    vertices_.clear();
    std::vector<uint16_t> indices;
    // Two vertices go to a point, so a trail too long for one draw loses its oldest points and
    // keeps the newest n.
    const size_t n = std::min(pts.size(), DrawList::maxVertices / 2);
    const size_t first = pts.size() - n;
    for (size_t i = 0; i < n; ++i) {
        // The direction runs from the point before to the point after, which turns the ribbon's
        // edge evenly at a bend. The first and last points stand in for their missing neighbour.
        const Vec3 prev = pts[first + (i ? i - 1 : i)], next = pts[first + std::min(i + 1, n - 1)];
        Vec3 dir = next - prev;
        const float len = std::hypot(dir.x, dir.y);
        // Neighbours on the same spot give no direction; x is taken so that nothing divides by
        // zero.
        dir = len > 1e-6f ? dir / len : Vec3{1, 0};
        const Vec3 normal{-dir.y * half, dir.x * half};
        const float t = n > 1 ? float(i) / float(n - 1) : 1.f;
        const platform::Color c{trail.endColor.r + (trail.startColor.r - trail.endColor.r) * t,
                                trail.endColor.g + (trail.startColor.g - trail.endColor.g) * t,
                                trail.endColor.b + (trail.startColor.b - trail.endColor.b) * t,
                                trail.endColor.a + (trail.startColor.a - trail.endColor.a) * t};
        const uint32_t rgba = packColor(c);
        const Vec3 p = pts[first + i];
        // The points are in world units already, so the object's own frame is not applied.
        const Vec3 a = worldToFramebuffer_.apply(p + normal), b = worldToFramebuffer_.apply(p - normal);
        vertices_.push_back({a.x, a.y, 0, 0, rgba});
        vertices_.push_back({b.x, b.y, 0, 0, rgba});
        if (i > 0) {
            // Joins this pair of vertices to the one before with two triangles: for i = 1, v is 2
            // and the indices are 0, 1, 2 and 1, 3, 2.
            const auto v = static_cast<uint16_t>(2 * i);
            for (uint16_t k : {uint16_t(v - 2), uint16_t(v - 1), v, uint16_t(v - 1), uint16_t(v + 1), v}) indices.push_back(k);
        }
    }
    frame.list.add(DrawList::anyTexture, {}, vertices_.data(), vertices_.size(), indices.data(), indices.size());
}

}  // namespace draw
