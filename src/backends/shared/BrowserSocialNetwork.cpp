/*
 * Shares a link by wrapping its address in the network's share page and handing that page to the
 * browser launcher. Callbacks are posted to the dispatcher instead of being called inside
 * initialize or shareLink.
 */
#include "backends/shared/BrowserSocialNetwork.h"

#include <cctype>
#include <cstdio>

namespace platform::desktop {

std::string BrowserSocialNetwork::sharePage(const std::string& url) {
    std::string page = "https://www.facebook.com/sharer/sharer.php?u=";
    for (unsigned char c : url) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            page += char(c);
        } else {
            // Holds '%', two hex digits and the closing null; '&' becomes "%26".
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            page += escaped;
        }
    }
    return page;
}

void BrowserSocialNetwork::initialize(const Settings&, std::function<void()> onInitialized, std::function<void(bool)>) {
    dispatcher_.post([this, onInitialized = std::move(onInitialized)] {
        initialized_ = true;
        if (onInitialized) onInitialized();
    });
}

void BrowserSocialNetwork::shareLink(const std::string& url, const std::string&, const std::string&,
                                     std::function<void(const ShareResult&)> onResult) {
    ShareResult result;
    // The link is checked before wrapping, because the finished share page passes the launcher's
    // own check whatever link it carries.
    if (!BrowserLauncher::isWebAddress(url) || !browser_.open(sharePage(url))) result.error = "no browser to share with";
    dispatcher_.post([result, onResult = std::move(onResult)] {
        if (onResult) onResult(result);
    });
}

}  // namespace platform::desktop
