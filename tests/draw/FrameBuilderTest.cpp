#include "render/draw/FrameBuilder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/Camera.h"
#include "engine/PointerEvent.h"
#include "engine/Ui.h"
#include "runtime/ScriptDriver.h"

namespace {

// A draw's texture, clip, blending and every vertex and index, for comparing frames.
struct Snapshot {
    struct Draw {
        unsigned texture = 0;
        draw::Clip clip;
        bool opaque = false;
        std::vector<uint8_t> vertices;
        std::vector<uint16_t> indices;
        bool operator==(const Draw&) const = default;
    };
    std::vector<Draw> draws;
    bool clear = true;
    bool operator==(const Snapshot&) const = default;

    // Where glyphs lie on their page depends on the order texts were first met: glyphPlaces false
    // leaves their texture coordinates out.
    explicit Snapshot(const draw::DrawData& d, bool glyphPlaces = true) : clear(d.clear) {
        for (const auto& x : d.list.draws()) {
            std::vector<draw::Vertex> v = x.vertices;
            if (!glyphPlaces && x.texture == draw::kGlyphPage)
                for (auto& corner : v) corner.u = corner.v = 0;
            Draw s{x.texture, x.clip, x.opaque, std::vector<uint8_t>(v.size() * sizeof(draw::Vertex)), x.indices};
            if (!v.empty()) std::memcpy(s.vertices.data(), v.data(), s.vertices.size());
            draws.push_back(std::move(s));
        }
    }
};

// The real game on the headless backend, its frames built into draw data without any GL.
class DrawData : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(std::string(QUILLORY_CONTENT_DIR) + "/atlas/atlas.json"))
            GTEST_SKIP() << "no built content in " << QUILLORY_CONTENT_DIR;
        run("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2\n"
            "tapworld 2.84 2.5\nwait 4\npress tutorialContinueButton\nwait 1");
    }
    void run(const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(driver.run(in, out, err), 0) << err.str();
    }
    Snapshot build(draw::FrameBuilder& b, bool glyphPlaces = true) {
        return Snapshot(b.build(driver.game().engine(), 1334, 750), glyphPlaces);
    }
    Snapshot build() { return build(builder); }
    platform::Text& label(const char* name) {
        platform::GameObject* o = driver.game().engine().scene.find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->get<platform::Text>();
    }

    runtime::ScriptDriver driver{runtime::HeadlessGame::Options{}};
    draw::FrameBuilder builder{QUILLORY_CONTENT_DIR};
};

TEST_F(DrawData, TheSameSceneGivesTheSameDataFromAFreshBuilderOrAKeptOne) {
    for (int i = 0; i < 4; ++i) build();
    const Snapshot kept = build();
    EXPECT_TRUE(kept == build()) << "building again changes nothing";
    EXPECT_FALSE(kept.draws.empty());
    draw::NullPainter painter;
    const draw::Painter::Counts counts = painter.paint(builder.build(driver.game().engine(), 1334, 750));
    EXPECT_LE(counts.drawCalls, 8) << "play is a handful of draws, the picture one quad of its layer";

    // A builder made now, and two seconds of play built by both: sparkles a builder saw begin have
    // died out, and what the kept one reuses must be what the fresh one makes.
    draw::FrameBuilder fresh{QUILLORY_CONTENT_DIR}, another{QUILLORY_CONTENT_DIR};
    for (int i = 0; i < 4; ++i) build(fresh), build(another);
    EXPECT_TRUE(build(fresh) == build(another));
    for (int i = 0; i < 120; ++i) {
        run("frame");
        build(fresh);
        build();
    }
    EXPECT_TRUE(build(builder, false) == build(fresh, false));
}

TEST_F(DrawData, AChangedTextRebuildsOnlyItsOwnPiece) {
    build();  // the picture drawn directly, then kept in its layer
    const Snapshot before = build();
    const Snapshot again = build();
    EXPECT_EQ(builder.stats().rebuiltElements, 0) << "nothing changed, so nothing is laid out again";
    EXPECT_GT(builder.stats().interfaceElements, 10);
    EXPECT_TRUE(before == again);

    platform::Text& found = label("foundText");
    found.text += " ";
    found.text += "!";
    const Snapshot after = build();
    EXPECT_EQ(builder.stats().rebuiltElements, 1);
    ASSERT_EQ(after.draws.size(), before.draws.size());
    int changed = 0;
    for (size_t i = 0; i < after.draws.size(); ++i)
        if (!(after.draws[i] == before.draws[i])) {
            ++changed;
            EXPECT_EQ(after.draws[i].texture, draw::kGlyphPage) << "only the texts' draw holds the new words";
        }
    EXPECT_EQ(changed, 1);
}

