/*
 * Turns a page name into its address and passes that to the device service. The GAME methods are
 * thin handlers that each pick one page, so addresses are chosen in a single switch.
 */
#include "ui/OutsidePages.h"

#include "core/GAME.h"
#include "platform/Device.h"
#include "engine/Engine.h"

// A new page needs an enumerator, a build setting and a case here. Without a default label,
// compilers can warn about an enumerator that has no case.
const char* outsideAddress(OutsidePage page) {
    switch (page) {
        case OutsidePage::MakerPrivacy: return QUILLORY_MAKER_PRIVACY_URL;
        case OutsidePage::AppsFlyerPrivacy: return QUILLORY_APPSFLYER_PRIVACY_URL;
        case OutsidePage::AnalyticsPrivacy: return QUILLORY_ANALYTICS_PRIVACY_URL;
        case OutsidePage::FacebookPrivacy: return QUILLORY_FACEBOOK_PRIVACY_URL;
        case OutsidePage::MakerFacebook: return QUILLORY_MAKER_FACEBOOK_URL;
        case OutsidePage::MakerTwitter: return QUILLORY_MAKER_TWITTER_URL;
        case OutsidePage::GameFacebook: return QUILLORY_GAME_FACEBOOK_URL;
        case OutsidePage::MakerInstagram: return QUILLORY_MAKER_INSTAGRAM_URL;
        case OutsidePage::OtherGameStore: return QUILLORY_OTHER_GAME_STORE_URL;
        case OutsidePage::GameStore: return QUILLORY_GAME_STORE_URL;
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer; it
    // falls back to the game's store page.
    return QUILLORY_GAME_STORE_URL;
}

// Takes the engine as an argument so that code outside GAME, such as the rate-us prompt, can use
// it too.
void openOutsidePage(platform::Engine& engine, OutsidePage page) { engine.services.device.openUrl(outsideAddress(page)); }

void GAME::veltranoPP() { openOutsidePage(engine(), OutsidePage::MakerPrivacy); }
void GAME::appsFlyerPP() { openOutsidePage(engine(), OutsidePage::AppsFlyerPrivacy); }
void GAME::gaPrivacy() { openOutsidePage(engine(), OutsidePage::AnalyticsPrivacy); }
void GAME::fbPrivacy() { openOutsidePage(engine(), OutsidePage::FacebookPrivacy); }
void GAME::fbLikeLink() { openOutsidePage(engine(), OutsidePage::MakerFacebook); }
void GAME::twitterLikeLink() { openOutsidePage(engine(), OutsidePage::MakerTwitter); }
void GAME::qyLikeLink() { openOutsidePage(engine(), OutsidePage::GameFacebook); }
void GAME::instaLikeLink() { openOutsidePage(engine(), OutsidePage::MakerInstagram); }

void GAME::clickOnRireAd() {
    openOutsidePage(engine(), OutsidePage::OtherGameStore);
    setShown(rirePlayPopup, false);
}
