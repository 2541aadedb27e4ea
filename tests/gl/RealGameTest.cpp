#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "GlFixture.h"
#include "core/GAME.h"
#include "engine/Camera.h"
#include "engine/UiLayout.h"
#include "render/gl/Textures.h"
#include "runtime/ScriptDriver.h"

namespace {

// The built content when the build has made it; QUILLORY_GL_CONTENT picks another folder.
std::string contentDir() {
    if (const char* dir = std::getenv("QUILLORY_GL_CONTENT")) return dir;
    return QUILLORY_GL_CONTENT_DIR;
}

runtime::HeadlessGame::Options sized(int width, int height) {
    runtime::HeadlessGame::Options o;
    o.width = width;
    o.height = height;
    return o;
}

// The real game on the headless backend, drawn offscreen.
class RealGame : public ::testing::Test {
protected:
    RealGame(int width = 1334, int height = 750) : context_(width, height), driver_(sized(width, height)) {}

    void run(const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream out;
        for (std::string line; std::getline(lines, line);)
            if (!line.empty()) driver_.execute(line, out);
    }
    Frame draw(const std::string& shot) {
        Frame f;
        f.width = driver_.game().engine().screen.width;
        f.height = driver_.game().engine().screen.height;
        renderer_.draw(driver_.game().engine(), f.width, f.height);
        f.rgba = renderer_.readPixels(f.width, f.height);
        f.save(shot);
        return f;
    }
    const gl::Renderer::Stats& stats() const { return renderer_.stats(); }

    OffscreenContext context_;
    gl::Renderer renderer_{contentDir()};
    runtime::ScriptDriver driver_;
};

int litPixels(const Frame& f) {
    int lit = 0;
    for (int y = 0; y < f.height; y += 4)
        for (int x = 0; x < f.width; x += 4) lit += !f.dark(x, y);
    return lit;
}

}  // namespace

TEST_F(RealGame, TheMainMenuAndAPictureInPlayDrawInAFewDrawCalls) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    run("start\nframe 30");
    const Frame menu = draw("main-menu");
    EXPECT_GT(litPixels(menu), 1000);

    // The privacy notice accepted, the first picture opens with its find-what popup, then plays.
    run("press ppAcceptButton\nwait 0.6");
    draw("find-what");
    run("press findPlayButton\nwait 2");
    for (int settle = 0; settle < 2; ++settle) {  // the picture settles into its layer
        draw("play");
        run("frame");
    }
    const Frame play = draw("play");
    EXPECT_GT(litPixels(play), 20000);
    EXPECT_LE(stats().drawCalls, 8);
    EXPECT_GT(stats().quads, 10);
    // The guided find: the pencil circles the lantern, leaving its trail.
    run("tapworld 2.84 2.5\nwait 1");
    draw("pencil");
    EXPECT_LE(stats().drawCalls, 8);

    // Without the interface the picture covers the whole window (drawn from the built atlas).
    if (!std::filesystem::exists(contentDir() + "/atlas/atlas.json")) GTEST_SKIP() << "no built atlas in " << contentDir();
    run("hide canvas");
    const Frame world = draw("play-world");
    EXPECT_TRUE(!world.dark(4, 4) && !world.dark(1329, 745) && !world.dark(667, 375));
}

// The same screens on a small 4:3 window and a wide one: the canvas scales to them and play stays
// within the draw calls.
class RealGameSized : public RealGame, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    RealGameSized() : RealGame(GetParam().first, GetParam().second) {}
};

TEST_P(RealGameSized, DrawsTheNoticeAndPlay) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    run("start\nframe 30");
    EXPECT_GT(litPixels(draw("main-menu-" + size)), 1000);
    run("press ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2");
    for (int settle = 0; settle < 2; ++settle) {  // the picture settles into its layer
        draw("play-" + size);
        run("frame");
    }
    draw("play-" + size);
    EXPECT_LE(stats().drawCalls, 8);
}
INSTANTIATE_TEST_SUITE_P(Windows, RealGameSized, ::testing::Values(std::pair{1024, 768}, std::pair{2560, 1080}));

