/*
 * Keeps the id stored in the data folder if it has exactly 32 characters, and otherwise makes and
 * stores a new one.
 */
#include "backends/desktop/DesktopDevice.h"

#include <random>

#include "platform/Files.h"

namespace platform::desktop {

namespace {
std::string freshId() {
    std::random_device rd;
    const char* hex = "0123456789abcdef";
    std::string id;
    // Each digit carries four bits, 128 in all; a draw of 27 gives 27 % 16 = 11, so 'b'.
    for (int i = 0; i < 32; ++i) id += hex[rd() % 16];
    return id;
}
}  // namespace

DesktopDevice::DesktopDevice(Files& files, BrowserLauncher& browser, std::string version)
    : browser_(browser), version_(std::move(version)) {
    const std::string path = files.dataDirectory() + "/" + kIdFile;
    if (auto kept = files.readText(path); kept && kept->size() == 32) {
        id_ = *kept;
        return;
    }
    id_ = freshId();
    files.writeText(path, id_);
}

}  // namespace platform::desktop
