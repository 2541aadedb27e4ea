/*
 * Answers advert requests from preset outcomes: a request is counted and recorded at once, while
 * its result is posted to the dispatcher. The outcome is read from the public next fields during
 * the call, so they must be set before it, and they keep their value for later calls.
 */
#include "platform/headless/HeadlessAdverts.h"

namespace platform::headless {

void HeadlessAdverts::initialize(std::function<void()> onReady) {
    ++initializeCalls;
    record_.add({{"kind", "ads"}, {"call", "initialize"}});
    dispatcher_.post(std::move(onReady));
}

void HeadlessAdverts::loadRewarded(const std::string& unitId, LoadHandler onResult) {
    ++loadCalls;
    const bool fill = nextLoad == LoadOutcome::Fill;
    record_.add({{"kind", "ads"}, {"call", "load"}, {"unit", unitId}, {"fill", fill}});
    dispatcher_.post([this, fill, onResult = std::move(onResult)] {
        // Set just before the handler runs, so rewardedReady() already agrees with the result the
        // handler is told.
        loaded_ = fill;
        onResult(fill, fill ? "" : "No fill");
    });
}

void HeadlessAdverts::showRewarded(ShowHandlers handlers) {
    ++showCalls;
    const ShowOutcome outcome = nextShow;
    record_.add({{"kind", "ads"},
                 {"call", "show"},
                 {"outcome", outcome == ShowOutcome::Earn     ? "earn"
                             : outcome == ShowOutcome::NoEarn ? "noearn"
                                                              : "failopen"}});
    // A show uses up the advert whatever its outcome, even FailOpen.
    loaded_ = false;
    dispatcher_.post([outcome, h = std::move(handlers)] {
        if (outcome == ShowOutcome::FailOpen) {
            if (h.onFailedToOpen) h.onFailedToOpen("Failed to show");
            return;
        }
        if (h.onOpened) h.onOpened();
        if (outcome == ShowOutcome::Earn && h.onEarned) h.onEarned();
        if (h.onClosed) h.onClosed();
    });
}

}  // namespace platform::headless
