#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Renderers.h"
#include "base/Saturating.h"
#include "engine/Ui.h"
#include "base/Vec3.h"
#include "services/ConsentedAnalytics.h"

namespace Zenthrop {
class PlayerPrefs;
}
namespace platform {
struct ShareResult;
}
namespace scene {
class Fields;
class Operations;
}  // namespace scene

class AdsController;
class FadeControl;
class ClueHighlight;
class FindInfo;
class FoundImagePopup;
class SectionRewardControl;
class TutorialPinchZoom;
class FingerShowScroll;
class PencilControl;

using platform::Vec3;

// The central controller: nearly all game state as public fields, the start-up sequence and the
// play loop. Every other behaviour keeps a reference to it and works on its fields directly.
class GAME : public platform::Cloneable<GAME, platform::Behaviour> {
public:
    // Social network (shared by the class).
    static std::vector<std::string> Friends;
    static std::map<std::string, std::string> FriendImages;

    // The preference store; set by whoever builds the scene, before start.
    Zenthrop::PlayerPrefs* prefs = nullptr;

    // --- Level in play ---
    int orderedImage = 0;
    int imageToPlay = 0;
    int problemNum = 0;
    int imageNum = 0;
    int lastLoadedImage = -1;
    int firstOnDemandImage = INT32_MAX;  // pictures from this index on are loaded when played (pictures data)
    int currentPlayingLevel = 0;
    int found = 0;
    int totalToFind = 5;
    bool gameOver = false;
    float gameOverPending = 0;
    float completeTimer = 0;
    float startDelay = 0;
    float crossPending = 0;
    Vec3 objectPos;

    // --- Tries, hints and coins ---
    // The most tries a player holds: the hourly refill and a bought try stop there.
    static constexpr int kTryCapacity = 7;
    int totalAttempts = 5;
    int attempts = 0;
    int outOfAttemptsCost = 30;
    int totalHints = 3;
    int coins = 30;
    int64_t startGameTime = 0;
    float t = 600;

    // --- Camera and touch ---
    Vec3 touchStart;
    bool scrolling = false;
    bool doubleTouch = false;
    Vec3 cameraSpeed;
    Vec3 cameraSpeedt;
    Vec3 cameraPosGoto{0, 0, -10};
    Vec3 cameraSmootht;
    float mos = 0;
    float zoomOutMin = 1;
    float zoomOutMax = 2.3f;
    float heightAdjust = 1;
    bool clueOn = false;

    // --- Progression ---
    std::vector<int> done = std::vector<int>(42, 0);
    std::vector<int> unlocked = std::vector<int>(42, 0);
    std::vector<int> imageOrder;
    std::vector<int> sectionsLocked = std::vector<int>(5, 0);
    std::vector<int> sectionsReady = std::vector<int>(7, 0);
    std::vector<int> sectionRewards{0, 20, 25, 25, 25, 25, 25, 25, 25};
    std::vector<int> sectionUnlockCosts;
    bool sectionRewardPending = false;
    int sectionReward = 0;
    int lastSectionOpened = 0;
    std::vector<float> maxImageZoom;
    std::vector<std::string> rewards;
    int themeNum = 0;
    int totalImagesCompleted = 0;
    int rateUsLevelCount = 0;
    bool rateUsShown = false;
    int showRateUsCount = 3;

    // --- Settings, tutorials and counters ---
    bool soundOn = true;
    bool vibrationOn = true;
    bool share = true;
    bool ppread = false;
    bool initialTutorialActive = false;
    int initialTutorialPhase = 0;
    float tutorialContinueTimer = 0;
    bool tutContinuePending = false;
    bool clueActivated = false;
    bool hintTutorialPending = false;
    float hintWiggleTime = 0, nextWiggleTime = 0, hintRot = 0, hintRot2 = 0;
    float doggyHintOnTimer = 0, doggyHintDelay = 0;
    int doggyHint = 0;
    float ffade = 0, tFingerTime = 0, ffrock = -20;
    float hTimer = 0;
    float piOver180 = 0.017453292f;
    float totalTimeOnLevel = 0, totalHintsUsedOnLevel = 0, totalTriesUsedOnLevel = 0;
    int videoButtonCount = 2;
    int outOfHintsVideoCount = 0;
    bool showRewardedAd = false;
    bool freeCoinsPending = false;
    int notCount = 0;
    int identifier = -1;
    bool inviteFriendsPending = false;
    std::string giftRequestName = "Unknown";
    std::string giftRequestID;
    float fbMessagingTimer = 0;

