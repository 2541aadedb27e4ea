#pragma once
#include "platform/Adverts.h"
#include "platform/Dispatcher.h"

namespace platform {
class Engine;
}

namespace platform::desktop {

// Rewarded adverts without an ad network: every load fills with a house advert, a full-window card
// laid over the interface with a playing tip beside a picture from one of the game's sections, a
// different one each time (a player already has the game, so the card tells them something useful). It counts five seconds down and then grants the
// reward and closes; its close button closes it at once and grants nothing.
class HouseAdverts : public Adverts {
public:
    explicit HouseAdverts(Dispatcher& dispatcher) : dispatcher_(dispatcher) {}
    // The app whose canvas the card goes on; set once the engine exists.
    void attach(Engine& engine) { engine_ = &engine; }

    static constexpr float kSeconds = 5;
    static constexpr const char* kCardName = "houseAdvert";
    static constexpr const char* kCloseName = "houseAdvertClose";

    void initialize(std::function<void()> onComplete) override { dispatcher_.post(std::move(onComplete)); }
    void loadRewarded(const std::string& unitId, LoadHandler onResult) override;

private:
    class Advert;
    class Countdown;
    Dispatcher& dispatcher_;
    Engine* engine_ = nullptr;
    unsigned shown_ = 0;  // cards shown so far: picks the tip
};

}  // namespace platform::desktop
