#pragma once
#include <unordered_map>
#include <vector>

#include "engine/Screen.h"
#include "base/Vec3.h"

namespace platform {

class GameObject;

// The interface is laid out for a reference screen of 1334 x 750 and scaled to the real one so that
// the whole reference area stays visible: the canvas matches the width on screens narrower than the
// reference aspect and the height on wider ones, and grows along the other side.
struct CanvasScale {
    float scale = 1;                    // screen pixels per reference pixel
    float width = 1334, height = 750;   // the canvas in reference pixels
    static constexpr float referenceWidth = 1334, referenceHeight = 750;
    // On a touch screen of any size, and on a display whose shorter side is under this many points
    // (a phone's, held in the hand), a finger needs a target of at least fingerPoints across; a
    // mouse pointer one of pointerPoints (which only a small window makes smaller).
    static constexpr float handheldShortSide = 500, fingerPoints = 44, pointerPoints = 32;
    static CanvasScale of(const Screen& screen);
    // How much larger than the canvas scale an element is laid out so that its smallest target
    // (reference pixels) is big enough for a finger, or for the pointer in a small window.
    float touchGrowth(float target) const;

private:
    float targetPixels_ = 0;  // screen pixels the smallest target needs
};

// A 2D affine map: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z}; }
    Affine then(const Affine& outer) const;  // this first, then outer
    bool invert(Affine& out) const;
    float scaleX() const;  // length of the mapped x axis
};

// Where one interface element lies. Its rect is in layout space (screen pixels as if no element
// were scaled or turned); toScreen maps layout space to the screen, with every scale and angle up
// the tree applied about each element's pivot. Screen origin is the bottom left.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    Vec3 pivot;  // layout space
    Affine toScreen;
    bool contains(Vec3 screenPoint) const;
    // The four corners on screen: bottom-left, bottom-right, top-right, top-left.
    void corners(Vec3 out[4]) const;
};

// Lays out every shown element under the canvas root for a screen size. Objects without a rect transform
// fill their parent. A scroll view's content sits where its anchored position puts it, which is what
// scrolling changes.
class UiLayout {
public:
    void compute(const GameObject& canvas, const Screen& screen);
    // The interface as it lies now, laid out from the canvas at the top of an element's tree.
    static UiLayout around(const GameObject& element, const Screen& screen);
    const CanvasScale& canvas() const { return canvas_; }
    // nullptr for objects that were not laid out (not under the canvas, or hidden in the hierarchy).
    const UiRect* rectOf(const GameObject& object) const;
    // The shown elements in drawing order (parents before children, in scene order).
    const std::vector<const GameObject*>& order() const { return order_; }

    // The screen point of a laid-out element's pivot; false when it is not laid out.
    bool pivotOnScreen(const GameObject& object, Vec3& out) const;
    // The anchored position that puts an element's pivot at a screen point, under its laid-out
    // parent as that lies now; false when the element has no rect transform or its parent is not laid out.
    bool anchoredPositionAt(const GameObject& object, Vec3 screenPoint, Vec3& out) const;

    // How far a scroll view's content can move, in reference pixels (0 when it fits the viewport).
    Vec3 scrollRange(const GameObject& scrollView) const;
    // Moves a scroll view's content by up to delta screen pixels along the ways it scrolls, keeping
    // the viewport covered, and updates its positions (0..1). Returns the move made, in screen pixels;
    // nothing moves while the view is not enabled. The layout is stale after a move.
    Vec3 scrollBy(GameObject& scrollView, Vec3 delta) const;

private:
    void place(const GameObject& o, const UiRect& parent);

    CanvasScale canvas_;
    std::unordered_map<const GameObject*, UiRect> rects_;
    std::vector<const GameObject*> order_;
};

}  // namespace platform
