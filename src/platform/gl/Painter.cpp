/*
 * Compiles one shader program and plays draw lists through it: a list's vertices and indices are
 * joined into two arrays, the part that changed is uploaded, and each draw becomes one
 * glDrawElements call. For a whole frame a wanted layer is rendered first, then the frame's own
 * list, both through paintList. Each use has its own buffers and a copy of what they hold, so a
 * list is compared with the last one of its kind. The GL context must be current from construction
 * to destruction.
 */
#include "platform/gl/Painter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace gl {

namespace {

// Positions are pixels from the bottom left of the target: with uScreen.x at 800, x = 200 becomes
// 200 / 800 * 2 - 1 = -0.5.
const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec2 uScreen;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    vTexCoord = aTexCoord;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// High precision where the device has it, as medium may be too coarse to address single texels of
// a large page.
const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

// Returns 0 on failure, with the driver's message in error and the shader object already deleted,
// so the caller has nothing to release.
GLuint compile(GLenum type, const char* source, std::string& error) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        error = std::string("shader: ") + log;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Makes the bound buffer hold `next`, sending only what differs from `held` (what it holds now),
// from the first difference on; the bytes sent.
template <typename T>
size_t refill(GLenum target, const std::vector<T>& next, std::vector<T>& held) {
    // Past this branch next is no longer than held, which keeps the comparison and the copy below
    // inside held.
    if (next.size() > held.size()) {
        // Grown: the whole, in a store that grows with it.
        glBufferData(target, GLsizeiptr(next.size() * sizeof(T)), next.data(), GL_DYNAMIC_DRAW);
        held = next;
        return next.size() * sizeof(T);
    }
    const auto same = [](const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; };
    // Example: 100 elements held, 80 wanted, the first difference at 60: elements 60 to 79 are
    // sent and held keeps its 100. With no difference first equals next.size(), and the result is
    // 0.
    const size_t first = size_t(std::mismatch(next.begin(), next.end(), held.begin(), same).first - next.begin());
    if (first < next.size())
        glBufferSubData(target, GLintptr(first * sizeof(T)), GLsizeiptr((next.size() - first) * sizeof(T)), next.data() + first);
    // What lies past a shrunk frame's end stays in the store, unused; the copy keeps it too, so a
    // frame growing back into it compares against what is there.
    std::copy(next.begin() + std::ptrdiff_t(first), next.end(), held.begin() + std::ptrdiff_t(first));
    return (next.size() - first) * sizeof(T);
}

}  // namespace

Painter::Buffers::Buffers() {
    glGenBuffers(1, &vertex);
    glGenBuffers(1, &index);
}

Painter::Buffers::~Buffers() {
    if (vertex) glDeleteBuffers(1, &vertex);
    if (index) glDeleteBuffers(1, &index);
}

Painter::Painter() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader, error_);
    // Skipped after a vertex shader failure, so error_ keeps that first reason.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error_) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL only marks the shaders here; they live on until the program they are attached to is
    // deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof log, nullptr, log);
        error_ = std::string("shader program: ") + log;
        glDeleteProgram(p);
        return;
    }
    // Set only after a successful link, so a non-zero program_ means it can paint; otherwise the
    // paint calls return zero counts.
    program_ = p;
    position_ = glGetAttribLocation(p, "aPosition");
    texCoord_ = glGetAttribLocation(p, "aTexCoord");
    color_ = glGetAttribLocation(p, "aColor");
    screen_ = glGetUniformLocation(p, "uScreen");
    sampler_ = glGetUniformLocation(p, "uTexture");
}

Painter::~Painter() {
    if (program_) glDeleteProgram(program_);
}

Painter::Counts Painter::paint(const draw::DrawList& list, int width, int height) {
    // This list already carries GL texture names, so they pass through unchanged.
    return paintList(list, width, height, [](unsigned name) { return GLuint(name); }, listBuffers_);
}

