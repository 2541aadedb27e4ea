#pragma once
#include <functional>
#include <string>

namespace platform {

// The social-network SDK.
class SocialNetwork {
public:
    struct ShareResult {
        bool cancelled = false;
        std::string error;
        std::string postId;
    };

    virtual ~SocialNetwork() = default;
    virtual bool isInitialized() const = 0;
    virtual void initialize(std::function<void()> onInitialized, std::function<void(bool gameShown)> onHideGame) = 0;
    virtual void activateApp() = 0;
    virtual bool isLoggedIn() const = 0;
    virtual void shareLink(const std::string& url, const std::string& title, const std::string& description,
                           std::function<void(const ShareResult&)> onResult) = 0;
    virtual void logAppEvent(const std::string& name) = 0;
};

}  // namespace platform