TEST_F(DrawData, AHiddenPopupContributesNothing) {
    build();
    const Snapshot without = build();
    for (const char* popup : {"settingsPopup", "outOfAttempts", "shop"}) {
        SCOPED_TRACE(popup);
        run(std::string("show ") + popup);
        EXPECT_FALSE(build() == without) << "shown, it draws";
        run(std::string("hide ") + popup);
        EXPECT_TRUE(build() == without);
    }
}

}  // namespace

namespace {

// A pinch that spreads a little every frame: the layer is shown scaled, never drawn again, and once
// the fingers lift and the zoom stands still it is drawn once at the new zoom.
TEST_F(DrawData, WhileAPinchZoomsThePictureItsLayerIsShownScaledThenDrawnAgainOnce) {
    runtime::HeadlessGame& game = driver.game();
    const auto* camera = game.engine().scene.find("mainCamera")->get<platform::Camera>();
    build();
    build();
    const float size = camera->orthographicSize;
    auto layerQuads = [](const draw::DrawData& d) {
        int n = 0;
        for (const auto& x : d.list.draws()) n += x.texture == draw::kPictureLayer ? int(x.indices.size() / 6) : 0;
        return n;
    };
    int renders = 0;
    using platform::PointerEvent;
    platform::Vec3 left, right;
    for (int i = 0; i <= 30; ++i) {
        const float spread = 300.f + 6.f * float(i);
        left = {667 - spread / 2, 375, 0};
        right = {667 + spread / 2, 375, 0};
        game.send(i == 0 ? PointerEvent::press(0, left) : PointerEvent::move(0, left));
        game.send(i == 0 ? PointerEvent::press(1, right) : PointerEvent::move(1, right));
        game.frame();
        const draw::DrawData& d = builder.build(game.engine(), 1334, 750);
        renders += d.layer.wanted;
        EXPECT_EQ(layerQuads(d), 1) << "frame " << i;
    }
    EXPECT_LT(camera->orthographicSize, size * 0.9f) << "the pinch zoomed in";
    EXPECT_EQ(renders, 0);
    game.send(PointerEvent::release(0, left));
    game.send(PointerEvent::release(1, right));
    for (int i = 0; i < draw::PictureLayer::settleFrames + 5; ++i) {
        game.frame();
        renders += builder.build(game.engine(), 1334, 750).layer.wanted;
    }
    EXPECT_EQ(renders, 1);
}

// A wheel turned notch after notch (one every fourth frame, ten in then six out) shows the layer
// scaled the whole while, drawing it again only once the wheel has rested.
TEST_F(DrawData, AWheelTurnedOnAndOnDrawsTheLayerAgainOnlyOnceItRests) {
    runtime::HeadlessGame& game = driver.game();
    build();
    build();
    int renders = 0;
    for (int i = 0; i < 64; ++i) {
        if (i % 4 == 0) game.send(platform::PointerEvent::wheel({500, 300, 0}, i < 40 ? 1.f : -1.f));
        game.frame();
        renders += builder.build(game.engine(), 1334, 750).layer.wanted;
    }
    EXPECT_EQ(renders, 0) << "drawn again while the wheel turned";
    for (int i = 0; i < draw::PictureLayer::settleFrames + 5; ++i) {
        game.frame();
        renders += builder.build(game.engine(), 1334, 750).layer.wanted;
    }
    EXPECT_EQ(renders, 1);
}

}  // namespace

