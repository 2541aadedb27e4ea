#include "core/Companions.h"
#include "core/GAME.h"
#include "platform/Analytics.h"
#include "engine/Engine.h"
#include "engine/Renderers.h"
#include "platform/Log.h"
#include "platform/SocialNetwork.h"
#include "prefs/PlayerPrefs.h"

// The first-run tutorial on the first picture: the pressed finger fades in while the camera pans to
// the lantern, then the lifted finger rocks and taps on it until the player taps an object.

namespace {
constexpr int kTutorialPicture = 4;
constexpr Vec3 kFingerStart{1.5f, 0.5f, 0};
constexpr Vec3 kLantern{2.84f, 2.5f, 0};
constexpr Vec3 kCameraTarget{1, 3, -10};
constexpr float kRestAngle = -20;  // the lifted finger's tilt; 0 is the tap
constexpr float kRockSpeed = 40;   // degrees per second

// Phases of the finger.
enum : int { kPressedIn, kPressedOut, kMoveToLantern, kLiftedIn, kRockDown, kPressed, kRockUp };

void fingerAlpha(platform::GameObject* finger, float a) {
    if (auto* mesh = finger ? finger->get<platform::MeshRenderer>() : nullptr)
        mesh->materialColor = {1, 1, 1, a};
}

// The tutorial teaches the first picture only when that picture really starts: with no try left
// the start is refused, and a tutorial left armed would take over whichever picture came next.
void beginTutorialRun(GAME& g) {
    if (g.totalAttempts <= 0) return;
    g.orderedImage = 0;
    g.initialTutorialActive = true;
    g.initInitialTutorial();
}
}  // namespace

void GAME::ppIsRead() {
    if (!ppread) initAnalytics();
    ppread = true;
    saveGame();
    if (!prefs->GetBool("tutdone")) {
        playImage(kTutorialPicture);
        orderedImage = 0;
        beginTutorialRun(*this);
    } else if (!isShown(gameUI)) {
        setShown(mainMenu, true);
    }
}

void GAME::testInitialTutorial() {
    if (prefs->GetBool("tutdone")) return;
    orderedImage = 0;
    beginTutorialRun(*this);
}

void GAME::initInitialTutorial() {
    fingerAlpha(tFingerDown, 0);
    fingerAlpha(tFingerUp, 0);
    tFingerTime = now() + 1;
    initialTutorialPhase = kPressedIn;
    fingerRock->localAngle = kRestAngle;
    ffrock = kRestAngle;
    setShown(tFingerUp, false);
    setShown(tFingerDown, true);
    setShown(fingerRock, true);
    fingerRock->setPosition(kFingerStart);
}

void GAME::doInitialTutorial() {
    const float nowTime = now();
    const float dt = engine().time.deltaTime();
    hintWiggleTime = nowTime + 10;
    switch (initialTutorialPhase) {
        case kPressedIn:
            fingerAlpha(tFingerDown, ffade);
            if (tFingerTime < nowTime) ffade += dt;
            if (ffade > 1) {
                ffade = 1;
                tFingerTime = nowTime + 2;
                initialTutorialPhase = kPressedOut;
                analytics().customDimension01("First_Time_User");
                analytics().design("tutorial:start");
                engine().services.social.logAppEvent("Tutorial_Start");
                prefs->SetInt("dim", 1);
                saveGame();
            }
            break;
        case kPressedOut:
            cameraPosGoto = kCameraTarget;
            if (tFingerTime < nowTime) {
                fingerAlpha(tFingerDown, ffade);
                ffade -= dt;
            }
            if (ffade <= 0) {
                ffade = 0;
                initialTutorialPhase = kMoveToLantern;
            }
            break;
        case kMoveToLantern:
            engine().log().info("tutorial: the finger points at the lantern");
            fingerRock->setPosition(kLantern);
            setShown(tFingerUp, true);
            setShown(tFingerDown, false);
            fingerAlpha(tFingerDown, 1);
            initialTutorialPhase = kLiftedIn;
            break;
        case kLiftedIn:
            fingerAlpha(tFingerUp, ffade);
            if (tFingerTime < nowTime) ffade += dt;
            if (ffade > 1) {
                ffade = 1;
                initialTutorialPhase = kRockDown;
            }
            break;
        case kRockDown:
            fingerRock->localAngle = ffrock;
            ffrock += kRockSpeed * dt;
            if (ffrock >= 0) {
                initialTutorialPhase = kPressed;
                setShown(tFingerUp, false);
                setShown(tFingerDown, true);
                tFingerTime = nowTime + 0.25f;
            }
            break;
        case kPressed:
            if (tFingerTime < nowTime) {
                initialTutorialPhase = kRockUp;
                setShown(tFingerUp, true);
                setShown(tFingerDown, false);
            }
            break;
        case kRockUp:
            fingerRock->localAngle = ffrock;
            ffrock -= kRockSpeed * dt;
            if (ffrock <= kRestAngle) initialTutorialPhase = kLiftedIn;
            break;
        default:
            break;
    }

    // The first circle ends the tutorial: the player has tapped an object.
    if (isShown(pencil)) {
        setShown(fingerRock, false);
        initialTutorialActive = false;
        hintWiggleTime = nowTime + 10;
        saveGame();
        tutContinuePending = true;
        analytics().design("tutorial:findfirstlantern");
        engine().services.social.logAppEvent("Tutorial_FindFirstLantern");
    }
}
