#pragma once
#include <memory>
#include <string>

#include "render/draw/DrawData.h"

namespace platform {
class Engine;
class Log;
}  // namespace platform

namespace draw {

// Turns the engine's scene into draw data, without GL: the camera's view of the world (the picture
// from its data, sprites by sorting order, meshes, trails, sparkles), then the interface canvas; and
// the pages of the picture the game asked for (Engine::picture), loaded before its first drawing.
// Sprites come from <content>/atlas/atlas.json, fonts from <content>/fonts, pictures from
// <content>/pictures. What it keeps between frames (laid-out texts, glyphs, the picture's mesh and
// layer) makes a frame cost what changed.
class FrameBuilder {
public:
    explicit FrameBuilder(std::string contentDir);
    ~FrameBuilder();
    FrameBuilder(const FrameBuilder&) = delete;
    FrameBuilder& operator=(const FrameBuilder&) = delete;

    // The frame for a framebuffer of that size; valid until the next call. The painter's layers()
    // says whether the picture may be kept in a layer.
    const DrawData& build(const platform::Engine& engine, int framebufferWidth, int framebufferHeight,
                          bool layers = true);

    struct Stats {
        int interfaceElements = 0;  // drawn this frame
        int rebuiltElements = 0;    // of which laid out again (the rest reused their quads)
    };
    const Stats& stats() const;
    // Pictures whose data was not there are looked for again.
    void contentArrived();
    // A picture whose data is not there is content still on its way, not a fault to report.
    void setContentLater(bool later);

private:
    void wantPicture(int picture, platform::Log& log);

    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace draw
