/*
 * Runs the atlas tool as a separate process on art in a temporary directory and checks what it
 * leaves on disk. A test hands over a sprite table as JSON text; the fixture writes it beside the
 * art, starts the tool through the shell and returns its status, keeping standard error in a file.
 * A good table is judged by loading the atlas and a page back, a bad one by its status and
 * message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "content/Atlas.h"
#include "content/Image.h"

namespace {

namespace fs = std::filesystem;

// The atlas tool on a small set of interface art: an SVG of assets/ui with a 9-slice border and an
// emoji icon, both at their stated sizes on the ui pages.
class AtlasTool : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time out of each other's files.
    fs::path root = fs::temp_directory_path() / ("quillory-atlas-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "ui");
        // Stays empty, which the check for props/coin relies on.
        fs::create_directories(root / "pictures");
        std::ofstream(root / "ui" / "panel.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" rx="2" fill="#3366cc"/></svg>)";
    }
    void TearDown() override { fs::remove_all(root); }
    int run(const std::string& table) {
        // The temporary stream closes at the end of this statement, so the table is complete on
        // disk before the tool starts.
        std::ofstream(root / "ui" / "sprites.json") << table;
        const std::string command = std::string(QUILLORY_ATLAS_TOOL) + " --icons " + QUILLORY_ASSETS_DIR +
                                    "/icons/fluent-emoji-flat.json --ui " + (root / "ui").string() + " --pictures " +
                                    (root / "pictures").string() + " --out " + (root / "out").string() +
                                    " 2> " + (root / "errors.txt").string() + " > /dev/null";
        return std::system(command.c_str());
    }
    // The shell truncates the file on each run, so this is the text of the latest run alone.
    std::string errors() {
        std::ifstream in(root / "errors.txt");
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(AtlasTool, PacksTheInterfaceArtAtItsSizesWithItsBorders) {
    ASSERT_EQ(run(R"({"ui/panel": {"svg": "panel.svg", "size": [64, 48], "border": [8, 6, 8, 6]},
                      "ui/coin": {"icon": "coin", "size": [40, 40]}})"),
              0)
        << errors();
    content::Atlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.load((root / "out" / "atlas.json").string(), error)) << error;
    const content::AtlasSprite* panel = atlas.find("ui/panel");
    const content::AtlasSprite* coin = atlas.find("ui/coin");
    ASSERT_TRUE(panel && coin);
    EXPECT_EQ(panel->width, 64);
    EXPECT_EQ(panel->height, 48);
    EXPECT_EQ(panel->border[0], 8);
    EXPECT_EQ(panel->border[1], 6);
    EXPECT_EQ(coin->width, 40);
    // A search allowed to match only at position 0, which makes it a test for the prefix.
    EXPECT_EQ(atlas.pages()[size_t(panel->page)].file.rfind("ui-", 0), 0u);
    content::Image page;
    ASSERT_TRUE(content::loadPng((root / "out" / atlas.pages()[size_t(panel->page)].file).string(), page, error));
    // The centre of the 64 by 48 panel, clear of its rounded corners and blended edges.
    const uint8_t* middle = page.at(panel->x + 32, panel->y + 24);
    EXPECT_EQ(middle[2], 0xcc) << "the SVG's blue";
    EXPECT_EQ(middle[3], 255);
    EXPECT_NE(atlas.find("props/coin"), nullptr) << "with no pictures yet every icon is a prop";
}

TEST_F(AtlasTool, RefusesABadTableNamingTheSprite) {
    const struct {
        const char* table;
        const char* message;
    } cases[] = {
        {R"({"ui/a": {"svg": "../secret.svg", "size": [8, 8]}})", "ui/a"},
        {R"({"ui/b": {"icon": "no-such-emoji", "size": [8, 8]}})", "no-such-emoji"},
        {R"({"ui/c": {"svg": "panel.svg"}})", "size"},
        {R"({"ui/d": {"svg": "panel.svg", "size": [0, 8]}})", "ui/d"},
        {"{", "sprites.json"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(run(c.table), 0) << c.table;
        EXPECT_NE(errors().find(c.message), std::string::npos) << errors();
    }
}

}  // namespace
