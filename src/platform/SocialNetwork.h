#pragma once
#include <functional>
#include <string>

namespace platform {

struct ShareResult {
    bool cancelled = false;
    std::string error;
    std::string postId;
};

// The social-network SDK.
class SocialNetwork {
public:
    struct Settings {
        std::string appId;
        std::string clientToken;
    };

    virtual ~SocialNetwork() = default;
    virtual bool isInitialized() const = 0;
    // onHideGame is told whether the game is shown when the SDK's own screens cover or uncover it.
    virtual void initialize(const Settings& settings, std::function<void()> onInitialized,
                            std::function<void(bool gameShown)> onHideGame) = 0;
    virtual void activateApp() = 0;
    virtual bool isLoggedIn() const = 0;
    // Shares a link without a picture.
    virtual void shareLink(const std::string& url, const std::string& title, const std::string& description,
                           std::function<void(const ShareResult&)> onResult) = 0;
    // An app event without value or parameters.
    virtual void logAppEvent(const std::string& name) = 0;
};

}  // namespace platform
