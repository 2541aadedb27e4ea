#pragma once
#include "platform/Log.h"

namespace platform::web {

// The log of the game in a page: each line goes to the browser's console at its own level
// (console.info, console.warn, console.error), so the console's level filter works on it; none is
// kept, so a long session does not grow.
class BrowserConsoleLog : public Log {
public:
    void write(LogLevel level, std::string_view text) override;
};

}  // namespace platform::web
