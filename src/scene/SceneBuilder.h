#pragma once
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "reflect/Operations.h"

class GAME;

namespace scene {

// Everything wrong with a scene, each problem naming what is missing or malformed.
class SceneError : public std::runtime_error {
  public:
    explicit SceneError(std::vector<std::string> problems);
    const std::vector<std::string> problems;
};

// Builds the whole game scene into an engine from its data: the screens and popups of the scene file
// and the pictures of the pictures file. Every behaviour gets its defaults, then the scene's values,
// then its references; buttons get their operations. Throws SceneError naming every problem.
class SceneBuilder {
  public:
    explicit SceneBuilder(platform::Engine& engine) : engine_(engine) {}

    // Returns the scene's one GAME.
    GAME& build(const nlohmann::json& sceneData, const nlohmann::json& picturesData);
    // With a built content folder, the build also fails naming every sprite, sound clip and font of
    // the scene that the folder lacks. Without one (the headless game) names are not checked.
    void checkContentIn(std::string contentDir) { contentDir_ = std::move(contentDir); }

    // Reads scene.json and pictures.json from an assets folder.
    GAME& buildFromFolder(const std::string& assetsDir);

    // Picture resources that can be loaded on demand, as named by the pictures file.
    std::vector<std::string> onDemandResources() const { return onDemand_; }

  private:
    struct PendingBehaviour {
        platform::Behaviour* behaviour;
        const nlohmann::json* fields;
        std::string where;
    };
    // Whose actions: a button's clicks, a toggle's every change, or a toggle's turning on.
    enum class ActionsOf { Button, ToggleChange, ToggleOn };
    struct PendingActions {
        platform::GameObject* object;
        std::vector<std::string> actions;
        ActionsOf of;
        std::string where;
    };

    platform::GameObject& createObject(const nlohmann::json& data, platform::GameObject* parent,
                                       const std::string& path);
    void addComponent(platform::GameObject& object, const nlohmann::json& data, const std::string& where);
    void buildPictures(const nlohmann::json& picturesData);
    void readImage(platform::Image& image, const nlohmann::json& data, const std::string& where);
    void readText(platform::Text& text, const nlohmann::json& data, const std::string& where);
    void linkComponents();
    void applyFields();
    void wireActions();
    void problem(std::string text) { problems_.push_back(std::move(text)); }

    platform::Engine& engine_;
    std::vector<std::string> problems_;
    // The file whose data is being read, for the problems of its values.
    const char* source_ = "scene.json";
    std::vector<PendingBehaviour> behaviours_;
    std::vector<PendingActions> actions_;
    std::vector<std::pair<platform::GameObject*, std::string>> toggleGroups_;
    // References between components of the interface, resolved once every object exists.
    struct PendingLink {
        platform::GameObject* object;
        std::string path, field, where;
    };
    std::vector<PendingLink> links_;
    std::vector<std::string> onDemand_;
    std::string contentDir_;
    nlohmann::json pictureFields_;      // GAME values derived from the pictures file
    std::list<nlohmann::json> tables_;  // field tables made while building; stable addresses
};

// Each operation class's only instance in a scene being wired, by class name (nullptr and why, when
// there is none or several): the scene's buttons ask for the same few classes a couple of hundred
// times, and each search looks at every component of the scene.
using SceneInstances = std::map<std::string, std::pair<platform::Component*, std::string>>;

// The component an operation runs on: the operation's class instance on `from` or its nearest
// ancestor, else the scene's only instance. nullptr, with error set, when there is none or several.
// With `known`, the scene's only instance of a class is searched for once and kept there.
platform::Component* operationTarget(platform::Scene& scene, const Operations::Entry& op,
                                     platform::GameObject* from, std::string& error,
                                     SceneInstances* known = nullptr);

// Reads a JSON data file; throws SceneError naming the file when it cannot.
nlohmann::json readJsonFile(const std::string& path);

// Resolves one action text ("GAME.playImage 4", or "show OBJECT" / "hide OBJECT") for an object: the
// operation's class instance on the object or its nearest ancestor, else the scene's only instance. Returns
// an empty function and sets error when it cannot.
std::function<void()> bindAction(platform::Scene& scene, platform::GameObject* from,
                                 const std::string& action, std::string& error,
                                 SceneInstances* known = nullptr);

}  // namespace scene
