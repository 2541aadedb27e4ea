#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileNotifications.h"
#include "core/Companions.h"
#include "core/GAME.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "engine/Ui.h"
#include "progress/CraftedSaveFixture.h"
#include "scene/SceneBuilder.h"
#include "support/FileBytes.h"
#include "support/SaveCipher.h"

namespace {

using test_support::encipherSave;
using test_support::fileBytes;

// A file of the data folder as a hostile or unlucky player could leave it, beside a saved game.
struct HostileFile {
    const char* name;
    const char* file;  // in the data folder
    std::function<std::string()> bytes;
    const char* logged;  // part of the line that names the file
    friend void PrintTo(const HostileFile& f, std::ostream* os) { *os << f.name; }
};

std::string nested(int depth) { return std::string(size_t(depth), '[') + std::string(size_t(depth), ']'); }

const HostileFile kHostile[] = {
    {"MarkerOfTheWrongKind", "hr2x.txt",
     [] { return encipherSave("SG : 256791 : System.Int64 ; PP : True : System.Boolean ; dt : 1 : System.Int32"); },
     "does not load (its save marker SG holds System.Int64, not System.Int32)"},
    {"MarkerAsText", "hr2x.txt",
     [] { return encipherSave("SG : 256791 : System.String ; PP : True : System.Boolean ; dt : 1 : System.Int32"); },
     "does not load (its save marker SG holds System.String, not System.Int32)"},
    {"DeeplyNestedReminders", platform::FileNotifications::kFileName, [] { return nested(100000); },
     "cannot be taken (it nests deeper than 32 levels)"},
    {"HugeReminders", platform::FileNotifications::kFileName,
     [] { return R"({"scheduled": [], "pad": ")" + std::string(3 << 20, ' ') + R"("})"; },
     "cannot be taken (it is larger than 1048576 bytes)"},
    {"RemindersOfTheWrongKinds", platform::FileNotifications::kFileName,
     [] { return std::string(R"({"channels": {"id": 5}, "scheduled": [{"id": [1]}], "nextId": "x"})"); },
     "cannot be taken ("},
};

class HostileDataFolder : public CraftedSaveFixture, public ::testing::WithParamInterface<HostileFile> {
protected:
    // Every line a script printed.
    std::vector<nlohmann::json> run(const std::string& script) {
        runtime::HeadlessGame::Options options;
        options.dataDir = dir;
        options.clockSeconds = kNow;
        runtime::ScriptDriver driver(options);
        std::istringstream in(script);
        std::ostringstream out, err;
        EXPECT_EQ(driver.run(in, out, err), 0) << err.str();
        std::vector<nlohmann::json> lines;
        std::istringstream printed(out.str());
        for (std::string line; std::getline(printed, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

}  // namespace

// The game starts and plays on each, keeps the last good progress through a save and the next start,
// keeps the file aside as it was, and names it in the log.
TEST_P(HostileDataFolder, NeitherCrashesNorLosesProgressAndNamesTheFile) {
    const HostileFile& hostile = GetParam();
    auto progress = [](Zenthrop::PlayerPrefs& p) { p.SetInt("dt", 77), p.SetInt("dn0", 1), p.SetInt("tic", 1); };
    writeSave(progress);
    writeSave(progress);  // the first becomes the last good copy
    const std::string path = dir + "/" + hostile.file;
    const std::string bytes = hostile.bytes();
    std::ofstream(path, std::ios::binary) << bytes;

    const auto lines = run("start\nframe 10\nget coins totalImagesCompleted shown:pp\npause\nresume\nframe\nlog\n");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], (nlohmann::json{{"coins", 77}, {"totalImagesCompleted", 1}, {"shown:pp", false}}));
    bool named = false;
    for (const auto& line : lines)
        if (line.contains("log")) {
            const std::string text = line["log"];
            named |= text.find(path) != std::string::npos && text.find(hostile.logged) != std::string::npos;
        }
    EXPECT_TRUE(named) << "a log line names " << path << " and says " << hostile.logged;
    EXPECT_EQ(fileBytes(path + ".damaged-1"), bytes);

    // Saved on the pause: the next start plays the same progress, and keeps nothing else aside.
    const auto again = run("start\nframe\nget coins totalImagesCompleted pref:dn0\n");
    EXPECT_EQ(again.back(), (nlohmann::json{{"coins", 77}, {"totalImagesCompleted", 1}, {"pref:dn0", 1}}));
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged-2"));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileDataFolder, ::testing::ValuesIn(kHostile),
                         [](const auto& test) { return std::string(test.param.name); });

#ifdef QUILLORY_CONTENT_DIR
namespace {

namespace fs = std::filesystem;

// A file of the built content damaged: the rest of the content is the build's own, linked.
struct DamagedContent {
    const char* name;
    const char* file;  // under the content folder
    std::function<void(const fs::path&)> damage;
    const char* said;  // what the start says after the file's path
    friend void PrintTo(const DamagedContent& c, std::ostream* os) { *os << c.name; }
};

void cutTo(const fs::path& file, size_t length) {
    const std::string bytes = fileBytes(file.string());
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes.substr(0, std::min(length, bytes.size()));
}

void cutToHalf(const fs::path& file) { cutTo(file, fs::file_size(file) / 2); }
void cutToThirtyPercent(const fs::path& file) { cutTo(file, fs::file_size(file) * 3 / 10); }

// Every 997th byte past the first kilobyte (the header and more) set to another value, the length kept.
void scrambleBody(const fs::path& file) {
    std::string bytes = fileBytes(file.string());
    for (size_t i = 1024; i < bytes.size(); i += 997) bytes[i] = char(bytes[i] ^ 0x5A);
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;
}

// The built content as a folder of links to its files, so a test may damage one of them.
void mirrorBuiltContent(const fs::path& into) {
    const fs::path built = fs::absolute(QUILLORY_CONTENT_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const fs::path mirrored = into / fs::relative(entry.path(), built);
        if (entry.is_directory())
            fs::create_directories(mirrored);
        else
            fs::create_symlink(entry.path(), mirrored);
    }
}

// The first sprite of the index moved to a corner whose right edge wraps round the int range.
void overflowFirstSprite(const fs::path& index) {
    nlohmann::json atlas = nlohmann::json::parse(fileBytes(index.string()));
    auto& sprite = atlas["sprites"].begin().value();
    sprite["x"] = 2147483647;
    sprite["w"] = 1;
    fs::remove(index);
    std::ofstream(index) << atlas.dump();
}

const DamagedContent kDamagedContent[] = {
    {"FontCutAt2000Bytes", "fonts/Quicksand-Bold.ttf", [](const fs::path& f) { cutTo(f, 2000); }, ": a damaged font"},
    {"FontCutAt16000Bytes", "fonts/Quicksand-Bold.ttf", [](const fs::path& f) { cutTo(f, 16000); }, ": a damaged font"},
    {"FontCutInHalf", "fonts/Quicksand-Medium.ttf", cutToHalf, ": a damaged font"},
    {"AtlasPageMissing", "atlas/ui-0.png", [](const fs::path& f) { fs::remove(f); }, ": missing"},
    {"AtlasPageCut", "atlas/props-1.png", [](const fs::path& f) { cutTo(f, 20); }, ": not a PNG image"},
    // The interface's pages are read whole at start, past the header that describes them.
    {"InterfacePageCutTo30Percent", "atlas/ui-0.png", cutToThirtyPercent, ": cut short"},
    {"InterfacePageBodyScrambled", "atlas/ui-0.png", scrambleBody, ": damaged"},
    {"ThemePageCutInHalf", "atlas/themes-0.png", cutToHalf, ": cut short"},
    {"SpriteRectangleOverflowing", "atlas/atlas.json", overflowFirstSprite, "' lies outside its page"},
};

class HostileContent : public CraftedSaveFixture, public ::testing::WithParamInterface<DamagedContent> {
protected:
    ~HostileContent() override { fs::remove_all(content); }
    fs::path content = fs::path(dir + "-content");
};

}  // namespace

// The start stops with a message naming the damaged file, before anything reads past it or saves:
// the saved game and its copy are as they were, and the whole content plays them again.
TEST_P(HostileContent, StopsTheStartNamingTheFileAndKeepsTheSave) {
    const DamagedContent& c = GetParam();
    if (!fs::exists(fs::path(QUILLORY_CONTENT_DIR) / c.file)) GTEST_SKIP() << "no built " << c.file;
    writeSave([](Zenthrop::PlayerPrefs& p) { p.SetInt("dt", 66); });
    writeSave([](Zenthrop::PlayerPrefs& p) { p.SetInt("dt", 77); });
    const std::string save = fileBytes(dir + "/hr2x.txt"), copy = fileBytes(dir + "/hr2x.txt.bak");
    mirrorBuiltContent(content);
    const fs::path damaged = content / c.file;
    c.damage(damaged);

    runtime::HeadlessGame::Options options;
    options.dataDir = dir;
    options.clockSeconds = kNow;
    options.contentDir = content.string();
    try {
        runtime::HeadlessGame(options).start();
        ADD_FAILURE() << "the damaged content was taken";
    } catch (const scene::SceneError& e) {
        const std::string what = e.what();
        const std::string named = (c.file == std::string("atlas/atlas.json") ? "content: " + damaged.string() + ": sprite '"
                                                                             : "content: " + damaged.string() + c.said);
        EXPECT_NE(what.find(named), std::string::npos) << what;
        EXPECT_NE(what.find(c.said), std::string::npos) << what;
    }
    EXPECT_EQ(fileBytes(dir + "/hr2x.txt"), save);
    EXPECT_EQ(fileBytes(dir + "/hr2x.txt.bak"), copy);

    options.contentDir = QUILLORY_CONTENT_DIR;
    runtime::HeadlessGame whole(options);
    whole.start();
    whole.frame();
    EXPECT_EQ(whole.game().coins, 77);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileContent, ::testing::ValuesIn(kDamagedContent),
                         [](const auto& test) { return std::string(test.param.name); });

namespace {

// A file a picture draws from damaged: its data, or the prop pages (every one, so whichever it uses).
struct DamagedPicture {
    const char* name;
    std::function<std::vector<fs::path>(const fs::path& content, int picture)> damage;  // the files damaged
    const char* said;
    friend void PrintTo(const DamagedPicture& c, std::ostream* os) { *os << c.name; }
};

std::vector<fs::path> propPages(const fs::path& content) {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(content / "atlas"))
        if (entry.path().filename().string().starts_with("props-") && entry.path().extension() == ".png")
            pages.push_back(entry.path());
    return pages;
}
fs::path pictureData(const fs::path& content, int picture) {
    return content / "pictures" / (std::to_string(picture) + ".json");
}

const DamagedPicture kDamagedPictures[] = {
    {"DataMissing", [](const fs::path& c, int p) { fs::remove(pictureData(c, p)); return std::vector{pictureData(c, p)}; },
     "cannot"},
    {"DataCut", [](const fs::path& c, int p) { cutToHalf(pictureData(c, p)); return std::vector{pictureData(c, p)}; },
     ""},
    {"PropPagesCutTo30Percent", [](const fs::path& c, int) { auto pages = propPages(c); for (auto& f : pages) cutToThirtyPercent(f); return pages; },
     ": cut short"},
    {"PropPagesBodyScrambled", [](const fs::path& c, int) { auto pages = propPages(c); for (auto& f : pages) scrambleBody(f); return pages; },
     ": damaged"},
};

class HostilePicture : public CraftedSaveFixture, public ::testing::WithParamInterface<DamagedPicture> {
protected:
    ~HostilePicture() override { fs::remove_all(content); }
    fs::path content = fs::path(dir + "-content");
};

constexpr int kDamagedPosition = 6;

}  // namespace

// A picture that cannot be drawn is not played: tapped on the list, it says so and the player stays
// on the list with every try, the log naming the damaged file; the other pictures play.
TEST_P(HostilePicture, IsNotPlayedAndThePlayerIsToldAndStaysOnTheList) {
    const DamagedPicture& c = GetParam();
    writeSave([](Zenthrop::PlayerPrefs& p) { p.SetInt("ta", 7), p.SetBool("tutdone", true); });
    mirrorBuiltContent(content);
    runtime::HeadlessGame::Options options;
    options.dataDir = dir;
    options.clockSeconds = kNow;
    options.contentDir = content.string();
    runtime::HeadlessGame app(options);
    app.start();
    GAME& game = app.game();
    const int pictureIndex = game.imageOrder[kDamagedPosition];
    const int picture = game.images[size_t(pictureIndex)]->get<platform::MeshRenderer>()->picture;
    const std::vector<fs::path> damaged = c.damage(content, picture);

    app.engine().scene.find("playButton")->get<platform::Button>()->click();  // to the picture list
    app.wait(1.0f);
    ASSERT_TRUE(isShown(game.thumbNails));
    game.setOrderedImage(kDamagedPosition);
    game.playImage(pictureIndex);
    app.wait(1.5f);
    EXPECT_TRUE(isShown(game.pictureNotLoaded));
    EXPECT_EQ(app.engine().scene.find("pictureNotLoadedWords")->get<platform::Text>()->text,
              "This picture could not be loaded");
    EXPECT_TRUE(isShown(game.thumbNails));
    EXPECT_FALSE(isShown(game.gameUI));
    EXPECT_FALSE(isShown(game.findWhatPopup));
    EXPECT_EQ(game.totalAttempts, 7);
    EXPECT_EQ(app.engine().picture.wanted(), -1) << "nothing is loaded for it";
    bool named = false;
    for (const auto& line : app.log().lines())
        if (line.level == platform::LogLevel::Error)
            for (const fs::path& file : damaged)
                named |= line.text.find(file.string()) != std::string::npos && line.text.find(c.said) != std::string::npos;
    EXPECT_TRUE(named);
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePicture, ::testing::ValuesIn(kDamagedPictures),
                         [](const auto& test) { return std::string(test.param.name); });
#endif
