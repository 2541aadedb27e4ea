#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "base/RecentItems.h"

namespace platform {

enum class LogLevel { Info, Warning, Error };

const char* logLevelName(LogLevel level);

// The engine's debug log. Game code writes fixed lines; nothing in the game reads them back.
class Log {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;

    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
};

// Keeps the recent lines in memory (up to kLimit, the oldest half dropped at once when full); the
// script driver and tests take them out.
class RecordingLog : public Log {
public:
    static constexpr size_t kLimit = 20'000;

    void write(LogLevel level, std::string_view text) override;
    // The lines written since the last call; when some were dropped for room before this call, a
    // warning saying how many comes first.
    std::vector<Line> take();
    const std::vector<Line>& lines() const { return lines_.items(); }
    bool contains(std::string_view text) const;
    // Also echo each line to standard error (desktop runs).
    bool echo = false;
    // Also hands each line on (desktop runs: the log file in the data folder).
    Log* forward = nullptr;

private:
    RecentItems<Line> lines_{kLimit};
};

}  // namespace platform
