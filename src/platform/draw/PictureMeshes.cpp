/*
 * Turns a picture's JSON composition into a mesh, keeping the latest success and the indices that
 * failed, so asking again each frame neither rebuilds nor logs again.
 */
#include "platform/draw/PictureMeshes.h"

#include "content/PictureMeshBuilder.h"
#include "platform/Log.h"

namespace draw {

namespace {

bool build(const std::string& path, const content::Atlas& atlas, content::PictureMesh& mesh, std::string& error) {
    content::Composition c;
    if (!content::loadComposition(path, c, error)) return false;
    mesh = content::buildPictureMesh(c, atlas);
    return true;
}

}  // namespace

const content::PictureMesh* PictureMeshes::get(int index, const content::Atlas& atlas, platform::Log& log) {
    if (index == index_ && mesh_) return mesh_.get();
    if (failed_.count(index)) return nullptr;
    const std::string path = contentDir_ + "/pictures/" + std::to_string(index) + ".json";
    auto mesh = std::make_unique<content::PictureMesh>();
    std::string error;
    // Built into a local, so a failure leaves the previous picture and its index in place.
    if (!build(path, atlas, *mesh, error)) {
        failed_.insert(index);
        log.error("renderer: picture " + std::to_string(index) + " cannot be drawn: " + error);
        return nullptr;
    }
    index_ = index;
    // Frees the former mesh: pointers handed out for another index end here.
    mesh_ = std::move(mesh);
    return mesh_.get();
}

}  // namespace draw
