/*
 * Plays out rewarded adverts without a network, taking the outcomes from nextLoad and nextShow. A
 * load posts its answer to the dispatcher, with a new Advert on a fill; showing that advert posts
 * the opening events, then a countdown of one post a frame, then the reward and the close. Calls
 * and closes go into the shared record as they happen.
 */
#include "backends/headless/HeadlessAdverts.h"

namespace platform::headless {

// Each posted step holds a shared pointer to the advert, so it lives on when the caller lets go of
// it; it must therefore be owned by a shared_ptr. The SDK object is held by plain reference and
// has to outlive it.
class HeadlessAdverts::Advert : public RewardedAd, public std::enable_shared_from_this<Advert> {
public:
    explicit Advert(HeadlessAdverts& sdk) : sdk_(sdk) {}

    bool canShowAd() const override { return !shown_ && !destroyed_; }
    std::string responseInfo() const override { return "headless network, test fill"; }
    void destroy() override { destroyed_ = true; }

    void show(std::function<void()> onEarned) override {
        shown_ = true;
        // Read now, so changing nextShow after this call affects later shows and not this one.
        const ShowOutcome outcome = sdk_.nextShow;
        sdk_.record_.add({{"kind", "ads"},
                          {"call", "show"},
                          {"outcome", outcome == ShowOutcome::Earn     ? "earn"
                                      : outcome == ShowOutcome::NoEarn ? "noearn"
                                                                       : "failopen"}});
        sdk_.dispatcher_.post([self = shared_from_this(), outcome, onEarned = std::move(onEarned)]() mutable {
            // An advert destroyed before its turn comes fires no events at all.
            if (self->destroyed_) return;
            if (outcome == ShowOutcome::FailOpen) {
                self->fullScreenContentFailed.fire("Failed to show");
                return;
            }
            self->fullScreenContentOpened.fire();
            self->impressionRecorded.fire();
            self->paid.fire(int64_t{1500}, std::string("USD"));
            // showFrames is read at opening. Without a reward an empty function goes down the
            // countdown, which closeAfter takes as nothing to grant.
            self->closeAfter(self->sdk_.showFrames, outcome == ShowOutcome::Earn ? std::move(onEarned) : nullptr);
        });
    }

private:
    // Counts frames down through the dispatcher, then grants (when earned) and closes.
    void closeAfter(int frames, std::function<void()> onEarned) {
        if (frames > 0) {
            sdk_.dispatcher_.post([self = shared_from_this(), frames, onEarned = std::move(onEarned)]() mutable {
                self->closeAfter(frames - 1, std::move(onEarned));
            });
            return;
        }
        // Destroying the advert while it is on screen lets the countdown run out, but then gives
        // neither reward nor close event.
        if (destroyed_) return;
        // The reward comes before the close event, so a close handler can already see whether it
        // was earned.
        if (onEarned) onEarned();
        sdk_.record_.add({{"kind", "ads"}, {"call", "closed"}});
        fullScreenContentClosed.fire();
    }

    HeadlessAdverts& sdk_;
    bool shown_ = false;
    bool destroyed_ = false;
};

void HeadlessAdverts::initialize(std::function<void()> onComplete) {
    record_.add({{"kind", "ads"}, {"call", "initialize"}});
    dispatcher_.post(std::move(onComplete));
}

void HeadlessAdverts::loadRewarded(const std::string& unitId, LoadHandler onResult) {
    // The outcome is fixed at the call and nextLoad is not reset: it holds for later loads until
    // someone sets it again.
    const bool fill = nextLoad == LoadOutcome::Fill;
    record_.add({{"kind", "ads"}, {"call", "load"}, {"unit", unitId}, {"fill", fill}});
    dispatcher_.post([this, fill, onResult = std::move(onResult)] {
        if (fill)
            onResult(std::make_shared<Advert>(*this), "");
        else
            onResult(nullptr, "No fill");
    });
}

}  // namespace platform::headless
