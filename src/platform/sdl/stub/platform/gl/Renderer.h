#pragma once
// Stand-in for the renderer until it is in the build: clears the frame and nothing more. Same calls
// as gl::Renderer, so the shell builds and runs either way.
#include <GLES2/gl2.h>

#include <algorithm>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace gl {

struct Stats {
    int drawCalls = 0;
};

class Renderer {
public:
    explicit Renderer(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    void draw(const platform::Engine&, int width, int height) {
        width_ = width;
        height_ = height;
        glViewport(0, 0, width, height);
        glClearColor(0.95f, 0.9f, 0.8f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    Stats stats() const { return {}; }
    // The drawn frame, RGBA, top row first.
    std::vector<unsigned char> readPixels() const {
        std::vector<unsigned char> rgba(size_t(width_) * size_t(height_) * 4);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        std::vector<unsigned char> flipped(rgba.size());
        const size_t row = size_t(width_) * 4;
        for (int y = 0; y < height_; ++y)
            std::copy_n(rgba.begin() + long(size_t(y) * row), row, flipped.begin() + long(size_t(height_ - 1 - y) * row));
        return flipped;
    }

private:
    std::string contentDir_;
    int width_ = 0, height_ = 0;
};

bool writePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba);

}  // namespace gl
