#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "render/text/FontSet.h"
#include "scene/ContentNames.h"
#include "scene/SceneBuilder.h"
#include "support/BareEngine.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json readAsset(const std::string& file) { return scene::readJsonFile(std::string(QUILLORY_DATA_DIR) + "/" + file); }

// The names the real scene asks for, read from a scene built without a content check.
scene::ContentNames sceneNames() {
    BareEngine bare;
    scene::SceneBuilder builder(bare.engine);
    const json sceneData = readAsset("scene.json");
    builder.build(sceneData, readAsset("pictures.json"));
    return scene::ContentNames::of(bare.engine.scene, sceneData);
}

// An interface page as the atlas tool writes one, 8 x 8 white pixels: the content check decodes it whole.
void writeWhitePage(const fs::path& file) {
    static const char kPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08"
        "\x08\x06\x00\x00\x00\xc4\x0f\xbe\x8b\x00\x00\x00\x0f\x49\x44\x41\x54\x78\xda\x63\xf8\x4f\x00\x30"
        "\x8c\x0c\x05\x00\x84\xb5\xff\x01\xcd\x39\x65\xc7\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(kPng, sizeof kPng - 1);
}

// The start of a PNG file: its signature and the header chunk with its size, all that the content
// check reads of a page before it reads the rest.
void writePngHeader(const fs::path& file, uint32_t width, uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    bytes += std::string("\0\0\0\x0dIHDR", 8);
    for (uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) bytes += char((v >> shift) & 0xFF);
    bytes += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A content folder holding every name of the scene but the ones left out.
// A folder of its own, so that runs side by side (other checkouts' too) never share one.
fs::path freshFolder(const std::string& name) {
    std::string pattern = (fs::temp_directory_path() / (name + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for " + name);
    return pattern;
}

struct FakeContent {
    fs::path dir;
    FakeContent(const std::string& folder, const scene::ContentNames& names, const std::string& noSprite,
                const std::string& noClip, const std::string& noFont)
        : dir(freshFolder(folder)) {
        fs::create_directories(dir / "atlas");
        json sprites = json::object();
        for (const auto& s : names.sprites)
            if (s != noSprite) sprites[s] = {{"page", 0}, {"x", 0}, {"y", 0}, {"w", 4}, {"h", 4}};
        std::ofstream(dir / "atlas/atlas.json")
            << json{{"pages", {{{"file", "ui-0.png"}, {"width", 8}, {"height", 8}}}}, {"sprites", sprites}}.dump();
        writeWhitePage(dir / "atlas/ui-0.png");
        for (const auto& c : names.clips)
            if (c != noClip) {
                fs::create_directories((dir / "sounds" / c).parent_path());
                std::ofstream(dir / "sounds" / (c + ".ogg")) << "OggS";
            }
        fs::create_directories(dir / "fonts");
        // Fonts are read before they are taken, so each is a real one.
        for (const auto& f : names.fonts)
            if (f != noFont) fs::copy_file(std::string(text::FontSet::systemDir) + "/Quicksand-Bold.ttf", dir / "fonts" / (f + ".ttf"));
    }
    ~FakeContent() { fs::remove_all(dir); }
};

TEST(ContentNames, TheSceneNamesItsArtSoundsAndFonts) {
    const auto names = sceneNames();
    auto has = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    // From images, sprite and mesh renderers, the game's theme tables and the scene's own table.
    for (const char* sprite : {"ui/panel", "ui/lens-frame", "ui/cross", "themes/magnifier-9", "ui/pencil-spent",
                               "ui/trail", "ui/tick", "thumbs/thumb5"})
        EXPECT_TRUE(has(names.sprites, sprite)) << sprite;
    EXPECT_TRUE(has(names.clips, "music/menu"));
    EXPECT_TRUE(has(names.clips, "sfx/win-section"));
    EXPECT_TRUE(has(names.fonts, "Quicksand-Bold"));
    // Full pictures are drawn from their data, not looked up in the atlas.
    for (const auto& s : names.sprites) EXPECT_NE(s.rfind("images/", 0), 0u) << s;
}

TEST(ContentNames, ALoadWithContentFailsNamingEachMissingName) {
    const auto names = sceneNames();
    ASSERT_FALSE(names.clips.empty());
    ASSERT_FALSE(names.fonts.empty());
    FakeContent complete("quillory-content-complete", names, "", "", "");
    {
        BareEngine bare;
        scene::SceneBuilder builder(bare.engine);
        builder.checkContentIn(complete.dir.string());
        EXPECT_NO_THROW(builder.build(readAsset("scene.json"), readAsset("pictures.json")));
    }
    FakeContent lacking("quillory-content-lacking", names, "ui/lens-shine", "sfx/bark", "Quicksand-Bold");
    BareEngine bare;
    scene::SceneBuilder builder(bare.engine);
    builder.checkContentIn(lacking.dir.string());
    try {
        builder.build(readAsset("scene.json"), readAsset("pictures.json"));
        FAIL() << "a scene with missing content was accepted";
    } catch (const scene::SceneError& e) {
        ASSERT_EQ(e.problems.size(), 3u) << e.what();
        const std::string all = e.what();
        for (const char* name : {"'ui/lens-shine'", "'sfx/bark'", "'Quicksand-Bold'"})
            EXPECT_NE(all.find(name), std::string::npos) << name << " in " << all;
    }
}

// A font cut short stops the load with its file named, before the renderer could read past its end.
TEST(ContentNames, ADamagedFontFailsTheLoadNamingTheFile) {
    const auto names = sceneNames();
    FakeContent content("quillory-content-cut-font", names, "", "", "");
    const fs::path cut = content.dir / "fonts" / (names.fonts.front() + ".ttf");
    fs::resize_file(cut, 16000);
    BareEngine bare;
    scene::SceneBuilder builder(bare.engine);
    builder.checkContentIn(content.dir.string());
    try {
        builder.build(readAsset("scene.json"), readAsset("pictures.json"));
        FAIL() << "a cut font was accepted";
    } catch (const scene::SceneError& e) {
        ASSERT_EQ(e.problems.size(), 1u) << e.what();
        EXPECT_NE(e.problems[0].find(cut.string() + ": a damaged font"), std::string::npos) << e.what();
    }
}

// A page of the atlas missing, no PNG, of another size than the index says, or an interface page
// whose body is damaged stops the load naming the page; without the check every sprite drew blank
// and play went on.
TEST(ContentNames, ABadAtlasPageFailsTheLoadNamingThePage) {
    const auto names = sceneNames();
    const struct {
        const char* name;
        std::function<void(const fs::path&)> damage;
        const char* why;
    } cases[] = {
        {"Missing", [](const fs::path& page) { fs::remove(page); }, ": missing"},
        {"NoPng", [](const fs::path& page) { std::ofstream(page, std::ios::trunc) << "GIF89a and more"; }, ": not a PNG image"},
        {"Empty", [](const fs::path& page) { std::ofstream(page, std::ios::trunc); }, ": not a PNG image"},
        {"OtherSize", [](const fs::path& page) { writePngHeader(page, 8, 4); }, ": 8x4, not the 8x8 of atlas.json"},
        // An interface page is read whole: its body cut, changed, or not an image that decodes.
        {"HeaderOnly", [](const fs::path& page) { fs::resize_file(page, 33); }, ": cut short (no end chunk)"},
        {"CutInItsData", [](const fs::path& page) { fs::resize_file(page, 50); },
         ": cut short (a chunk runs past the end of the file)"},
        {"DataChanged",
         [](const fs::path& page) {
             std::fstream f(page, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(45);
             f.put('\x55');
         },
         ": damaged (the checksum of its IDAT chunk does not match)"},
        {"DataThatDoesNotDecode",
         [](const fs::path& page) {
             static const char kPng[] =
                 "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00"
                 "\x08\x08\x06\x00\x00\x00\xc4\x0f\xbe\x8b\x00\x00\x00\x0f\x49\x44\x41\x54\x78\xda\xff\xff\xff"
                 "\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x7c\xd6\x68\x24\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
                 "\x60\x82";
             std::ofstream(page, std::ios::binary | std::ios::trunc) << std::string(kPng, sizeof kPng - 1);
         },
         ": damaged (its pixels do not decode: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeContent content("quillory-content-bad-page", names, "", "", "");
        const fs::path page = content.dir / "atlas/ui-0.png";
        c.damage(page);
        BareEngine bare;
        scene::SceneBuilder builder(bare.engine);
        builder.checkContentIn(content.dir.string());
        try {
            builder.build(readAsset("scene.json"), readAsset("pictures.json"));
            ADD_FAILURE() << "a bad page was accepted";
        } catch (const scene::SceneError& e) {
            ASSERT_EQ(e.problems.size(), 1u) << e.what();
            EXPECT_EQ(e.problems[0].rfind("content: " + page.string() + c.why, 0), 0u) << e.problems[0];
        }
    }
}

TEST(ContentNames, WithoutAnAtlasTheLoadSaysSo) {
    BareEngine bare;
    scene::SceneBuilder builder(bare.engine);
    builder.checkContentIn((fs::temp_directory_path() / "quillory-no-such-content").string());
    try {
        builder.build(readAsset("scene.json"), readAsset("pictures.json"));
        FAIL() << "accepted without content";
    } catch (const scene::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("atlas.json"), std::string::npos) << e.what();
    }
}

#ifdef QUILLORY_CONTENT_DIR
// The content this build made holds every name the scene uses: each kind of content is checked once
// the build makes it.
TEST(ContentNames, TheBuiltContentHoldsEveryNameOfTheScene) {
    const std::string dir = QUILLORY_CONTENT_DIR;
    if (!fs::exists(dir + "/atlas/atlas.json")) GTEST_SKIP() << "no built atlas in " << dir;
    auto names = sceneNames();
    if (!fs::is_directory(dir + "/sounds")) names.clips.clear();
    if (!fs::is_directory(dir + "/fonts")) names.fonts.clear();
    const auto missing = names.missingIn(dir);
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}
#endif

}  // namespace
