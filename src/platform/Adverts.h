#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// One event of an advert: every subscriber runs, in the order they subscribed.
template <class... Args>
class AdEvent {
public:
    void subscribe(std::function<void(const Args&...)> handler) { handlers_.push_back(std::move(handler)); }
    void fire(const Args&... args) const {
        // A handler may replace the advert that owns this event, so run a copy of the list.
        const auto handlers = handlers_;
        for (const auto& h : handlers) h(args...);
    }

private:
    std::vector<std::function<void(const Args&...)>> handlers_;
};

// One loaded rewarded advert of the SDK. Its events arrive on the frame thread.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    // The advert can be shown now (a shown or destroyed advert cannot).
    virtual bool canShowAd() const = 0;
    // What the ad network answered to the load, for the log.
    virtual std::string responseInfo() const = 0;
    // Puts the advert on screen; onEarned runs when the viewer has earned the reward, before the
    // close event.
    virtual void show(std::function<void()> onEarned) = 0;
    // Releases it; no event of it is delivered afterwards.
    virtual void destroy() = 0;

    AdEvent<int64_t, std::string> paid;  // value in the network's micro units, currency code
    AdEvent<> impressionRecorded;
    AdEvent<> clicked;
    AdEvent<> fullScreenContentOpened;
    AdEvent<> fullScreenContentClosed;
    AdEvent<std::string> fullScreenContentFailed;  // error text
};

// A rewarded-video advertising SDK. Every handler runs on the frame thread.
class Adverts {
public:
    // Either an advert, or none and the error text.
    using LoadHandler = std::function<void(std::shared_ptr<RewardedAd> advert, const std::string& error)>;

    virtual ~Adverts() = default;
    virtual void initialize(std::function<void()> onComplete) = 0;
    // Loads a rewarded advert for the unit with a fresh, empty request.
    virtual void loadRewarded(const std::string& unitId, LoadHandler onResult) = 0;
};

}  // namespace platform
