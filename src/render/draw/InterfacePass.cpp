/*
 * Walks the laid-out canvas, parents first, and appends quads for images, texts and particle
 * bursts to the frame's list. Visibility, shade, press and clip pass down through a stack of
 * ancestors' states. drawImage and drawText sum up what they are about to draw in a Look; reuse
 * compares it with the stored one, and the quads are made again only if it differs or none are
 * stored. The clip is not part of the Look: emit takes it fresh each time, so a moved viewport
 * alone rebuilds nothing.
 */
#include "render/draw/InterfacePass.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/Engine.h"
#include "engine/Ui.h"
#include "render/draw/ComponentKind.h"
#include "render/draw/Particles.h"

namespace draw {

using platform::Affine;
using platform::Vec3;

namespace {

constexpr float kPressedShade = 0.8f, kPressedScale = 0.95f;

// An element's components by kind, gathered before the walk; null where it has none.
struct Parts {
    const platform::Image* image = nullptr;
    const platform::Text* text = nullptr;
    const platform::Button* button = nullptr;
    const platform::Toggle* toggle = nullptr;
    const platform::ScrollView* scroll = nullptr;
    const platform::ParticleBurst* burst = nullptr;
};

Parts partsOf(const platform::GameObject& o) {
    Parts p;
    for (const auto& c : o.components()) {
        // The casts are unchecked, so each case must name the type that kindOf stands for. Of two
        // components of one kind, the later one is kept.
        switch (kindOf(*c)) {
            case ComponentKind::Image: p.image = static_cast<const platform::Image*>(c.get()); break;
            case ComponentKind::Text: p.text = static_cast<const platform::Text*>(c.get()); break;
            case ComponentKind::Button: p.button = static_cast<const platform::Button*>(c.get()); break;
            case ComponentKind::Toggle: p.toggle = static_cast<const platform::Toggle*>(c.get()); break;
            case ComponentKind::Scroll: p.scroll = static_cast<const platform::ScrollView*>(c.get()); break;
            case ComponentKind::Burst: p.burst = static_cast<const platform::ParticleBurst*>(c.get()); break;
            default: break;
        }
    }
    return p;
}

// The framebuffer rectangle around a laid-out rect, for the scissor.
Clip clipAround(const platform::UiRect& r, const Affine& toFramebuffer) {
    // All four corners are mapped, because a rotation or a flip changes which of them lie
    // outermost.
    const Vec3 c[4] = {toFramebuffer.apply({r.x, r.y}), toFramebuffer.apply({r.x + r.width, r.y}),
                       toFramebuffer.apply({r.x + r.width, r.y + r.height}), toFramebuffer.apply({r.x, r.y + r.height})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec3& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Clip clip;
    clip.on = true;
    clip.x = int(std::floor(x0));
    clip.y = int(std::floor(y0));
    // Rounding outwards keeps partly covered pixels: from 10.4 to 20.2, x is 10 and the width 21 -
    // 10 = 11.
    clip.width = std::max(0, int(std::ceil(x1)) - clip.x);
    clip.height = std::max(0, int(std::ceil(y1)) - clip.y);
    return clip;
}

// Gives the corners in the order appendQuad expects, with y0 as the bottom edge.
void corners(const Affine& m, float x0, float y0, float x1, float y1, Vec3 out[4]) {
    out[0] = m.apply({x0, y0});
    out[1] = m.apply({x1, y0});
    out[2] = m.apply({x1, y1});
    out[3] = m.apply({x0, y1});
}

}  // namespace

void InterfacePass::draw(const platform::Engine& engine, FrameContext& frame, GlyphAtlas& glyphs,
                         const text::FontSet& fonts, Particles& particles) {
    ++frame_;
    // Reset ahead of the early return, so a frame without a canvas reports zero elements.
    drawn_ = rebuilt_ = 0;
    // Pieces of elements not drawn for a while (hidden screens, destroyed objects) are let go.
    if (frame_ % 600 == 0)
        for (auto* pieces : {&images_, &labels_})
            std::erase_if(*pieces, [this](const auto& e) { return frame_ - e.second.lastFrame > 600; });
    const platform::GameObject* canvas = engine.scene.canvas();
    if (!canvas || !canvas->activeInHierarchy()) return;
    layout_ = &engine.layOutInterface();
    const auto& order = layout_->order();

    std::vector<Parts> parts;
    parts.reserve(order.size());
    std::unordered_set<const platform::GameObject*> offGraphics;
    // This needs a pass of its own: a toggle's graphic can come before the toggle in the order,
    // and would be drawn before the toggle was seen to be off.
    for (const platform::GameObject* o : order) {
        parts.push_back(partsOf(*o));
        if (const auto* t = parts.back().toggle; t && t->graphic && !t->isOn) offGraphics.insert(t->graphic);
    }

    const float scale = layout_->canvas().scale, now = engine.time.now();
    // The order lists parents before their children, each subtree in one run: the states of an
    // element's ancestors are the stack below it.
    stack_.clear();
    for (size_t i = 0; i < order.size(); ++i) {
        const platform::GameObject& o = *order[i];
        while (!stack_.empty() && stack_.back().first != o.parent()) stack_.pop_back();
        Inherited st;
        if (!stack_.empty()) {
            // A copy, so what this element changes reaches its descendants but not its siblings.
            st = stack_.back().second;
            // The viewport clips the scroll view's content and not its other children. Below the
            // content the clip travels on in st.clip, while the mark itself is dropped from each
            // child's copy.
            if (st.clippedChild == &o) st.clip = st.clip.intersect(st.childClip);
            st.clippedChild = nullptr;
        }
        st.shown = st.shown && o.activeSelf() && !offGraphics.count(&o);
        const platform::UiRect* rect = layout_->rectOf(o);
        if (!st.shown || !rect) {
            // A hidden element is pushed all the same. Without it, its children would not find
            // their parent, would empty the stack and start from the defaults, which are shown.
            st.shown = false;
            stack_.push_back({&o, st});
            continue;
        }
        const Parts& p = parts[i];
        if (p.button && p.button->pressed && p.button->interactable) {
            // The centre includes the presses of ancestors, so a pressed button inside another
            // shrinks about the point where it now stands.
            const Vec3 centre = st.press.apply(rect->toScreen.apply({rect->x + rect->width / 2, rect->y + rect->height / 2}));
            // Scales about the centre: with centre.x at 200 the offset is 10, so 200 stays at 200
            // and 100 moves to 100 * 0.95 + 10 = 105.
            const Affine shrink{kPressedScale, 0, 0, kPressedScale, centre.x * (1 - kPressedScale),
                                centre.y * (1 - kPressedScale)};
            st.press = st.press.then(shrink);
            st.shade *= kPressedShade;
        }
        // The press sits between the other two maps because its centre is in screen pixels;
        // applied after the framebuffer's scale, it would shrink about the wrong point.
        const Affine toFramebuffer = rect->toScreen.then(st.press).then(frame.toFramebuffer);
        if (p.scroll && p.scroll->content) {
            st.clippedChild = p.scroll->content;
            st.childClip = clipAround(*rect, toFramebuffer);
        }
        // Image, text and burst enter the list in this order, and all of them before the element's
        // children.
        if (p.image) drawImage(*p.image, *rect, toFramebuffer, st, frame);
        if (p.text) drawText(*p.text, *rect, toFramebuffer, st, frame, glyphs, fonts);
        if (p.burst) {
            particles.follow(*p.burst, rect->pivot, 60 * scale, now);
            particles.draw(frame, *p.burst, toFramebuffer, now);
        }
        stack_.push_back({&o, st});
    }
}

void InterfacePass::drawImage(const platform::Image& image, const platform::UiRect& rect, const Affine& toFramebuffer,
                              const Inherited& st, FrameContext& frame) {
    platform::Color c = image.color;
    c.r *= st.shade, c.g *= st.shade, c.b *= st.shade;
    const float fill = std::clamp(image.fillAmount, 0.f, 1.f);
    // Tested before reuse, so an unseen image is not counted and its piece is left to age. The
    // size test also keeps w / h below from dividing by zero.
    if (c.a <= 0.002f || fill <= 0 || rect.width <= 0 || rect.height <= 0) return;
    SpriteImage sp;
    const bool plain = image.sprite.empty();  // no sprite: a plain rectangle of the colour
    if (!plain && !frame.sprite(image.sprite, sp)) return;
    float x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    if (!plain && image.preserveAspect) {
        const float aspect = float(sp.info->width) / float(sp.info->height);
        // A square sprite in a 200 x 100 rect has 2 > 1, so w becomes 100 and x moves in by 50. In
        // a narrower rect the height is cut and centred in the same way.
        if (w / h > aspect) {
            x += (w - h * aspect) / 2;
            w = h * aspect;
        } else {
            y += (h - w / aspect) / 2;
            h = w / aspect;
        }
    }
    const uint32_t rgba = packColor(c);
    ++drawn_;
    // Whatever the quads below depend on has to be in here, or a stale piece would be drawn after
    // a change. The rect goes in after the aspect fit, so preserveAspect needs no entry of its
    // own.
    Look look{image.sprite, {x, y, w, h, toFramebuffer.a, toFramebuffer.b, toFramebuffer.c, toFramebuffer.d,
                             toFramebuffer.tx, toFramebuffer.ty, fill, layout_->canvas().scale, float(image.type)},
              int(rgba)};
    Piece* piece = nullptr;
    if (!reuse(images_, &image, std::move(look), piece)) {
        emit(*piece, st.clip, frame);
        return;
    }
    quads_.clear();
    Vec3 q[4];
    const auto* s = plain ? nullptr : sp.info;
    // A sliced image whose borders are all zero takes the single quad below.
    const bool sliced = s && image.type == platform::Image::Type::Sliced &&
                        (s->border[0] || s->border[1] || s->border[2] || s->border[3]);
    if (sliced) {
        // Borders keep their size (sprite pixels at 100 a unit are reference pixels); only the
        // middle stretches. A rect smaller than its borders shrinks them alike.
        const float k = 100.f / (s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100.f) * layout_->canvas().scale;
        // At 100 pixels a unit and a canvas scale of 2, k is 2 and a border of 10 sprite pixels
        // takes 20 layout pixels.
        float l = float(s->border[0]) * k, b = float(s->border[1]) * k, r = float(s->border[2]) * k, t = float(s->border[3]) * k;
        if (l + r > w) {
            // Borders of 30 and 30 in a width of 40 give f = 2/3, so each becomes 20 and the
            // middle column vanishes.
            const float f = w / (l + r);
            l *= f, r *= f;
        }
        if (b + t > h) {
            const float f = h / (b + t);
            b *= f, t *= f;
        }
        const float du = (sp.u1 - sp.u0) / float(s->width), dv = (sp.v1 - sp.v0) / float(s->height);
        const float xs[4] = {x, x + l, x + w - r, x + w}, ys[4] = {y, y + b, y + h - t, y + h};
        // The texture cuts use the full borders even when the drawn ones were shrunk, so a small
        // panel shows whole corners, only smaller.
        const float us[4] = {sp.u0, sp.u0 + float(s->border[0]) * du, sp.u1 - float(s->border[2]) * du, sp.u1};
        // v runs down while y runs up: the bottom border is measured back from v1 and the top one
        // onward from v0.
        const float vs[4] = {sp.v1, sp.v1 - float(s->border[1]) * dv, sp.v0 + float(s->border[3]) * dv, sp.v0};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                // A border of zero, or a middle squeezed to nothing, leaves a cell without area.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                corners(toFramebuffer, xs[i], ys[j], xs[i + 1], ys[j + 1], q);
                appendQuad(quads_, q, us[i], vs[j + 1], us[i + 1], vs[j], rgba);
            }
    } else {
        // A partial fill shows the left part of the image.
        corners(toFramebuffer, x, y, x + w * fill, y + h, q);
        // The rect and the texture are cut by the same fraction, so nothing is squeezed: at 0.25,
        // an image 200 wide covers 50 with the first quarter of its texture.
        appendQuad(quads_, q, sp.u0, sp.v0, sp.u0 + (sp.u1 - sp.u0) * fill, sp.v1, rgba);
    }
    piece->texture = plain ? DrawList::anyTexture : sp.texture;
    // Copied, not moved, so quads_ keeps its storage for the next element.
    piece->quads = quads_;
    emit(*piece, st.clip, frame);
}

size_t InterfacePass::TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>{}(k.text);
    for (float f : {k.fontSize, k.width, k.height}) h = h * 1000003u ^ std::hash<float>{}(f);
    return h * 31u + size_t(k.style);
}

