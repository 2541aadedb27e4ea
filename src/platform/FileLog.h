#pragma once
#include <string>
#include <string_view>

#include "platform/Log.h"
#include "platform/RotatingFile.h"

namespace platform {

// The log written to a file in the data folder, one "[level] text" line a line, rotated at a size
// limit with a few older files kept. The desktop hands it every line of its RecordingLog
// (`log.forward = &fileLog`).
class FileLog : public Log {
public:
    static constexpr const char* kFileName = "quillory.log";
    static constexpr size_t kLimitBytes = 1 << 20;
    static constexpr int kOlderFiles = 3;

    explicit FileLog(const std::string& dataDirectory, size_t limitBytes = kLimitBytes, int olderFiles = kOlderFiles)
        : file_(dataDirectory + "/" + kFileName, limitBytes, olderFiles) {}

    void write(LogLevel level, std::string_view text) override;
    const RotatingFile& file() const { return file_; }

private:
    RotatingFile file_;
};

}  // namespace platform
