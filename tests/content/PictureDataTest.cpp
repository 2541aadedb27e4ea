#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "content/BuiltContent.h"
#include "content/Compositor.h"
#include "content/PictureMeshBuilder.h"
#include "support/FileBytes.h"

namespace {

namespace fs = std::filesystem;

using test_support::fileBytes;

// No prop with figures on it (a placed medal) is drawn mirrored: its figures would read backwards.
TEST(PictureData, PropsWithWritingAreNeverMirrored) {
    int medals = 0;
    for (int i = 0; i < 65; ++i) {
        content::Composition c;
        std::string error;
        ASSERT_TRUE(content::parseComposition(fileBytes(fs::path(QUILLORY_ASSETS_DIR) / "pictures" / (std::to_string(i) + ".json")),
                                              c, error)) << error;
        for (const content::Prop& p : c.props) {
            if (p.icon.find("place-medal") == std::string::npos) continue;
            ++medals;
            EXPECT_FALSE(p.flip) << "picture " << i << ": " << p.icon << " at " << p.x << ", " << p.y;
        }
    }
    EXPECT_GT(medals, 0);
}

TEST(PictureData, ACompositionReadBackWritesTheSameBytes) {
    const std::string text = fileBytes(fs::path(QUILLORY_ASSETS_DIR) / "pictures" / "4.json");
    content::Composition c;
    std::string error;
    ASSERT_TRUE(content::parseComposition(text, c, error)) << error;
    EXPECT_EQ(content::serialiseComposition(c), text);
}

TEST(PictureData, BadCompositionsAreRefusedWithTheirReason) {
    const struct {
        const char* text;
        const char* reason;
    } cases[] = {
        {"not json", "parse"},
        {R"({"width":1,"height":1,"shapes":[],"props":[],"sets":[[{"prop":0,"radius":0.3}]]})", "prop 0 of 0"},
        {R"({"width":1,"height":1,"shapes":[{"kind":"rect","points":[0,0,1],"color":1}],"props":[],"sets":[]})",
         "has 3 numbers"},
    };
    for (const auto& c : cases) {
        content::Composition out;
        out.title = "kept";
        std::string error;
        EXPECT_FALSE(content::parseComposition(c.text, out, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(out.title, "kept") << "a refused file changes nothing";
    }
}

// Every page starts with the opaque white block that plain colours are drawn with.
TEST(BuiltAtlas, EveryPageHasTheWhiteBlockAtItsTopLeft) {
    const BuiltContent& built = BuiltContent::get();
    ASSERT_EQ(built.error, "");
    ASSERT_FALSE(built.pages.empty());
    for (size_t p = 0; p < built.pages.size(); ++p)
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                for (int c = 0; c < 4; ++c) ASSERT_EQ(built.pages[p].at(x, y)[c], 255) << "page " << p;
}

// A picture in play holds the props pages it draws from: the props only one theme's pictures place
// sit together, so a picture needs a share of the pages, not all of them (each is 21 MB with its
// smaller sizes).
TEST(BuiltAtlas, APictureDrawsFromFewOfThePropsPages) {
    const BuiltContent& built = BuiltContent::get();
    ASSERT_EQ(built.error, "");
    size_t propsPages = 0;
    for (const auto& page : built.atlas.pages()) propsPages += page.file.rfind("props-", 0) == 0;
    ASSERT_GE(propsPages, 3u) << "too few props pages to tell";
    std::map<std::string, std::set<std::string>> themesPlacing;
    for (const auto& picture : built.pictures)
        for (const auto& prop : picture.props) themesPlacing[prop.icon].insert(picture.theme);
    std::map<std::string, std::set<int>> pagesOfTheme;  // of the props only that theme places
    size_t pagesInAll = 0;
    for (const auto& picture : built.pictures) {
        std::set<int> pages;
        for (const auto& prop : picture.props) {
            const content::AtlasSprite* sprite = built.atlas.find(content::propSprite(prop.icon));
            ASSERT_NE(sprite, nullptr) << prop.icon;
            pages.insert(sprite->page);
            if (themesPlacing[prop.icon].size() == 1) pagesOfTheme[picture.theme].insert(sprite->page);
        }
        EXPECT_LT(pages.size(), propsPages) << picture.title << " draws from every props page";
        pagesInAll += pages.size();
    }
    for (const auto& [theme, pages] : pagesOfTheme) EXPECT_LE(pages.size(), 2u) << "theme " << theme;
    EXPECT_LE(double(pagesInAll) / double(built.pictures.size()), double(propsPages) / 2.0 + 0.5);
}

// The mesh: background shapes on the white texel, a prop as a quad on its sprite, drawing order kept,
// a prop without a sprite left out and named.
TEST(PictureMesh, ShapesUseTheWhiteTexelAndPropsTheirSprites) {
    const BuiltContent& built = BuiltContent::get();
    ASSERT_EQ(built.error, "");
    content::Composition c;
    c.width = 4;
    c.height = 2;
    c.shapes.push_back({content::Shape::Kind::Rect, {-2, -1, 2, 1}, 0xff0000ff, 0xff00ff00});
    c.props.push_back({"balloon", 0.5f, 0.25f, 1, 0, false, 0xffffffff});
    c.props.push_back({"no-such-icon", 0, 0, 1, 0, false, 0xffffffff});
    std::vector<std::string> missing;
    std::vector<int> owners;
    const content::PictureMesh mesh = content::buildPictureMesh(c, built.atlas, &missing, &owners);
    EXPECT_EQ(missing, std::vector<std::string>{"props/no-such-icon"});
    ASSERT_EQ(mesh.vertices.size(), 8u);
    ASSERT_EQ(mesh.indices.size(), 12u);
    EXPECT_EQ(owners, (std::vector<int>{-1, -1, 0, 0}));
    const content::AtlasSprite& balloon = *built.atlas.find("props/balloon");
    ASSERT_EQ(mesh.batches.size(), 1u) << "the background joins the first prop's page";
    EXPECT_EQ(mesh.batches[0].page, balloon.page);
    const auto& page = built.atlas.pages()[size_t(balloon.page)];
    for (int v = 0; v < 4; ++v) {
        EXPECT_LT(mesh.vertices[size_t(v)].u * float(page.width), 4.f);
        EXPECT_LT(mesh.vertices[size_t(v)].v * float(page.height), 4.f);
    }
    EXPECT_EQ(mesh.vertices[0].rgba, 0xff00ff00u) << "the rectangle's bottom colour";
    EXPECT_EQ(mesh.vertices[2].rgba, 0xff0000ffu) << "and its top colour";
    const auto& bl = mesh.vertices[4];
    EXPECT_FLOAT_EQ(bl.u, float(balloon.x) / float(page.width));
    EXPECT_FLOAT_EQ(bl.v, float(balloon.y + balloon.height) / float(page.height));
    EXPECT_NEAR(bl.x, 0.5f - balloon.pivotX * float(balloon.width) / balloon.pixelsPerUnit, 1e-5);
    EXPECT_NEAR(bl.y, 0.25f - balloon.pivotY * float(balloon.height) / balloon.pixelsPerUnit, 1e-5);

    // Drawn in software: the top of the picture red, the bottom green, the balloon its own.
    const content::Composite out = content::composePicture(mesh, built.pages, 10, owners);
    ASSERT_EQ(out.image.width, 40);
    ASSERT_EQ(out.image.height, 20);
    EXPECT_GT(out.image.at(1, 0)[0], 230);
    EXPECT_GT(out.image.at(1, 19)[1], 230);
    EXPECT_EQ(out.topProp[size_t(7 * 40 + 25)], 0) << "the balloon's middle is the balloon's";
    EXPECT_EQ(out.topProp[size_t(1 * 40 + 1)], -1);
}

}  // namespace

namespace {

TEST(AtlasIndex, BadIndexesAreRefusedNamingTheSprite) {
    const std::string page = R"({"pages":[{"file":"p.png","width":64,"height":64}],"sprites":{"s":)";
    const struct {
        const char* sprite;
        const char* reason;
    } cases[] = {
        {R"({"page":0,"x":60,"y":0,"w":8,"h":8}})", "outside its page"},
        {R"({"page":1,"x":0,"y":0,"w":8,"h":8}})", "outside its page"},
        {R"({"page":0,"x":0,"y":0,"w":8,"h":8,"ppu":0}})", "positive ppu"},
        {R"({"page":0,"x":0,"y":0}})", "w"},
        // Corners that would wrap round the int range into the page.
        {R"({"page":0,"x":2147483647,"y":0,"w":1,"h":8}})", "outside its page"},
        {R"({"page":0,"x":0,"y":2147483600,"w":8,"h":2147483647}})", "outside its page"},
        {R"({"page":0,"x":1,"y":1,"w":2147483647,"h":2147483647}})", "outside its page"},
        {R"({"page":0,"x":-1,"y":0,"w":8,"h":8}})", "outside its page"},
        // Numbers outside the type they are read into.
        {R"({"page":0,"x":1e30,"y":0,"w":8,"h":8}})", "whole number"},
        {R"({"page":0,"x":0.5,"y":0,"w":8,"h":8}})", "whole number"},
        {R"({"page":0,"x":0,"y":0,"w":8,"h":8,"ppu":1e300}})", "fits a float"},
        // Nesting far deeper than any index, which would exhaust the stack when its tree is copied.
        {"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}",
         "nests deeper"},
    };
    for (const auto& c : cases) {
        content::Atlas atlas;
        std::string error;
        ASSERT_TRUE(atlas.parse(page + R"({"page":0,"x":0,"y":0,"w":8,"h":8}}})", "good", error)) << error;
        EXPECT_FALSE(atlas.parse(page + c.sprite + "}", "index", error)) << c.sprite;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_NE(atlas.find("s"), nullptr) << "a refused index keeps the one loaded before";
    }
}

}  // namespace
