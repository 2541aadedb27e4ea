#include "runtime/GameBuild.h"

#include "core/GAME.h"
#include "engine/Resources.h"
#include "scene/SceneBuilder.h"

namespace runtime {

GAME& buildGame(platform::Engine& engine, platform::NamedResources& resources, Zenthrop::PlayerPrefs& prefs,
                const std::string& assetsDir,
                const std::function<void(nlohmann::json&, nlohmann::json&)>& editScene, const std::string& contentDir) {
    scene::SceneBuilder builder(engine);
    builder.checkContentIn(contentDir);
    nlohmann::json sceneData = scene::readJsonFile(assetsDir + "/scene.json");
    nlohmann::json picturesData = scene::readJsonFile(assetsDir + "/pictures.json");
    if (editScene) editScene(sceneData, picturesData);
    GAME& game = builder.build(sceneData, picturesData);
    for (const auto& name : builder.onDemandResources()) resources.available.insert(name);
    game.prefs = &prefs;
    return game;
}

}  // namespace runtime
