#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/UiLayout.h"
#include "render/draw/FrameContext.h"
#include "render/draw/GlyphAtlas.h"
#include "render/text/FontSet.h"
#include "render/text/TextLayout.h"

namespace platform {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace draw {

class Particles;

// The interface canvas (the scene's Canvas), laid out for the screen: images, sliced panels,
// texts, pressed buttons, switches, scroll views clipped to their viewports, the fade.
class InterfacePass {
public:
    void draw(const platform::Engine& engine, FrameContext& frame, GlyphAtlas& glyphs, const text::FontSet& fonts,
              Particles& particles);
    int elementsDrawn() const { return drawn_; }
    int elementsRebuilt() const { return rebuilt_; }

private:
    // What an element takes from its parents.
    struct Inherited {
        bool shown = true;
        float shade = 1;                  // pressed buttons darken what they hold
        platform::Affine press;           // and shrink it a little, on the screen
        Clip clip;                        // inside a scroll view's viewport
        const platform::GameObject* clippedChild = nullptr;  // a scroll view's content
        Clip childClip;
    };
    void drawImage(const platform::Image& image, const platform::UiRect& rect, const platform::Affine& toFramebuffer,
                   const Inherited& state, FrameContext& frame);
    void drawText(const platform::Text& label, const platform::UiRect& rect, const platform::Affine& toFramebuffer,
                  const Inherited& state, FrameContext& frame, GlyphAtlas& glyphs, const text::FontSet& fonts);
    const text::TextLayout& laidOut(const text::Font& font, const platform::Text& label, float width, float height);

    // Everything an element's quads depend on: equal looks give equal quads, so they are reused.
    struct Look {
        std::string words;  // the sprite's name or the text
        std::array<float, 16> numbers{};
        int flags = 0;
        bool operator==(const Look&) const = default;
    };
    struct Piece {
        Look look;
        TextureHandle texture = 0;
        std::vector<Vertex> quads;
        uint64_t lastFrame = 0;
    };
    // The element's piece, remade when its look changed; true when it was remade.
    bool reuse(std::unordered_map<const void*, Piece>& pieces, const void* key, Look&& look, Piece*& out);
    void emit(const Piece& piece, const Clip& clip, FrameContext& frame) const;

    // Texts laid out, by what decides their layout.
    struct TextKey {
        std::string text;
        float fontSize = 0, width = 0, height = 0;
        int style = 0;
        bool operator==(const TextKey&) const = default;
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& k) const;
    };

    const platform::UiLayout* layout_ = nullptr;  // the engine's, for the frame being drawn
    std::vector<std::pair<const platform::GameObject*, Inherited>> stack_;
    std::unordered_map<TextKey, text::TextLayout, TextKeyHash> texts_;
    std::unordered_map<const void*, Piece> images_, labels_;
    std::vector<Vertex> quads_;
    uint64_t frame_ = 0;
    int drawn_ = 0, rebuilt_ = 0;
};

}  // namespace draw
