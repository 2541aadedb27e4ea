#pragma once

namespace draw {

// Textures in draw data are named by handle; the painter keeps the textures behind them.
using TextureHandle = unsigned;

inline constexpr TextureHandle kGlyphPage = 1;     // the text glyphs (GlyphAtlas)
inline constexpr TextureHandle kPictureLayer = 2;  // the picture drawn once into a texture (PictureLayer)
inline constexpr TextureHandle kBlankTexture = 3;  // one transparent texel, for pages not there
// A layer wider than a texture takes side by side columns of it: its first is kPictureLayer.
inline constexpr int kLayerTiles = 4;
inline constexpr TextureHandle layerTile(int column) { return column == 0 ? kPictureLayer : TextureHandle(3 + column); }
// The column a handle names, or -1 when it names none.
inline constexpr int layerTileOf(TextureHandle h) {
    return h == kPictureLayer ? 0 : h >= 4 && h < TextureHandle(3 + kLayerTiles) ? int(h) - 3 : -1;
}
inline constexpr TextureHandle kFirstAtlasPage = 16;

inline constexpr TextureHandle atlasPage(int page) { return kFirstAtlasPage + TextureHandle(page); }
inline constexpr bool isAtlasPage(TextureHandle h) { return h >= kFirstAtlasPage; }
inline constexpr int pageOf(TextureHandle h) { return int(h - kFirstAtlasPage); }

}  // namespace draw
