#pragma once
#include <map>
#include <string>

namespace tools {

// The kept Fluent Emoji Flat subset (assets/icons/fluent-emoji-flat.json): SVG bodies by name on a
// square view box.
class IconSet {
public:
    bool load(const std::string& path, std::string& error);
    bool has(const std::string& name) const { return bodies_.count(name) != 0; }
    // A whole SVG document of the icon, drawn size x size pixels; empty when the icon is unknown.
    std::string svg(const std::string& name, int width, int height) const;
    const std::map<std::string, std::string>& bodies() const { return bodies_; }

private:
    std::map<std::string, std::string> bodies_;
    int viewBox_ = 32;
};

}  // namespace tools