namespace {

// Zoomed in on a high-density display (twice the screen's pixels) the whole picture is larger than
// a texture takes: the layer holds the region round the view, and a pan across the picture shows
// it every frame (never the props drawn directly), drawing it again only as the view leaves it.
TEST_F(DrawData, ZoomedInPastATexturesSideThePictureIsShownFromTheRegionRoundTheView) {
    runtime::HeadlessGame& game = driver.game();
    const auto* camera = game.engine().scene.find("mainCamera")->get<platform::Camera>();
    const float start = camera->orthographicSize;
    run("pinch 667 375 200 800\nwait 1");
    ASSERT_LT(camera->orthographicSize, start * 0.6f) << "zoomed in";
    const int width = 2 * 1334, height = 2 * 750;
    struct Seen {
        int layerQuads = 0, propsDraws = 0;
    };
    const auto seen = [&](const draw::DrawData& d) {
        Seen s;
        for (size_t i = 0; i < d.interfaceFrom; ++i) {
            const auto& x = d.list.draws()[i];
            s.layerQuads += draw::layerTileOf(x.texture) >= 0 ? int(x.indices.size() / 6) : 0;
            if (draw::isAtlasPage(x.texture) && d.atlas->pages()[size_t(draw::pageOf(x.texture))].file.rfind("props", 0) == 0)
                ++s.propsDraws;
        }
        return s;
    };
    int renders = 0, frames = 0;
    const auto frame = [&](const std::string& line) {
        run(line);
        const draw::DrawData& d = builder.build(game.engine(), width, height);
        if (d.layer.wanted) {
            ++renders;
            for (const auto& column : d.layer.columns) EXPECT_LE(column.width, 4096);
            EXPECT_LE(d.layer.height, 4096);
            EXPECT_LE(double(d.layer.width) * d.layer.height, 4.01 * width * height) << "at most four screens";
        }
        ++frames;
        return seen(d);
    };
    for (int i = 0; i < 5; ++i) frame("frame");
    ASSERT_EQ(renders, 1) << "drawn once at the new zoom";
    renders = frames = 0;

    frame("down 667 375");
    for (const float step : {-12.f, 12.f}) {  // to one edge of the picture and on to the other
        for (int i = 0; i < 160; ++i) {
            const Seen s = frame("move " + std::to_string(667 + step * float(i % 40)) + " 375\nframe");
            if (i % 40 == 39) frame("up\nframe\ndown 667 375");
            EXPECT_GE(s.layerQuads, 1) << "frame " << frames;
            EXPECT_EQ(s.propsDraws, 0) << "frame " << frames;
        }
    }
    EXPECT_GE(renders, 2) << "the view left the region it held";
    EXPECT_LE(renders, frames / 20) << "a pan reuses the region for many frames";
}

// At the whole view in a 3840x2160 window the picture is wider than a texture's side: its layer holds
// all of it in columns side by side, shown as a quad each, so a pan from one end to the other never
// draws it again.
TEST(LargeWindow, TheWholePictureIsHeldInColumnsAndAPanAcrossItNeverDrawsItAgain) {
    if (!std::filesystem::exists(std::string(QUILLORY_CONTENT_DIR) + "/atlas/atlas.json"))
        GTEST_SKIP() << "no built content in " << QUILLORY_CONTENT_DIR;
    const int width = 3840, height = 2160;
    runtime::HeadlessGame::Options options;
    options.width = width;
    options.height = height;
    runtime::ScriptDriver driver{options};
    draw::FrameBuilder builder{QUILLORY_CONTENT_DIR};
    runtime::HeadlessGame& game = driver.game();
    const auto run = [&](const std::string& script) {
        std::istringstream in(script);
        std::ostringstream out, err;
        ASSERT_EQ(driver.run(in, out, err), 0) << err.str();
    };
    run("start\nframe 30\npress ppAcceptButton\nwait 0.6\npress findPlayButton\nwait 2\n"
        "tapworld 2.84 2.5\nwait 4\npress tutorialContinueButton\nwait 1");
    int renders = 0, layerQuads = 0, props = 0;
    const auto frame = [&](const std::string& line) {
        run(line);
        const draw::DrawData& d = builder.build(game.engine(), width, height);
        if (d.layer.wanted) {
            ++renders;
            EXPECT_GE(d.layer.columns.size(), 2u);
            for (const auto& column : d.layer.columns) EXPECT_LE(column.width, 4096);
            EXPECT_LE(d.layer.height, 4096);
        }
        layerQuads = props = 0;
        for (size_t i = 0; i < d.interfaceFrom; ++i) {
            const auto& x = d.list.draws()[i];
            layerQuads += draw::layerTileOf(x.texture) >= 0 ? int(x.indices.size() / 6) : 0;
            props += draw::isAtlasPage(x.texture) && d.atlas->pages()[size_t(draw::pageOf(x.texture))].file.rfind("props", 0) == 0;
        }
    };
    for (int i = 0; i < 5; ++i) frame("frame");
    ASSERT_EQ(renders, 1) << "drawn once";
    EXPECT_GE(layerQuads, 2) << "shown from its columns";
    renders = 0;
    // Twenty pixels a frame, to one end of the picture and on to the other.
    for (const float step : {-20.f, 20.f, 20.f}) {
        frame("down 1920 1080");
        for (int i = 1; i <= 60; ++i) {
            frame("move " + std::to_string(1920 + step * float(i)) + " 1080\nframe");
            EXPECT_EQ(props, 0) << "the props drawn directly";
        }
        frame("up\nwait 1");
    }
    EXPECT_EQ(renders, 0) << "a pan drew the layer again";
}

}  // namespace

namespace {

// Each picture in turn is shown from its own layer once it stands still, though it opens at the zoom
// the last one was left at.
TEST_F(DrawData, EveryPictureOpenedInTurnIsShownFromItsLayer) {
    const auto layerQuads = [](const draw::DrawData& d) {
        int n = 0;
        for (size_t i = 0; i < d.interfaceFrom; ++i)
            n += d.list.draws()[i].texture == draw::kPictureLayer ? int(d.list.draws()[i].indices.size() / 6) : 0;
        return n;
    };
    for (int picture : {1, 2}) {
        SCOPED_TRACE(picture);
        run("call GAME.returnToThumbnails\nframe 30\ncall GAME.playImage " + std::to_string(picture) +
            "\nwait 2\npress findPlayButton\nwait 2");
        for (int i = 0; i < 5; ++i) {
            run("frame");
            build();
        }
        EXPECT_EQ(layerQuads(builder.build(driver.game().engine(), 1334, 750)), 1);
    }
}

}  // namespace