    // --- Scene references: companion behaviours ---
    AdsController* ads = nullptr;
    FadeControl* fade = nullptr;
    ClueHighlight* clueHighlight = nullptr;
    FindInfo* fi = nullptr;
    FoundImagePopup* fip = nullptr;
    SectionRewardControl* src = nullptr;
    TutorialPinchZoom* tpz = nullptr;
    FingerShowScroll* fingerShowScroll = nullptr;
    PencilControl* pencil = nullptr;

    // --- Camera and picture bounds ---
    platform::Camera* mainCamera = nullptr;
    platform::GameObject *leftEdge = nullptr, *rightEdge = nullptr, *topEdge = nullptr, *bottomEdge = nullptr;

    // --- Screens ---
    platform::GameObject *mainMenu = nullptr, *thumbNails = nullptr, *gameUI = nullptr;

    // --- Play-screen popups and prompts ---
    platform::GameObject *settingsPopup = nullptr, *settingsPopupMainMenu = nullptr, *findWhatPopup = nullptr,
                         *outOfAttempts = nullptr, *outOfAttemptsGiveAway = nullptr,
                         *outOfAttemptsVideoButton = nullptr, *outOfAttemptsSpecialOffer = nullptr;
    platform::Text* outOfAttemptsCostText = nullptr;
    platform::GameObject *noTriesLeft = nullptr, *notEnoughCoins = nullptr, *outOfHints = nullptr,
                         *outOfHintsSetup30 = nullptr, *outOfHintsSetup15 = nullptr, *outOfHintsSetup0 = nullptr,
                         *outOfHintsVideo = nullptr, *outOfHintsFriends = nullptr, *rateUsPopup = nullptr,
                         *shop = nullptr, *congrats = nullptr, *congrats2 = nullptr, *congratsManCity = nullptr,
                         *congratsParticles = nullptr, *congratsParticles2 = nullptr, *tutorial_tries = nullptr,
                         *tutorial_hints = nullptr, *tutorialContinue = nullptr, *completedAllImages = nullptr,
                         *welcomeBack = nullptr, *whatsNew = nullptr;

    // --- Play-screen elements ---
    platform::GameObject *cross = nullptr, *starParticles = nullptr, *pauseQuitButton = nullptr, *fwQuit = nullptr,
                         *hintButton = nullptr;
    std::vector<platform::GameObject*> doggyHints;  // the dog's messages, by hint index
    std::vector<platform::Image*> tries;
    std::vector<platform::GameObject*> triesList;
    std::vector<platform::Image*> finds;
    std::vector<platform::Image*> findList;
    platform::Image* findImage = nullptr;
    platform::Text* findImageMultiply = nullptr;
    platform::Image *spriteObjectToFind = nullptr, *popupSpriteObjectToFind = nullptr;
    platform::GameObject *tFingerDown = nullptr, *tFingerUp = nullptr, *fingerRock = nullptr;

    // --- Pictures ---
    std::vector<platform::GameObject*> images;
    std::vector<platform::GameObject*> imagesDone;
    std::vector<std::string> sourceImages;  // full picture sprite per picture index; empty when not loaded
    std::vector<std::string> imagesToFind;  // object sprite per picture index
    std::vector<platform::Image*> thumbnailImages;
    std::vector<platform::Text*> levelNames;
    std::vector<platform::GameObject*> rewardIcons;
    platform::Text* rewardText = nullptr;

