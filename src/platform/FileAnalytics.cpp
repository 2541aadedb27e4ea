/*
 * Turns each analytics call into one JSON object whose "type" field tells the kinds apart, and
 * hands it to deliver(), the single place that writes. Events sent before initialize() are
 * dropped, not queued.
 */
#include "platform/FileAnalytics.h"

namespace platform {

namespace {
const char* statusName(ProgressionStatus s) {
    switch (s) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    // Reached only by a value outside the enum; it keeps the function returning a valid string.
    return "start";
}
}  // namespace

// The keys are ignored, since this implementation only appends to a file.
void FileAnalytics::initialize(const Keys&) { started_ = true; }

void FileAnalytics::progression(ProgressionStatus status, const std::string& name, int score) {
    deliver({{"type", "progression"}, {"status", statusName(status)}, {"name", name}, {"score", score}});
}

void FileAnalytics::design(const std::string& name) { deliver({{"type", "design"}, {"name", name}}); }

// The "value" field exists only for this overload, so a design event without a number differs from
// one with 0.
void FileAnalytics::design(const std::string& name, float value) {
    deliver({{"type", "design"}, {"name", name}, {"value", value}});
}

void FileAnalytics::resource(ResourceFlow flow, const std::string& currency, float amount,
                             const std::string& itemType, const std::string& itemId) {
    // The amount is written as passed; the direction is carried by "flow" alone.
    deliver({{"type", "resource"},
             {"flow", flow == ResourceFlow::Source ? "source" : "sink"},
             {"currency", currency},
             {"amount", amount},
             {"itemType", itemType},
             {"itemId", itemId}});
}

void FileAnalytics::customDimension01(const std::string& value) {
    deliver({{"type", "dimension01"}, {"value", value}});
}

void FileAnalytics::deliver(const nlohmann::json& event) {
    // Checking here, rather than in each event method, covers them all.
    if (!started_) return;
    // Analytics is best effort: an event that cannot be written is lost, and play goes on.
    file_.append(event.dump());
}

}  // namespace platform
