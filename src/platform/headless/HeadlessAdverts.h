#pragma once
#include "platform/Adverts.h"
#include "platform/Dispatcher.h"
#include "platform/headless/EventRecord.h"

namespace platform::headless {

// Adverts whose outcomes a test or script sets beforehand. Callbacks arrive through the dispatcher,
// so on the next frame, as a real SDK's would.
class HeadlessAdverts : public Adverts {
public:
    enum class LoadOutcome { Fill, NoFill };
    enum class ShowOutcome { Earn, NoEarn, FailOpen };

    HeadlessAdverts(Dispatcher& dispatcher, EventRecord& record) : dispatcher_(dispatcher), record_(record) {}

    LoadOutcome nextLoad = LoadOutcome::Fill;
    ShowOutcome nextShow = ShowOutcome::Earn;
    int initializeCalls = 0, loadCalls = 0, showCalls = 0;

    void initialize(std::function<void()> onReady) override;
    void loadRewarded(const std::string& unitId, LoadHandler onResult) override;
    bool rewardedReady() const override { return loaded_; }
    void showRewarded(ShowHandlers handlers) override;

private:
    Dispatcher& dispatcher_;
    EventRecord& record_;
    bool loaded_ = false;
};

}  // namespace platform::headless
