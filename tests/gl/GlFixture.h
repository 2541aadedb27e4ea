#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenContext.h"
#include "TinyContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Ui.h"
#include "render/gl/Renderer.h"
#include "support/BareEngine.h"

// What a test drew: the framebuffer's pixels, read with the origin at the bottom left like the
// engine's screen.
struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // top row first

    const uint8_t* at(int x, int y) const { return &rgba[(size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4]; }
    bool is(int x, int y, const unsigned char rgb[3], int tolerance = 40) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        const uint8_t* p = at(x, y);
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(p[k]) - int(rgb[k])) > tolerance) return false;
        return true;
    }
    bool dark(int x, int y) const {
        const uint8_t* p = at(x, y);
        return p[0] < 24 && p[1] < 24 && p[2] < 24;
    }
    void save(const std::string& name) const;
};

// A bare engine with a canvas and a camera, a GL context of the screen's size and a renderer over a
// tiny content folder.
class GlTest : public ::testing::Test {
protected:
    void setScreen(int w, int h);
    platform::Engine& engine() { return bare_->engine; }
    platform::GameObject& canvas() { return *canvas_; }
    platform::GameObject& camera() { return *camera_; }
    // A canvas element with a rect transform under parent (the canvas when null).
    platform::GameObject& element(const std::string& name, platform::Vec3 position, platform::Vec3 size,
                                  platform::Vec3 anchor = {0.5f, 0.5f}, platform::GameObject* parent = nullptr);
    // Paints the frame, even one like the last, and reads it back.
    Frame draw();
    gl::Renderer& renderer() { return *renderer_; }
    BareEngine& bare() { return *bare_; }
    const std::string& contentDir() const { return content_.dir; }

    void SetUp() override;
    void TearDown() override;

private:
    TinyContent content_;
    std::unique_ptr<BareEngine> bare_;
    std::unique_ptr<OffscreenContext> context_;
    std::unique_ptr<gl::Renderer> renderer_;
    platform::GameObject* canvas_ = nullptr;
    platform::GameObject* camera_ = nullptr;
};
