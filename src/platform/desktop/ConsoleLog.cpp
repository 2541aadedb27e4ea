/*
 * Prints log entries to standard error, each prefixed with its level's name.
 */
#include "platform/desktop/ConsoleLog.h"

#include <iostream>

namespace platform::desktop {

void ConsoleLog::write(LogLevel level, std::string_view text) {
    std::cerr << "quillory [" << logLevelName(level) << "] " << text << "\n";
}

}  // namespace platform::desktop
