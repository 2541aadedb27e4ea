/*
 * Checks that interface fields in the scene data end up on the right components, and that bad
 * values stop the game from starting. The first test reads components from objects the fixture
 * looks up by name. The second works without the fixture: it adds a broken panel to the scene
 * JSON, starts its own headless game and reads the error text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Ui.h"
#include "runtime/HeadlessGame.h"
#include "scene/SceneBuilder.h"
#include "support/PlayFixture.h"

namespace {

using nlohmann::json;

class InterfaceFields : public PlayFixture {};

TEST_F(InterfaceFields, TheSceneGivesRectsLooksSwitchKnobsAndScrollContents) {
    const auto& r = *object("settingsButton").get<platform::RectTransform>();
    EXPECT_EQ(r.anchorMin.x, 0);
    EXPECT_EQ(r.anchorMin.y, 1);
    EXPECT_EQ(r.pivot.y, 0.5f);
    EXPECT_EQ(r.sizeDelta.x, 58);
    const auto& title = *object("levelTextPause").get<platform::Text>();
    EXPECT_EQ(title.fontSize, 40);
    EXPECT_TRUE(title.bold);
    const auto& caption = *object("soundRowCaption").get<platform::Text>();
    EXPECT_EQ(caption.align, platform::Text::Align::Left);
    const auto& panel = *object("ppFace").get<platform::Image>();
    EXPECT_EQ(panel.type, platform::Image::Type::Sliced);
    EXPECT_FALSE(object("fadeImage").get<platform::Image>()->raycastTarget);
    // Compared by address: the reference has to resolve to this very object, so a copy or another
    // object of the same name would fail.
    EXPECT_EQ(object("soundToggle").get<platform::Toggle>()->graphic, &object("soundToggleKnob"));
    const auto& list = *object("thumbnailView").get<platform::ScrollView>();
    EXPECT_EQ(list.content, &object("thumbnailScroll"));
    EXPECT_TRUE(list.vertical);
    EXPECT_FALSE(list.horizontal);
    // The back key's marks: a popup's cross is a way out, the play bar's gear opens the settings.
    EXPECT_EQ(object("shopClose").get<platform::Button>()->back, platform::Button::Back::Closes);
    EXPECT_EQ(object("settingsButton").get<platform::Button>()->back, platform::Button::Back::OpensSettings);
    EXPECT_EQ(object("findPlayButton").get<platform::Button>()->back, platform::Button::Back::None);
}

// One panel carries five components with six faults between them. All six are looked for in a
// single SceneError, so a loader that stops at the first fault fails here.
TEST(InterfaceFieldsBroken, EveryBadInterfaceFieldIsNamed) {
    runtime::HeadlessGame::Options options;
    options.editScene = [](json& scene, json&) {
        for (auto& o : scene["objects"])
            if (o["name"] == "canvas")
                o["children"].push_back(
                    {{"name", "brokenPanel"},
                     {"components", {{{"type", "Text"}, {"align", "sideways"}, {"fontSize", 0}},
                                     {{"type", "Image"}, {"imageType", "tiled"}},
                                     {{"type", "Toggle"}, {"graphic", "./noKnob"}},
                                     {{"type", "ScrollView"}, {"content", "fadeImage"}},
                                     {{"type", "Button"}, {"back", "sometimes"}}}}});
    };
    runtime::HeadlessGame app(options);
    try {
        app.start();
        // Reached only when start() returns without throwing.
        FAIL() << "the broken interface was accepted";
    } catch (const scene::SceneError& e) {
        const std::string all = e.what();
        // The object fadeImage does exist in the scene, so that entry tests where the content
        // object sits, while './noKnob' tests a path that finds nothing.
        for (const char* part : {"'sideways'", "fontSize", "'tiled'", "'./noKnob'", "'fadeImage' is not a child", "'sometimes'"})
            EXPECT_NE(all.find(part), std::string::npos) << part << " in " << all;
    }
}

}  // namespace
