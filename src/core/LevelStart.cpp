/*
 * Takes a chosen picture from the request to a playable level, and picks the one that follows.
 * playImage checks and loads the picture, remembers it in imageToPlay and starts the fade;
 * gotoImage then hands it to reset, which sets up camera, icons, texts and object set. Two
 * numberings run side by side: orderedImage is a play position, used for names and rewards, while
 * problemNum and imageToPlay index the pictures themselves. imageOrder maps the first to the
 * second.
 */
#include <algorithm>

#include "aids/ClueHighlight.h"
#include "aids/FindInfo.h"
#include "aids/FindPopup.h"
#include "core/GAME.h"
#include "core/ImageSetup.h"
#include "core/PencilControl.h"
#include "core/TapSolution.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "engine/Resources.h"
#include "prefs/PlayerPrefs.h"
#include "tutorial/TutorialPinchZoom.h"
#include "ui/FadeControl.h"

// An index out of range leaves the former position in place.
void GAME::setOrderedImage(int v) {
    if (!checkIndex("setOrderedImage", v, imageOrder.size())) return;
    orderedImage = v;
}

void GAME::playImage(int v) {
    if (!checkIndex("playImage", v, images.size())) return;
    if (v == 4) testInitialTutorial();
    engine().log().info("Play Image " + std::to_string(v));
    // Comes before any loading, so a player without tries causes no resource to be swapped and no
    // fade.
    if (totalAttempts <= 0) {
        setShown(noTriesLeft, true);
        return;
    }
    if (!pictureCanBeDrawn(v)) return;
    setHaptics(0);
    // Put back on each start, since a picture played earlier may have lowered it.
    zoomOutMin = 1.5f;
    imageToPlay = v;
    askForPicture(v);
    // Pictures from firstOnDemandImage on are loaded when played, and the one loaded this way
    // before is released first, so that they do not pile up in memory. Resource names count from
    // 1: index 40 loads "images/image41".
    if (v >= firstOnDemandImage) {
        auto& resources = engine().services.resources;
        // A negative lastLoadedImage means that none has been loaded yet.
        if (lastLoadedImage >= 0) {
            resources.release("images/image" + std::to_string(lastLoadedImage + 1));
            if (size_t(lastLoadedImage) < sourceImages.size()) sourceImages[size_t(lastLoadedImage)].clear();
        }
        const std::string name = "images/image" + std::to_string(v + 1);
        if (!resources.load(name)) engine().log().error("missing picture resource " + name);
        if (size_t(v) < sourceImages.size()) sourceImages[size_t(v)] = name;
        engine().log().info("Getting image " + std::to_string(v));
        if (auto* mesh = images[size_t(v)]->get<platform::MeshRenderer>()) mesh->mainTexture = name;
        lastLoadedImage = v;
        // These are picture indexes, one higher than the play positions 52 to 57 used for the same
        // pack elsewhere.
        if (v >= 53 && v <= 58 && soundOn) {
            manCityAmbientCrowd->play();
            zoomOutMin = (v == 56 || v == 57) ? 0.8f : 1.0f;
        }
    }
    fade->fadeDown(FadeControl::kIntoPicture);
    if (!initialTutorialActive && soundOn) buttonClick->play();
}

// A picture whose data or pages are damaged is not played: the player is told and stays where they
// are, with nothing spent.
bool GAME::pictureCanBeDrawn(int v) {
    const auto* mesh = images[size_t(v)]->get<platform::MeshRenderer>();
    // Without a mesh there is no picture data to check, so nothing speaks against playing.
    if (!mesh) return true;
    const std::string problem = engine().picture.problemWith(mesh->picture);
    if (problem.empty()) return true;
    engine().log().error("Play Image " + std::to_string(v) + ": the picture cannot be loaded: " + problem);
    setShown(pictureNotLoaded, true);
    return false;
}

void GAME::askForPicture(int v) {
    if (!checkIndex("askForPicture", v, images.size())) return;
    if (const auto* mesh = images[size_t(v)]->get<platform::MeshRenderer>()) engine().picture.want(mesh->picture);
}

void GAME::gotoImage() {
    setShown(thumbNails, false);
    // Zero tries means keep the present number; enterLevel only overwrites totalAttempts with a
    // positive value.
    reset(imageToPlay, 0, false);
}

// Shows the first icons up to the number available: with 3 tries and 7 icons, indexes 0 to 2 are
// shown. Each icon also gets the first pencil sprite again.
void GAME::showTryIcons(int available) {
    for (size_t i = 0; i < tries.size(); ++i) {
        if (!uiPencils.empty()) tries[i]->sprite = uiPencils[0];
        const bool shown = int(i) < available;
        setShown(tries[i], shown);
        if (i < triesList.size()) setShown(triesList[i], shown);
    }
}

