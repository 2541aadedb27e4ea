#pragma once
#include "platform/Log.h"

namespace platform::desktop {

// The log of a desktop run: every line goes to standard error and none is kept in memory, so a long
// session does not grow.
class ConsoleLog : public Log {
public:
    void write(LogLevel level, std::string_view text) override;
    // Also hands each line on (the game's window: the log file in the data folder).
    Log* forward = nullptr;
};

}  // namespace platform::desktop