    // --- Texts ---
    platform::Text *foundText = nullptr, *findText = nullptr, *levelText = nullptr, *levelTextPause = nullptr,
                   *levelTextPause2 = nullptr, *touchesText = nullptr, *hintsText = nullptr, *triesText = nullptr,
                   *triesText2 = nullptr, *triesText3 = nullptr, *triesText4 = nullptr, *timerText = nullptr,
                   *timerText2 = nullptr, *timerText3 = nullptr, *versionText = nullptr, *aboutText = nullptr,
                   *aboutText2 = nullptr, *fbNameText = nullptr;
    std::vector<platform::Text*> costText;
    std::vector<platform::Text*> sectionUnlockCostsText;

    // --- Sounds ---
    platform::AudioSource *music = nullptr, *fidomusic = nullptr, *menumusic = nullptr, *badChoiceSound = nullptr,
                          *goodChoiceSound = nullptr, *winSound = nullptr, *winSectionSound = nullptr,
                          *loseSound = nullptr, *coinSound = nullptr, *buttonClick = nullptr, *bark = nullptr,
                          *manCityAmbientCrowd = nullptr, *manCityCheer = nullptr, *manCityBoo = nullptr,
                          *manCityThreeWhistles = nullptr;

    // --- Sections, packs and tabs ---
    platform::GameObject *dogSection = nullptr, *snackSection = nullptr, *animalmagicSection = nullptr,
                         *manCitySection = nullptr, *rireSection = nullptr, *dogSkin = nullptr, *snackSkin = nullptr,
                         *animalmagicSkin = nullptr, *manCitySkin = nullptr, *manCityTitleButton = nullptr,
                         *manCityButtonOnThumbnails = nullptr, *sectionUnlockTutorial = nullptr,
                         *thumbButtons = nullptr, *rirePlayPopup = nullptr;
    std::vector<platform::GameObject*> sectionUnlocks;
    std::vector<platform::GameObject*> sectionUnlockButtons;
    std::vector<platform::GameObject*> newTabs;
    platform::ToggleGroup* toggleGroup = nullptr;
    platform::Toggle *toggle1 = nullptr, *toggle3 = nullptr, *toggle4 = nullptr, *toggle5 = nullptr;
    platform::RectTransform *thumbnailScroll = nullptr, *shopScroll = nullptr, *manCityScroll = nullptr,
                            *adPacksScroll = nullptr;

    // --- Theme graphics ---
    std::vector<std::string> uiPencils;  // try icon sprites: [0] available, [1] spent
    std::vector<std::string> pencilTypesGame, pencilTypesGameWhole, pencilTypesUI, magTypes;
    std::vector<platform::Image*> uiPencilIcons;
    platform::SpriteRenderer *magGlassInGame = nullptr, *magGlassInGame2 = nullptr, *magGlassInGame3 = nullptr;
    platform::MeshRenderer* pencilInGameImage = nullptr;
    std::vector<platform::GameObject*> skinPackHighlights, skinPackCosts, skinPurchaseEffects;

    // --- Shop and coins ---
    platform::ScrollView* shopScrollRect = nullptr;
    platform::RectTransform* shopRectTransformRoot = nullptr;
    platform::GameObject* freeCoinsAdContainer = nullptr;
    std::vector<platform::GameObject*> freeCoinsButtons, watchAdIcons, costIcons;
    platform::GameObject *botEffect = nullptr, *h3Effect = nullptr, *h6Effect = nullptr, *h12Effect = nullptr,
                         *boughtCongrats = nullptr;
    platform::Text* boughtAnyText = nullptr;

    // --- Settings and privacy ---
    platform::Toggle *soundToggle = nullptr, *vibrationToggle = nullptr, *ptoggle = nullptr;
    platform::GameObject *pp = nullptr, *info = nullptr;
    // Says that progress cannot be saved, from a failed save until one succeeds.
    platform::GameObject* saveFailedNotice = nullptr;
    platform::GameObject* pictureNotLoaded = nullptr;  // says a picture's content is damaged

    // --- Social network ---
    platform::Image *fbPhoto = nullptr, *fbFriendPhoto = nullptr;

