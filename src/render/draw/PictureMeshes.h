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

// The meshes of pictures, built from their data in <content>/pictures/<index>.json when the game asks
// for one or it is first drawn. The two latest asked for are held: the one shown and the one the game
// is about to show.
class PictureMeshes {
public:
    explicit PictureMeshes(std::string contentDir) : contentDir_(std::move(contentDir)) {}
    // nullptr when the picture cannot be built; the reason goes to the log once a picture.
    const content::PictureMesh* get(int index, const content::Atlas& atlas, platform::Log& log);
    void forgetFailures() { failed_.clear(); }
    // Content that arrives as it is needed (the browser): a picture whose data is not there yet
    // draws nothing without a word; the page shows its loading look meanwhile.
    void setMissingLater(bool later) { missingLater_ = later; }

private:
    std::string contentDir_;
    bool missingLater_ = false;
    struct Held {
        int index = -1;
        std::unique_ptr<content::PictureMesh> mesh;
    };
    Held held_[2];  // the latest asked for first
    std::unordered_set<int> failed_;
};

}  // namespace draw
