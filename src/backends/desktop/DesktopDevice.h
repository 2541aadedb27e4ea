#pragma once
#include "platform/Device.h"
#include "backends/shared/BrowserLauncher.h"

namespace platform {
class Files;
}

namespace platform::desktop {

// The desktop as the device: outside pages open in the default browser, and the device's id is a
// random one made at the first start and kept in the data folder.
class DesktopDevice : public Device {
public:
    DesktopDevice(Files& files, BrowserLauncher& browser, std::string version);
    std::string appVersion() const override { return version_; }
    std::string uniqueId() const override { return id_; }
    void openUrl(const std::string& url) override { browser_.open(url); }

    static constexpr const char* kIdFile = "device-id";

private:
    BrowserLauncher& browser_;
    std::string version_, id_;
};

}  // namespace platform::desktop