// Five pictures played one after another, then back to the list: the atlas pages still held are
// the ones a renderer that has only ever drawn the list holds, and in play the thumbnails' page is
// let go.
TEST_F(RealGame, AfterFivePicturesTheListHoldsOnlyTheListsPages) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    if (!std::filesystem::exists(contentDir() + "/atlas/atlas.json")) GTEST_SKIP() << "no built atlas in " << contentDir();
    auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            run("frame");
            renderer_.draw(driver_.game().engine(), 1334, 750);
        }
    };
    run("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton");
    play(120);
    for (int picture : {1, 2, 3, 4, 5}) {
        run("call GAME.returnToThumbnails");
        play(60);
        run("call GAME.playImage " + std::to_string(picture));
        play(60);
        run("press findPlayButton");
        play(120);
    }
    const auto props = [](const std::vector<std::string>& pages) {
        return std::count_if(pages.begin(), pages.end(), [](const std::string& p) { return p.rfind("props", 0) == 0; });
    };
    const std::vector<std::string> inPlay = renderer_.heldPages();
    EXPECT_GT(props(inPlay), 0) << "in play the picture's props are held";
    EXPECT_EQ(std::count_if(inPlay.begin(), inPlay.end(), [](const std::string& p) { return p.rfind("thumbs", 0) == 0; }), 0);
    run("call GAME.returnToThumbnails");
    play(gl::Textures::idleFrames + 60);
    std::vector<std::string> held = renderer_.heldPages();

    gl::Renderer listOnly{contentDir()};
    for (int i = 0; i < 5; ++i) listOnly.draw(driver_.game().engine(), 1334, 750);
    std::vector<std::string> listPages = listOnly.heldPages();
    std::sort(held.begin(), held.end());
    std::sort(listPages.begin(), listPages.end());
    EXPECT_EQ(held, listPages);
}

// The picture's pages load when the game asks for it (a thumbnail tapped, its find-what popup shown),
// during the fade, before its first drawing: the frames that first draw it, behind the popup and in
// play, read no page from disk.
TEST_F(RealGame, APicturesPagesAreLoadedWhenAskedForNotAtItsFirstDrawing) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    if (!std::filesystem::exists(contentDir() + "/atlas/atlas.json")) GTEST_SKIP() << "no built atlas in " << contentDir();
    const auto propsHeld = [&] {
        std::vector<std::string> props;
        for (const std::string& page : renderer_.heldPages())
            if (page.rfind("props", 0) == 0) props.push_back(page);
        return props;
    };
    const auto frame = [&](const std::string& line) {
        run(line);
        renderer_.draw(driver_.game().engine(), 1334, 750);
    };
    run("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton");
    for (int i = 0; i < 60; ++i) frame("frame");
    frame("call GAME.returnToThumbnails");
    for (int i = 0; i < gl::Textures::idleFrames + 30; ++i) frame("frame");
    const std::vector<std::string> list = propsHeld();  // what the list itself draws from

    // A picture of another theme than the one the list shows behind it, so its props are on pages of their own.
    const platform::GameObject* picture = driver_.game().engine().scene.find("images[8]");
    ASSERT_NE(picture, nullptr);
    frame("call GAME.playImage 8");
    ASSERT_FALSE(picture->activeInHierarchy()) << "the fade into the picture has only begun";
    const std::vector<std::string> asked = propsHeld();
    EXPECT_GT(asked.size(), list.size()) << "the picture's pages are read as the game asks for it";

    int firstDrawn = -1;
    for (int i = 0; i < 300 && firstDrawn < 0; ++i) {
        frame("frame");
        if (picture->activeInHierarchy()) firstDrawn = i;
    }
    ASSERT_GE(firstDrawn, 0) << "the picture opens";
    EXPECT_EQ(stats().pagesLoaded, 0) << "its first drawing, behind the find-what popup, loads nothing";
    EXPECT_EQ(propsHeld(), asked);
    frame("press findPlayButton");
    for (int i = 0; i < 10; ++i) {
        frame("frame");
        EXPECT_EQ(stats().pagesLoaded, 0) << "play frame " << i;
    }
    EXPECT_EQ(propsHeld(), asked) << "play draws from the pages asked for, and keeps them";
}

