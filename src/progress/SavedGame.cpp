#include <algorithm>
#include <string>

#include "core/Companions.h"
#include "core/GAME.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/WallClock.h"
#include "prefs/PlayerPrefs.h"
#include "progress/ExtraPacks.h"
#include "progress/SavedGameKeys.h"
#include "progress/SavedRanges.h"

namespace {

// The store has named each file that did not load and where it was kept; say what the player gets.
void reportDamagedSave(platform::Log& log, const Zenthrop::LoadReport& report) {
    if (report.keptAside.empty()) return;
    std::string kept;
    for (const std::string& path : report.keptAside) kept += (kept.empty() ? "" : ", ") + path;
    if (report.outcome == Zenthrop::LoadOutcome::RecoveredFromBackup)
        log.error("Saved game damaged, kept as " + kept + "; going on from its last good copy");
    else
        log.error("Saved game damaged, kept as " + kept + "; no good copy left, starting as a new player");
}

void playMenuMusic(GAME& g, bool on) {
    if (!g.menumusic) return;
    if (on)
        g.menumusic->play();
    else
        g.menumusic->stop();
}

// A device with no saved game: the privacy notice over a hidden menu and a full stock of tries.
// Nothing is saved until the player does something the game keeps.
void startFirstRun(GAME& g) {
    setShown(g.pp, true);
    setShown(g.mainMenu, false);
    playMenuMusic(g, true);
    g.totalAttempts = 7;
    g.startGameTime = g.engine().services.clock.seconds();
    std::fill(g.unlocked.begin(), g.unlocked.end(), 0);
    g.initThumbnails();
    showExtraPacks(g);
    g.prefs->SetBool("wn", true);
}

// Load values that must never be 0 or too low.
void adjustLoadedFields(GAME& g) {
    g.showRateUsCount = std::max(g.showRateUsCount, 3);
    g.outOfAttemptsCost = std::max(g.outOfAttemptsCost, 30);
    if (g.startGameTime == 0) g.startGameTime = g.engine().services.clock.seconds();
}

}  // namespace

void GAME::loadGame() {
    platform::Log& log = engine().log();
    prefs->DeleteAll();
    // A file whose marker an edit changed is kept aside like a damaged one, not played over as "no game".
    const bool saved = prefs->loadGameFromDevice(saved_game::markerProblem);
    reportDamagedSave(log, prefs->lastLoad());
    if (!saved) {
        startFirstRun(*this);
        return;
    }
    // A file that only other writers touched, before any save, holds no game: a new player.
    if (prefs->GetInt("SG") != saved_game::kSaveMarker) {
        startFirstRun(*this);
        return;
    }

    // Every saved field first, so that an operation below that saves never writes a half-loaded game.
    saved_game::takeFields(*this, *prefs);
    saved_game::keepInRange(*this, log);
    adjustLoadedFields(*this);
    creditUnpaidSectionReward();

    setShown(pp, !ppread);
    initAnalytics();
    buySkinPack(themeNum);
    if (ads->adCount >= 7)
        for (size_t i = 0; i < std::min<size_t>(freeCoinsButtons.size(), 2); ++i) setShown(freeCoinsButtons[i], false);
    log.info("Loading game normally");
    showExtraPacks(*this);
    testSectionUnlocks();
    for (size_t i = 0; i < images.size() && i < imagesDone.size() && i < done.size(); ++i)
        setShown(imagesDone[i], done[i] == 1);
    checkNewTabs();
    playMenuMusic(*this, soundOn);
    // The switches show the loaded settings; their own actions (which save) must not run for that.
    if (vibrationToggle) vibrationToggle->isOn = vibrationOn;
    if (soundToggle) soundToggle->isOn = soundOn;
    // The sharing switch too: left at its scene state it would show consent the player withdrew.
    if (ptoggle) ptoggle->isOn = share;
    initThumbnails();
    hintWiggleTime = now() + 10;
    setShown(manCityButtonOnThumbnails, false);
}

void GAME::saveGame() {
    saved_game::putFields(*this, *prefs);
    const bool saved = prefs->saveGameOnDevice();
    if (saved)
        engine().log().info("save game");
    else
        engine().log().error("save game failed; the last save on the device is kept");
    showSaveOutcome(saved);
}

void GAME::showSaveOutcome(bool saved) { setShown(saveFailedNotice, !saved); }
