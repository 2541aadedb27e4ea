/*
 * Holds the mesh of one picture at a time, so asking again for the same index costs only a
 * comparison. Another index is built from its JSON file and the atlas, or as a plain panel when
 * the builder's header cannot be included, and then takes the held mesh's place. An index whose
 * build failed is remembered and answered with null from then on, which keeps the log to one line
 * for it.
 */
#include "platform/gl/PictureCache.h"

#include "platform/Log.h"

#if __has_include("content/PictureMeshBuilder.h")
#include "content/PictureMeshBuilder.h"
#define QUILLORY_HAS_PICTURE_BUILDER 1
#endif

namespace gl {

namespace {

#ifdef QUILLORY_HAS_PICTURE_BUILDER
bool build(const std::string& path, const content::Atlas& atlas, content::PictureMesh& mesh, std::string& error) {
    content::Composition c;
    if (!content::loadComposition(path, c, error)) return false;
    mesh = content::buildPictureMesh(c, atlas);
    return true;
}
#else
// Until the pictures' data are built: a plain panel of the pictures' size on the white texel.
bool build(const std::string&, const content::Atlas& atlas, content::PictureMesh& mesh, std::string& error) {
    if (atlas.pages().empty()) {
        error = "no atlas page";
        return false;
    }
    const auto& page = atlas.pages()[0];
    // The added half aims at the white texel's centre, where linear filtering mixes in nothing
    // from its neighbours.
    const float u = (content::Atlas::whiteX + 0.5f) / float(page.width), v = (content::Atlas::whiteY + 0.5f) / float(page.height);
    mesh.width = 10.68f;
    mesh.height = 6.f;
    const float w = mesh.width / 2, h = mesh.height / 2;
    const uint32_t top = 0xffd8c8a8, bottom = 0xff88a070;
    mesh.vertices = {{-w, -h, u, v, bottom}, {w, -h, u, v, bottom}, {w, h, u, v, top}, {-w, h, u, v, top}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    mesh.batches = {{0, 0, 6}};
    return true;
}
#endif

}  // namespace

const content::PictureMesh* PictureCache::get(int index, const content::Atlas& atlas, platform::Log& log) {
    if (index == index_ && mesh_) return mesh_.get();
    if (failed_.count(index)) return nullptr;
    const std::string path = contentDir_ + "/pictures/" + std::to_string(index) + ".json";
    auto mesh = std::make_unique<content::PictureMesh>();
    std::string error;
    if (!build(path, atlas, *mesh, error)) {
        failed_.insert(index);
        log.error("renderer: picture " + std::to_string(index) + " cannot be drawn: " + error);
        return nullptr;
    }
    // Reached only after a successful build, so a failure leaves the earlier mesh in place.
    // Callers should not keep a returned pointer past a call for another index.
    index_ = index;
    mesh_ = std::move(mesh);
    return mesh_.get();
}

}  // namespace gl
