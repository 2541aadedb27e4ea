#pragma once
#include <nlohmann/json.hpp>
#include <vector>

#include "base/RecentItems.h"

namespace platform::headless {

// What the headless SDKs were asked, one JSON object an entry, in order. The recent entries are
// kept (up to kLimit, the oldest half dropped at once when full).
class EventRecord {
public:
    static constexpr size_t kLimit = 20'000;

    void add(nlohmann::json event) { events_.add(std::move(event)); }
    // The entries added since the last call; when some were dropped for room before this call, an
    // entry {"kind": "dropped", "count": N} comes first.
    std::vector<nlohmann::json> take();
    // The entries kept, oldest first.
    const std::vector<nlohmann::json>& all() const { return events_.items(); }
    // Entries of one kind ("analytics", "social", ...).
    std::vector<nlohmann::json> ofKind(const std::string& kind) const;

private:
    RecentItems<nlohmann::json> events_{kLimit};
};

}  // namespace platform::headless
