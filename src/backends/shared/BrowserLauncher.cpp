#include "backends/shared/BrowserLauncher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ, with the C linkage every C library gives it

#include <thread>

#include "platform/Log.h"

namespace platform::desktop {

bool BrowserLauncher::isWebAddress(const std::string& url) {
    const bool scheme = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!scheme) return false;
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;  // no spaces or control characters inside one address
    return true;
}

bool BrowserLauncher::open(const std::string& url) {
    if (!isWebAddress(url)) {
        log_.warning("not opening '" + url + "': only http and https addresses open in the browser");
        return false;
    }
    std::string prog = program, arg = url;
    char* argv[] = {prog.data(), arg.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log_.warning("cannot start " + program + " to open " + url);
        return false;
    }
    // The browser opener returns quickly; reap it off the frame thread.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace platform::desktop
