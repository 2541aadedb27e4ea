/*
 * Implements the device, haptics and sharing services with small JavaScript functions that call
 * the page's own APIs. Opening a page and sharing both go through openInNewTab(), which checks the
 * address before any script sees it. The social network's callbacks are posted to the dispatcher
 * rather than called directly, so the dispatcher has to run for them to arrive.
 */
#include "backends/web/WebServices.h"

#include <emscripten.h>

#include "backends/shared/BrowserLauncher.h"
#include "backends/shared/BrowserSocialNetwork.h"

namespace platform::web {

namespace {

EM_JS(void, quillory_open_tab, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener,noreferrer");
});

EM_JS(void, quillory_device_id, (char* out, int size), {
    var key = "quillory-device-id";
    var id = null;
    try {
        id = localStorage.getItem(key);
        // The fallback writes 16 random bytes as 32 hex digits. Adding 256 keeps leading zeros: 5
        // becomes 261, "105" in hex, and slice leaves "05".
        if (!id) {
            // randomUUID needs a secure page; a phone on the local network reaches plain http.
            id = crypto.randomUUID ? crypto.randomUUID()
                                   : Array.from(crypto.getRandomValues(new Uint8Array(16)),
                                                function(b) { return (b + 256).toString(16).slice(1); }).join("");
            localStorage.setItem(key, id);
        }
    } catch (e) {
        // Local storage may throw when the browser blocks it. An id made before the failure is
        // still returned, though not kept; without one the fixed name stands in.
        id = id || "browser";
    }
    stringToUTF8(id, out, size);
});

// The pattern arrives as a byte address, and HEAP32 is indexed in 4-byte steps, hence the shift by
// 2.
EM_JS(void, quillory_vibrate, (const int* pattern, int count), {
    if (!navigator.vibrate) return;
    var steps = [];
    for (var i = 0; i < count; i++) steps.push(HEAP32[(pattern >> 2) + i]);
    navigator.vibrate(steps);
});

}  // namespace

bool openInNewTab(Log& log, const std::string& url) {
    if (!desktop::BrowserLauncher::isWebAddress(url)) {
        log.warning("not opening '" + url + "': only http and https addresses open in a new tab");
        return false;
    }
    quillory_open_tab(url.c_str());
    // True means the tab was asked for: with noopener, window.open returns null whether or not one
    // opened.
    return true;
}

std::string WebDevice::uniqueId() const {
    // Room for a 36-character UUID and its terminating zero.
    char id[64] = {};
    quillory_device_id(id, sizeof id);
    return id[0] ? std::string(id) : std::string("browser");
}

void WebHaptics::play(HapticPattern pattern, bool) {
    // Milliseconds on, off, on: short taps for selections and impacts, a double pulse for success,
    // a longer buzz for a failure.
    static const int selection[] = {10}, light[] = {15}, medium[] = {30}, success[] = {20, 60, 20},
                     failure[] = {60, 40, 60};
    switch (pattern) {
        case HapticPattern::Selection: return quillory_vibrate(selection, 1);
        case HapticPattern::LightImpact: return quillory_vibrate(light, 1);
        case HapticPattern::MediumImpact: return quillory_vibrate(medium, 1);
        case HapticPattern::Success: return quillory_vibrate(success, 3);
        case HapticPattern::Failure: return quillory_vibrate(failure, 3);
    }
}

void WebSocialNetwork::initialize(const Settings&, std::function<void()> onInitialized, std::function<void(bool)>) {
    dispatcher_.post([this, done = std::move(onInitialized)] {
        // Set inside the posted task, so isInitialized() stays false until just before the
        // callback runs.
        initialized_ = true;
        if (done) done();
    });
}

void WebSocialNetwork::shareLink(const std::string& url, const std::string&, const std::string&,
                                 std::function<void(const ShareResult&)> onResult) {
    ShareResult result;
    // The link itself is checked first, because openInNewTab() sees only the share page's address
    // built around it.
    if (!desktop::BrowserLauncher::isWebAddress(url) ||
        !openInNewTab(log_, desktop::BrowserSocialNetwork::sharePage(url)))
        result.error = "the link cannot be shared";
    dispatcher_.post([result, done = std::move(onResult)] {
        if (done) done(result);
    });
}

}  // namespace platform::web
