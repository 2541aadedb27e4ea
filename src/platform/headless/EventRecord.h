#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace platform::headless {

// What the headless SDKs were asked, one JSON object an entry, in order.
class EventRecord {
public:
    void add(nlohmann::json event) { events_.push_back(std::move(event)); }
    // The entries added since the last call.
    std::vector<nlohmann::json> take() {
        std::vector<nlohmann::json> out(events_.begin() + long(taken_), events_.end());
        taken_ = events_.size();
        return out;
    }
    const std::vector<nlohmann::json>& all() const { return events_; }
    // Entries of one kind ("analytics", "social", ...).
    std::vector<nlohmann::json> ofKind(const std::string& kind) const;

private:
    std::vector<nlohmann::json> events_;
    size_t taken_ = 0;
};

}  // namespace platform::headless
