#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/HeadlessGame.h"
#include "scene/SceneBuilder.h"

namespace {

using nlohmann::json;

// The object of that name anywhere under the list.
json* objectNamed(json& objects, const std::string& name) {
    for (auto& o : objects) {
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (json* found = objectNamed(o["children"], name)) return found;
    }
    return nullptr;
}

json& buttonOf(json& scene, const std::string& name) {
    for (auto& c : (*objectNamed(scene["objects"], name))["components"])
        if (c["type"] == "Button") return c;
    throw std::runtime_error("no button on " + name);
}

// The main menu's how-to-play button reaches the scene's one TutorialControl, which is on no
// ancestor of it; the tutorial's skip button reaches the one on its own ancestor. A scene whose
// buttons' classes are not there once must say so for every button that asks, the second button
// asking for a class as much as the first.
struct Targets {
    const char* name;
    std::function<void(json& scene)> edit;
    std::vector<std::string> said;  // problems, each in full
    std::vector<std::string> notSaid;  // parts no problem may hold
};

const Targets kTargets[] = {
    {"TwoInstancesForButtonsOutsideThem",
     [](json& scene) {
         scene["objects"].push_back({{"name", "secondTutorial"}, {"components", {{{"type", "TutorialControl"}}}}});
         buttonOf(scene, "playButton")["actions"].push_back("TutorialControl.initTutorial");
     },
     {"canvas/mainMenu/howToPlayButton: action 'TutorialControl.initTutorial': TutorialControl has "
      "several instances in the scene",
      "canvas/mainMenu/playButton: action 'TutorialControl.initTutorial': TutorialControl has several "
      "instances in the scene"},
     {"htpSkip"}},
    {"NoInstance",
     [](json& scene) {
         json& components = (*objectNamed(scene["objects"], "howToPlay"))["components"];
         for (auto it = components.begin(); it != components.end();)
             it = (*it)["type"] == "TutorialControl" ? components.erase(it) : it + 1;
     },
     {"canvas/mainMenu/howToPlayButton: action 'TutorialControl.initTutorial': no TutorialControl in "
      "the scene",
      "canvas/howToPlay/howToPlayParent/htpSkip: action 'TutorialControl.skipTutorial': no "
      "TutorialControl in the scene"},
     {}},
};

class ActionTargets : public ::testing::TestWithParam<Targets> {};

}  // namespace

TEST_P(ActionTargets, EveryButtonAskingIsTold) {
    runtime::HeadlessGame::Options options;
    options.editScene = [](json& scene, json&) { GetParam().edit(scene); };
    runtime::HeadlessGame app(options);
    try {
        app.start();
        FAIL() << "the scene started";
    } catch (const scene::SceneError& e) {
        for (const std::string& line : GetParam().said)
            EXPECT_NE(std::find(e.problems.begin(), e.problems.end(), line), e.problems.end()) << line << "\nin:\n" << e.what();
        for (const std::string& part : GetParam().notSaid)
            for (const std::string& problem : e.problems) EXPECT_EQ(problem.find(part), std::string::npos) << problem;
    }
}

INSTANTIATE_TEST_SUITE_P(Scene, ActionTargets, ::testing::ValuesIn(kTargets),
                         [](const auto& test) { return std::string(test.param.name); });