    // Engine hooks.
    void start() override;
    void update() override;
    void onPause(bool pause) override;

    // Scene data: public fields by name, and the operations buttons call.
    void describe(scene::Fields& f);
    static void registerOperations(scene::Operations& ops);
    // Checks the scene gave what the code relies on; returns the problems found.
    std::vector<std::string> validate() const;

    // Play loop and camera.
    void zoom(float increment);
    void setStartDelay();
    // Where the shown picture's centre lies in the world, with the camera's depth: the whole view
    // looks there.
    Vec3 pictureCentre() const;

    // Level start and reset.
    void setOrderedImage(int v);
    void playImage(int v);
    // Asks for image v's picture, so what draws it loads before its first frame.
    void askForPicture(int v);
    bool pictureCanBeDrawn(int v);
    void gotoImage();
    void reset(int n, int tr, bool fromLoad);
    void resetWithTries(int n, int tr);
    void setImageNum(int v);
    void setFinds();
    int findNextImageNum();
    void gotoNextImage();

    // Finding objects.
    void initFound(Vec3 p);
    void initFoundObject();

    // Find-list popups.
    void activateFindInfo(int on);
    void backToMainMenuFromFindWhat();

    // Running out of tries and game over.
    void initGameOver();
    void buyFiveTries();
    void buyOneTry();
    void giveFiveTries();
    void tryAgain();
    void restartWithTries();
    void exitWithStartTries();
    void failGame();
    void quitGame();
    void quitGameToMainMenu();
    void quitGameFollow();
    void returnToThumbnails();

    // Level completion.
    bool checkManCityEnd();
    void showInterstitialWithGameEnd();
    void showAdBeforeQuitToMainMenu();

    // Screen transitions.
    void setScreenTransition(int v);
    void mainMenuPlay();
    void ondvPlay();
    void rirePlay();
    void manCityPlay();
    void manCityPlay2();
    // Turns every tab of the picture list off, telling their listeners, then turns `tab` on.
    void selectTab(platform::Toggle* tab);

    // Menus and settings.
    void playButtonClick();
    // The switches read their toggle, not the argument.
    void toggleSound(bool on);
    void toggleHaptics(bool on);
    void changeShare(bool s);
    void showSettingsOverlay();
    void activateSettingsMainMenu();
    void showSettingsMMOverlay();
    void openInformation();
    void closeInformation();
    void acceptInformation();
    void dismissWhatsNew();
    void checkMCButton();

    // Outside pages.
    void veltranoPP();
    void appsFlyerPP();
    void gaPrivacy();
    void fbPrivacy();
    void fbLikeLink();
    void twitterLikeLink();
    void qyLikeLink();
    void instaLikeLink();
    void clickOnRireAd();

    // Saved game.
    void loadGame();
    void saveGame();
    // Shows or hides the notice of a failed save after a write of the store.
    void showSaveOutcome(bool saved);

    // Sections, themes and thumbnails.
    void setTheme(int v);
    void testShowCompleted();
    // A section reward earned but not yet paid by its panel is kept in the store until it is, so
    // that an app closed in between credits it at the next start.
    void sectionRewardPaid();
    void creditUnpaidSectionReward();
    void activateShop(int on);
    void scrollShopTo(float y);
    // Takes `price` coins, with the coin sound, when the balance covers it; otherwise shows the
    // not-enough-coins popup and changes nothing. True when paid.
    bool spendCoins(int price);
    // Coins spent on goods, for analytics; sent whatever the consent.
    void reportCoinSink(int amount, const std::string& itemType, const std::string& itemId);

    // Tries refill.
    void updateTriesTimer();

    // Hints and their purchases.
    void activateOutOfHints();
    void buyOneHint();
    void buyHints();
    void add3Hints();
    void add6Hints();
    void add12Hints();

    // Dog hints and the hint wiggle.
    void updateHintWiggle();
    void updateDoggyHints();
    void turnOffDoggyHints();

