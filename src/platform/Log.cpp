/*
 * Names the log levels and keeps recent lines in memory, echoing them to standard error and
 * handing them on where that is set.
 */
#include "platform/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace platform {

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void RecordingLog::write(LogLevel level, std::string_view text) {
    lines_.add({level, std::string(text)});
    // A string_view need not end in a null byte, so its length is passed along.
    if (echo) std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), int(text.size()), text.data());
    if (forward) forward->write(level, text);
}

std::vector<Log::Line> RecordingLog::take() {
    auto taken = lines_.take();
    // The warning goes in front because the dropped lines are older than those left.
    if (taken.dropped > 0)
        taken.items.insert(taken.items.begin(), Line{LogLevel::Warning, std::to_string(taken.dropped) +
                                                                            " earlier log lines were dropped for room"});
    return std::move(taken.items);
}

// Compares whole lines: "saved" does not find "game saved".
bool RecordingLog::contains(std::string_view text) const {
    for (const auto& l : lines_.items())
        if (l.text == text) return true;
    return false;
}

}  // namespace platform