// The reference holds until a later call empties the table, so use it before asking for another
// layout.
const text::TextLayout& InterfacePass::laidOut(const text::Font& font, const platform::Text& label, float width,
                                               float height) {
    // The style packs two bits each for align and valign, then one each for bold, wrap and shrink.
    // The font is not in the key itself: bold stands for it, as drawText picks the face by that
    // flag.
    TextKey key{label.text, label.fontSize, width, height,
                int(label.align) | int(label.valign) << 2 | int(label.bold) << 4 | int(label.wrap) << 5 |
                    int(label.shrink) << 6};
    if (auto it = texts_.find(key); it != texts_.end()) return it->second;
    if (texts_.size() > 4000) texts_.clear();  // texts that change every frame (timers) must not pile up
    const text::TextStyle style{label.fontSize, label.align, label.valign, label.wrap, label.shrink};
    return texts_.emplace(std::move(key), text::layoutText(font, label.text, style, width, height)).first->second;
}

// On true the new look is already stored and the caller must fill in the texture and the quads. A
// piece without quads counts as changed even when its look is equal, so a text of blanks alone is
// tried again each frame.
bool InterfacePass::reuse(std::unordered_map<const void*, Piece>& pieces, const void* key, Look&& look, Piece*& out) {
    Piece& piece = pieces[key];
    piece.lastFrame = frame_;
    out = &piece;
    if (!piece.quads.empty() && piece.look == look) return false;
    piece.look = std::move(look);
    piece.quads.clear();
    ++rebuilt_;
    return true;
}