Painter::Counts Painter::paint(const draw::DrawData& data, const std::function<bool()>& surfaceThere) {
    Counts counts;
    if (!program_) return counts;
    textures_.beginFrame(data);
    if (data.layer.wanted) {
        const Counts layer = textures_.renderLayer(data.layer, [&](const draw::DrawList& list, int w, int h) {
            return paintList(list, w, h, [&](unsigned handle) { return textures_.resolve(handle); }, layerBuffers_);
        });
        counts = layer;
    }
    // Asked after the layer, so a missing surface skips only the frame's own list; an empty
    // function counts as a surface being there. The early return still needs endFrame to pair with
    // beginFrame.
    if (surfaceThere && !surfaceThere()) {
        textures_.endFrame();
        return counts;
    }
    // paintList leaves the viewport alone, so it is set here to the size the frame's positions are
    // divided by.
    glViewport(0, 0, data.width, data.height);
    if (data.clear) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    const Counts frame = paintList(
        data.list, data.width, data.height, [&](unsigned handle) { return textures_.resolve(handle); }, frameBuffers_);
    counts.drawCalls += frame.drawCalls;
    counts.quads += frame.quads;
    counts.textureBinds += frame.textureBinds;
    counts.uploadedBytes += frame.uploadedBytes;
    textures_.endFrame();
    return counts;
}

Painter::Counts Painter::paintList(const draw::DrawList& list, int width, int height,
                                   const std::function<GLuint(unsigned)>& texture, Buffers& buffers) {
    Counts counts;
    if (!program_ || list.draws().empty()) return counts;
    // Every draw's vertices and indices in one pair of buffers; each draw then points at its own part.
    vertices_.clear();
    indices_.clear();
    for (const auto& d : list.draws()) {
        vertices_.insert(vertices_.end(), d.vertices.begin(), d.vertices.end());
        indices_.insert(indices_.end(), d.indices.begin(), d.indices.end());
    }
    glUseProgram(program_);
    glUniform2f(screen_, float(width), float(height));
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    // refill writes to whatever is bound to the target, so each bind comes before its refill.
    glBindBuffer(GL_ARRAY_BUFFER, buffers.vertex);
    counts.uploadedBytes += refill(GL_ARRAY_BUFFER, vertices_, buffers.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers.index);
    counts.uploadedBytes += refill(GL_ELEMENT_ARRAY_BUFFER, indices_, buffers.indices);
    glEnableVertexAttribArray(GLuint(position_));
    glEnableVertexAttribArray(GLuint(texCoord_));
    glEnableVertexAttribArray(GLuint(color_));
    glEnable(GL_BLEND);
    // The source colour is added as it is, so textures and vertex colours must both have their
    // alpha multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    // These mirror the GL state so that unchanged settings are not sent again. Scissoring is taken
    // to be off at entry, which the end of this function restores.
    GLuint bound = 0;
    bool scissor = false, blending = true;
    size_t vertexBase = 0, indexBase = 0;
    for (const auto& d : list.draws()) {
        if (const GLuint name = texture(d.texture); name != bound) {
            glBindTexture(GL_TEXTURE_2D, name);
            bound = name;
            ++counts.textureBinds;
        }
        // True just when the state must flip: an opaque draw while blending is on, or a
        // translucent one while it is off.
        if (d.opaque == blending) {
            blending = !d.opaque;
            blending ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        }
        if (d.clip.on) {
            if (!scissor) glEnable(GL_SCISSOR_TEST);
            scissor = true;
            glScissor(d.clip.x, d.clip.y, d.clip.width, d.clip.height);
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        const auto stride = GLsizei(sizeof(draw::Vertex));
        // Indices count from their own draw's first vertex, so the attribute pointers move
        // instead: after draws of 4 and 8 vertices the third starts at vertex 12. This lets a list
        // hold more vertices than 16-bit indices could reach.
        const auto* base = reinterpret_cast<const char*>(vertexBase * sizeof(draw::Vertex));
        glVertexAttribPointer(GLuint(position_), 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(draw::Vertex, x));
        glVertexAttribPointer(GLuint(texCoord_), 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(draw::Vertex, u));
        glVertexAttribPointer(GLuint(color_), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, base + offsetof(draw::Vertex, rgba));
        glDrawElements(GL_TRIANGLES, GLsizei(d.indices.size()), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(indexBase * sizeof(uint16_t)));
        ++counts.drawCalls;
        // A quad is two triangles, six indices; a remainder is dropped, so 9 indices count as 1.
        counts.quads += int(d.indices.size() / 6);
        vertexBase += d.vertices.size();
        indexBase += d.indices.size();
    }
    // Left on, the scissor would also cut the next glClear.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    if (!blending) glEnable(GL_BLEND);
    return counts;
}

}  // namespace gl
