#pragma once
#include <string>
#include <vector>

namespace platform {

// Facts about the device and the app, and the door to the browser or store app.
class Device {
public:
    virtual ~Device() = default;
    virtual std::string appVersion() const = 0;
    virtual std::string uniqueId() const = 0;
    virtual void openUrl(const std::string& url) = 0;
};

// Records the addresses it was asked to open.
class RecordingDevice : public Device {
public:
    std::string version = "0.0.0";
    std::string id = "headless-device";
    std::vector<std::string> opened;

    std::string appVersion() const override { return version; }
    std::string uniqueId() const override { return id; }
    void openUrl(const std::string& url) override { opened.push_back(url); }
};

}  // namespace platform
