/*
 * Loads a picture's composition, builds its mesh and keeps the two latest, newest first. A
 * returned pointer therefore lasts only until two other pictures have been built: after 1, 2 and
 * 3, the mesh of 1 is gone.
 */
#include "render/draw/PictureMeshes.h"

#include <filesystem>
#include <utility>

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
    if (held_[0].index == index && held_[0].mesh) return held_[0].mesh.get();
    if (held_[1].index == index && held_[1].mesh) {
        std::swap(held_[0], held_[1]);
        return held_[0].mesh.get();
    }
    if (failed_.count(index)) return nullptr;
    const std::string path = contentDir_ + "/pictures/" + std::to_string(index) + ".json";
    // Must come before build: a file not there yet is not recorded as a failure, so a later call
    // looks again.
    if (missingLater_ && !std::filesystem::exists(path)) return nullptr;
    auto mesh = std::make_unique<content::PictureMesh>();
    std::string error;
    if (!build(path, atlas, *mesh, error)) {
        // Remembered so that later calls neither read the file nor log again until forgetFailures.
        failed_.insert(index);
        log.error("renderer: picture " + std::to_string(index) + " cannot be drawn: " + error);
        return nullptr;
    }
    held_[1] = std::move(held_[0]);
    held_[0] = {index, std::move(mesh)};
    return held_[0].mesh.get();
}

}  // namespace draw
