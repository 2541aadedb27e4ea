/*
 * Tags each line with its level's name for standard error; forward gets the bare text.
 */
#include "backends/desktop/ConsoleLog.h"

#include <iostream>

namespace platform::desktop {

void ConsoleLog::write(LogLevel level, std::string_view text) {
    std::cerr << "quillory [" << logLevelName(level) << "] " << text << "\n";
    if (forward) forward->write(level, text);
}

}  // namespace platform::desktop
