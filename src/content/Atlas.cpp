#include "content/Atlas.h"

#include "content/TextFile.h"
#include "platform/BoundedJson.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace content {

using nlohmann::json;

bool Atlas::load(const std::string& path, std::string& error) {
    std::string text;
    return readTextFile(path, text, error) && parse(text, path, error);
}

bool Atlas::parse(const std::string& text, const std::string& path, std::string& error) {
    const auto parsed = platform::parseBoundedJson(text, platform::kContentLimits, error);
    if (!parsed) {
        error = path + ": " + error;
        return false;
    }
    try {
        const json& data = *parsed;
        std::vector<AtlasPage> pages;
        for (const auto& p : data.at("pages"))
            pages.push_back({p.at("file").get<std::string>(), p.at("width").get<int>(), p.at("height").get<int>()});
        std::unordered_map<std::string, AtlasSprite> sprites;
        for (const auto& [name, s] : data.at("sprites").items()) {
            AtlasSprite a;
            a.page = s.at("page").get<int>();
            a.x = s.at("x").get<int>();
            a.y = s.at("y").get<int>();
            a.width = s.at("w").get<int>();
            a.height = s.at("h").get<int>();
            a.pixelsPerUnit = s.value("ppu", 100.f);
            if (s.contains("pivot")) {
                a.pivotX = s["pivot"].at(0).get<float>();
                a.pivotY = s["pivot"].at(1).get<float>();
            }
            if (s.contains("border"))
                for (int i = 0; i < 4; ++i) a.border[i] = s["border"].at(size_t(i)).get<int>();
            if (!(a.pixelsPerUnit > 0)) {
                error = path + ": sprite '" + name + "' needs a positive ppu";
                return false;
            }
            // In 64 bits: a corner near the int maximum must not wrap round into the page.
            if (a.page < 0 || size_t(a.page) >= pages.size() || a.width <= 0 || a.height <= 0 || a.x < 0 || a.y < 0 ||
                int64_t(a.x) + a.width > pages[size_t(a.page)].width ||
                int64_t(a.y) + a.height > pages[size_t(a.page)].height) {
                error = path + ": sprite '" + name + "' lies outside its page";
                return false;
            }
            sprites.emplace(name, a);
        }
        pages_ = std::move(pages);
        sprites_ = std::move(sprites);
        return true;
    } catch (const json::exception& e) {
        error = path + ": " + e.what();
        return false;
    }
}

const AtlasSprite* Atlas::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace content
