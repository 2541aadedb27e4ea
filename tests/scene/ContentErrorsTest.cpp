#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "runtime/HeadlessGame.h"
#include "scene/SceneBuilder.h"

namespace {

using nlohmann::json;

// The Text component of the named object, anywhere under the list.
json* textOf(json& objects, const std::string& name) {
    for (auto& o : objects) {
        if (o.value("name", "") == name)
            for (auto& c : o["components"])
                if (c["type"] == "Text") return &c;
        if (o.contains("children"))
            if (json* found = textOf(o["children"], name)) return found;
    }
    return nullptr;
}

// A content file with a value of the wrong kind, and what the start-up must say about it.
struct WrongValue {
    const char* name;
    std::function<void(json& scene, json& pictures)> edit;
    std::vector<std::string> said;  // each part of one problem's line
};

const WrongValue kWrongValues[] = {
    {"ObjectPositionOfTexts", [](json& scene, json&) { scene["objects"][0]["position"] = {"a", "b", "c"}; },
     {"scene.json: GAME: ", "(/objects/0/position/0)", "type must be number"}},
    {"ObjectTagOfTheWrongKind", [](json& scene, json&) { scene["objects"][1]["tag"] = 7; },
     {"scene.json: mainCamera: ", "(/objects/1/tag)", "type must be string"}},
    {"ObjectThatIsNoObject", [](json& scene, json&) { scene["objects"][2]["children"][0] = "edge"; },
     {"scene.json: defaultEdges/: ", "must be a JSON object"}},
    {"TextSizeOfText", [](json& scene, json&) { (*textOf(scene["objects"], "titleText"))["fontSize"] = "big"; },
     {"scene.json: canvas/mainMenu/titleBanner/titleText Text: ", "/components/1/fontSize)", "type must be number"}},
    {"PictureWidthOfText", [](json&, json& pictures) { pictures["pictures"][0]["width"] = "wide"; },
     {"pictures.json: pictures[0]: ", "(/pictures/0/width)", "type must be number"}},
    {"HiddenObjectPlaceOfText", [](json&, json& pictures) { pictures["pictures"][2]["sets"][0][0][1] = "b"; },
     {"pictures.json: pictures[2]: ", "(/pictures/2/sets/0/0/1)", "type must be number"}},
};

class ContentErrors : public ::testing::TestWithParam<WrongValue> {};

}  // namespace

// The start stops with every such problem named by its file, its object and the path of the value
// inside the file, never with the JSON library's bare type error.
TEST_P(ContentErrors, NameTheFileAndThePathInsideIt) {
    runtime::HeadlessGame::Options options;
    options.editScene = GetParam().edit;
    runtime::HeadlessGame app(options);
    try {
        app.start();
        FAIL() << "the wrong value was accepted";
    } catch (const scene::SceneError& e) {
        bool named = false;
        for (const std::string& problem : e.problems) {
            bool all = true;
            for (const std::string& part : GetParam().said) all = all && problem.find(part) != std::string::npos;
            named |= all;
        }
        EXPECT_TRUE(named) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Content, ContentErrors, ::testing::ValuesIn(kWrongValues),
                         [](const auto& test) { return std::string(test.param.name); });
