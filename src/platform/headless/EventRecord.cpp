/*
 * Scans the whole record for one kind and returns copies, in the order they were added.
 */
#include "platform/headless/EventRecord.h"

namespace platform::headless {

std::vector<nlohmann::json> EventRecord::ofKind(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& e : events_)
        if (e.value("kind", "") == kind) out.push_back(e);
    return out;
}

}  // namespace platform::headless
