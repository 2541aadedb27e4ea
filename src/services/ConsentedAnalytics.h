#pragma once
#include <string>

#include "platform/Analytics.h"

namespace services {

// The analytics service as the game hands it events: only while the player shares play data. The
// player's withdrawal stops every event at once, of every kind, until consent is given again.
// Starting the service is initAnalytics's, at start-up, and never passes through here.
class ConsentedAnalytics {
public:
    ConsentedAnalytics(platform::Analytics& service, bool consent) : service_(service), consent_(consent) {}

    void progression(platform::ProgressionStatus status, const std::string& name, int score) const {
        if (consent_) service_.progression(status, name, score);
    }
    void design(const std::string& name) const {
        if (consent_) service_.design(name);
    }
    void design(const std::string& name, float value) const {
        if (consent_) service_.design(name, value);
    }
    void resource(platform::ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                  const std::string& itemId) const {
        if (consent_) service_.resource(flow, currency, amount, itemType, itemId);
    }
    void customDimension01(const std::string& value) const {
        if (consent_) service_.customDimension01(value);
    }

private:
    platform::Analytics& service_;
    bool consent_;
};

}  // namespace services
