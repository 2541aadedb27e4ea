#pragma once
#include <functional>
#include <string>

namespace platform {

// A rewarded-video advertising SDK. Every handler runs on the frame thread.
class Adverts {
public:
    struct ShowHandlers {
        std::function<void()> onEarned;
        std::function<void()> onOpened;
        std::function<void()> onClosed;
        std::function<void(const std::string& error)> onFailedToOpen;
    };
    using LoadHandler = std::function<void(bool loaded, const std::string& error)>;

    virtual ~Adverts() = default;
    virtual void initialize(std::function<void()> onReady) = 0;
    virtual void loadRewarded(const std::string& unitId, LoadHandler onResult) = 0;
    // A rewarded advert is loaded and can be shown now.
    virtual bool rewardedReady() const = 0;
    virtual void showRewarded(ShowHandlers handlers) = 0;
};

}  // namespace platform
