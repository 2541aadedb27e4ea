#pragma once
#include <memory>
#include <string>
#include <unordered_set>

#include "content/Atlas.h"
#include "content/PictureMesh.h"

namespace platform {
class Log;
}

namespace draw {

// The mesh of the picture being shown, built from its data in <content>/pictures/<index>.json the
// first time it is drawn. One picture is held at a time.
class PictureMeshes {
public:
    explicit PictureMeshes(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    // nullptr when the picture cannot be built; the reason goes to the log once a picture.
    const content::PictureMesh* get(int index, const content::Atlas& atlas, platform::Log& log);
    void forgetFailures() { failed_.clear(); }

private:
    std::string contentDir_;
    int index_ = -1;
    std::unique_ptr<content::PictureMesh> mesh_;
    std::unordered_set<int> failed_;
};

}  // namespace draw
