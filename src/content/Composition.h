#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace content {

// A background shape: a rectangle with a vertical colour gradient, an ellipse, or a convex polygon.
// Colours are 0xAABBGGRR (red in the lowest byte), straight alpha.
struct Shape {
    enum class Kind { Rect, Ellipse, Polygon };
    Kind kind = Kind::Rect;
    std::vector<float> points;  // Rect: x0 y0 x1 y1; Ellipse: cx cy rx ry; Polygon: x y pairs
    uint32_t color = 0xffffffff;   // Rect: top colour
    uint32_t color2 = 0xffffffff;  // Rect: bottom colour; otherwise unused
};

// A placed prop: the icon's 1 x 1 world-unit box scaled by size, centred on (x, y), turned by angle
// (degrees, anticlockwise), mirrored when flip, tinted by tint. depth is how far back it stands, from 0
// at the front of the floor to 1 at the back wall; its size already includes depthScale(depth).
struct Prop {
    std::string icon;
    float x = 0, y = 0, size = 1, angle = 0;
    bool flip = false;
    uint32_t tint = 0xffffffff;
    float depth = 0;
};

// How much smaller a thing is drawn at depth than at the front: 1 at the front, kBackScale at the back.
constexpr float kBackScale = 0.56f;
inline float depthScale(float depth) { return 1.f - (1.f - kBackScale) * depth; }

// A hidden object: which prop it is and the radius of its tap circle.
struct Hidden {
    int prop = 0;
    float radius = 0.3f;
};

// One picture as data: painted shapes, then props in drawing order (back to front).
struct Composition {
    std::string title, object, theme;
    float width = 10.68f, height = 6.f;
    std::vector<Shape> shapes;
    std::vector<Prop> props;
    std::vector<std::vector<Hidden>> sets;
};

// The icon sprite of a prop in the atlas.
inline std::string propSprite(const std::string& icon) { return "props/" + icon; }

// Where the built content keeps picture index's composition: <content>/pictures/<index>.json.
inline std::string compositionPath(const std::string& contentDir, int index) {
    return contentDir + "/pictures/" + std::to_string(index) + ".json";
}

// False, with the reason in error, when the file cannot be read or is not a composition.
bool loadComposition(const std::string& path, Composition& out, std::string& error);
bool parseComposition(const std::string& text, Composition& out, std::string& error);
std::string serialiseComposition(const Composition& c);

}  // namespace content
