#include "runtime/GameBuild.h"

#include <memory>

#include "content/Atlas.h"
#include "content/PictureCheck.h"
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
    // Each picture's data and pages are checked when the game asks for it; the scene's check of the
    // content has found the atlas index sound.
    if (!contentDir.empty()) {
        auto atlas = std::make_shared<content::Atlas>();
        std::string ignored;
        if (atlas->load(contentDir + "/atlas/atlas.json", ignored))
            engine.picture.setCheck(
                [atlas, contentDir](int picture) { return content::pictureProblem(contentDir, *atlas, picture); });
    }
    game.prefs = &prefs;
    return game;
}

}  // namespace runtime
