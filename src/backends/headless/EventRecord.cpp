/*
 * Hands over the recorded events and, if some were dropped, puts an entry with their count in
 * front.
 */
#include "backends/headless/EventRecord.h"

namespace platform::headless {

std::vector<nlohmann::json> EventRecord::take() {
    auto taken = events_.take();
    if (taken.dropped > 0)
        taken.items.insert(taken.items.begin(), nlohmann::json{{"kind", "dropped"}, {"count", taken.dropped}});
    return std::move(taken.items);
}

// Copies the matches and leaves the record as it was; an event without a kind counts as "".
std::vector<nlohmann::json> EventRecord::ofKind(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events_.items())
        if (e.value("kind", "") == kind) out.push_back(e);
    return out;
}

}  // namespace platform::headless
