#pragma once
#include <string>
#include <string_view>
#include <vector>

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

// Keeps every line in memory; the script driver and tests take them out.
class RecordingLog : public Log {
public:
    void write(LogLevel level, std::string_view text) override;
    // The lines written since the last call.
    std::vector<Line> take();
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;
    // Also echo each line to standard error (desktop runs).
    bool echo = false;

private:
    std::vector<Line> lines_;
    size_t taken_ = 0;
};

}  // namespace platform
