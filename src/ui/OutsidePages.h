#pragma once

namespace platform {
class Engine;
}

// The pages outside the game that menus and prompts open. Their addresses are settings of the build.
enum class OutsidePage {
    MakerPrivacy,
    AppsFlyerPrivacy,
    AnalyticsPrivacy,
    FacebookPrivacy,
    MakerFacebook,
    MakerTwitter,
    GameFacebook,
    MakerInstagram,
    OtherGameStore,
    GameStore,
};

const char* outsideAddress(OutsidePage page);
// Hands the page's address to the device's browser or store app.
void openOutsidePage(platform::Engine& engine, OutsidePage page);