void InterfacePass::emit(const Piece& piece, const Clip& clip, FrameContext& frame) const {
    if (!piece.quads.empty()) frame.list.quads(piece.texture, clip, piece.quads.data(), piece.quads.size() / 4);
}

void InterfacePass::drawText(const platform::Text& label, const platform::UiRect& rect, const Affine& toFramebuffer,
                             const Inherited& st, FrameContext& frame, GlyphAtlas& glyphs, const text::FontSet& fonts) {
    platform::Color c = label.color;
    c.r *= st.shade, c.g *= st.shade, c.b *= st.shade;
    if (label.text.empty() || c.a <= 0.002f || !fonts.loaded()) return;
    const float scale = layout_->canvas().scale;
    const uint32_t rgba = packColor(c);
    ++drawn_;
    Look look{label.text, {rect.x, rect.y, rect.width, rect.height, toFramebuffer.a, toFramebuffer.b, toFramebuffer.c,
                           toFramebuffer.d, toFramebuffer.tx, toFramebuffer.ty, label.fontSize, scale,
                           float(glyphs.generation())},
              int(rgba)};
    // Slots 0 to 12 are filled in order above, with the page's generation in slot 12, so a cleared
    // page makes every text's look differ. A value put in before it would shift that slot, which
    // is also written by number at the end of this method.
    look.numbers[13] = float(int(label.align) | int(label.valign) << 2 | int(label.bold) << 4 | int(label.wrap) << 5 |
                             int(label.shrink) << 6);
    Piece* piece = nullptr;
    if (!reuse(labels_, &label, std::move(look), piece)) {
        emit(*piece, st.clip, frame);
        return;
    }
    const text::Font& font = fonts.face(label.bold);
    // Laid out in reference pixels, so a text breaks the same way on every screen.
    const text::TextLayout& t = laidOut(font, label, rect.width / scale, rect.height / scale);
    const float em = t.size * scale;  // layout pixels
    // Size 20 at a canvas scale of 1.5 is an em of 30, and a framebuffer scale of 2 makes that 60
    // pixels. The em places the quads; pixels only chooses the cached bitmap.
    const float pixels = em * toFramebuffer.scaleX();
    const int generation = glyphs.generation();
    quads_.clear();
    Vec3 q[4];
    const float top = rect.y + rect.height;
    for (const text::PlacedGlyph& g : t.glyphs) {
        const GlyphAtlas::Glyph* cached = glyphs.get(font, g.glyph, pixels);
        // A blank glyph, or one the page has no room for, is left out and the rest of the text
        // goes on.
        if (!cached) continue;
        // Glyph positions run down from the top edge while the rect's y runs up. With top at 100,
        // g.y 20, scale 1, em 20 and cached->top -0.8, y1 is 100 - 20 + 16 = 96.
        const float x0 = rect.x + g.x * scale + cached->left * em, y1 = top - g.y * scale - cached->top * em;
        corners(toFramebuffer, x0, y1 - cached->height * em, x0 + cached->width * em, y1, q);
        appendQuad(quads_, q, cached->u0, cached->v0, cached->u1, cached->v1, rgba);
    }
    piece->texture = kGlyphPage;
    piece->quads = quads_;
    // A page cleared while this text was laid out (or glyphs it could not take) means drawing it
    // again next frame.
    if (glyphs.generation() != generation || glyphs.full()) piece->look.numbers[12] = -1;
    // Generations start at 1, so the -1 above matches none of them and reuse asks for a rebuild
    // next frame. What could be built is still drawn in this one.
    emit(*piece, st.clip, frame);
}

}  // namespace draw
