#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class GAME;
namespace platform {
class Engine;
class NamedResources;
}  // namespace platform
namespace Zenthrop {
class PlayerPrefs;
}

namespace runtime {

// Builds the game's scene from the assets folder into the engine, marks the on-demand pictures
// available and hands the game its preference store. editScene, when set, changes the scene data
// before it is built. With a built content folder the build also fails naming every sprite, sound and
// font of the scene that the folder lacks. The start hooks are left to the caller.
GAME& buildGame(platform::Engine& engine, platform::NamedResources& resources, Zenthrop::PlayerPrefs& prefs,
                const std::string& assetsDir,
                const std::function<void(nlohmann::json& scene, nlohmann::json& pictures)>& editScene = {},
                const std::string& contentDir = {});

}  // namespace runtime
