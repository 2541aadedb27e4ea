// Which pictures are loaded only when played comes from the pictures' data, not from the code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/PlayFixture.h"

namespace {

namespace fs = std::filesystem;

// The built scene with the pictures' data whose on-demand mark is moved to `first`.
fs::path dataWithMark(int first) {
    const fs::path dir = fs::temp_directory_path() / ("quillory-on-demand-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(QUILLORY_DATA_DIR) / "scene.json", dir / "scene.json",
                  fs::copy_options::overwrite_existing);
    nlohmann::json pictures =
        nlohmann::json::parse(std::ifstream(fs::path(QUILLORY_DATA_DIR) / "pictures.json"));
    pictures["firstOnDemand"] = first;
    std::ofstream(dir / "pictures.json") << pictures.dump();
    return dir;
}

runtime::HeadlessGame::Options withMark(int first) {
    runtime::HeadlessGame::Options options;
    options.assetsDir = dataWithMark(first).string();
    return options;
}

class MovedOnDemandMark : public PlayFixture {
  protected:
    MovedOnDemandMark() : PlayFixture(withMark(30)) {}
    ~MovedOnDemandMark() override { fs::remove_all(app.options().assetsDir); }
};

}  // namespace

TEST_F(MovedOnDemandMark, PicturesBeforeTheDatasMarkAreInTheSceneAndFromItLoadWhenPlayed) {
    struct Case {
        int picture;
        bool loads;                  // fetched when played
        std::set<std::string> held;  // what the resources hold once it is played
    };
    const Case cases[] = {
        {26, false, {}}, {29, false, {}}, {30, true, {"images/image31"}}, {31, true, {"images/image32"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        game().playImage(c.picture);
        app.wait(0.6f);
        EXPECT_EQ(logged("Getting image " + std::to_string(c.picture)), c.loads);
        EXPECT_EQ(app.resources().held(), c.held);
        EXPECT_EQ(game().sourceImages[size_t(c.picture)], "images/image" + std::to_string(c.picture + 1));
    }
    EXPECT_FALSE(logged("missing picture resource"));
}