void GAME::reportLevelStart() {
    const auto report = analytics();
    const std::string label = levelLabel(playNumber());
    report.progression(platform::ProgressionStatus::Start, label, playNumber());
    report.design("Coin Balance Start:" + label, float(coins));
}

// Hides all the find icons after changing their sprite, so setFinds has to run afterwards to show
// those still needed. The "x" text uses totalToFind, so setImageNum must have run before. A
// picture without an entry gets an empty sprite.
void GAME::showObjectSprite(int n, bool withFindImage) {
    const std::string sprite = size_t(n) < imagesToFind.size() ? imagesToFind[size_t(n)] : std::string();
    spriteObjectToFind->sprite = sprite;
    popupSpriteObjectToFind->sprite = sprite;
    for (auto* icon : finds) {
        icon->sprite = sprite;
        setShown(icon, false);
    }
    if (withFindImage) {
        findImage->sprite = sprite;
        findImageMultiply->text = "x " + std::to_string(totalToFind);
    }
}

// Falls back to the origin when there is no such picture; a negative problemNum becomes a huge
// value in the cast and fails the same test.
Vec3 GAME::pictureCentre() const {
    const Vec3 at = size_t(problemNum) < images.size() && images[size_t(problemNum)]
                        ? images[size_t(problemNum)]->position()
                        : Vec3{};
    return {at.x, at.y, -10};
}

void GAME::placeCameraAtStart() {
    // Target and camera get the same point, so no older target is left to move towards.
    cameraPosGoto = pictureCentre();
    placeCamera(cameraPosGoto);
    setShown(outOfAttempts, false);
}

void GAME::showWholePicture() {
    // Not checked here: callers have tested the index against images, and validate demands a zoom
    // entry for each picture.
    zoomOutMax = maxImageZoom[size_t(problemNum)];
    mainCamera->orthographicSize = zoomOutMax;
}

// The part shared by reset and resetWithTries. It leaves found alone, which is what lets a top-up
// continue the same search.
void GAME::enterLevel(int n, int tr) {
    setShown(congrats, false);
    setShown(congrats2, false);
    setShown(congratsManCity, false);
    completeTimer = 0;
    problemNum = n;
    // Stored one higher than the index, so that picture 0 differs from zero, no picture in play.
    currentPlayingLevel = n + 1;
    setShown(gameUI, true);
    if (tr > 0) totalAttempts = tr;
    attempts = 0;
    gameOver = false;
    gameOverPending = 0;
    mainCamera->orthographicSize = 2.3f;
}

// Starts a picture from nothing: finds, drawn circles, trails, hints and solutions are all
// cleared. Pass 0 for tr to keep the tries in hand. The order matters, since setImageNum sets
// totalToFind, which the object sprite text and the find icons read after it.
void GAME::reset(int n, int tr, bool fromLoad) {
    if (!checkIndex("reset", n, images.size())) return;
    found = 0;
    enterLevel(n, tr);
    setShown(pauseQuitButton, true);
    turnOffDoggyHints();
    setShown(tpz, false);  // a pinch lesson left open on another picture would hold this one
    crossPending = 0;

    for (auto* mark : engine().scene.findWithTag("FixedCircle")) engine().scene.destroy(*mark);
    showTryIcons(tr > 0 ? tr : totalAttempts);
    setImageNum(problemNum);
    fi->initFindInfo(problemNum);
    showObjectSprite(n, true);
    setFinds();
    for (auto* solution : engine().scene.findWithTag("Solution"))
        if (auto* tap = solution->get<TapSolution>()) tap->reset();
    showLevelName();
    // The popup is started anew only when the level was not restored from a load.
    if (!fromLoad) findWhatPopup->get<FindPopup>()->init();
    // Available once the first play position has been completed, when completePicture stores this
    // key.
    setShown(fwQuit, prefs->HasKey("tutdone"));
    placeCameraAtStart();
    // Also takes the trail counter back to 0, so the finds of this level use the trails from the
    // first one again.
    pencil->removeTrails();
    showWholePicture();
    clueHighlight->cluePhase = -1;
    clueOn = false;
    showRewardLabel();
    reportLevelStart();
    totalTriesUsedOnLevel = 0;
}

// Names go by play position, so orderedImage must be set before the level is reset.
void GAME::showLevelName() {
    if (!checkIndex("level name", orderedImage, levelNames.size())) return;
    const std::string& name = levelNames[size_t(orderedImage)]->text;
    levelText->text = levelTextPause->text = levelTextPause2->text = name;
}

