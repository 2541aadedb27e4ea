/*
 * Runs the play loop: each update serves timers, adverts and counter texts, then stops if a popup,
 * the end of a game or the pencil is in the way, and otherwise turns input into camera movement
 * and wrong taps. A tap is not charged at once: takeInput sets crossPending a moment ahead, and
 * frameStep calls chargeWrongTap once that time has passed, unless a popup or the pencil has
 * cleared it. The pending fields hold absolute engine times, with 0 meaning that nothing waits.
 */
#include "core/GAME.h"

#include <algorithm>

#include "core/Companions.h"
#include "platform/Analytics.h"
#include "platform/Device.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "platform/Notifications.h"
#include "base/Saturating.h"
#include "base/Smoothing.h"
#include "engine/Ui.h"
#include "engine/UiLayout.h"
#include "platform/WallClock.h"
#include "prefs/PlayerPrefs.h"

std::vector<std::string> GAME::Friends;
std::map<std::string, std::string> GAME::FriendImages;

void setShown(platform::GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}
// A null object counts as hidden, so playSuspended can test popups without checking each pointer.
bool isShown(const platform::GameObject* object) { return object && object->activeSelf(); }
void setShown(platform::Component* component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}
bool isShown(const platform::Component* component) { return component && component->gameObject().activeSelf(); }
void showTip(platform::GameObject* tip) {
    // A tip already on screen is left alone, so repeated calls log it once.
    if (!tip || tip->activeSelf()) return;
    tip->setActive(true);
    tip->scene().engine().log().info("tip: " + tip->name);
}

float GAME::now() const { return engine().time.now(); }

std::string GAME::levelLabel(int levelNumber) {
    return (levelNumber <= 9 ? "Level 0" : "Level ") + std::to_string(levelNumber);
}

bool GAME::checkIndex(const char* operation, int index, size_t size) const {
    // The sign is tested before the cast, because a negative index would become a huge size_t.
    // With 7 entries, index 6 passes and index 7 is reported as out of range (0 to 6).
    if (index >= 0 && size_t(index) < size) return true;
    engine().log().warning(std::string(operation) + ": index " + std::to_string(index) + " is out of range (0 to " +
                           std::to_string(int(size) - 1) + "); nothing done");
    return false;
}

void GAME::start() {
    engine().time.targetFrameRate = 60;
    setShown(mainMenu, true);
    loadGame();
    ads->testIDFA();
    // Scale against a reference height of 750: a screen 1500 pixels high gives 2.
    heightAdjust = float(engine().screen.height) / 750.f;
    fade->fadeUp(0);
    // The identifier itself stays out of the log, which is kept on the disk and printed to the console.
    engine().log().info("device id known");
    // No level is running yet, and this flag makes playSuspended hold back the play part of
    // frameStep behind the menu.
    gameOver = true;
    if (versionText) versionText->text = "Version " + engine().services.device.appVersion();
    setTheme(themeNum);
    // Cancelling comes first; after setupNotifications it would also drop what that call had
    // scheduled.
    engine().services.notifications.cancelAll();
    setupNotifications();
}

void GAME::update() { frameStep(); }

