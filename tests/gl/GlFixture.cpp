/*
 * Sets up the scene, GL context and renderer for the drawing tests and reads back what was
 * painted. The context and renderer are made anew for each screen size.
 */
#include "GlFixture.h"

#include <filesystem>

#include "engine/Camera.h"

void Frame::save(const std::string& name) const {
    std::filesystem::create_directories(QUILLORY_GL_SHOTS_DIR);
    gl::writePng(std::string(QUILLORY_GL_SHOTS_DIR) + "/" + name + ".png", width, height, rgba);
}

void GlTest::SetUp() {
    bare_ = std::make_unique<BareEngine>();
    camera_ = &engine().scene.create("mainCamera");
    camera_->localPosition = {0, 0, -10};
    camera_->add<platform::Camera>().orthographicSize = 3;
    canvas_ = &engine().scene.create("canvas");
    canvas_->add<platform::Canvas>();
    setScreen(1334, 750);
}

void GlTest::TearDown() {
    // The renderer goes first, while the context its GL objects belong to still exists.
    renderer_.reset();
    context_.reset();
}

void GlTest::setScreen(int w, int h) {
    renderer_.reset();
    context_.reset();
    engine().screen = {w, h};
    context_ = std::make_unique<OffscreenContext>(w, h);
    // A failed assertion returns from here, leaving no renderer for draw() to use.
    ASSERT_TRUE(context_->ok()) << context_->error();
    renderer_ = std::make_unique<gl::Renderer>(content_.dir);
}

platform::GameObject& GlTest::element(const std::string& name, platform::Vec3 position, platform::Vec3 size,
                                      platform::Vec3 anchor, platform::GameObject* parent) {
    platform::GameObject& o = engine().scene.create(name, parent ? parent : canvas_);
    auto& r = o.add<platform::RectTransform>();
    r.anchoredPosition = position;
    r.sizeDelta = size;
    // With both anchors at one point, sizeDelta is the element's whole size.
    r.anchorMin = r.anchorMax = anchor;
    return o;
}

Frame GlTest::draw() {
    Frame f;
    f.width = engine().screen.width;
    f.height = engine().screen.height;
    renderer_->repaint();  // painted as a screenshot is, even when like the frame before
    renderer_->draw(engine(), f.width, f.height);
    f.rgba = renderer_->readPixels(f.width, f.height);
    return f;
}
