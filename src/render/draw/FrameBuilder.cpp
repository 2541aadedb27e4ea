/*
 * Builds a frame in a fixed sequence: the glyph page is readied, the world pass fills the draw
 * list, the interface pass appends to it, and the result goes out as a reference to state kept
 * here. Both passes write through one FrameContext, and the place where the interface begins is
 * marked between them. Sprites and fonts are loaded once, in the constructor; a failed load leaves
 * a log line for the first frame, and building goes on without them.
 */
#include "render/draw/FrameBuilder.h"

#include <algorithm>
#include <unordered_set>

#include "engine/Engine.h"
#include "platform/Log.h"
#include "render/draw/GlyphAtlas.h"
#include "render/draw/InterfacePass.h"
#include "render/draw/Particles.h"
#include "render/draw/SpriteAtlas.h"
#include "render/draw/WorldPass.h"
#include "render/text/FontSet.h"

namespace draw {

struct FrameBuilder::Parts {
    explicit Parts(const std::string& contentDir) : world(contentDir) {}
    SpriteAtlas sprites;
    GlyphAtlas glyphs;
    text::FontSet fonts;
    WorldPass world;
    InterfacePass interface;
    Particles particles;
    DrawData data;
    Stats stats;
    std::unordered_set<std::string> reportedSprites;
    std::vector<std::pair<platform::LogLevel, std::string>> pendingLog;  // until an engine's log is at hand
};

FrameBuilder::FrameBuilder(std::string contentDir) : parts_(std::make_unique<Parts>(contentDir)) {
    Parts& p = *parts_;
    std::string error;
    if (!p.sprites.load(contentDir + "/atlas", error))
        p.pendingLog.push_back({platform::LogLevel::Error, "renderer: no sprites: " + error});
    if (!p.fonts.load(contentDir + "/fonts", error)) {
        // If both loads fail, the log carries the content folder's error; the one in fallback is
        // dropped.
        std::string fallback;
        if (p.fonts.load(text::FontSet::systemDir, fallback))
            p.pendingLog.push_back({platform::LogLevel::Warning, "renderer: " + error + "; using the system's Quicksand"});
        else
            p.pendingLog.push_back({platform::LogLevel::Error, "renderer: no fonts: " + error});
    }
}

FrameBuilder::~FrameBuilder() = default;

// The picture the game asked for: its data now, and its pages for the painter to load and keep.
void FrameBuilder::wantPicture(int picture, platform::Log& log) {
    Parts& p = *parts_;
    if (picture < 0) return;
    const content::PictureMesh* mesh = p.world.pictures().get(picture, p.sprites.atlas(), log);
    if (!mesh) return;
    // Batches can share a page, so each handle goes in once, in the order first met. The painter's
    // list was emptied earlier in the same frame.
    std::vector<TextureHandle>& wanted = p.data.pagesWanted;
    for (const content::PictureBatch& batch : mesh->batches)
        if (std::find(wanted.begin(), wanted.end(), atlasPage(batch.page)) == wanted.end())
            wanted.push_back(atlasPage(batch.page));
}

const FrameBuilder::Stats& FrameBuilder::stats() const { return parts_->stats; }

void FrameBuilder::contentArrived() { parts_->world.pictures().forgetFailures(); }

void FrameBuilder::setContentLater(bool later) { parts_->world.pictures().setMissingLater(later); }

const DrawData& FrameBuilder::build(const platform::Engine& engine, int width, int height, bool layers) {
    Parts& p = *parts_;
    platform::Log& log = engine.log();
    for (const auto& [level, line] : p.pendingLog) log.write(level, line);
    p.pendingLog.clear();
    DrawData& d = p.data;
    d.width = width;
    d.height = height;
    d.clear = true;
    d.clearColor = 0xff000000u;
    d.layer.wanted = false;
    d.list.clear();
    d.interfaceFrom = 0;
    d.pagesWanted.clear();
    d.atlasDir = &p.sprites.dir();
    d.atlas = &p.sprites.atlas();
    d.glyphPixels = &p.glyphs.pixels();
    d.glyphPageSize = GlyphAtlas::pageSize;
    if (width <= 0 || height <= 0) {
        log.warning("renderer: nothing drawn into a framebuffer of " + std::to_string(width) + "x" + std::to_string(height));
        // takeChangedRows is not called on this path, so rows changed so far stay pending in the
        // atlas for the next frame that draws.
        d.glyphRowsChanged = {};
        return d;
    }
    if (!layers) p.world.pictureLayer().unsupported();

    // This can clear the page and raise its generation, so it must come before anything takes
    // texture coordinates from the page.
    p.glyphs.beginFrame();
    p.sprites.registerWhiteTexels(d.list);
    p.glyphs.registerWhiteTexel(d.list);
    d.list.setDefaultTexture(kGlyphPage);

    // The engine's screen may be measured in other pixels than the framebuffer (high-density displays).
    const float sx = engine.screen.width > 0 ? float(width) / float(engine.screen.width) : 1.f;
    // A screen 540 high in a framebuffer 1080 high gives 2; a screen size of zero or less gives 1
    // instead of a division by it.
    const float sy = engine.screen.height > 0 ? float(height) / float(engine.screen.height) : 1.f;
    FrameContext frame{d.list, p.sprites, log, p.reportedSprites, platform::Affine{sx, 0, 0, sy, 0, 0},
                       float(width), float(height)};
    wantPicture(engine.picture.wanted(), log);
    p.world.draw(engine, frame, p.particles, d.layer);
    d.clearColor = p.world.surround().clearColor();
    // Counted before the interface adds its own draws, so the covering test below looks at the
    // world alone.
    const size_t worldDraws = d.list.draws().size();
    d.interfaceFrom = d.list.startPart();
    p.interface.draw(engine, frame, p.glyphs, p.fonts, p.particles);
    p.particles.endFrame();
    p.stats = {p.interface.elementsDrawn(), p.interface.elementsRebuilt()};
    // Taken after the interface pass, because its texts add glyphs to the page while they are
    // drawn.
    d.glyphRowsChanged = p.glyphs.takeChangedRows();

    // An opaque picture over the whole framebuffer leaves nothing of the clear to see: its first draw,
    // or the columns of its layer, side by side without a gap, that come first.
    Box covered;
    // In a framebuffer 1920 wide, layer columns from 0 to 960 and from 960 to 1920 grow the box to
    // the full width. The run ends at the first draw that is not opaque, or at a later one that is
    // not a layer column.
    for (size_t i = 0; i < worldDraws; ++i) {
        const DrawList::Draw& draw = d.list.draws()[i];
        if (!draw.opaque || (i > 0 && layerTileOf(draw.texture) < 0)) break;
        if (i == 0)
            covered = draw.bounds;
        else
            covered.add(draw.bounds);
    }
    d.clear = !(covered.x0 <= 0 && covered.y0 <= 0 && covered.x1 >= float(width) && covered.y1 >= float(height));
    return d;
}

}  // namespace draw