// In the page, content arrives as it is needed: with a picture's data in but not yet the prop pages
// it draws from, the picture shows its painted background (not a black window); with not even its
// data, it draws nothing and says nothing. Either way no error is logged.
TEST_F(RealGame, APictureWhosePropsAreOnTheirWayShowsItsBackground) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    if (!std::filesystem::exists(contentDir() + "/atlas/atlas.json")) GTEST_SKIP() << "no built atlas in " << contentDir();
    namespace fs = std::filesystem;
    const fs::path partial = fs::temp_directory_path() / ("quillory-partial-content-" + std::to_string(::getpid()));
    fs::remove_all(partial);
    fs::copy(contentDir(), partial, fs::copy_options::recursive);
    for (const auto& page : fs::directory_iterator(partial / "atlas"))
        if (page.path().filename().string().rfind("props-", 0) == 0) fs::remove(page.path());
    const auto worldOf = [&](gl::Renderer& renderer) {
        Frame f;
        f.width = driver_.game().engine().screen.width;
        f.height = driver_.game().engine().screen.height;
        renderer.draw(driver_.game().engine(), f.width, f.height);
        renderer.draw(driver_.game().engine(), f.width, f.height);
        f.rgba = renderer.readPixels(f.width, f.height);
        return f;
    };
    run("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2\nhide canvas\nlog");

    gl::Renderer arriving(partial.string(), true);
    const Frame background = worldOf(arriving);
    background.save("play-props-arriving");
    EXPECT_TRUE(!background.dark(4, 4) && !background.dark(1329, 745) && !background.dark(667, 375));

    fs::remove_all(partial / "pictures");
    gl::Renderer noData(partial.string(), true);
    worldOf(noData);
    for (const auto& line : driver_.game().log().lines())
        EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
    fs::remove_all(partial);
}


// On a display of twice the screen's pixels, zoomed in past what a texture holds and panned: the
// picture shown from the layer of the region round the view looks as the picture drawn directly
// (a renderer's first sight of it) does, in a fraction of the draw calls.
class RealGameHighDensity : public RealGame {
protected:
    RealGameHighDensity() : RealGame(2 * 1334, 2 * 750) {}
};

TEST_F(RealGameHighDensity, ZoomedInTheRegionLayerDrawsAsThePictureDrawnDirectly) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    if (!std::filesystem::exists(contentDir() + "/atlas/atlas.json")) GTEST_SKIP() << "no built atlas in " << contentDir();
    const auto frame = [&](const std::string& line) {
        run(line);
        renderer_.draw(driver_.game().engine(), 2668, 1500);
    };
    run("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2\n"
        "tapworld 2.84 2.5\nwait 4\npress tutorialContinueButton\nwait 1\nhide canvas");
    frame("pinch 1334 750 400 1600\nwait 1");
    frame("down 1334 750");
    for (int i = 1; i <= 60; ++i) frame("move " + std::to_string(1334 + 20 * i) + " 750\nframe");
    frame("up\nwait 1");
    for (int i = 0; i < 5; ++i) frame("frame");
    const Frame layered = draw("play-zoomed-region-layer");
    const int layeredCalls = stats().drawCalls;

    gl::Renderer firstSight{contentDir()};
    firstSight.draw(driver_.game().engine(), 2668, 1500);
    Frame direct;
    direct.width = 2668;
    direct.height = 1500;
    direct.rgba = firstSight.readPixels(2668, 1500);
    direct.save("play-zoomed-direct");
    EXPECT_LT(layeredCalls, firstSight.stats().drawCalls);
    int differing = 0;
    for (size_t i = 0; i < direct.rgba.size(); i += 4)
        for (size_t k = 0; k < 3; ++k)
            if (std::abs(int(direct.rgba[i + k]) - int(layered.rgba[i + k])) > 12) {
                ++differing;
                break;
            }
    // The props' outlines resample a little differently from the layer; a picture full of props has
    // a great many of them, and nothing else may differ.
    EXPECT_LT(differing, int(direct.rgba.size() / 4 * 3 / 200)) << "under one and a half percent of the pixels differ";
    EXPECT_GT(litPixels(layered), 100000);
}