void GAME::zoom(float increment) {
    // A positive increment shrinks the view and so zooms in: size 2.0 with increment 0.2 becomes
    // 1.8. The clamp keeps it between zoomOutMin and zoomOutMax.
    mainCamera->orthographicSize = std::clamp(mainCamera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void GAME::setStartDelay() { startDelay = now() + 0.2f; }

Vec3 GAME::cameraPosition() const { return mainCamera->gameObject().position(); }

void GAME::placeCamera(Vec3 position) { mainCamera->gameObject().setPosition(position); }

// The result depends on where the camera stands now, so it must be read again after the camera
// moves.
Vec3 GAME::pointerWorld() const {
    return mainCamera->screenToWorld(engine().input.pointerPosition());
}

// The congrats screen is not in this list, because frameStep must still reach completeTimer while
// it shows.
bool GAME::playSuspended() const {
    return isShown(settingsPopup) || isShown(findWhatPopup) || gameOver || startDelay > now() || isShown(fi) ||
           isShown(shop) || isShown(fip) || isShown(tutorialContinue) || isShown(src) || isShown(rateUsPopup) ||
           isShown(outOfHints) || isShown(tutorial_tries) || isShown(tutorial_hints) || isShown(tpz);
}

void GAME::frameStep() {
    // Services that run whatever the screen.
    updateTriesTimer();
    updateHintWiggle();
    notCount = 1;
    checkNotifications();
    updateDoggyHints();

    // Both advert requests are served above the playSuspended test, so an open popup does not hold
    // them up. Clearing each flag makes it act once per request.
    if (showRewardedAd) {
        ads->showAd(true);
        showRewardedAd = false;
    }
    if (ads->showRewardMessage) {
        boughtAnything2(ads->rewardedMessage);
        ads->showRewardMessage = false;
    }

    foundText->text = "Found: " + std::to_string(found) + "/" + std::to_string(totalToFind);
    hintsText->text = totalHints < 1 ? "+" : std::to_string(totalHints);
    touchesText->text = std::to_string(totalAttempts);

    const float nowTime = now();
    if (playSuspended()) {
        // A tap still waiting when a popup opens is dropped, not charged after the popup closes.
        crossPending = 0;
        if (!isShown(tutorial_hints)) hintWiggleTime = nowTime + 10;
        return;
    }
    // This comes before the congrats return, which would otherwise keep the timer from ending the
    // level.
    if (completeTimer > 0 && completeTimer < nowTime) {
        completeTimer = 0;
        quitGame();
        return;
    }
    if (isShown(congrats)) return;
    if (pencil->active) {
        crossPending = 0;
        if (initialTutorialActive) doInitialTutorial();
        hintWiggleTime = nowTime + 10;
        return;
    }

    takeInput();

    // Pull the camera back when a border of the picture shows on screen.
    Vec3 position = cameraPosition();
    if (leftEdge && rightEdge && topEdge && bottomEdge) {
        const auto& screen = engine().screen;
        const float w = float(screen.width), h = float(screen.height);
        const float a = mainCamera->worldToScreen(leftEdge->position()).x;
        const float b = mainCamera->worldToScreen(rightEdge->position()).x;
        const float c = mainCamera->worldToScreen(topEdge->position()).y;
        const float d = mainCamera->worldToScreen(bottomEdge->position()).y;
        // The correction grows with the visible area. At orthographic size 3, k is 0.025, so a
        // left border showing 100 pixels inside the screen moves the camera right by 100 * 0.1 *
        // 0.025 = 0.25 units this frame.
        const float k = mainCamera->orthographicSize / 3.f * 0.025f;
        if (a > 0) position.x += a * 0.1f * k;
        if (b < w) position.x += k * (w - b) * -0.1f;
        if (c < h) position.y += k * (h - c) * -0.1f;
        if (d > 0) position.y += d * k * 0.1f;
    }

    // Frames that returned above, for popups, the pencil or congrats, do not count as time on the
    // level.
    totalTimeOnLevel += engine().time.deltaTime();

    if (clueOn || initialTutorialActive) steerCamera(position);
    // Depth is forced back to -10 here, whatever the steps above left in position.
    placeCamera({position.x, position.y, -10});

    // Checked before crossPending, so a last try charged below ends the game in a later frame,
    // after its cross has been seen.
    if (gameOverPending > 0 && gameOverPending < nowTime) {
        gameOverPending = 0;
        initGameOver();
    }
    if (crossPending > 0 && crossPending < nowTime) chargeWrongTap();

    // The first picture's prompt toward the hint button.
    if ((found == 1 || found == 2) && tutorialContinueTimer > 0 && tutorialContinueTimer < now() && orderedImage == 0 &&
        doggyHintOnTimer == 0) {
        tutorialContinueTimer = 0;
        showTip(tutorial_hints);
        turnOffDoggyHints();
    }
}

void GAME::takeInput() {
    if (initialTutorialActive) {
        doInitialTutorial();
        return;
    }
    if (clueOn) return;
    const platform::Input& input = engine().input;
    if (input.pointerDown()) touchStart = pointerWorld();
    if (input.touchCount() == 2) {
        scrolling = true;
        cameraSpeed = cameraSpeedt = Vec3{};
        // Stays set until the pointer is released, so a finger left over from a pinch does not
        // drag the picture from an old touchStart.
        doubleTouch = true;
        const platform::Touch& t0 = input.touch(0);
        const platform::Touch& t1 = input.touch(1);
        const float previous = Vec3::distance(t0.position - t0.deltaPosition, t1.position - t1.deltaPosition);
        const float current = Vec3::distance(t0.position, t1.position);
        // The world point that was under the fingers' middle stays under it, as in every map and
        // photo app: the zoom moves the camera toward it, and fingers moving together pan.
        const Vec3 middleBefore = (t0.position - t0.deltaPosition + t1.position - t1.deltaPosition) * 0.5f;
        const Vec3 held = mainCamera->screenToWorld(middleBefore);
        // The zoom must come before the next screenToWorld, which needs the new size to find how
        // far the held point slid. Fingers 100 pixels further apart reduce the size by 0.2.
        zoom((current - previous) * 0.002f);
        placeCamera(cameraPosition() + held - mainCamera->screenToWorld((t0.position + t1.position) * 0.5f));
    } else if (input.pointerHeld() && !doubleTouch) {
        // Moving the camera by d brings the touched point back under the finger: touched at x 2
        // and now over 1.5, the camera moves right by 0.5. The last d also becomes the glide after
        // release.
        const Vec3 d = touchStart - pointerWorld();
        if (d.length() > 0.01f) scrolling = true;
        placeCamera(cameraPosition() + d);
        cameraSpeed = d;
    }
    // Must run before the release block below, which clears scrolling; in the other order each
    // drag would end as a tap.
    if (input.pointerUp() && !scrolling && !input.pressOnInterface()) {
        // Screen y grows upwards and the bar lies at the top: with a height of 750 and a bar of
        // 70, taps below 680 count.
        const float topBand = float(engine().screen.height) - playBarHeight();
        if (input.pointerPosition().y < topBand && size_t(attempts) < tries.size()) crossPending = now() + 0.1f;
    }
    // After release the camera glides on by its last drag step, which is damped towards zero.
    if (!input.pointerHeld()) {
        placeCamera(cameraPosition() + cameraSpeed);
        cameraSpeed = platform::smoothDamp(cameraSpeed, Vec3{}, cameraSpeedt, 0.25f, engine().time.deltaTime());
        scrolling = false;
        doubleTouch = false;
    }
    // The arrow keys (or WASD) pan by the camera's height each second, whatever the zoom.
    const Vec3 keys = input.keyPan();
    if (keys.x != 0 || keys.y != 0)
        placeCamera(cameraPosition() + keys * (2 * mainCamera->orthographicSize * engine().time.deltaTime()));
}

// A tap on the play bar is not a tap on the picture. The bar is 70 reference pixels high, and
// taller on a phone, where it grows for a finger.
float GAME::playBarHeight() const {
    // These values stand when the scene has no bar or the bar has no RectTransform.
    float height = 70.f, touchTarget = 0;
    if (const platform::GameObject* bar = engine().scene.find("playBarBack"))
        if (const auto* r = bar->get<platform::RectTransform>()) height = r->sizeDelta.y, touchTarget = r->touchTarget;
    return height * heightAdjust * platform::CanvasScale::of(engine().screen).touchGrowth(touchTarget);
}

void GAME::steerCamera(Vec3& position) {
    const float dt = engine().time.deltaTime();
    mainCamera->orthographicSize = platform::smoothDamp(mainCamera->orthographicSize, zoomOutMax, mos, 1.f, dt);
    // The move towards the target is quick in the early clue phases and slower afterwards.
    const float smoothTime = clueHighlight->cluePhase <= 1 ? 0.5f : 1.5f;
    position = platform::smoothDamp(position, cameraPosGoto, cameraSmootht, smoothTime, dt);
    placeCamera(position);
    if (!(leftEdge && rightEdge && topEdge && bottomEdge)) return;

    // Step the camera back inside the picture, each direction at most 1000 small steps. The entry
    // tests use the positions read once, before any loop ran.
    const float w = float(engine().screen.width), h = float(engine().screen.height);
    auto screenOf = [this](const platform::GameObject* marker) { return mainCamera->worldToScreen(marker->position()); };
    const float right = screenOf(rightEdge).x, left = screenOf(leftEdge).x;
    const float top = screenOf(topEdge).y, bottom = screenOf(bottomEdge).y;
    // Each step moves the camera and projects the border again, stopping once it has left the
    // screen. A gap of 0.25 units takes about 250 steps, and 1000 steps limit one direction to 1
    // unit per call.
    auto stepWhile = [&](bool enter, float Vec3::*axis, float step, auto stillOutside) {
        if (!enter) return;
        for (int i = 0; i < 1000; ++i) {
            position.*axis += step;
            placeCamera(position);
            if (!stillOutside()) break;
        }
    };
    stepWhile(right < w, &Vec3::x, -0.001f, [&] { return screenOf(rightEdge).x < w; });
    stepWhile(left > 0, &Vec3::x, 0.001f, [&] { return screenOf(leftEdge).x > 0; });
    stepWhile(top < h, &Vec3::y, -0.001f, [&] { return screenOf(topEdge).y < h; });
    stepWhile(bottom > 0, &Vec3::y, 0.001f, [&] { return screenOf(bottomEdge).y > 0; });
}

void GAME::chargeWrongTap() {
    crossPending = 0;
    // While a dog hint is up, the tap only dismisses it and costs no try.
    if (doggyHintOnTimer > 0) {
        turnOffDoggyHints();
        return;
    }
    const float nowTime = now();
    hintWiggleTime = nowTime + 10;
    // attempts is the index of the next unspent icon, so the icon is changed before the count goes
    // up. totalAttempts is the separate balance of tries left.
    if (checkIndex("wrong tap", attempts, tries.size()) && uiPencils.size() > 1) tries[size_t(attempts)]->sprite = uiPencils[1];
    totalAttempts = platform::saturatingSub(totalAttempts, 1);
    attempts = platform::saturatingAdd(attempts, 1);
    totalTriesUsedOnLevel += 1;
    engine().log().info("use attempt");
    if (!prefs->HasKey("tuttriesdone")) {
        showTip(tutorial_tries);
        prefs->SetBool("tuttriesdone", true);
        turnOffDoggyHints();
    }
    // The refill clock starts when the balance drops from kTryCapacity, 7, to 6. A further loss,
    // from 6 to 5, leaves the running clock alone.
    if (totalAttempts == 6) startGameTime = engine().services.clock.seconds();
    if (totalAttempts < 0) totalAttempts = 0;
    // Saved before the cross and the sound, so the spent try is already written when the player
    // sees it.
    saveGame();
    if (!pencil->active) {
        if (soundOn) badChoiceSound->play();
        setHaptics(1);
        platform::GameObject& mark = engine().scene.instantiate(*cross);
        const Vec3 at = mainCamera->screenToWorld(engine().input.pointerPosition());
        mark.setPosition({at.x, at.y, 0});
        mark.setActive(true);
        // The short wait lets the cross appear before frameStep calls initGameOver.
        if (totalAttempts == 0) gameOverPending = nowTime + 0.2f;
    }
    analytics().design("UseTry:" + levelLabel(playNumber()));
}
