#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Scene.h"

namespace scene {

// What a built scene asks of the built content: every sprite (atlas), sound clip and font it names.
struct ContentNames {
    std::vector<std::string> sprites, clips, fonts;

    // Gathers the names from the scene's objects (images, sprite and mesh renderers, sound sources,
    // the game's sprite tables) and from the scene data's own "content" table (fonts, and textures
    // that no component names, such as the trail's).
    static ContentNames of(const platform::Scene& scene, const nlohmann::json& sceneData);

    // One problem per name that the content folder lacks: sprites in atlas/atlas.json, clips as
    // sounds/<clip>.ogg, fonts as fonts/<font>.ttf.
    std::vector<std::string> missingIn(const std::string& contentDir) const;
};

}  // namespace scene
