#pragma once
#include <GLES2/gl2.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "render/draw/DrawData.h"
#include "render/draw/ShownFrame.h"
#include "render/gl/Textures.h"

namespace gl {

// Paints draw data with OpenGL ES 2.0 (WebGL 1): the world's vertices and indices, the interface's
// and the layer's each in buffers that keep what the last frame sent (only the stretches that
// changed are sent again: an interface standing still sends nothing, and a pan sends the picture's
// few quads), one shader (texture times vertex colour, premultiplied alpha), one draw call per draw
// of the list; opaque draws with blending off. Texture handles are resolved by its Textures.
class Painter : public draw::Painter {
public:
    Painter();
    ~Painter() override;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool ready() const { return program_ != 0; }
    const std::string& error() const { return error_; }

    bool layers() const override { return textures_.layers(); }
    Counts paint(const draw::DrawData& data) override { return paint(data, {}); }
    // As above; `surfaceThere` is asked just before the window's framebuffer is first touched, after
    // the frame's pages are uploaded and its layer drawn: false leaves the window unpainted. A frame
    // the same as the one painted last is not painted again (Counts::painted false) unless repaint()
    // was called since.
    Counts paint(const draw::DrawData& data, const std::function<bool()>& surfaceThere);
    // The window no longer shows the last frame painted (exposed, resized, a new context).
    void repaint() { shown_.forget(); }
    // Frames painted into the window since the painter was made.
    int framesPainted() const { return framesPainted_; }
    // A list whose textures are GL names, into the bound framebuffer of that size.
    Counts paint(const draw::DrawList& list, int framebufferWidth, int framebufferHeight);

    Textures& textures() { return textures_; }

private:
    // A vertex and an index buffer, with a copy of what each holds.
    struct Buffers {
        Buffers();
        ~Buffers();
        Buffers(const Buffers&) = delete;
        Buffers& operator=(const Buffers&) = delete;
        GLuint vertex = 0, index = 0;
        std::vector<draw::Vertex> vertices;
        std::vector<uint16_t> indices;
    };
    // The draws first..end of a list, painted from the buffers given.
    struct Run {
        size_t first = 0, end = 0;
        Buffers* buffers = nullptr;
    };
    Counts paintList(const draw::DrawList& list, int width, int height, const std::function<GLuint(unsigned)>& texture,
                     std::initializer_list<Run> runs);

    GLuint program_ = 0;
    GLint position_ = -1, texCoord_ = -1, color_ = -1, screen_ = -1, sampler_ = -1;
    Buffers worldBuffers_, interfaceBuffers_, layerBuffers_, listBuffers_;
    std::vector<draw::Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::string error_;
    Textures textures_;
    draw::ShownFrame shown_;
    int framesPainted_ = 0;
};

}  // namespace gl
