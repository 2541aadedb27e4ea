#include "engine/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Ui.h"

namespace platform {

CanvasScale CanvasScale::of(const Screen& screen) {
    CanvasScale c;
    const float w = float(std::max(1, screen.width)), h = float(std::max(1, screen.height));
    c.scale = std::min(w / referenceWidth, h / referenceHeight);
    c.width = w / c.scale;
    c.height = h / c.scale;
    const bool finger = screen.touchScreen || (screen.displayShortSide > 0 && screen.displayShortSide < handheldShortSide);
    c.targetPixels_ = (finger ? fingerPoints : pointerPoints) * std::max(screen.pixelsPerPoint, 0.1f);
    return c;
}

float CanvasScale::touchGrowth(float target) const {
    if (target <= 0) return 1;
    return std::max(1.f, targetPixels_ / (target * scale));
}

Affine Affine::then(const Affine& o) const {
    return {o.a * a + o.c * b, o.b * a + o.d * b, o.a * c + o.c * d,
            o.b * c + o.d * d, o.a * tx + o.c * ty + o.tx, o.b * tx + o.d * ty + o.ty};
}

bool Affine::invert(Affine& out) const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    return true;
}

float Affine::scaleX() const { return std::sqrt(a * a + b * b); }

bool UiRect::contains(Vec3 p) const {
    Affine inverse;
    if (!toScreen.invert(inverse)) return false;
    const Vec3 q = inverse.apply(p);
    return q.x >= x && q.x <= x + width && q.y >= y && q.y <= y + height;
}

void UiRect::corners(Vec3 out[4]) const {
    out[0] = toScreen.apply({x, y});
    out[1] = toScreen.apply({x + width, y});
    out[2] = toScreen.apply({x + width, y + height});
    out[3] = toScreen.apply({x, y + height});
}

void UiLayout::compute(const GameObject& canvas, const Screen& screen) {
    canvas_ = CanvasScale::of(screen);
    rects_.clear();
    order_.clear();
    rects_.reserve(canvas.scene().objects().size());
    UiRect root;
    root.width = float(screen.width);
    root.height = float(screen.height);
    place(canvas, root);
}

UiLayout UiLayout::around(const GameObject& element, const Screen& screen) {
    const GameObject* root = &element;
    while (root->parent()) root = root->parent();
    UiLayout layout;
    layout.compute(*root, screen);
    return layout;
}

const UiRect* UiLayout::rectOf(const GameObject& object) const {
    auto it = rects_.find(&object);
    return it == rects_.end() ? nullptr : &it->second;
}

bool UiLayout::pivotOnScreen(const GameObject& object, Vec3& out) const {
    const UiRect* r = rectOf(object);
    if (!r) return false;
    out = r->toScreen.apply(r->pivot);
    return true;
}

bool UiLayout::anchoredPositionAt(const GameObject& object, Vec3 screenPoint, Vec3& out) const {
    const auto* t = object.get<RectTransform>();
    const UiRect* parent = object.parent() ? rectOf(*object.parent()) : nullptr;
    Affine toLayout;
    if (!t || !parent || !parent->toScreen.invert(toLayout)) return false;
    // The inverse of place(): the pivot sits at the anchors' own pivot point plus the anchored position.
    const Vec3 p = toLayout.apply(screenPoint);
    const float ax0 = parent->x + parent->width * t->anchorMin.x, ay0 = parent->y + parent->height * t->anchorMin.y;
    const float ax1 = parent->x + parent->width * t->anchorMax.x, ay1 = parent->y + parent->height * t->anchorMax.y;
    const float s = canvas_.scale * canvas_.touchGrowth(t->touchTarget);
    out = {(p.x - (ax0 + (ax1 - ax0) * t->pivot.x)) / s, (p.y - (ay0 + (ay1 - ay0) * t->pivot.y)) / s,
           t->anchoredPosition.z};
    return true;
}

