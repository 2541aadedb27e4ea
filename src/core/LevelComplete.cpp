/*
 * Counts finds and, once the total is reached, marks the picture done, unlocks, celebrates and
 * reports it. updateFound is the way in and calls completePicture, which works on the completion
 * slot of orderedImage. The later methods move on to the next picture or back to the list, and may
 * ask for a rating on the way. Progress is held in done and imagesDone, whose slots are numbered
 * apart from play positions.
 */
#include "core/Companions.h"
#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "base/Saturating.h"
#include "platform/Log.h"
#include "prefs/PlayerPrefs.h"

namespace {

struct SectionProgress {
    const char* name;
    int score;
};

// The section of a play position in the progression events, with its score; none past the packs.
std::optional<SectionProgress> sectionProgress(int position) {
    struct Range {
        int first, last;
        const char* name;
        int scoreOffset;  // score = position + scoreOffset
    };
    // The first 34 positions score 1 to 34 in one count across their sections. Each later pack
    // starts again at 1: position 34 gives 34 - 33 = 1 and position 39 gives 6.
    static constexpr Range ranges[] = {
        {0, 1, "PARTY STARTER", 1},        {2, 7, "REIGNING CATS AND DOGS", 1}, {8, 13, "A HIGH NOTE", 1},
        {14, 19, "BALL ABOARD", 1},        {20, 25, "PARKS AND RECREATION", 1}, {26, 27, "LUCKY DIP", 1},
        {28, 33, "ARTFUL SHARKS", 1},      {34, 39, "SNACK PACK", -33},         {40, 45, "DOG PACK", -39},
        {46, 51, "ANIMAL MAGIC PACK", -45}, {52, 57, "VUV UVAZ AZID", -51},
    };
    for (const auto& r : ranges)
        if (position >= r.first && position <= r.last) return SectionProgress{r.name, position + r.scoreOffset};
    return std::nullopt;
}

bool isManCity(int position) { return position >= 52 && position <= 57; }

}  // namespace

// Finds arriving while the congratulations are shown are ignored, so a picture cannot be completed
// a second time from there.
void GAME::updateFound() {
    if (isShown(congrats)) return;
    found = platform::saturatingAdd(found, 1);
    // On the first picture, with no clue activated, the second find starts a ten second timer and
    // any other find clears it.
    if (orderedImage == 0 && !clueActivated) tutorialContinueTimer = found == 2 ? now() + 10 : 0;
    findText->text = "x" + std::to_string(platform::saturatingSub(totalToFind, found));
    engine().log().info("found " + std::to_string(found) + " of " + std::to_string(totalToFind));
    if (found >= totalToFind) completePicture();
    saveGame();
    checkNewTabs();
}

void GAME::completePicture() {
    const int slot = completionSlot(orderedImage);
    if (!checkIndex("completePicture", slot, std::min(done.size(), imagesDone.size()))) return;
    if (orderedImage == 0) prefs->SetBool("tutdone", true);
    gameOverPending = 0;
    setShown(imagesDone[size_t(slot)], true);
    // Tested before done is set below, so replaying a finished picture does not move the counters
    // that lead to the rating popup.
    if (done[size_t(slot)] == 0) {
        rateUsLevelCount = platform::saturatingAdd(rateUsLevelCount, 1) % 2;
        totalImagesCompleted = platform::saturatingAdd(totalImagesCompleted, 1);
    }
    done[size_t(slot)] = 1;
    currentPlayingLevel = 0;
    // Must follow the update of done, so that the unlock test counts this picture.
    testSectionUnlocks();
    saveGame();
    setHaptics(3);
    if (soundOn) {
        winSectionSound->play();
        if (isManCity(orderedImage)) {
            manCityThreeWhistles->play();
            manCityCheer->play();
        }
    }
    // A pending section reward takes the place of the usual congratulations and raises the tries
    // to 7. The flag is cleared so that it is given once.
    if (sectionRewardPending) {
        src->init(sectionReward);
        sectionRewardPending = false;
        setShown(gameUI, false);
        totalAttempts = 7;
    } else {
        setShown(congrats, true);
        if (checkManCityEnd()) {
            setShown(congratsManCity, true);
            prefs->SetBool("mcend", true);
        } else {
            setShown(congrats2, true);
        }
        setShown(gameUI, false);
        for (auto* burst : {congratsParticles, congratsParticles2}) {
            // Hidden first so that a burst still shown from an earlier picture is activated
            // afresh.
            setShown(burst, false);
            setShown(burst, true);
        }
    }
    if (share) reportCompletion();
}

void GAME::reportCompletion() {
    const auto report = analytics();
    const int n = playNumber();
    const std::string label = levelLabel(n);
    report.progression(platform::ProgressionStatus::Complete, label, n);
    // Positions past 57 belong to no section and send only the level event.
    if (auto section = sectionProgress(orderedImage))
        report.progression(platform::ProgressionStatus::Complete, section->name, section->score);
    report.design("TimeTaken:" + label, totalTimeOnLevel);
    report.design("Tries Used:" + label, totalTriesUsedOnLevel);
    totalTriesUsedOnLevel = 0;
    report.design("Coin Balance Complete:" + label, float(coins));
    reportFirstPlayed();
}

// Sends the number of finds at the first end of a level, won or lost, as failGame and
// reportCompletion both come here. The stored key keeps later plays out.
void GAME::reportFirstPlayed() {
    const int n = playNumber();
    const std::string key = "FirstFound" + std::to_string(n);
    if (prefs->HasKey(key)) return;
    prefs->SetBool(key, true);
    // The zero pads single digits, so that level 7 is reported as 07 and names sort in order.
    analytics().design(std::string(n < 10 ? "Items Found First Played Level 0" : "Items Found First Played Level ") +
                           std::to_string(n),
                       float(found));
}

// True once at most, because it stores "mcend" itself. It looks at the shown completion marks, and
// completePicture shows the current one before asking, so the sixth picture of the pack counts.
bool GAME::checkManCityEnd() {
    for (int slot = 53; slot <= 58; ++slot)
        if (size_t(slot) >= imagesDone.size() || !isShown(imagesDone[size_t(slot)])) return false;
    if (!isManCity(orderedImage) || prefs->HasKey("mcend")) return false;
    prefs->SetBool("mcend", true);
    return true;
}

// Asks when the count of first completions equals showRateUsCount exactly, then starts again from
// zero and waits for six more.
void GAME::rateUsCheck() {
    if (rateUsShown || totalImagesCompleted != showRateUsCount) return;
    setShown(rateUsPopup, true);
    totalImagesCompleted = 0;
    showRateUsCount = 6;
}

// Picture indexes end at 58; the 99 that findNextImageNum gives for no next picture falls through
// to the completion timer.
void GAME::showInterstitialWithGameEnd() {
    const int n = findNextImageNum();
    if (n > 58)
        completeTimer = now() + 0.2f;
    else
        playImage(n);
    rateUsCheck();
}

void GAME::showAdBeforeQuitToMainMenu() {
    rateUsCheck();
    quitGame();
}
