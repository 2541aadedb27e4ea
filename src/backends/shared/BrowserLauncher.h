#pragma once
#include <string>

namespace platform {
class Log;
}

namespace platform::desktop {

// Opens web addresses in the desktop's default browser (xdg-open). Only http and https addresses
// are handed over, as one argument of the program, never through a shell.
class BrowserLauncher {
public:
    explicit BrowserLauncher(Log& log) : log_(log) {}
    // Says whether the browser program was started.
    bool open(const std::string& url);
    static bool isWebAddress(const std::string& url);
    // The program run; tests point it elsewhere.
    std::string program = "xdg-open";

private:
    Log& log_;
};

}  // namespace platform::desktop
