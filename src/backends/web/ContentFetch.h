#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "backends/web/ContentSource.h"

namespace platform::web {

// Fetches files of the page's site into the same paths of the in-memory filesystem, where the game
// reads them as it reads files on a disk. Each file is fetched once; asking again for a file that
// is in, or on its way, only waits for it. A file the network dropped is tried again twice.
class ContentFetch : public ContentSource {
public:

    // Fetches the paths (site-relative, like "content/atlas/atlas.json") and calls done once every
    // one has arrived or failed. A path that climbs out of the site ("..") or is absolute is refused.
    void fetch(const std::vector<std::string>& paths, Done done) override;
    bool has(const std::string& path) const override { return arrived_.count(path) > 0; }
    // Files asked for and not in yet.
    int pending() const { return static_cast<int>(wanted_.size()); }
    // Share of the files of the current requests that are in, 0..1.
    float progress() const;

    static bool safePath(const std::string& path);

private:
    struct Request {
        std::set<std::string> waiting;
        bool failed = false;
        Done done;
    };
    void start(const std::string& path);
    // One try at a file; attempt counts from 1.
    void request(const std::string& path, int attempt);
    void finish(const std::string& path, bool arrived);

    std::set<std::string> arrived_, wanted_;
    std::vector<Request> requests_;
    int asked_ = 0, answered_ = 0;
};

}  // namespace platform::web