// Shows the reward only while the current picture has not been completed, as a replay promises
// none.
void GAME::showRewardLabel() {
    const int slot = completionSlot(orderedImage);
    if (size_t(slot) >= done.size() || done[size_t(slot)] != 0 || size_t(orderedImage) >= rewards.size()) {
        setShown(rewardText, false);
        return;
    }
    for (auto* icon : rewardIcons) setShown(icon, false);
    const std::string& label = rewards[size_t(orderedImage)];
    // A picture whose completion pays nothing promises nothing.
    if (label.empty()) {
        setShown(rewardText, false);
        return;
    }
    const auto showIcon = [this](size_t i) {
        if (i < rewardIcons.size()) setShown(rewardIcons[i], true);
    };
    // A letter in the label chooses the icon, and then only its first character is printed: "2H"
    // shows icon 1 with "+2", and "3T" icon 2 with "+3". A label without either letter is printed
    // whole, so "50" shows icon 0 with "+50". Amounts beside a letter must therefore be a single
    // digit.
    if (label.find('H') != std::string::npos) {
        showIcon(1);
        rewardText->text = "+" + label.substr(0, 1);
    } else if (label.find('T') != std::string::npos) {
        showIcon(2);
        rewardText->text = "+" + label.substr(0, 1);
    } else {
        showIcon(0);
        rewardText->text = "+" + label;
    }
    setShown(rewardText, true);
}

// Continues the current picture with new tries. Unlike reset it keeps found, the circles already
// drawn and the state of the solutions.
void GAME::resetWithTries(int n, int tr) {
    if (!checkIndex("resetWithTries", n, images.size())) return;
    enterLevel(n, tr);
    showTryIcons(tr);
    turnOffDoggyHints();
    setImageNum(problemNum);
    showObjectSprite(n, false);
    // Shows the full total, while setFinds below shows only what is left: with 5 to find and 2
    // found, findList shows 5 icons and finds shows 3.
    for (size_t i = 0; i < findList.size(); ++i) {
        findList[i]->sprite = spriteObjectToFind->sprite;
        setShown(findList[i], int(i) < totalToFind);
    }
    setFinds();
    levelText->text = "Level " + std::to_string(n + 1);
    placeCameraAtStart();
    showWholePicture();
    startDelay = now() + 0.5f;
    reportLevelStart();
    totalTriesUsedOnLevel = 0;
}

void GAME::setImageNum(int v) {
    if (!checkIndex("setImageNum", v, images.size())) return;
    imageNum = v;
    for (auto* picture : images) setShown(picture, false);
    setShown(images[size_t(v)], true);
    // Always starts with object set 0. This also sets totalToFind, so anything that shows a count
    // must come later.
    images[size_t(v)]->get<ImageSetup>()->initImageParams(0);
}

void GAME::setFinds() {
    for (auto* icon : finds) setShown(icon, false);
    // Finds beyond the total must not give a negative count that shows icons; the loop then simply
    // shows none.
    const int remaining = platform::saturatingSub(totalToFind, found);
    for (int i = 0; i < remaining && size_t(i) < finds.size(); ++i) setShown(finds[size_t(i)], true);
}

// Returns a picture index, or 99 when the section offers nothing more. It also moves orderedImage
// to the chosen position, so calling it is not a mere query.
int GAME::findNextImageNum() {
    const int k = orderedImage;
    if (k < 0) return 99;
    if (k > 64) {
        if (size_t(k) < imageOrder.size()) return imageOrder[size_t(k)];
        engine().log().warning("findNextImageNum: play position " + std::to_string(k) + " has no picture");
        return 99;
    }
    struct Run {
        int first, last, whenDone;  // whenDone: a fixed next position, or -1 for none
    };
    // The runs cover 0 to 64 without a gap, so the search below finds one for each position that
    // gets there. Keep it so when changing them, as the result is used without a test.
    static constexpr Run runs[] = {{0, 1, 2},    {2, 7, 8},    {8, 13, 14},  {14, 19, 20}, {20, 25, -1}, {26, 27, -1},
                                   {28, 33, -1}, {34, 39, -1}, {40, 45, -1}, {46, 51, -1}, {52, 57, -1}, {58, 64, -1}};
    const Run* run = std::find_if(std::begin(runs), std::end(runs), [k](const Run& r) { return k >= r.first && k <= r.last; });
    const auto choose = [this](int p) {
        if (!checkIndex("findNextImageNum", p, imageOrder.size())) return 99;
        orderedImage = p;
        return imageOrder[size_t(p)];
    };
    // Searches from the start of the run, not from the current position: after position 5, an
    // unfinished position 2 comes before 6.
    for (int p = run->first; p <= run->last; ++p) {
        const int slot = completionSlot(p);
        if (size_t(slot) < done.size() && done[size_t(slot)] == 0) return choose(p);
    }
    // A finished run with a fixed successor goes on there even if that picture is done too: with 2
    // to 7 complete, 8 is next.
    if (run->whenDone >= 0) return choose(run->whenDone);
    if (run->first == 28) testShowCompleted();
    return 99;
}

// Indexes up to 58 are played; 99 starts the completion timer instead.
void GAME::gotoNextImage() {
    const int n = findNextImageNum();
    if (n < 59)
        playImage(n);
    else
        completeTimer = now() + 0.2f;
    startDelay = now() + 0.2f;
}
