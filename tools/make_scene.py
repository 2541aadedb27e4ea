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


def popup_children():
    """What each popup holds beyond its panel: buttons (with the operations they call) and texts."""
    return {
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
        "congrats": [
            obj("congratsNextButton", [image("ui/next"), button("GAME.showInterstitialWithGameEnd")]),
            obj("congratsBackButton", [image("ui/back"), button("GAME.showAdBeforeQuitToMainMenu")]),
        ],
    }


def pictures():
    rng = random.Random(20261223)
    out = []
    for i in range(PICTURES):
        width, height = 10.67, 6.0
        count = 5 + (i % 4)
        positions = []
        if i == 4:  # the tutorial's lantern
            positions.append([2.84, 2.5, 0.3])
        while len(positions) < count:
            x = round(rng.uniform(-width / 2 + 0.6, width / 2 - 0.6), 2)
            y = round(rng.uniform(-height / 2 + 0.6, height / 2 - 0.6), 2)
            if all((x - p[0]) ** 2 + (y - p[1]) ** 2 > 1.2 ** 2 for p in positions):
                positions.append([x, y, 0.3])
        out.append({"title": TITLES[i % len(TITLES)], "object": OBJECTS[i % len(OBJECTS)],
                    "width": width, "height": height, "zoom": 3.0, "sets": [positions]})
    return {"firstOnDemand": ON_DEMAND_FROM, "pictures": out}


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
                   "outOfAttemptsSpecialOffer", "noTriesLeft", "notEnoughCoins", "outOfHints", "outOfHintsSetup30",
                   "outOfHintsSetup15", "outOfHintsSetup0", "outOfHintsVideo", "outOfHintsFriends", "rateUsPopup",
                   "shop", "congrats", "congrats2", "congratsManCity", "tutorial_tries", "tutorial_hints",
                   "tutorialContinue", "completedAllImages", "welcomeBack", "whatsNew", "settingsPopupMainMenu",
                   "rirePlayPopup", "boughtCongrats", "noAdsAvailable", "pp", "info"]
    texts = ["foundText", "findText", "levelText", "levelTextPause", "levelTextPause2", "touchesText", "hintsText",
             "triesText", "triesText2", "triesText3", "triesText4", "timerText", "timerText2", "timerText3",
             "versionText", "aboutText", "aboutText2", "fbNameText", "rewardText", "outOfAttemptsCostText",
             "findImageMultiply", "boughtAnyText"]
    sounds = [sound("music", "music/play", loop=True), sound("fidomusic", "music/rire", loop=True),
              sound("menumusic", "music/menu", loop=True), sound("badChoiceSound", "sfx/bad"),
              sound("goodChoiceSound", "sfx/good"), sound("winSound", "sfx/win", length=2),
              sound("winSectionSound", "sfx/win-section", length=2), sound("loseSound", "sfx/lose"),
              sound("coinSound", "sfx/coin"), sound("buttonClick", "sfx/click", length=0.2),
              sound("bark", "sfx/bark"), sound("manCityAmbientCrowd", "sfx/crowd", loop=True),
              sound("manCityCheer", "sfx/cheer", length=2), sound("manCityBoo", "sfx/boo", length=2),
              sound("manCityThreeWhistles", "sfx/whistles", length=2), sound("pencilSound", "sfx/scribble")]

    plain = ["starParticles", "pauseQuitButton", "fwQuit", "hintButton", "doggyHints", "tFingerDown", "tFingerUp",
             "fingerRock", "dogSection", "snackSection", "animalmagicSection", "manCitySection", "rireSection",
             "dogSkin", "snackSkin", "animalmagicSkin", "manCitySkin", "manCityTitleButton",
             "manCityButtonOnThumbnails", "sectionUnlockTutorial", "thumbButtons", "freeCoinsAdContainer",
             "botEffect", "h3Effect", "h6Effect", "h12Effect", "congratsParticles", "congratsParticles2"]

    def plain_object(name):
        comps = [{"type": "RectTransform"}, image(f"ui/{name}")]
        if name.endswith("Particles") or name == "starParticles":
            comps = [{"type": "ParticleBurst"}]
        return obj(name, comps, active=name not in ("starParticles", "sectionUnlockTutorial", "doggyHints",
                                                     "congratsParticles", "congratsParticles2"))

    canvas_children = [
        obj("mainMenu", [{"type": "RectTransform"}, image("ui/title")], [
            obj("playButton", [image("ui/play"), button("GAME.mainMenuPlay")]),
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
                *listed("sectionUnlockButtons", SECTIONS, lambda n, k: obj(n, [image("ui/unlock")], active=False)),
                *listed("sectionUnlockCostsText", SECTIONS, lambda n, k: obj(n, [text("")])),
            ]),
            obj("manCityScroll", [{"type": "RectTransform"}]),
            obj("adPacksScroll", [{"type": "RectTransform"}]),
            obj("toggleGroup", [{"type": "ToggleGroup"}]),
            *[obj(t, [{"type": "Toggle", "group": "toggleGroup", "isOn": t == "toggle1"}])
              for t in ("toggle1", "toggle3", "toggle4", "toggle5")],
            *listed("newTabs", 3, lambda n, k: obj(n, [image("ui/new")], active=False)),
        ], active=False),
        obj("gameUI", [{"type": "RectTransform"}], [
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
                obj("findPlayButton", [image("ui/play"), button("FindPopup.close", "FindPopup.dismiss")]),
                obj("findBackButton", [image("ui/back"), button("GAME.backToMainMenuFromFindWhat", "hide findWhatPopup")]),
            ], active=False),
            obj("fi", [{"type": "RectTransform"}, behaviour(
                "FindInfo", levelTitles=[p["title"] for p in picture_data], ttf="./findInfoTitle",
                levelText="./findInfoLevel", spriteImage="./findInfoObject")], [
                obj("findInfoTitle", [text("")]), obj("findInfoLevel", [text("")]), obj("findInfoObject", [image("")]),
                obj("findInfoClose", [image("ui/close"), button("GAME.activateFindInfo 0")]),
            ], active=False),
            obj("findInfoButton", [image("ui/info"), button("GAME.activateFindInfo 1")]),
            obj("fip", [{"type": "RectTransform"}, behaviour("FoundImagePopup", im="./fipImage", r="fip", rs="canvas")], [
                obj("fipImage", [image("")]),
            ], active=False),
            obj("src", [{"type": "RectTransform"}, behaviour("SectionRewardControl")], active=False),
            obj("tpz", [{"type": "RectTransform"}, behaviour("TutorialPinchZoom")], active=False),
        ], active=False),
        obj("fingerShowScroll", [{"type": "RectTransform"}, behaviour("FingerShowScroll")], active=False),
        obj("popups", [{"type": "RectTransform"}], [popup(p, *popup_children().get(p, [])) for p in play_popups]),
        obj("texts", [], [obj(t, [text("")]) for t in texts]),
        obj("elements", [], [plain_object(p) for p in plain] + [
            *listed("freeCoinsButtons", 2, lambda n, k: obj(n, [image("ui/free-coins")])),
            *listed("uiPencilIcons", 3, lambda n, k: obj(n, [image("themes/pencil-ui-0")])),
            *listed("skinPackHighlights", THEMES, lambda n, k: obj(n, [image("ui/highlight")], active=k == 0)),
            *listed("skinPackCosts", THEMES, lambda n, k: obj(n, [image("ui/cost")], active=k >= 4)),
            *listed("skinPurchaseEffects", THEMES, lambda n, k: obj(n, [image("ui/sparkle")], active=False)),
            obj("shopScroll", [{"type": "RectTransform"}]),
            obj("shopScrollRect", [{"type": "ScrollView"}]),
            obj("shopRectTransformRoot", [{"type": "RectTransform"}]),
            obj("soundToggle", [{"type": "Toggle", "isOn": True}]),
            obj("vibrationToggle", [{"type": "Toggle", "isOn": True}]),
            obj("ptoggle", [{"type": "Toggle", "isOn": True}]),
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
            obj("leftEdge", position=[-5.335, 0, 0]), obj("rightEdge", position=[5.335, 0, 0]),
            obj("topEdge", position=[0, 3, 0]), obj("bottomEdge", position=[0, -3, 0]),
        ]),
        obj("pictures"),
        obj("cross", [{"type": "MeshRenderer", "texture": "ui/cross"}, behaviour("CrossFadeOut")],
            active=False, tag="FixedCircle"),
        obj("pencil", [behaviour("PencilControl", pencil="./pencilSprite", pencilSound="pencilSound")], [
            obj("pencilSprite", [{"type": "SpriteRenderer", "sprite": "themes/pencil-game-0"}], position=[0.1, 0.1, 0]),
            obj("pencilShadow", [{"type": "SpriteRenderer", "sprite": "ui/pencil-shadow"}], position=[0.1, -0.1, 0]),
            obj("magicParts", [{"type": "ParticleBurst"}], active=False),
        ], active=False),
        obj("trails", [], listed("trails", MAX_FINDS, lambda n, k: obj(n, [{"type": "TrailRenderer"}], active=False))),
        obj("clueHighlight", [behaviour("ClueHighlight")], [obj("magnifyingGlassParent", active=False)]),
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