Vec3 UiLayout::scrollBy(GameObject& scrollView, Vec3 delta) const {
    auto* view = scrollView.get<ScrollView>();
    const UiRect* viewport = rectOf(scrollView);
    auto* content = view && view->content ? view->content->get<RectTransform>() : nullptr;
    const UiRect* placed = content ? rectOf(*view->content) : nullptr;
    if (!viewport || !placed || !view->enabled) return {};
    // The content always covers the viewport along a way it scrolls: its left edge between the
    // viewport's left edge and the range to the left, its bottom edge likewise.
    const Vec3 range = scrollRange(scrollView) * canvas_.scale;
    Vec3 moved;
    if (view->horizontal && range.x > 0) {
        const float x = std::clamp(placed->x + delta.x, viewport->x - range.x, viewport->x);
        moved.x = x - placed->x;
        view->horizontalPosition = (viewport->x - x) / range.x;
    }
    if (view->vertical && range.y > 0) {
        const float y = std::clamp(placed->y + delta.y, viewport->y - range.y, viewport->y);
        moved.y = y - placed->y;
        view->verticalPosition = (viewport->y - y) / range.y;
    }
    content->anchoredPosition += moved / canvas_.scale;
    return moved;
}

Vec3 UiLayout::scrollRange(const GameObject& scrollView) const {
    const auto* view = scrollView.get<ScrollView>();
    const UiRect* viewport = rectOf(scrollView);
    const UiRect* content = view && view->content ? rectOf(*view->content) : nullptr;
    if (!viewport || !content) return {};
    return {std::max(0.f, content->width - viewport->width) / canvas_.scale,
            std::max(0.f, content->height - viewport->height) / canvas_.scale};
}

// Anchors pick a part of the parent's rect, the size adds to it, and the anchored position places the
// pivot relative to the anchors' own pivot point: the usual canvas rules, in reference pixels scaled
// to the screen. A scroll view's content is placed the same way: its anchored position is where it is
// scrolled to. An element grown for a finger is scaled about its pivot, its offset from the anchors
// grows alike (so elements along one edge grow together without overlapping), and the part of its
// size that the anchors stretch is laid out narrower by as much, so that it still spans them.
void UiLayout::place(const GameObject& o, const UiRect& parent) {
    // Nothing hidden is drawn or pressed, and most of the interface is hidden at any time.
    if (!o.activeSelf()) return;
    UiRect r;
    const float s = canvas_.scale;
    Vec3 pivot{0.5f, 0.5f};
    float grown = 1;
    if (const auto* t = o.get<RectTransform>(); t && o.parent()) {
        const float ax0 = parent.x + parent.width * t->anchorMin.x, ay0 = parent.y + parent.height * t->anchorMin.y;
        const float ax1 = parent.x + parent.width * t->anchorMax.x, ay1 = parent.y + parent.height * t->anchorMax.y;
        grown = canvas_.touchGrowth(t->touchTarget);
        r.width = (ax1 - ax0) / grown + t->sizeDelta.x * s;
        r.height = (ay1 - ay0) / grown + t->sizeDelta.y * s;
        pivot = t->pivot;
        const float px = ax0 + (ax1 - ax0) * t->pivot.x + t->anchoredPosition.x * s * grown;
        const float py = ay0 + (ay1 - ay0) * t->pivot.y + t->anchoredPosition.y * s * grown;
        r.x = px - r.width * t->pivot.x;
        r.y = py - r.height * t->pivot.y;
    } else {
        r.x = parent.x;
        r.y = parent.y;
        r.width = parent.width;
        r.height = parent.height;
    }
    r.pivot = {r.x + r.width * pivot.x, r.y + r.height * pivot.y};

    // Own scale and angle about the pivot, then whatever the parents do.
    const float rad = o.localAngle * 0.017453292f, cs = std::cos(rad), sn = std::sin(rad);
    const float sx = o.parent() ? o.localScale.x * grown : 1, sy = o.parent() ? o.localScale.y * grown : 1;
    Affine local{cs * sx, sn * sx, -sn * sy, cs * sy, 0, 0};
    local.tx = r.pivot.x - (local.a * r.pivot.x + local.c * r.pivot.y);
    local.ty = r.pivot.y - (local.b * r.pivot.x + local.d * r.pivot.y);
    r.toScreen = local.then(parent.toScreen);

    rects_[&o] = r;
    order_.push_back(&o);

    for (const GameObject* child : o.children()) place(*child, r);
}

}  // namespace platform
