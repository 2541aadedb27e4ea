/*
 * Compiles one shader program and paints draw lists with it, sending to the GL buffers just what
 * differs from their last contents. A frame goes through the textures first, then the layer, then
 * the test whether the window needs painting, and last the window itself in two runs, world and
 * interface. paintList does the drawing for the window, the layer and plain lists, while refill
 * keeps a copy of each buffer in step with its store. The GL context must be current from
 * construction to destruction.
 */
#include "render/gl/Painter.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace gl {

namespace {

// Maps 0..uScreen to -1..1 without turning y over, so y grows upwards: x 480 on a screen 1920 wide
// becomes -0.5.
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

// Medium precision may be too coarse to tell texels apart on a large page, so high is taken where
// the device has it.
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

// Gives a shader the caller must delete, or 0 with the log in error and nothing left to delete.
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

// Makes the bound buffer hold `next`, sending only the stretches that differ from `held` (what it
// holds now); differences a few elements apart go in one call, as each call costs more than the
// bytes between them. The bytes sent.
template <typename T>
size_t refill(GLenum target, const std::vector<T>& next, std::vector<T>& held) {
    // The size of `held` is that of the store, and glBufferSubData cannot write past it, so a
    // longer list needs a new store.
    if (next.size() > held.size()) {
        // Grown: the whole, in a store that grows with it.
        glBufferData(target, GLsizeiptr(next.size() * sizeof(T)), next.data(), GL_DYNAMIC_DRAW);
        held = next;
        return next.size() * sizeof(T);
    }
    constexpr size_t joinWithin = 256 / sizeof(T);  // alike elements between two differences sent with them
    // Compares bytes, not values, so 0.0 and -0.0 count as different and are sent.
    const auto same = [&](size_t i) { return std::memcmp(&next[i], &held[i], sizeof(T)) == 0; };
    size_t sent = 0;
    for (size_t first = 0; first < next.size();) {
        if (same(first)) {
            ++first;
            continue;
        }
        size_t end = first + 1;
        // Each difference found moves the end on and starts the count of alike elements again.
        // With 2-byte indices joinWithin is 128: differences at 10 and 100 go in one call of 91
        // elements, 182 bytes.
        for (size_t i = end; i < next.size() && i - end < joinWithin; ++i)
            if (!same(i)) end = i + 1;
        glBufferSubData(target, GLintptr(first * sizeof(T)), GLsizeiptr((end - first) * sizeof(T)),
                        next.data() + first);
        // The copy must follow each send, or a later frame would take stale elements for alike and
        // leave them unsent.
        std::copy(next.begin() + std::ptrdiff_t(first), next.begin() + std::ptrdiff_t(end),
                  held.begin() + std::ptrdiff_t(first));
        sent += (end - first) * sizeof(T);
        first = end;
    }
    // What lies past a shrunk frame's end stays in the store, unused; the copy keeps it too, so a
    // frame growing back into it compares against what is there.
    return sent;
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
    // Not compiled after a failed vertex shader, so error_ keeps the first failure.
    GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, kFragmentShader, error_) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // GL keeps attached shaders until the program goes, so the names can be let go here, whether
    // or not the link worked.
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
    // Set after a good link, so that ready() and the early returns in painting can go by program_
    // alone.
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
    // The list's textures are GL names already and pass through unchanged. Its own buffers leave
    // those of the window's frames as they were. shown_ is not told, so a caller painting into the
    // window this way must call repaint().
    return paintList(list, width, height, [](unsigned name) { return GLuint(name); },
                     {{0, list.draws().size(), &listBuffers_}});
}

