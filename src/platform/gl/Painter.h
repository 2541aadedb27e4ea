#pragma once
#include <GLES2/gl2.h>

#include <string>
#include <vector>

#include "platform/gl/DrawList.h"

namespace gl {

// Sends a frame's draw list to GL: one vertex and one index buffer, refilled each frame, one shader
// (texture times vertex colour, premultiplied alpha), one draw call per draw of the list.
class Painter {
public:
    Painter();
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool ready() const { return program_ != 0; }
    const std::string& error() const { return error_; }

    struct Counts {
        int drawCalls = 0, quads = 0, textureBinds = 0;
    };
    Counts paint(const DrawList& list, int framebufferWidth, int framebufferHeight);

private:
    GLuint program_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    GLint position_ = -1, texCoord_ = -1, color_ = -1, screen_ = -1, sampler_ = -1;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::string error_;
};

}  // namespace gl
