/*
 * Passes each log line to the browser's console through a small JavaScript function, with the
 * level turned into a number that picks the console method.
 */
#include "backends/web/BrowserConsoleLog.h"

#include <emscripten.h>

#include <string>

namespace platform::web {

namespace {

EM_JS(void, quillory_console, (int level, const char* text, int length), {
    var line = "quillory: " + UTF8ToString(text, length);
    if (level >= 2) console.error(line);
    else if (level == 1) console.warn(line);
    else console.info(line);
});

int rank(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return 0;
        case LogLevel::Warning: return 1;
        case LogLevel::Error: return 2;
    }
    return 0;
}

}  // namespace

void BrowserConsoleLog::write(LogLevel level, std::string_view text) {
    const std::string line(text);
    // The length travels with the pointer, so the JavaScript side reads no further than the line's
    // own bytes.
    quillory_console(rank(level), line.c_str(), int(line.size()));
}

}  // namespace platform::web
