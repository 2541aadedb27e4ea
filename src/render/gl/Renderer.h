#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace gl {

// Draws the engine's scene with OpenGL ES 2.0 (WebGL 1): draw::FrameBuilder turns the scene into draw
// data (the camera's view of the world, then the interface canvas), gl::Painter paints it. Sprites
// come from <content>/atlas, fonts from <content>/fonts. A frame is a handful of draw calls: one a
// texture change.
class Renderer {
public:
    // Needs a current GL ES 2 context. Missing content is logged at the first draw; what is there
    // still draws. With missingPagesBlank, atlas pages not there yet are drawn blank without a word
    // until a later frame finds them.
    explicit Renderer(std::string contentDir, bool missingPagesBlank = false);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // `surfaceThere`, when given, is asked just before the window's framebuffer is first touched:
    // false leaves the window unpainted (a window another program destroyed takes its drawable along,
    // and a driver told so mid-frame may draw into memory it has let go of).
    // A frame the same as the one painted last is not painted again: false then, and the window's
    // buffer is left as it is (not to be swapped).
    bool draw(const platform::Engine& engine, int framebufferWidth, int framebufferHeight,
              const std::function<bool()>& surfaceThere = {});
    // The window lost what it showed (exposed, resized, a new context): the next frame is painted.
    void repaint();
    // Frames painted since the renderer was made.
    int framesPainted() const;

    struct Stats {
        int drawCalls = 0;
        int quads = 0;
        int textureBinds = 0;
        size_t uploadedBytes = 0;  // of vertices and indices, this frame
        int pagesLoaded = 0;       // atlas pages read from their files, this frame
    };
    // Of the last frame painted.
    const Stats& stats() const;

    // Content arrived (the browser fetches it as it is needed): pages and pictures that were not there
    // are looked for again.
    void contentArrived();

    // Atlas pages whose textures are held now, by file name.
    std::vector<std::string> heldPages() const;

    // The framebuffer's pixels, RGBA, top row first.
    std::vector<uint8_t> readPixels(int w, int h) const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Writes RGBA pixels (top row first) as a PNG; false when the file cannot be written or the sizes
// do not match.
bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba);

}  // namespace gl
