#include <gtest/gtest.h>

#include "render/draw/DrawList.h"

namespace {

constexpr unsigned kPageA = 11, kPageB = 12;

void square(draw::DrawList& list, unsigned texture, float x, float y, const draw::Clip& clip = {}) {
    const draw::Vertex v[4] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
    list.quads(texture, clip, v, 1);
}

}  // namespace

// Pieces that do not overlap what lies between join an earlier draw of their texture; overlapping
// ones keep their order.
TEST(DrawList, JoinsEarlierDrawsOnlyPastPiecesItDoesNotOverlap) {
    draw::DrawList list;
    square(list, kPageA, 0, 0);
    square(list, kPageB, 20, 0);
    square(list, kPageA, 40, 0);  // clear of the B square: joins the first draw
    ASSERT_EQ(list.draws().size(), 2u);
    EXPECT_EQ(list.draws()[0].indices.size(), 12u);
    square(list, kPageA, 25, 5);  // over the B square: must be drawn after it
    ASSERT_EQ(list.draws().size(), 3u);
    EXPECT_EQ(list.draws()[2].texture, kPageA);
    square(list, kPageB, 100, 100);  // joins B's draw, the latest with its texture
    EXPECT_EQ(list.draws().size(), 3u);
    EXPECT_EQ(list.draws()[1].indices.size(), 12u);
}

// A new part (the interface after the world) joins none of the draws before it, even those it could,
// and within the part pieces join as before; a cleared list starts with one part again.
TEST(DrawList, APartJoinsNoDrawBeforeIt) {
    draw::DrawList list;
    list.setWhiteTexel(kPageA, 0, 0);
    square(list, kPageA, 0, 0);
    EXPECT_EQ(list.startPart(), 1u);
    square(list, kPageA, 40, 0);
    square(list, draw::DrawList::anyTexture, 80, 0);
    ASSERT_EQ(list.draws().size(), 2u);
    EXPECT_EQ(list.draws()[0].indices.size(), 6u);
    EXPECT_EQ(list.draws()[1].indices.size(), 12u);
    list.clear();
    square(list, kPageA, 0, 0);
    square(list, kPageA, 40, 0);
    EXPECT_EQ(list.draws().size(), 1u);
}

TEST(DrawList, PlainColoursTakeAnyTextureWithAWhiteTexelAndClipsSplit) {
    draw::DrawList list;
    list.setWhiteTexel(kPageB, 0.25f, 0.75f);
    list.setDefaultTexture(kPageA);
    square(list, kPageB, 0, 0);
    square(list, draw::DrawList::anyTexture, 50, 50);
    ASSERT_EQ(list.draws().size(), 1u);
    EXPECT_EQ(list.draws()[0].vertices[4].u, 0.25f);
    EXPECT_EQ(list.draws()[0].vertices[4].v, 0.75f);
    draw::Clip clip;
    clip.on = true;
    clip.width = clip.height = 200;
    square(list, kPageB, 70, 70, clip);  // another scissor: another draw
    EXPECT_EQ(list.draws().size(), 2u);
    square(list, kPageB, 300, 300);  // clear of the clipped draw: joins the first
    EXPECT_EQ(list.draws().size(), 2u);
    // Nothing to draw: empty, clipped away, or degenerate.
    draw::Clip nowhere;
    nowhere.on = true;
    square(list, kPageA, 0, 0, nowhere);
    const draw::Vertex flat[4] = {{0, 0}, {10, 0}, {10, 0}, {0, 0}};
    list.quads(kPageA, {}, flat, 1);
    EXPECT_EQ(list.draws().size(), 2u);
}

// A text's glyphs block only where they are: an image in the gap between two glyphs, later in the
// order, still joins the draw before the text.
TEST(DrawList, EachQuadOfAPieceBlocksOnlyItsOwnArea) {
    draw::DrawList list;
    square(list, kPageA, 0, 0);
    const draw::Vertex glyphs[8] = {{100, 0}, {110, 0}, {110, 10}, {100, 10}, {130, 0}, {140, 0}, {140, 10}, {130, 10}};
    list.quads(kPageB, {}, glyphs, 2);
    square(list, kPageA, 115, 0);  // between the glyphs
    EXPECT_EQ(list.draws().size(), 2u);
    square(list, kPageA, 135, 5);  // over the second glyph
    EXPECT_EQ(list.draws().size(), 3u);
}
