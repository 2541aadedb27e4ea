/*
 * Converts a picture between its Composition form and JSON text. The writer leaves out optional
 * fields that hold their default and the reader fills the same defaults in, so the two must be
 * changed together. Parsing fills a local Composition and moves it to the caller at the end, so on
 * failure the caller's object is untouched. Loading from a file adds the path to a parse error.
 */
#include "content/Composition.h"

#include "content/TextFile.h"
#include "base/BoundedJson.h"
#include "base/JsonNumbers.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace content {

using nlohmann::json;

namespace {

// These names are the ones parseComposition compares with, so a new kind needs a branch in both
// places.
const char* kindName(Shape::Kind k) {
    switch (k) {
        case Shape::Kind::Rect: return "rect";
        case Shape::Kind::Ellipse: return "ellipse";
        case Shape::Kind::Polygon: return "polygon";
    }
    // Reached only by a value outside the enumeration.
    return "rect";
}

// Numbers rounded to a thousandth keep the files short and the same on every machine.
json rounded(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

}  // namespace

std::string serialiseComposition(const Composition& c) {
    json shapes = json::array(), props = json::array(), sets = json::array();
    for (const auto& s : c.shapes) {
        json pts = json::array();
        for (float p : s.points) pts.push_back(rounded(p));
        json j = {{"kind", kindName(s.kind)}, {"points", pts}, {"color", s.color}};
        // Only a rectangle has a second colour. For the others the reader sets color2 to color,
        // whatever it was before writing.
        if (s.kind == Shape::Kind::Rect) j["color2"] = s.color2;
        shapes.push_back(j);
    }
    for (const auto& p : c.props) {
        json j = {{"icon", p.icon}, {"x", rounded(p.x)}, {"y", rounded(p.y)}, {"size", rounded(p.size)}};
        // This and the next three fields are written only when they differ from the reader's
        // fallback. The test looks at the unrounded value, so an angle of 0.0004 is still written,
        // as 0.
        if (p.angle != 0) j["angle"] = rounded(p.angle);
        if (p.flip) j["flip"] = true;
        if (p.tint != 0xffffffff) j["tint"] = p.tint;
        if (p.depth != 0) j["depth"] = rounded(p.depth);
        props.push_back(j);
    }
    for (const auto& set : c.sets) {
        json list = json::array();
        // prop is a position in the props array, which was written in its original order, so the
        // number stays right.
        for (const auto& h : set) list.push_back({{"prop", h.prop}, {"radius", rounded(h.radius)}});
        sets.push_back(list);
    }
    json out = {{"title", c.title}, {"object", c.object}, {"theme", c.theme}, {"width", rounded(c.width)},
                {"height", rounded(c.height)}, {"shapes", shapes}, {"props", props}, {"sets", sets}};
    // An indent of 0 puts each element on its own line without leading spaces.
    return out.dump(0) + "\n";
}

bool parseComposition(const std::string& text, Composition& out, std::string& error) {
    const auto parsed = platform::parseBoundedJson(text, platform::kContentLimits, error);
    if (!parsed) return false;
    try {
        const json& j = *parsed;
        Composition c;
        // The three texts may be absent and are then empty; width and height are required.
        c.title = j.value("title", "");
        c.object = j.value("object", "");
        c.theme = j.value("theme", "");
        c.width = platform::floatOf(j.at("width"));
        c.height = platform::floatOf(j.at("height"));
        for (const auto& s : j.at("shapes")) {
            Shape shape;
            const std::string kind = s.at("kind").get<std::string>();
            // Any name other than "ellipse" and "polygon" is read as a rectangle.
            shape.kind = kind == "ellipse" ? Shape::Kind::Ellipse
                         : kind == "polygon" ? Shape::Kind::Polygon
                                             : Shape::Kind::Rect;
            for (const auto& n : s.at("points")) shape.points.push_back(platform::floatOf(n));
            shape.color = platform::integerOf<uint32_t>(s.at("color"));
            shape.color2 = platform::integerOr(s, "color2", shape.color);
            // A polygon needs three points or more, so at least 6 numbers and an even count: 8
            // pass, 7 do not. A rectangle or an ellipse needs exactly 4.
            const size_t need = shape.kind == Shape::Kind::Polygon ? 6 : 4;
            if (shape.points.size() < need || (shape.kind != Shape::Kind::Polygon && shape.points.size() != 4) ||
                shape.points.size() % 2) {
                error = "a " + kind + " shape has " + std::to_string(shape.points.size()) + " numbers";
                return false;
            }
            c.shapes.push_back(std::move(shape));
        }
        for (const auto& p : j.at("props")) {
            Prop prop;
            prop.icon = p.at("icon").get<std::string>();
            prop.x = platform::floatOf(p.at("x"));
            prop.y = platform::floatOf(p.at("y"));
            prop.size = platform::floatOf(p.at("size"));
            prop.angle = platform::floatOr(p, "angle", 0.f);
            prop.flip = p.value("flip", false);
            prop.tint = platform::integerOr(p, "tint", 0xffffffffu);
            prop.depth = platform::floatOr(p, "depth", 0.f);
            c.props.push_back(std::move(prop));
        }
        // Sets come after props because each hidden object is checked against the number of props
        // read.
        for (const auto& set : j.at("sets")) {
            std::vector<Hidden> list;
            for (const auto& h : set) {
                Hidden hidden{platform::integerOf<int>(h.at("prop")), platform::floatOf(h.at("radius"))};
                // With 3 props the valid numbers are 0 to 2. Code that uses a parsed composition
                // can index props with them directly.
                if (hidden.prop < 0 || size_t(hidden.prop) >= c.props.size()) {
                    error = "a hidden object names prop " + std::to_string(hidden.prop) + " of " +
                            std::to_string(c.props.size());
                    return false;
                }
                list.push_back(hidden);
            }
            c.sets.push_back(std::move(list));
        }
        // The only write to out, made once everything has been accepted.
        out = std::move(c);
        return true;
    } catch (const json::exception& e) {
        error = e.what();
        return false;
    }
}

bool loadComposition(const std::string& path, Composition& out, std::string& error) {
    std::string text;
    if (!readTextFile(path, text, error)) return false;
    if (!parseComposition(text, out, error)) {
        // parseComposition knows only the text, so the path is put in front here.
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace content
