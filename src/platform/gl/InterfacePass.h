#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/UiLayout.h"
#include "platform/gl/FrameContext.h"
#include "platform/gl/GlyphCache.h"
#include "platform/text/FontSet.h"
#include "platform/text/TextLayout.h"

namespace platform {
class Engine;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace gl {

class Particles;

// The interface canvas (the object named "canvas"), laid out for the screen: images, sliced panels,
// texts, pressed buttons, switches, scroll views clipped to their viewports, the fade.
class InterfacePass {
public:
    void draw(const platform::Engine& engine, FrameContext& frame, GlyphCache& glyphs, const text::FontSet& fonts,
              Particles& particles);
    const platform::UiLayout& layout() const { return layout_; }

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
                  const Inherited& state, FrameContext& frame, GlyphCache& glyphs, const text::FontSet& fonts);
    const text::TextLayout& laidOut(const text::Font& font, const platform::Text& label, float width, float height);

    platform::UiLayout layout_;
    std::vector<std::pair<const platform::GameObject*, Inherited>> stack_;
    std::unordered_map<std::string, text::TextLayout> texts_;
    std::vector<Vertex> quads_;
};

}  // namespace gl