Painter::Counts Painter::paint(const draw::DrawData& data, const std::function<bool()>& surfaceThere) {
    Counts counts;
    if (!program_) return counts;
    const auto resolve = [&](unsigned handle) { return textures_.resolve(handle); };
    // Comes before any handle is resolved, and both ways out below pair it with endFrame.
    textures_.beginFrame(data);
    if (data.layer.wanted) {
        // Drawn ahead of the window, whose draws may sample the layer's texture.
        const Counts layer = textures_.renderLayer(data.layer, [&](const draw::DrawList& list, int w, int h) {
            return paintList(list, w, h, resolve, {{0, list.draws().size(), &layerBuffers_}});
        });
        counts = layer;
    }
    const bool texturesChanged = textures_.pagesLoaded() > 0;
    // surfaceThere is not asked when the frame is the same. When it says no, shown_ keeps the
    // older frame, as the window was not touched.
    if (shown_.same(data, texturesChanged) || (surfaceThere && !surfaceThere())) {
        counts.painted = false;
        counts.pagesLoaded = textures_.pagesLoaded();
        textures_.endFrame();
        return counts;
    }
    // Set after the layer, which is painted at a size of its own.
    glViewport(0, 0, data.width, data.height);
    if (data.clear) {
        // Red is in the lowest byte: 0xff0080ff clears to red 1, green about 0.5 and blue 0. The
        // top byte is not read, and alpha is cleared to 1.
        const auto channel = [&](int shift) { return float((data.clearColor >> shift) & 0xffu) / 255.f; };
        glClearColor(channel(0), channel(8), channel(16), 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // The world and the interface in buffers of their own: a pan moves the picture's quads, and the
    // interface after them stays where it was in its buffer, unsent.
    const size_t draws = data.list.draws().size(), split = std::min(data.interfaceFrom, draws);
    const Counts frame = paintList(data.list, data.width, data.height, resolve,
                                   {{0, split, &worldBuffers_}, {split, draws, &interfaceBuffers_}});
    counts.drawCalls += frame.drawCalls;
    counts.quads += frame.quads;
    counts.textureBinds += frame.textureBinds;
    counts.uploadedBytes += frame.uploadedBytes;
    counts.pagesLoaded = textures_.pagesLoaded();
    textures_.endFrame();
    shown_.remember(data);
    ++framesPainted_;
    return counts;
}

Painter::Counts Painter::paintList(const draw::DrawList& list, int width, int height,
                                   const std::function<GLuint(unsigned)>& texture, std::initializer_list<Run> runs) {
    Counts counts;
    if (!program_ || list.draws().empty()) return counts;
    glUseProgram(program_);
    glUniform2f(screen_, float(width), float(height));
    glUniform1i(sampler_, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnableVertexAttribArray(GLuint(position_));
    glEnableVertexAttribArray(GLuint(texCoord_));
    glEnableVertexAttribArray(GLuint(color_));
    glEnable(GL_BLEND);
    // Colours come already multiplied by their alpha, so the source is added whole; GL_SRC_ALPHA
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);

    // These three follow the GL state across both runs, so a change is sent when a draw needs it.
    // They start from blending just enabled and a scissor test that is off.
    GLuint bound = 0;
    bool scissor = false, blending = true;
    for (const Run& run : runs) {
        if (run.first >= run.end) continue;
        // The run's draws' vertices and indices in its pair of buffers; each draw then points at its own part.
        vertices_.clear();
        indices_.clear();
        for (size_t i = run.first; i < run.end; ++i) {
            const draw::DrawList::Draw& d = list.draws()[i];
            // Indices are copied unchanged: they count from their own draw's first vertex, which
            // keeps them within 16 bits however long the run is.
            vertices_.insert(vertices_.end(), d.vertices.begin(), d.vertices.end());
            indices_.insert(indices_.end(), d.indices.begin(), d.indices.end());
        }
        // refill writes to the bound buffer, and the attribute pointers below take the one bound
        // when they are set.
        glBindBuffer(GL_ARRAY_BUFFER, run.buffers->vertex);
        counts.uploadedBytes += refill(GL_ARRAY_BUFFER, vertices_, run.buffers->vertices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, run.buffers->index);
        counts.uploadedBytes += refill(GL_ELEMENT_ARRAY_BUFFER, indices_, run.buffers->indices);

        size_t vertexBase = 0, indexBase = 0;
        for (size_t i = run.first; i < run.end; ++i) {
            const draw::DrawList::Draw& d = list.draws()[i];
            if (const GLuint name = texture(d.texture); name != bound) {
                glBindTexture(GL_TEXTURE_2D, name);
                bound = name;
                ++counts.textureBinds;
            }
            // Equal means the wrong mode is on: an opaque draw with blending, or a see-through one
            // without.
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
            // ES 2.0 has no base vertex for a draw call, so the pointers move instead. After a
            // draw of 4 vertices and 6 indices, the next starts at vertex 4 and at byte 12 of the
            // indices.
            const auto* base = reinterpret_cast<const char*>(vertexBase * sizeof(draw::Vertex));
            glVertexAttribPointer(GLuint(position_), 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(draw::Vertex, x));
            glVertexAttribPointer(GLuint(texCoord_), 2, GL_FLOAT, GL_FALSE, stride, base + offsetof(draw::Vertex, u));
            glVertexAttribPointer(GLuint(color_), 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                                  base + offsetof(draw::Vertex, rgba));
            glDrawElements(GL_TRIANGLES, GLsizei(d.indices.size()), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(indexBase * sizeof(uint16_t)));
            ++counts.drawCalls;
            counts.quads += int(d.indices.size() / 6);
            vertexBase += d.vertices.size();
            indexBase += d.indices.size();
        }
    }
    // glClear obeys the scissor test, so leaving it on would cut the next frame's clear to the
    // last clip.
    if (scissor) glDisable(GL_SCISSOR_TEST);
    if (!blending) glEnable(GL_BLEND);
    return counts;
}

}  // namespace gl
