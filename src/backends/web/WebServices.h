#pragma once
#include <string>

#include "platform/Device.h"
#include "platform/Dispatcher.h"
#include "platform/Haptics.h"
#include "platform/Log.h"
#include "platform/SocialNetwork.h"

namespace platform::web {

// Opens an http or https address in a new tab that cannot reach back into the game's page; any
// other address is logged and left alone.
bool openInNewTab(Log& log, const std::string& url);

// The page as the device: outside pages open in a new tab; the device id is made once and kept in
// the browser's local storage.
class WebDevice : public Device {
public:
    WebDevice(Log& log, std::string version) : log_(log), version_(std::move(version)) {}
    std::string appVersion() const override { return version_; }
    std::string uniqueId() const override;
    void openUrl(const std::string& url) override { openInNewTab(log_, url); }

private:
    Log& log_;
    std::string version_;
};

// The vibration call of the page, where the device has one; elsewhere nothing happens.
class WebHaptics : public Haptics {
public:
    void play(HapticPattern pattern, bool fallBackToVibration) override;
};

// Sharing through the social network's share page in a new tab. The page does not say whether
// the player posted, so a share that opened reports no post id and no error.
class WebSocialNetwork : public SocialNetwork {
public:
    WebSocialNetwork(Dispatcher& dispatcher, Log& log) : dispatcher_(dispatcher), log_(log) {}
    bool isInitialized() const override { return initialized_; }
    void initialize(const Settings& settings, std::function<void()> onInitialized,
                    std::function<void(bool gameShown)> onHideGame) override;
    void activateApp() override {}
    bool isLoggedIn() const override { return false; }
    void shareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> onResult) override;
    void logAppEvent(const std::string&) override {}

private:
    Dispatcher& dispatcher_;
    Log& log_;
    bool initialized_ = false;
};

}  // namespace platform::web
