#!/usr/bin/env python3
"""Writes assets/scene.json and assets/pictures.json: the game's screens, popups, sounds and the
placeholder pictures with their object positions. Edit the tables here and run it again; the game
reads only the JSON."""
import json
import random
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"

PICTURES = 65
POSITIONS = 64
SECTIONS = 7
THEMES = 10
MAX_FINDS = 10
ON_DEMAND_FROM = 26
# The extra packs' sections, shop rows and buttons start hidden: loading the saved game shows them.
PACK_PARTS = ("dogSection", "snackSection", "animalmagicSection", "manCitySection", "rireSection", "dogSkin",
              "snackSkin", "animalmagicSkin", "manCitySkin", "manCityTitleButton")

# Picture index of each play position: the first picture is index 4, the man city pack (53 to 58)
# sits at positions 52 to 57 and the Where's Rire pack (59 to 64) at 58 to 63.
IMAGE_ORDER = [4] + [i for i in range(52) if i != 4] + list(range(53, 59)) + list(range(59, 65))
assert len(IMAGE_ORDER) == POSITIONS

OBJECTS = ["lantern", "bell", "teacup", "feather", "key", "acorn", "kite", "snail", "button", "star",
           "umbrella", "mitten", "pear", "compass", "candle", "shell", "clock", "boot", "fish", "leaf"]
TITLES = ["Lantern Fair", "Harbour Morning", "Attic Treasures", "Garden Party", "Rainy Market",
          "Winter Cabin", "Toy Workshop", "Seaside Picnic", "Night Train", "Bakery Rush",
          "Library Hush", "Circus Tent", "Mountain Inn", "River Mill", "Lighthouse Keep"]


