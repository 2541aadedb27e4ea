#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform::web {

// Where content files come from: fetched into the same paths of the in-memory filesystem.
class ContentSource {
public:
    using Done = std::function<void(bool allArrived)>;
    virtual ~ContentSource() = default;
    // Fetches the paths and calls done once every one has arrived or failed (at once when all are in).
    virtual void fetch(const std::vector<std::string>& paths, Done done) = 0;
    virtual bool has(const std::string& path) const = 0;
};

}  // namespace platform::web
