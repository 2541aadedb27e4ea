/*
 * Turns a JSON icon collection into a map from name to SVG body, and wraps a stored body in a
 * complete SVG document on request. Until load has filled the map, svg returns an empty string for
 * every name; the square view box comes from the collection's width, or 32 without one.
 */
#include "IconSet.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace tools {

bool IconSet::load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    try {
        const auto data = nlohmann::json::parse(in);
        viewBox_ = data.value("width", 32);
        // at() throws on a missing key, so a file without icons, or an icon without a body, ends
        // in the catch below.
        for (const auto& [name, icon] : data.at("icons").items()) bodies_[name] = icon.at("body").get<std::string>();
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
}

std::string IconSet::svg(const std::string& name, int width, int height) const {
    auto it = bodies_.find(name);
    if (it == bodies_.end()) return {};
    const std::string box = std::to_string(viewBox_);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" viewBox=\"0 0 " +
           box + " " + box + "\" width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) +
           "\">" + it->second + "</svg>";
}

}  // namespace tools