def obj(name, components=(), children=(), active=True, tag=None, position=None, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def image(sprite=""):
    return {"type": "Image", "sprite": sprite}


def text(value=""):
    return {"type": "Text", "text": value}


def button(*actions):
    return {"type": "Button", "actions": list(actions)}


def behaviour(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def popup(name, *children, components=()):
    return obj(name, [{"type": "RectTransform"}, image("ui/panel"), *components], children, active=False)


def sound(name, clip, loop=False, length=1.0):
    return obj(name, [{"type": "AudioSource", "clip": clip, "loop": loop, "length": length}])


def listed(name, count, make):
    return [make(f"{name}[{i}]", i) for i in range(count)]


def hint_popup_children():
    """The out-of-hints popup's three offers, its advert and friends elements, and the shop's hint packs
    and theme rows."""
    def offer(name, sprite):
        # A buy button both buys and closes the popup: buying alone leaves it open.
        return obj(name, [image(f"ui/{sprite}")], [
            obj(f"{name}Buy", [image("ui/buy"), button("GAME.buyHints", "GAME.removeOutOfHints")]),
        ], active=False)
    return {
        "outOfHints": [
            offer("outOfHintsSetup30", "three-hints-30"),
            offer("outOfHintsSetup15", "one-hint-15"),
            offer("outOfHintsSetup0", "go-to-shop"),
            obj("outOfHintsVideo", [image("ui/watch-ad"), button("GAME.showRewardedHintVideo")], active=False),
            obj("outOfHintsFriends", [image("ui/ask-friends")], active=False),
            obj("outOfHintsClose", [image("ui/close"), button("GAME.removeOutOfHints")]),
        ],
        "shop": [
            obj("shopHints3", [image("ui/hints-3"), button("GAME.add3Hints")]),
            obj("shopHints6", [image("ui/hints-6"), button("GAME.add6Hints")]),
            obj("shopHints12", [image("ui/hints-12"), button("GAME.add12Hints")]),
            obj("shopOneTry", [image("ui/one-try"), button("GAME.buyOneTry")]),
            *[obj(f"shopTheme{k}", [image(f"themes/row-{k}"), button(f"GAME.buySkinPack {k}")]) for k in range(THEMES)],
            obj("shopHintsTotal", [text(""), behaviour("HintsTotal", coins="shopHintsTotal")]),
            obj("shopTriesCost", [text(""), behaviour("CopyCost", costToCopy="outOfAttemptsCostText",
                                                        cost="shopTriesCost")]),
            obj("shopClose", [image("ui/close"), button("GAME.activateShop 0")]),
        ],
    }


def menu_popup_children():
    """The settings, privacy, rate-us, what's-new and cross-promotion popups."""
    def link(name, operation):
        return obj(name, [image(f"ui/{name}"), button(f"GAME.{operation}")])
    return {
        "settingsPopup": [
            obj("soundToggle", [{"type": "Toggle", "isOn": True, "actions": ["GAME.toggleSound"]}]),
            obj("vibrationToggle", [{"type": "Toggle", "isOn": True, "actions": ["GAME.toggleHaptics"]}]),
            # Leaves the picture for the picture list; hidden when the popup is opened from the main menu.
            obj("pauseQuitButton", [image("ui/quit"), button("GAME.quitGame")]),
            # The closing tap must not also reach the picture.
            obj("settingsClose", [image("ui/close"),
                                  button("GAME.playButtonClick", "hide settingsPopup", "GAME.setStartDelay")]),
        ],
        "settingsPopupMainMenu": [
            obj("ptoggle", [{"type": "Toggle", "isOn": True, "actions": ["GAME.changeShare"]}]),
            link("makerPolicyLink", "veltranoPP"),
            link("appsFlyerPolicyLink", "appsFlyerPP"),
            link("analyticsPolicyLink", "gaPrivacy"),
            link("facebookPolicyLink", "fbPrivacy"),
            obj("settingsInfoButton", [image("ui/privacy-info"), button("GAME.openInformation")]),
            obj("rateUsAgainButton", [image("ui/rate-us"), button("RateUs.init")]),
            obj("settingsMainMenuClose", [image("ui/close"), button("GAME.playButtonClick", "hide settingsPopupMainMenu")]),
        ],
        "pp": [
            obj("ppAcceptButton", [image("ui/accept"), button("hide pp", "GAME.acceptInformation")]),
            obj("ppMoreButton", [image("ui/more-info"), button("GAME.openInformation")]),
            link("ppPolicyLink", "veltranoPP"),
        ],
        "info": [
            obj("infoAcceptButton", [image("ui/accept"), button("GAME.acceptInformation")]),
            obj("infoCloseButton", [image("ui/close"), button("GAME.closeInformation")]),
            link("infoMakerPolicyLink", "veltranoPP"),
            link("infoAppsFlyerPolicyLink", "appsFlyerPP"),
            link("infoAnalyticsPolicyLink", "gaPrivacy"),
            link("infoFacebookPolicyLink", "fbPrivacy"),
        ],
        "rateUsPopup": [
            obj("rateUsStar", [image("ui/star"), behaviour("StarRotate", speed=30)]),
            obj("rateUsRateButton", [image("ui/rate"), button("RateUs.Pressed_RateUs")]),
            # The prompt closes only itself on rating; the other two choices close it here.
            obj("rateUsNeverButton", [image("ui/never"), button("RateUs.Pressed_Never", "hide rateUsPopup")]),
            obj("rateUsLaterButton", [image("ui/later"), button("RateUs.Pressed_Later", "hide rateUsPopup")]),
        ],
        "whatsNew": [obj("whatsNewClose", [image("ui/close"), button("GAME.dismissWhatsNew")])],
        "rirePlayPopup": [
            obj("rireStoreButton", [image("ui/get-rire"), button("GAME.clickOnRireAd")]),
            obj("rirePlayButton", [image("ui/play-rire"), button("GAME.rirePlay", "hide rirePlayPopup")]),
            obj("rireCloseButton", [image("ui/close"), button("hide rirePlayPopup")]),
        ],
    }


def main_menu_parts():
    """The main menu's decoration, its settings buttons and the social drawer."""
    return [
        obj("titleRays", [image("ui/rays"), behaviour("RayRotate", speed=0.5)]),
        obj("titleSparkle", [image("ui/sparkle"), behaviour("SparkleControl")], scale=[0, 0, 0]),
        obj("mainMenuSettingsButton", [image("ui/settings"), button("GAME.showSettingsMMOverlay")]),
        obj("mainMenuOptionsButton", [image("ui/options"), button("GAME.activateSettingsMainMenu")]),
        obj("rireButton", [image("ui/rire"), button("GAME.ondvPlay")]),
        obj("qyBanner", [{"type": "RectTransform"}, image("ui/qy-banner"), button("GAME.qyLikeLink"),
                         behaviour("QYBannerOn", rt="qyBanner")]),
        # Slid out it keeps its handle on the screen's left edge.
        obj("socialPanel", [{"type": "RectTransform", "anchoredPosition": [-600, 0]}, image("ui/social-panel"),
                            behaviour("SlideOnControl")], [
            obj("socialHandle", [image("ui/social-handle"), button("SlideOnControl.On")]),
            obj("socialClose", [image("ui/close"), button("SlideOnControl.Off")]),
            obj("facebookLink", [image("ui/facebook"), button("GAME.fbLikeLink")]),
            obj("twitterLink", [image("ui/twitter"), button("GAME.twitterLikeLink")]),
            obj("instagramLink", [image("ui/instagram"), button("GAME.instaLikeLink")]),
            obj("shareButton", [image("ui/share"), button("GAME.shareLink")]),
        ]),
    ]


def picture_list_parts():
    """The pack shortcuts of the picture list: the Where's Rire one steps aside for the man city one."""
    return [
        obj("rireShortcut", [{"type": "RectTransform"}, image("ui/rire-tab"), button("GAME.rirePlay"),
                             behaviour("TabBudge", mcTab="manCityButtonOnThumbnails")]),
        obj("manCityShortcutClose", [image("ui/close"), button("GAME.checkMCButton")]),
    ]


def advert_popup_children():
    """The closing buttons of the advert and welcome-back messages."""
    def closes(name):
        # The closing tap must not also reach the picture.
        return [obj(f"{name}Close", [image("ui/close"), button(f"hide {name}", "GAME.setStartDelay")])]
    return {name: closes(name) for name in ("noAdsAvailable", "boughtCongrats", "welcomeBack")}


def popup_components():
    """Behaviours that sit on a popup itself."""
    return {
        "outOfAttemptsVideoButton": [button("GAME.showRewardedVideo")],
        "rateUsPopup": [behaviour("RateUs")],
        "outOfHints": [{"type": "Animator"},
                       behaviour("removeTimerControl", outAnimation="outOfHints", outAnimationName="outOfHintsOut")],
        # Closes itself with its out animation once a try has come back.
        "noTriesLeft": [{"type": "Animator"},
                        behaviour("removeTimerControl", outAnimation="noTriesLeft", outAnimationName="noTriesLeftOut"),
                        behaviour("OutOfAttemptsCheck", rtc="noTriesLeft")],
    }


def popup_children():
    """What each popup holds beyond its panel: buttons (with the operations they call) and texts."""
    return {
        **hint_popup_children(),
        **menu_popup_children(),
        **advert_popup_children(),
        "outOfAttempts": [
            obj("buyTriesButton", [image("ui/buy-tries"), button("GAME.buyFiveTries")]),
            obj("outOfAttemptsQuitButton", [image("ui/quit"), button("GAME.quitGame")]),
            obj("tryAgainButton", [image("ui/try-again"), button("GAME.tryAgain")]),
        ],
        "outOfAttemptsGiveAway": [
            obj("giveAwayButton", [image("ui/free-tries"), button("GAME.giveFiveTries", "hide outOfAttemptsGiveAway")]),
        ],
        "noTriesLeft": [obj("noTriesLeftClose", [image("ui/close"), button("hide noTriesLeft")])],
        "notEnoughCoins": [obj("notEnoughCoinsClose", [image("ui/close"), button("hide notEnoughCoins")])],
        "tutorial_tries": [obj("tutorialTriesClose", [image("ui/close"), button("hide tutorial_tries")])],
        "tutorialContinue": [
            obj("tutorialContinueButton", [image("ui/continue"), button("GAME.turnOffTutContinue", "hide tutorialContinue")]),
        ],
        "tutorial_hints": [
            # A finger tapping toward the hint button.
            obj("tutorialHintsFinger", [behaviour("FingerTap", fingers=["./fingerLifted", "./fingerPressed"])], [
                obj("fingerLifted", [image("ui/finger-up")]),
                obj("fingerPressed", [image("ui/finger-down")], active=False),
            ]),
            obj("tutorialHintsClose", [image("ui/close"), button("GAME.setStartDelay", "hide tutorial_hints")]),
        ],
        "congrats": [
            obj("congratsNextButton", [image("ui/next"), button("GAME.showInterstitialWithGameEnd")]),
            obj("congratsBackButton", [image("ui/back"), button("GAME.showAdBeforeQuitToMainMenu")]),
        ],
    }


# The watchers of the character tutorials, by picture index: the unicorn (play position 1), the
# trophy (2), the cat (3) and the bulldog (5), each with the found marks it reads.
WATCHERS = {IMAGE_ORDER[1]: ("UnicornTutorial", 3), IMAGE_ORDER[2]: ("TrophyTutorial", 5),
            IMAGE_ORDER[3]: ("CatTutorial", 3), IMAGE_ORDER[5]: ("BullDogTutorial", 3)}


def pictures():
    rng = random.Random(20261223)
    out = []
    for i in range(PICTURES):
        width, height = 10.68, 6.0
        count = 5 + (i % 4)
        positions = []
        if i == 4:  # the tutorial's lantern, which answers a touch with a light haptic pulse
            positions.append([2.84, 2.5, 0.3, ["GAME.lanternHitHaptics"]])
        while len(positions) < count:
            x = round(rng.uniform(-width / 2 + 0.6, width / 2 - 0.6), 2)
            y = round(rng.uniform(-height / 2 + 0.6, height / 2 - 0.6), 2)
            if all((x - p[0]) ** 2 + (y - p[1]) ** 2 > 1.2 ** 2 for p in positions):
                positions.append([x, y, 0.3])
        picture = {"title": TITLES[i % len(TITLES)], "object": OBJECTS[i % len(OBJECTS)],
                   "width": width, "height": height, "zoom": 3.0, "sets": [positions]}
        if i in WATCHERS:
            kind, marks = WATCHERS[i]
            ticks = [f"./set0/solution{k}/tick" for k in range(marks)]
            picture["components"] = [behaviour(kind, ticks=ticks)]
        out.append(picture)
    return {"firstOnDemand": ON_DEMAND_FROM, "pictures": out}


def how_to_play():
    """The how-to-play overlay: a sample picture, a finger with its shadow, the pinch graphic and three
    captions over a dark backdrop."""
    def element(name, sprite, **extra):
        return obj(name, [{"type": "RectTransform"}, {"type": "Image", "sprite": sprite, **extra}])
    part = "./howToPlayParent/"
    return obj("howToPlay", [behaviour(
        "TutorialControl", image=part + "htpImage", finger=part + "htpFinger", fingerShadow=part + "htpFingerShadow",
        fingerPZ=part + "htpFingerPZ", background=part + "htpBackground", tutorialBox=part + "htpBox",
        tutMessage1=part + "tutMessage1", tutMessage2=part + "tutMessage2", tutMessage3=part + "tutMessage3",
        howToPlayParent="./howToPlayParent")], [
        obj("howToPlayParent", [{"type": "RectTransform"}], [
            element("htpBackground", "ui/white", color=[0, 0, 0, 0]),
            element("htpImage", "ui/sample-picture"),
            element("htpFingerShadow", "ui/finger-shadow"),
            element("htpFinger", "ui/finger"),
            element("htpFingerPZ", "ui/pinch-fingers"),
            element("htpBox", "ui/caption-box"),
            obj("tutMessage1", [text("Drag to look around the picture")]),
            obj("tutMessage2", [text("Pinch to zoom in and out")]),
            obj("tutMessage3", [text("Tap each object you spot")]),
            obj("htpSkip", [image("ui/skip"), button("TutorialControl.skipTutorial")]),
        ], active=False),
    ])


def flash_image():
    """The flash of a row bought with coins: invisible until it plays."""
    return {"type": "Image", "sprite": "ui/sparkle", "color": [1, 1, 1, 0]}


def section_reward_panel():
    """The panel that pays a section's reward: eight coins fly from its coin icon to the coin counter."""
    coins = [obj(f"totups[{k}]", [{"type": "RectTransform"}, image("ui/coin"),
                                  behaviour("CoinTotup", r=f"totups[{k}]", dest="coinsTotal", source="srcCoinIcon")],
                 active=False) for k in range(8)]
    return obj("src", [{"type": "RectTransform", "anchoredPosition": [0, -2000]}, image("ui/panel"),
                       behaviour("SectionRewardControl", r="src", particles="./srcParticles", cta="./srcClose")], [
        obj("srcCoinIcon", [image("ui/coin")], position=[0, -80, 0]),
        obj("srcParticles", [{"type": "ParticleBurst"}], active=False),
        obj("srcClose", [image("ui/continue"), button("SectionRewardControl.remove")], active=False),
        obj("ctg", [behaviour("CoinTotupGenerator", coinSound="coinSound")], coins, active=False),
    ], active=False)


def reward_label(k):
    return ["20", "2H", "1T", "25", "3H", "30"][k % 6]


def scene():
    game_fields = {
        "imageOrder": IMAGE_ORDER,
        "done": [0] * (PICTURES),
        "unlocked": [0] * POSITIONS,
        "sectionsLocked": [0] + [1] * (SECTIONS - 1),
        "sectionsReady": [0] * SECTIONS,
        "sectionUnlockCosts": [0, 20, 30, 40, 50, 0, 40],
        "rewards": [reward_label(k) for k in range(POSITIONS)],
        "uiPencils": ["ui/pencil-available", "ui/pencil-spent"],
        "pencilTypesGame": [f"themes/pencil-game-{t}" for t in range(THEMES)],
        "pencilTypesGameWhole": [f"themes/pencil-whole-{t}" for t in range(THEMES)],
        "pencilTypesUI": [f"themes/pencil-ui-{t}" for t in range(THEMES)],
        "magTypes": [f"themes/magnifier-{t}" for t in range(THEMES)],
    }
    picture_data = pictures()["pictures"]

    play_popups = ["settingsPopup", "outOfAttempts", "outOfAttemptsGiveAway", "outOfAttemptsVideoButton",
                   "outOfAttemptsSpecialOffer", "noTriesLeft", "notEnoughCoins", "outOfHints", "rateUsPopup",
                   "shop", "congrats", "congrats2", "congratsManCity", "tutorial_tries", "tutorial_hints",
                   "tutorialContinue", "completedAllImages", "welcomeBack", "whatsNew", "settingsPopupMainMenu",
                   "rirePlayPopup", "boughtCongrats", "noAdsAvailable", "pp", "info"]
    texts = ["foundText", "findText", "levelText", "levelTextPause", "levelTextPause2", "touchesText", "hintsText",
             "triesText", "triesText2", "triesText3", "triesText4", "timerText", "timerText2", "timerText3",
             "versionText", "aboutText", "aboutText2", "fbNameText", "rewardText", "outOfAttemptsCostText",
             "findImageMultiply", "boughtAnyText"]
    # Lengths in seconds; the build makes each clip exactly this long (tools/synth).
    sounds = [sound("music", "music/play", loop=True, length=40.0),
              sound("fidomusic", "music/rire", loop=True, length=32.0),
              sound("menumusic", "music/menu", loop=True, length=30.0), sound("badChoiceSound", "sfx/bad"),
              sound("goodChoiceSound", "sfx/good"), sound("winSound", "sfx/win", length=2),
              sound("winSectionSound", "sfx/win-section", length=2), sound("loseSound", "sfx/lose"),
              sound("coinSound", "sfx/coin"), sound("buttonClick", "sfx/click", length=0.2),
              sound("bark", "sfx/bark"), sound("manCityAmbientCrowd", "sfx/crowd", loop=True, length=12.0),
              sound("manCityCheer", "sfx/cheer", length=2), sound("manCityBoo", "sfx/boo", length=2),
              sound("manCityThreeWhistles", "sfx/whistles", length=2), sound("pencilSound", "sfx/scribble")]

    plain = ["starParticles", "hintButton", "dogSection", "snackSection", "animalmagicSection", "manCitySection", "rireSection",
             "dogSkin", "snackSkin", "animalmagicSkin", "manCitySkin", "manCityTitleButton",
             "manCityButtonOnThumbnails", "sectionUnlockTutorial", "thumbButtons", "freeCoinsAdContainer",
             "botEffect", "h3Effect", "h6Effect", "h12Effect", "congratsParticles", "congratsParticles2"]

    def plain_object(name):
        comps = [{"type": "RectTransform"}, image(f"ui/{name}")]
        if name.endswith("Particles") or name == "starParticles":
            comps = [{"type": "ParticleBurst"}]
        if name.endswith("Effect"):
            comps = [{"type": "RectTransform"}, flash_image(), behaviour("PurchaseEffectControl")]
        if name == "hintButton":
            comps.append(button("GAME.activateClue"))
        children = []
        if name == "freeCoinsAdContainer":
            children = [obj("freeCoinsAdWatchButton", [image("ui/watch-ad"), button("GAME.WatchVideoForCoins")])]
        return obj(name, comps, children, active=name not in ("starParticles", "sectionUnlockTutorial",
                                                     "congratsParticles", "congratsParticles2", *PACK_PARTS))

    canvas_children = [
        obj("mainMenu", [{"type": "RectTransform"}, image("ui/title")], [
            obj("playButton", [image("ui/play"), button("GAME.mainMenuPlay"), behaviour("PulseIcon")]),
            obj("howToPlayButton", [image("ui/how-to-play"), button("TutorialControl.initTutorial", "GAME.reportHowToPlay")]),
            *main_menu_parts(),
        ], active=False),
        obj("thumbNails", [{"type": "RectTransform"}], [
            obj("thumbnailScroll", [{"type": "RectTransform"}], [
                *listed("thumbnailImages", POSITIONS, lambda n, k: obj(n, [image(f"thumbs/thumb{IMAGE_ORDER[k] + 1}"),
                    button(f"GAME.setOrderedImage {k}", f"GAME.playImage {IMAGE_ORDER[k]}")])),
                *listed("levelNames", POSITIONS, lambda n, k: obj(n, [text(
                    f"{k + 1}. {picture_data[IMAGE_ORDER[k]]['title']}")])),
                *listed("imagesDone", PICTURES, lambda n, k: obj(n, [image("ui/done")], active=False)),
                *listed("costText", POSITIONS, lambda n, k: obj(n, [text("")])),
                *listed("watchAdIcons", POSITIONS, lambda n, k: obj(n, [image("ui/watch-ad")], active=False)),
                *listed("costIcons", POSITIONS, lambda n, k: obj(n, [image("ui/coin")], active=False)),
                *listed("sectionUnlocks", SECTIONS, lambda n, k: obj(n, [image("ui/lock")])),
                *listed("sectionUnlockButtons", SECTIONS, lambda n, k: obj(n, [image("ui/unlock"), button(f"GAME.unlockSection {k}")],
                                                                               active=False)),
                *listed("sectionUnlockCostsText", SECTIONS, lambda n, k: obj(n, [text("")])),
            ]),
            obj("manCityScroll", [{"type": "RectTransform"}]),
            obj("adPacksScroll", [{"type": "RectTransform"}]),
            obj("toggleGroup", [{"type": "ToggleGroup"}]),
            *[obj(t, [{"type": "Toggle", "group": "toggleGroup", "isOn": t == "toggle1"}], active=t != "toggle4")
              for t in ("toggle1", "toggle3", "toggle4", "toggle5")],
            *listed("newTabs", 3, lambda n, k: obj(n, [image("ui/new")], active=False)),
            *picture_list_parts(),
        ], active=False),
        obj("gameUI", [{"type": "RectTransform"}], [
            # The play bar along the top edge; narrowed on very wide screens.
            obj("playBar", [{"type": "RectTransform"}, behaviour("XAdjust")]),
            obj("settingsButton", [image("ui/settings"), button("GAME.showSettingsOverlay")]),
            *listed("tries", 7, lambda n, k: obj(n, [image("ui/pencil-available")])),
            *listed("triesList", 7, lambda n, k: obj(n, [image("ui/pencil-available")])),
            *listed("finds", MAX_FINDS, lambda n, k: obj(n, [image("")], active=False)),
            *listed("findList", MAX_FINDS, lambda n, k: obj(n, [image("")], active=False)),
            obj("findImage", [image("")]),
            obj("spriteObjectToFind", [image("")]),
            obj("popupSpriteObjectToFind", [image("")]),
            *listed("rewardIcons", 3, lambda n, k: obj(n, [image(["ui/coin", "ui/hint", "ui/try"][k])], active=False)),
            obj("findWhatPopup", [{"type": "RectTransform"}, image("ui/panel"),
                                  behaviour("FindPopup", payCoins="./payCoins", coinTotal="./coinTotal",
                                            costText="./payCoins/findCostText")], [
                obj("payCoins", [image("ui/pay-coins")], [obj("findCostText", [text("10")])], active=False),
                obj("coinTotal", [text("")], active=False),
                obj("findPlayButton", [image("ui/play"), button("FindPopup.close", "FindPopup.dismiss", "CatTutorial.startCatTimer")]),
                # The way back, hidden while the first picture has never been completed.
                obj("fwQuit", [image("ui/back"), button("GAME.backToMainMenuFromFindWhat", "hide findWhatPopup")]),
            ], active=False),
            obj("fi", [{"type": "RectTransform"}, behaviour(
                "FindInfo", levelTitles=[p["title"] for p in picture_data], ttf="./findInfoTitle",
                levelText="./findInfoLevel", spriteImage="./findInfoObject")], [
                obj("findInfoTitle", [text("")]), obj("findInfoLevel", [text("")]), obj("findInfoObject", [image("")]),
                obj("findInfoClose", [image("ui/close"), button("GAME.activateFindInfo 0")]),
            ], active=False),
            obj("findInfoButton", [image("ui/info"), button("GAME.activateFindInfo 1")]),
            obj("tpz", [{"type": "RectTransform"}, behaviour("TutorialPinchZoom", fingerPZ="./fingerPZ")], [
                obj("fingerPZ", [{"type": "RectTransform"}, image("ui/pinch-fingers")]),
                obj("tpzClose", [image("ui/close"), button("TutorialPinchZoom.finish", "GAME.setStartDelay")]),
            ], active=False),
            obj("mascot", [behaviour("MoonOrDogCheck", dog="./dog", moon="./moon")], [
                obj("dog", [image("ui/dog")]),
                obj("moon", [image("ui/moon")], active=False),
            ]),
            *listed("doggyHints", 8, lambda n, k: obj(n, [image(f"ui/dog-hint-{k}"), button("GAME.playBark")],
                                                      active=False)),
        ], active=False),
        # The found-object popup sits beside the play screen: the last find of a picture hides the
        # play screen while its image is still fading out.
        obj("fip", [{"type": "RectTransform"}, behaviour("FoundImagePopup", im="./fipImage", r="fip", rs="canvas")], [
            obj("fipImage", [image("")]),
        ], active=False),
        # The section reward panel replaces the play screen, which is hidden while it shows.
        section_reward_panel(),
        obj("fingerShowScroll", [{"type": "RectTransform"}, behaviour("FingerShowScroll", finger="./scrollFinger",
                                                                      r="./scrollFinger")], [
            obj("scrollFinger", [{"type": "RectTransform"}, image("ui/finger")]),
        ], active=False),
        how_to_play(),
        obj("popups", [{"type": "RectTransform"}], [popup(p, *popup_children().get(p, []), components=popup_components().get(p, ()))
                                                     for p in play_popups]),
        obj("texts", [], [obj(t, [text("")]) for t in texts]),
        obj("coinsTotal", [text(""), behaviour("CoinsTotal", coins="coinsTotal")], position=[560, 340, 0]),
        obj("elements", [], [plain_object(p) for p in plain] + [
            *listed("freeCoinsButtons", 2, lambda n, k: obj(n, [image("ui/free-coins"),
                                                                button("AdsController.showAdCheckReady true")])),
            *listed("uiPencilIcons", 3, lambda n, k: obj(n, [image("themes/pencil-ui-0")])),
            *listed("skinPackHighlights", THEMES, lambda n, k: obj(n, [image("ui/highlight")], active=k == 0)),
            *listed("skinPackCosts", THEMES, lambda n, k: obj(n, [image("ui/cost")], active=k >= 4)),
            *listed("skinPurchaseEffects", THEMES, lambda n, k: obj(n, [flash_image(), behaviour("PurchaseEffectControl")])),
            obj("shopScroll", [{"type": "RectTransform"}]),
            obj("shopScrollRect", [{"type": "ScrollView"}]),
            obj("shopRectTransformRoot", [{"type": "RectTransform"}]),
            obj("fbPhoto", [image("")]),
            obj("fbFriendPhoto", [image("")]),
        ]),
        obj("fade", [behaviour("FadeControl", thisImage="./fadeImage")], [
            obj("fadeImage", [{"type": "RectTransform"}, image("ui/black")]),
        ]),
    ]

    world = [
        obj("mainCamera", [{"type": "Camera", "orthographicSize": 3.0}], position=[0, 0, -10]),
        obj("defaultEdges", [behaviour("SetEdges", edges=["./leftEdge", "./rightEdge", "./topEdge", "./bottomEdge"])], [
            obj("leftEdge", position=[-5.34, 0, 0]), obj("rightEdge", position=[5.34, 0, 0]),
            obj("topEdge", position=[0, 3, 0]), obj("bottomEdge", position=[0, -3, 0]),
        ]),
        obj("pictures"),
        obj("fingerRock", [], [
            obj("tFingerDown", [{"type": "MeshRenderer", "texture": "ui/finger-down"}], position=[0.25, -0.45, 0]),
            obj("tFingerUp", [{"type": "MeshRenderer", "texture": "ui/finger-up"}], position=[0.3, -0.5, 0],
                active=False),
        ], active=False),
        obj("cross", [{"type": "MeshRenderer", "texture": "ui/cross"}, behaviour("CrossFadeOut")],
            active=False, tag="FixedCircle"),
        obj("pencil", [behaviour("PencilControl", pencil="./pencilSprite", pencilSound="pencilSound")], [
            obj("pencilSprite", [{"type": "SpriteRenderer", "sprite": "themes/pencil-game-0"}], position=[0.1, 0.1, 0]),
            obj("pencilShadow", [{"type": "SpriteRenderer", "sprite": "ui/pencil-shadow"}], position=[0.1, -0.1, 0]),
            obj("magicParts", [{"type": "ParticleBurst"}], active=False),
        ], active=False),
        obj("trails", [], listed("trails", MAX_FINDS, lambda n, k: obj(n, [{"type": "TrailRenderer"}], active=False))),
        obj("clueHighlight", [behaviour("ClueHighlight", backgroundScales=[[1, 1, 1]] * PICTURES)]),
        obj("magnifyingGlassParent", [], [
            obj("magnifyingGlass", [behaviour("MagnifyControl", overlay="./background")], [
                obj("shadow", [{"type": "SpriteRenderer", "sprite": "ui/lens-shadow"}]),
                obj("background", [{"type": "SpriteRenderer", "sprite": ""}]),
                obj("glass", [{"type": "SpriteRenderer", "sprite": "ui/lens-glass"}]),
                obj("glass2", [{"type": "SpriteRenderer", "sprite": "ui/lens-frame"}]),
                obj("glass3", [{"type": "SpriteRenderer", "sprite": "ui/lens-shine"}]),
            ]),
        ], active=False),
        obj("checkRewards", [behaviour("CheckRewards")]),
        obj("magGlassInGame", [{"type": "SpriteRenderer", "sprite": "themes/magnifier-0"}]),
        obj("magGlassInGame2", [{"type": "SpriteRenderer", "sprite": "themes/magnifier-0"}], active=False),
        obj("magGlassInGame3", [{"type": "SpriteRenderer", "sprite": "themes/magnifier-0"}], active=False),
        obj("pencilInGameImage", [{"type": "MeshRenderer", "texture": "themes/pencil-whole-0"}]),
    ]

    return {"objects": [
        obj("GAME", [behaviour("GAME", **game_fields)]),
        *world,
        obj("ads", [behaviour("AdsController")]),
        obj("sounds", [], sounds),
        obj("canvas", [{"type": "RectTransform", "size": [1334, 750]}], canvas_children),
    ]}


def main():
    ASSETS.mkdir(exist_ok=True)
    (ASSETS / "pictures.json").write_text(json.dumps(pictures(), indent=1) + "\n")
    (ASSETS / "scene.json").write_text(json.dumps(scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()
