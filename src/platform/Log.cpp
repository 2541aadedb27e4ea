#include "platform/Log.h"

#include <cstdio>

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
    lines_.push_back({level, std::string(text)});
    if (echo) std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), int(text.size()), text.data());
}

std::vector<Log::Line> RecordingLog::take() {
    std::vector<Line> out(lines_.begin() + long(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

bool RecordingLog::contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text == text) return true;
    return false;
}

}  // namespace platform
