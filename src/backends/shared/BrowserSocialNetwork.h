#pragma once
#include "platform/Dispatcher.h"
#include "platform/SocialNetwork.h"
#include "backends/shared/BrowserLauncher.h"

namespace platform::desktop {

// The social network on the desktop: sharing opens the network's share page for the link in the
// browser; there is no login and app events go nowhere.
class BrowserSocialNetwork : public SocialNetwork {
public:
    BrowserSocialNetwork(Dispatcher& dispatcher, BrowserLauncher& browser) : dispatcher_(dispatcher), browser_(browser) {}
    bool isInitialized() const override { return initialized_; }
    void initialize(const Settings& settings, std::function<void()> onInitialized,
                    std::function<void(bool)> onHideGame) override;
    void activateApp() override {}
    bool isLoggedIn() const override { return false; }
    void shareLink(const std::string& url, const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> onResult) override;
    void logAppEvent(const std::string&) override {}

    static std::string sharePage(const std::string& url);

private:
    Dispatcher& dispatcher_;
    BrowserLauncher& browser_;
    bool initialized_ = false;
};

}  // namespace platform::desktop