    // First-run tutorial.
    void testInitialTutorial();
    void doInitialTutorial();

    // Adverts.
    void showRewardedVideo();
    void showRewardedHintVideo();
    void WatchVideoForCoins();
    void boughtAnything2(const std::string& message);

    // Notifications and pause.
    void checkNotifications();
    void setupNotifications();
    void sendNotification(int saveSlot, int addMinutes, const std::string& title, const std::string& message);

    // Social network.
    void InitCallback();
    void shareLink();
    void ShareCallback(const platform::ShareResult& result);
    void removeFbMessaging();

    // Analytics and haptics.
    void setHaptics(int v);

    // Operations that several subsystems call; each is defined in the subsystem named beside it.
    void updateFound();                // core: level completion
    void testNoAttempts();             // core: running out of tries
    void testSectionUnlocks();         // progress: sections
    void unlockSection(int s);         // progress: sections
    void initThumbnails();             // progress: picture list
    void unlockLevel(int position);    // progress: picture list
    void checkNewTabs();               // progress: picture list
    void newTabSeen(int badge);        // progress: picture list
    void scrollThumbnailsTo(float y);  // progress: picture list
    void buySkinPack(int s);           // progress: themes
    void setFreeAdTimer();             // progress: tries refill
    void activateClue();               // aids: hint highlight
    void removeOutOfHints();           // aids: hint highlight
    void initDoggyHint(int t);         // aids: dog hints
    bool isDoggyHintOK();              // aids: dog hints
    void playBark();                   // aids: dog hints
    void ppIsRead();                   // tutorial: first run
    void initInitialTutorial();        // tutorial: first run
    void lanternHitHaptics();          // tutorial: first run
    void reportHowToPlay();            // tutorial: first run
    void turnOffTutContinue();         // tutorial: first run
    void checkVideoButtons();          // services: adverts
    void initAnalytics();              // services: analytics and social network

    // Helpers shared by the operations.
    float now() const;
    // The completion slot of a play position: positions from 52 are one slot on, and position 64
    // takes slot 52.
    static int completionSlot(int playPosition) {
        if (playPosition == 64) return 52;  // free before, so older saves keep their meaning
        return playPosition <= 51 ? playPosition : platform::saturatingAdd(playPosition, 1);
    }
    // Where every analytics event goes: to the service while the player shares play data, else nowhere.
    services::ConsentedAnalytics analytics() const;
    // The play position counted from 1, as the analytics and labels name it.
    int playNumber() const { return platform::saturatingAdd(orderedImage, 1); }
    // "Level 0N" for N up to 9, else "Level N".
    static std::string levelLabel(int levelNumber);
    // Logs a warning naming the operation when index is outside [0, size).
    bool checkIndex(const char* operation, int index, size_t size) const;

private:
    // Level set-up steps shared by the fresh start and the resume.
    void enterLevel(int picture, int tries);
    void showWholePicture();
    void showTryIcons(int available);
    void showObjectSprite(int picture, bool withFindImage);
    void showLevelName();
    void showRewardLabel();
    void placeCameraAtStart();
    void reportLevelStart();
    // Level completion and loss.
    void completePicture();
    void reportCompletion();
    void reportFirstPlayed();
    void rateUsCheck();
    void reportTriesBought(int price);
    void leavePlay(int screen);

    void frameStep();
    bool playSuspended() const;
    void takeInput();
    void steerCamera(Vec3& position);
    float playBarHeight() const;  // screen pixels
    void chargeWrongTap();
    Vec3 pointerWorld() const;
    Vec3 cameraPosition() const;
    void placeCamera(Vec3 position);
};

// Shows or hides an object when it exists; the scene guarantees the ones the code relies on.
void setShown(platform::GameObject* object, bool shown);
bool isShown(const platform::GameObject* object);
void setShown(platform::Component* component, bool shown);
bool isShown(const platform::Component* component);
// Shows a tip (a popup or a dog's hint) that waits for the player, and says so in the log when it
// was hidden.
void showTip(platform::GameObject* tip);
