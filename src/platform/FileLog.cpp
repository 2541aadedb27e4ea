#include "platform/FileLog.h"

namespace platform {

void FileLog::write(LogLevel level, std::string_view text) {
    // One entry a line: a line break inside a text is written as "\n", so no text can pose as
    // another entry.
    std::string line = "[" + std::string(logLevelName(level)) + "] ";
    for (const char c : text) {
        if (c == '\n')
            line += "\\n";
        else if (c == '\r')
            line += "\\r";
        else
            line += c;
    }
    file_.append(line);
}

}  // namespace platform
