#pragma once
#include "platform/Adverts.h"
#include "platform/Dispatcher.h"
#include "backends/headless/EventRecord.h"

namespace platform::headless {

// Adverts whose outcomes a test or script sets beforehand. Results and events arrive through the
// dispatcher, so on a later frame, as a real SDK's would; a shown advert stays on screen for
// `showFrames` frames.
class HeadlessAdverts : public Adverts {
public:
    enum class LoadOutcome { Fill, NoFill };
    enum class ShowOutcome { Earn, NoEarn, FailOpen };

    HeadlessAdverts(Dispatcher& dispatcher, EventRecord& record) : dispatcher_(dispatcher), record_(record) {}

    LoadOutcome nextLoad = LoadOutcome::Fill;
    ShowOutcome nextShow = ShowOutcome::Earn;
    int showFrames = 30;

    void initialize(std::function<void()> onComplete) override;
    void loadRewarded(const std::string& unitId, LoadHandler onResult) override;

private:
    class Advert;
    Dispatcher& dispatcher_;
    EventRecord& record_;
};

}  // namespace platform::headless