// A still screen is painted once and then left as it is, frame after frame, while the game runs on;
// one input that changes the look (a button pressed, a wheel notch) paints again. The privacy
// notice over the main menu, the find-what popup and a picture at rest in play, each through the
// game's frames and the real renderer.
TEST_F(RealGame, AStillScreenIsPaintedOnceAndAnInputPaintsAgain) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    using platform::PointerEvent;
    runtime::HeadlessGame& game = driver_.game();
    // Frames played and drawn; the frames of them painted.
    const auto painted = [&](int frames) {
        const int before = renderer_.framesPainted();
        for (int i = 0; i < frames; ++i) {
            run("frame");
            renderer_.draw(game.engine(), 1334, 750);
        }
        return renderer_.framesPainted() - before;
    };
    // The screen centre of a shown button.
    const auto centreOf = [&](const char* name) {
        platform::UiLayout layout;
        layout.compute(*game.engine().scene.find("canvas"), game.engine().screen);
        const platform::UiRect* r = layout.rectOf(*game.engine().scene.find(name));
        return r ? r->toScreen.apply({r->x + r->width / 2, r->y + r->height / 2, 0}) : platform::Vec3{};
    };
    const struct {
        const char* screen;
        const char* reach;   // script lines that bring the screen up
        const char* button;  // pressed to paint it again, then released; none: a wheel notch
    } screens[] = {
        {"the privacy notice", "start\nwait 2", "ppAcceptButton"},
        {"the find-what popup", "wait 2", "findPlayButton"},
        {"a picture at rest", "wait 2\ntapworld 2.84 2.5\nwait 4\npress tutorialContinueButton\nwait 1", nullptr},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        run(s.reach);
        renderer_.draw(game.engine(), 1334, 750);
        painted(120);  // animations coming to rest
        EXPECT_EQ(painted(120), 0) << "a still screen was painted again";
        const platform::Vec3 at = s.button ? centreOf(s.button) : platform::Vec3{400, 300, 0};
        game.send(s.button ? PointerEvent::press(PointerEvent::kMouse, at) : PointerEvent::wheel(at, 1));
        EXPECT_EQ(painted(1), 1) << "the input's frame is painted";
        if (s.button) game.send(PointerEvent::release(PointerEvent::kMouse, at));
    }
}

// Dragged past the picture's left edge and let go, the camera springs back: on the way, what shows
// beyond the edge is the picture's frame and the wall round it, never black, and once back the
// picture covers the window again.
TEST_F(RealGame, PastThePicturesEdgeShowsItsSurroundNotBlack) {
    ASSERT_TRUE(context_.ok()) << context_.error();
    if (!std::filesystem::exists(contentDir() + "/atlas/atlas.json")) GTEST_SKIP() << "no built atlas in " << contentDir();
    run("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2\ntapworld 2.84 2.5\nwait 4\n"
        "press tutorialContinueButton\nwait 1\nhide canvas\ndown 100 375\nframe\nmove 700 375\nframe\nmove 1100 375\nframe");
    const Frame held = draw("past-the-left-edge");
    const float edge = driver_.game().game().mainCamera->worldToScreen(driver_.game().game().leftEdge->position()).x;
    ASSERT_GT(edge, 40) << "the drag shows the picture's left border";
    int dark = 0, looked = 0;
    for (int y = 0; y < held.height; y += 8)
        for (int x = 0; x < int(edge) - 2; x += 8, ++looked) dark += held.dark(x, y);
    EXPECT_EQ(dark, 0) << "of " << looked << " pixels past the edge";
    run("up\nwait 3");
    const Frame back = draw("sprung-back");
    EXPECT_TRUE(!back.dark(2, 375) && !back.dark(1331, 375));
    EXPECT_LE(driver_.game().game().mainCamera->worldToScreen(driver_.game().game().leftEdge->position()).x, 0.5f)
        << "the camera springs back inside the picture";
}
