#!/usr/bin/env python3
"""Writes the game's scene data (screens, popups and sounds) to the file it is given, with the pictures'
titles taken from assets/pictures.json (which the picture generator writes). The build runs it into its
content folder; the game reads only the JSON. The interface's look (sizes, faces, colours) comes from
scene_ui.py."""
import json
import sys
from pathlib import Path

from scene_ui import (FONTS, INK, SHADOW, SOFT_INK, WHITE, band, button, face, fill, icon, image,
                      label, rect, text)

ASSETS = Path(__file__).resolve().parent.parent / "assets"

PICTURES = 65
SECTIONS = 7
THEMES = 10
MAX_FINDS = 10
# The extra packs' sections, shop rows and buttons start hidden: loading the saved game shows them.
PACK_PARTS = ("dogSection", "snackSection", "animalmagicSection", "manCitySection", "rireSection", "dogSkin",
              "snackSkin", "animalmagicSkin", "manCitySkin", "manCityTitleButton")

# Picture index of each play position, from assets/play-order.json (the picture generator reads it too).
IMAGE_ORDER = json.loads((ASSETS / "play-order.json").read_text())["imageOrder"]
POSITIONS = len(IMAGE_ORDER)
assert sorted(IMAGE_ORDER) == list(range(PICTURES)), "every picture has one play position"

# The picture list's sections: title, first play position and number of pictures. The first five
# start where the game scrolls the list to (0, 600, 1500, 2430 and 3320 below the top).
LIST_SECTIONS = [("PARTY STARTER", 0, 2), ("REIGNING CATS AND DOGS", 2, 6), ("A HIGH NOTE", 8, 6),
                 ("BALL ABOARD", 14, 6), ("PARKS AND RECREATION", 20, 6), ("LUCKY DIP", 26, 2),
                 ("ARTFUL SHARKS", 28, 6), ("SNACK PACK", 34, 6), ("DOG PACK", 40, 6),
                 ("ANIMAL MAGIC PACK", 46, 6), ("THE FOOTBALL PACK", 52, 6),
                 ("WHERE'S RIRE? PACK", 58, POSITIONS - 58)]
LIST_SCROLL_STOPS = [0, 600, 1500, 2430, 3320]
# The pack sections' own headers, which the saved game shows.
PACK_HEADERS = {7: "snackSection", 8: "dogSection", 9: "animalmagicSection", 10: "manCitySection",
                11: "rireSection"}
THUMB_COLUMNS, CELL_W, CELL_H, HEADER_H = 3, 400, 390, 120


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


def behaviour(kind, **fields):
    c = {"type": kind}
    if fields:
        c["fields"] = fields
    return c


def labelled(name, kind, words, at, *actions, size=38, active=True, extra=(), children=(), back=None):
    """A button: a coloured face, its words as a text child, and the operations it calls."""
    return obj(name, [at, face(kind), button(*actions, back=back), *extra], [label(name, words, size), *children],
               active=active)


def with_icon(name, kind, words, sprite, at, *actions, size=34, active=True, extra=()):
    """A button with an emoji at its left and its words beside it."""
    h = at["size"][1]
    return obj(name, [at, face(kind), button(*actions), *extra], [
        obj(f"{name}Icon", [rect(10, 0, h - 16, h - 16, "l"), icon(sprite)]),
        label(name, words, size, left=h - 16),
    ], active=active)


def round_button(name, sprite, at, *actions, active=True, extra=(), back=None):
    """A round cream button carrying one emoji."""
    w, h = at["size"]
    return obj(name, [at, image("ui/button-round"), button(*actions, back=back), *extra], [
        obj(f"{name}Icon", [rect(0, 2, w * 0.62, h * 0.62), icon(sprite)]),
    ], active=active)


def close_button(name, *actions):
    """The round red cross at a panel's top-right corner."""
    return obj(name, [rect(12, 12, 78, 78, "tr", pivot=(1, 1)), image("ui/close"), button(*actions, back="close")])


def words(name, value, at, size=32, **style):
    return obj(name, [at, text(value, size, **style)])


def picture(name, sprite, at, active=True):
    return obj(name, [at, icon(sprite)], active=active)


def panel(name, w, h, title, children, components=(), y=0, shade=True, sprite="ui/panel"):
    """A popup: a rounded panel with a title ribbon, over a shade that dims the screen and catches the
    pointer. The popup object is the panel's rect, its controls its direct children."""
    looks = []
    if shade:
        # Larger than any window, so it always covers the screen around the panel.
        looks.append(obj(f"{name}Shade", [rect(0, -y, 6000, 4000), image("ui/white", color=[0.18, 0.09, 0.03, 0.62])]))
    looks.append(obj(f"{name}Face", [fill(), image(sprite, sliced=True)]))
    if title:
        looks.append(ribbon(f"{name}Ribbon", min(w - 40, 620), [words(f"{name}Title", title, fill(40, 10, 40, 14), 44,
                                                                      color=WHITE)]))
    return obj(name, [rect(0, y, w, h), *components], [*looks, *children], active=False)


def ribbon(name, w, children):
    """The title ribbon across a panel's top edge."""
    return obj(name, [rect(0, 34, w, 96, "t", pivot=(0.5, 0.5)), image("ui/ribbon", sliced=True)], children)


def listed(name, count, make):
    return [make(f"{name}[{i}]", i) for i in range(count)]


def sound(name, clip, loop=False, length=1.0):
    return obj(name, [{"type": "AudioSource", "clip": clip, "loop": loop, "length": length}])


def switch(name, actions, is_on=True):
    """A sliding switch: the track, and its knob drawn only while the switch is on."""
    return obj(name, [rect(-40, 0, 150, 70, "r", pivot=(1, 0.5)), image("ui/switch-off"),
                      {"type": "Toggle", "isOn": is_on, "actions": actions, "graphic": f"./{name}Knob"}], [
        obj(f"{name}Knob", [fill(), image("ui/switch-on", catches=False)]),
    ])


def switch_row(name, caption, sprite, y, toggle):
    """A settings line: an emoji, its caption and the switch at the right."""
    return obj(name, [rect(0, y, 560, 90), image("ui/row", sliced=True, catches=False)], [
        picture(f"{name}Icon", sprite, rect(20, 0, 60, 60, "l")),
        words(f"{name}Caption", caption, rect(96, 0, 270, 60, "l"), 34, align="left"),
        toggle,
    ])


def policy_links(prefix, y):
    """The four privacy-policy buttons, two by two."""
    links = [("makerPolicyLink", "veltranoPP", "Our privacy policy"), ("appsFlyerPolicyLink", "appsFlyerPP", "AppsFlyer"),
             ("analyticsPolicyLink", "gaPrivacy", "Analytics"), ("facebookPolicyLink", "fbPrivacy", "Facebook")]
    out = []
    for k, (name, operation, words_) in enumerate(links):
        full = prefix + name[0].upper() + name[1:] if prefix else name
        out.append(labelled(full, "info", words_, rect(-170 + 340 * (k % 2), y - 78 * (k // 2), 320, 66),
                            f"GAME.{operation}", size=28))
    return out


def hint_offer(name, count, price):
    """One of the out-of-hints popup's offers; its buy button both buys and closes the popup."""
    return obj(name, [rect(0, 60, 560, 150), image("ui/row", sliced=True, catches=False)], [
        picture(f"{name}Icon", "ui/hint", rect(20, 0, 100, 100, "l")),
        words(f"{name}Words", count, rect(130, 0, 200, 80, "l"), 34, align="left"),
        with_icon(f"{name}Buy", "buy", price, "ui/coin", rect(-20, 0, 190, 86, "r"),
                  "GAME.buyHints", "GAME.removeOutOfHints", size=36),
    ], active=False)


def purchase_flash(name):
    """The flash of a row bought with coins: a sparkle turning over the row's icon, invisible until it
    plays."""
    return obj(name, [rect(62, 0, 130, 130, "l", pivot=(0.5, 0.5)), flash_image(), behaviour("PurchaseEffectControl")])


def shop_row(name, y, caption, sprite, price, *actions, active=True, effect=None):
    """A row of the shop list: what it sells, a buy button with its price, and the flash that plays
    when it is bought."""
    parts = [
        picture(f"{name}Icon", sprite, rect(20, 0, 84, 84, "l")),
        words(f"{name}Caption", caption, rect(120, 0, 300, 80, "l"), 32, align="left"),
        obj(f"{name}Price", [rect(-20, 0, 170, 76, "r"), face("buy")], [
            picture(f"{name}PriceCoin", "ui/coin", rect(10, 0, 48, 48, "l")),
            words(f"{name}PriceWords", price, fill(58, 4, 10, 4), 32, color=WHITE),
        ]) if price else None,
        purchase_flash(effect) if effect else None,
    ]
    return obj(name, [rect(0, y, 640, 110, "t", pivot=(0.5, 1)), image("ui/row", sliced=True), button(*actions)],
               [p for p in parts if p], active=active)


def theme_row(k, y):
    """A theme of the shop: its pencil, its name, the selection mark and the price badge (themes the
    player owns or picks for free show no badge)."""
    row = shop_row(f"shopTheme{k}", y, THEME_NAMES[k], f"themes/pencil-ui-{k}", None, f"GAME.buySkinPack {k}",
                   effect=f"skinPurchaseEffects[{k}]")
    row["components"][1] = image(f"themes/row-{k}", sliced=True)
    row["children"] += [
        obj(f"skinPackHighlights[{k}]", [rect(-30, 0, 76, 76, "r"), icon("ui/tick-badge")], active=k == 0),
        obj(f"skinPackCosts[{k}]", [rect(-120, 0, 150, 70, "r"), image("ui/cost", sliced=True, catches=False)], [
            picture(f"skinPackCostCoin{k}", "ui/coin", rect(8, 0, 44, 44, "l")),
            words(f"skinPackCostWords{k}", "40", fill(52, 4, 8, 4), 32, color=WHITE),
        ], active=k >= 4),
    ]
    return row


THEME_NAMES = ["Classic", "Crayon", "Candy", "Ocean", "Forest", "Sunset", "Dog pack", "Snack pack",
               "Magic pack", "Football pack"]


def shop_popup():
    """The shop: a list that scrolls, themes first, then the free coins, the try and the hint packs
    (the game scrolls to the hint packs, 1470 down the list, when hints run out)."""
    rows, y = [], -30
    for k in range(THEMES):
        rows.append(theme_row(k, y))
        y -= 120
    rows.append(obj("freeCoinsAdContainer", [rect(0, y, 640, 110, "t", pivot=(0.5, 1)), image("ui/row", sliced=True)], [
        picture("freeCoinsAdIcon", "ui/advert", rect(20, 0, 84, 84, "l")),
        words("freeCoinsAdWords", "Free coins", rect(120, 0, 250, 80, "l"), 32, align="left"),
        with_icon("freeCoinsAdWatchButton", "info", "Watch", "ui/advert", rect(-20, 0, 190, 80, "r"),
                  "GAME.WatchVideoForCoins", size=32),
    ]))
    y -= 120
    rows.append(shop_row("shopOneTry", y, "One more try", "ui/try", "20", "GAME.buyOneTry", effect="botEffect"))
    rows[-1]["children"] += [words("triesText3", "", rect(-200, 12, 100, 44, "r"), 30, color=SOFT_INK),
                             words("timerText3", "", rect(-200, -22, 220, 30, "r"), 20, color=SOFT_INK, bold=False)]
    y -= 120
    # The packs' rows, shown by the saved game (their themes are rows 6 to 9 above); with all four
    # shown the hint packs sit where the game scrolls to them, 400 further down.
    for name, pack in (("dogSkin", "Dog"), ("snackSkin", "Snack"), ("animalmagicSkin", "Magic"),
                       ("manCitySkin", "Football")):
        rows.append(obj(name, [rect(0, y, 640, 90, "t", pivot=(0.5, 1)), image("ui/row", sliced=True, catches=False)], [
            picture(f"{name}Icon", "ui/tick-badge", rect(20, 0, 60, 60, "l")),
            words(f"{name}Words", f"{pack} pack theme unlocked", rect(100, 0, 500, 70, "l"), 30, color=SOFT_INK,
                  align="left")], active=False))
        y -= 100
    assert -y == 1470 + 400, y
    for n, price in ((3, "30"), (6, "50"), (12, "90")):
        rows.append(shop_row(f"shopHints{n}", y, f"{n} hints", "ui/hint", price, f"GAME.add{n}Hints",
                             effect=f"h{n}Effect"))
        y -= 120
    y -= 20
    # The list starts at the view's top when the game sets its position to -340 (its start), so the
    # content's pivot lies that far below its top edge.
    content = obj("shopScroll", [{"type": "RectTransform", "anchoredPosition": [0, -340], "size": [0, -y],
                                  "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1 - 340 / -y]}], [
        obj("shopRectTransformRoot", [fill()], rows)])
    return panel("shop", 760, 560, "Shop", [
        obj("shopScrollRect", [rect(0, -5, 700, 400), image("ui/well", sliced=True),
                               {"type": "ScrollView", "content": "./shopScroll", "horizontal": False,
                                "vertical": True}], [content]),
        # The player's hints and tries, kept up to date every frame.
        obj("shopTotals", [rect(0, 18, 700, 50, "b"), behaviour("CopyCost", costToCopy="triesText3", cost="shopTriesCost")], [
            picture("shopHintsIcon", "ui/hint", rect(20, 0, 44, 44, "l")),
            obj("shopHintsTotal", [rect(70, 0, 120, 50, "l"), text("", 30, align="left"),
                                   behaviour("HintsTotal", coins="shopHintsTotal")]),
            picture("shopTriesIcon", "ui/try", rect(220, 0, 44, 44, "l")),
            words("shopTriesCost", "", rect(270, 0, 120, 50, "l"), 30, align="left"),
        ]),
        # The theme in use, as its pencils.
        *listed("uiPencilIcons", 3, lambda n, k: obj(n, [rect(40 + 34 * k, -30, 30, 70, "tl", pivot=(0, 1)),
                                                         icon("themes/pencil-ui-0")])),
        close_button("shopClose", "GAME.activateShop 0"),
    ])


def out_animator(state):
    """The animator of a popup that closes itself: its out state shrinks it away in the half second
    before it is hidden."""
    return {"type": "Animator", "clips": {state: {"length": 0.5, "scale": [1, 0]}}}


def out_of_hints_popup():
    return panel("outOfHints", 720, 540, "Out of hints", [
        hint_offer("outOfHintsSetup30", "3 hints", "30"),
        hint_offer("outOfHintsSetup15", "1 hint", "15"),
        obj("outOfHintsSetup0", [rect(0, 60, 560, 150), image("ui/row", sliced=True, catches=False)], [
            words("outOfHintsSetup0Words", "Not enough coins for a hint yet", rect(20, 0, 300, 120, "l"), 30,
                  align="left"),
            labelled("outOfHintsSetup0Buy", "buy", "Shop", rect(-20, 0, 190, 86, "r"),
                     "GAME.buyHints", "GAME.removeOutOfHints"),
        ], active=False),
        with_icon("outOfHintsVideo", "info", "Free hint", "ui/advert", rect(-140, 50, 260, 86, "b"),
                  "GAME.showRewardedHintVideo", size=32, active=False),
        obj("outOfHintsFriends", [rect(150, 50, 260, 86, "b"), face("alt")], [
            obj("fbPhoto", [rect(8, 0, 66, 66, "l"), image("", catches=False)]),
            obj("fbFriendPhoto", [rect(60, 0, 66, 66, "l"), image("", catches=False)]),
            words("fbNameText", "", fill(130, 6, 10, 6), 26, color=WHITE),
        ], active=False),
        close_button("outOfHintsClose", "GAME.removeOutOfHints"),
    ], [out_animator("outOfHintsOut"),
        behaviour("removeTimerControl", outAnimation="outOfHints", outAnimationName="outOfHintsOut")])


def settings_popup():
    """The options of the play screen (also opened from the main menu): the level's name as its
    title, the sound and haptics switches, the try count, and the way out of the picture."""
    return panel("settingsPopup", 640, 560, None, [
        ribbon("settingsRibbon", 600, [
            words("levelTextPause2", "", fill(42, 8, 38, 16), 40, color=SHADOW),
            words("levelTextPause", "", fill(40, 10, 40, 14), 40, color=WHITE),
        ]),
        switch_row("soundRow", "Sound", "ui/sound", 130, switch("soundToggle", ["GAME.toggleSound"])),
        switch_row("hapticsRow", "Haptics", "ui/haptics", 25, switch("vibrationToggle", ["GAME.toggleHaptics"])),
        obj("triesRow", [rect(0, -70, 520, 70)], [
            picture("triesRowIcon", "ui/try", rect(20, 0, 56, 56, "l")),
            words("triesRowCaption", "Tries", rect(96, 0, 200, 60, "l"), 32, align="left"),
            words("touchesText", "", rect(-40, 0, 120, 60, "r"), 34, align="right"),
        ]),
        # Leaves the picture for the picture list; hidden when the popup is opened from the main menu.
        labelled("pauseQuitButton", "stop", "Leave picture", rect(0, 50, 340, 90, "b"), "GAME.quitGame"),
        # The closing tap must not also reach the picture.
        close_button("settingsClose", "GAME.playButtonClick", "hide settingsPopup", "GAME.setStartDelay"),
    ])


def privacy_settings_popup():
    return panel("settingsPopupMainMenu", 780, 580, "Privacy and more", [
        switch_row("shareRow", "Share play data", "ui/chart", 150, switch("ptoggle", ["GAME.changeShare"])),
        *policy_links("", 50),
        labelled("settingsInfoButton", "alt", "Information", rect(-170, 60, 320, 76, "b"), "GAME.openInformation",
                 size=32),
        labelled("rateUsAgainButton", "go", "Rate us", rect(170, 60, 320, 76, "b"), "RateUs.init", size=32),
        words("versionText", "", rect(0, 14, 400, 40, "b"), 24, color=SOFT_INK, bold=False),
        close_button("settingsMainMenuClose", "GAME.playButtonClick", "hide settingsPopupMainMenu"),
    ])


PRIVACY_WORDS = ("Quillory saves your progress on this device. To make the game better we count how it is "
                 "played, with no name attached. You can switch that off in the settings at any time.")
ABOUT_WORDS = ("We count levels started and finished, hints and tries used, and the adverts you choose to "
               "watch. Nothing that names you leaves this device. The switch in the settings stops it.")


def privacy_popups():
    return [
        panel("pp", 860, 540, "Your privacy", [
            words("ppWords", PRIVACY_WORDS, rect(0, 60, 760, 200), 32, bold=False),
            labelled("ppPolicyLink", "info", "Privacy policy", rect(0, -80, 300, 66), "GAME.veltranoPP", size=28),
            labelled("ppMoreButton", "alt", "More info", rect(-170, 50, 300, 90, "b"), "GAME.openInformation"),
            labelled("ppAcceptButton", "go", "Accept", rect(170, 50, 300, 90, "b"), "hide pp", "GAME.acceptInformation"),
        ]),
        panel("info", 900, 580, "Information", [
            words("aboutText", ABOUT_WORDS, rect(0, 110, 800, 170), 30, bold=False),
            # The alternative wording, for a game without the football pack.
            obj("aboutText2", [rect(0, 110, 800, 170), text(ABOUT_WORDS, 30, bold=False)], active=False),
            *policy_links("info", -20),
            labelled("infoAcceptButton", "go", "Accept", rect(0, 40, 300, 86, "b"), "GAME.acceptInformation"),
            close_button("infoCloseButton", "GAME.closeInformation"),
        ]),
    ]


def rate_us_popup():
    return panel("rateUsPopup", 700, 540, "Enjoying Quillory?", [
        obj("rateUsStar", [rect(0, 125, 140, 140), icon("ui/star"), behaviour("StarRotate", speed=30)]),
        words("rateUsWords", "Tell others with a rating in the store!", rect(0, 5, 600, 90), 32, bold=False),
        # The prompt closes only itself on rating; the other two choices close it here.
        labelled("rateUsRateButton", "go", "Rate", rect(0, 130, 300, 86, "b"), "RateUs.Pressed_RateUs"),
        labelled("rateUsLaterButton", "alt", "Later", rect(-130, 34, 240, 76, "b"), "RateUs.Pressed_Later",
                 "hide rateUsPopup", size=32),
        labelled("rateUsNeverButton", "stop", "Never", rect(130, 34, 240, 76, "b"), "RateUs.Pressed_Never",
                 "hide rateUsPopup", size=32),
    ], [behaviour("RateUs")])


def message(name, title, words_, *children, closes=True, holds=True, w=680, h=420, components=()):
    """A popup that says something and closes with its cross; one that opens over the picture holds
    the closing tap back from it."""
    inner = [words(f"{name}Words", words_, rect(0, 10, w - 100, h - 200), 32, bold=False)] if words_ else []
    if closes:
        inner.append(close_button(f"{name}Close", f"hide {name}", *(["GAME.setStartDelay"] if holds else [])))
    return panel(name, w, h, title, [*inner, *children], components)


def tries_popups():
    return [
        panel("outOfAttempts", 720, 540, "Out of tries!", [
            words("outOfAttemptsWords", "Keep looking with three more tries", rect(0, 160, 620, 60), 32, bold=False),
            obj("outOfAttemptsTries", [rect(0, 95, 400, 60)], [
                picture("outOfAttemptsTriesIcon", "ui/try", rect(-60, 0, 50, 50)),
                words("triesText2", "", rect(20, 0, 100, 56), 34),
            ]),
            words("timerText2", "", rect(0, 40, 560, 50), 28, color=SOFT_INK),
            obj("buyTriesButton", [rect(0, -45, 340, 90), face("buy"), button("GAME.buyFiveTries")], [
                label("buyTriesButton", "3 tries", 36, left=0, right=150),
                obj("buyTriesPrice", [rect(-20, 0, 130, 66, "r")], [
                    picture("buyTriesCoin", "ui/coin", rect(0, 0, 50, 50, "l")),
                    words("outOfAttemptsCostText", "", fill(54, 0, 0, 0), 36, color=WHITE),
                ]),
            ]),
            labelled("outOfAttemptsQuitButton", "stop", "Quit", rect(-150, 36, 260, 80, "b"), "GAME.quitGame"),
            labelled("tryAgainButton", "go", "Try again", rect(150, 36, 260, 80, "b"), "GAME.tryAgain", size=34),
            # The popup's own offers, which close with it: a video for tries just below its panel, and
            # the special-offer tag on the buy button's left corner, clear of the timer.
            obj("outOfAttemptsVideoButton", [rect(0, -325, 360, 76), face("info"), button("GAME.showRewardedVideo")], [
                obj("outOfAttemptsVideoIcon", [rect(10, 0, 60, 60, "l"), icon("ui/advert")]),
                label("outOfAttemptsVideoButton", "Free tries", 32, left=60),
            ], active=False),
            obj("outOfAttemptsSpecialOffer", [rect(-250, -22, 190, 56), image("ui/badge", sliced=True, catches=False)], [
                words("specialOfferWords", "Special offer!", fill(12, 4, 12, 4), 26, color=WHITE)], active=False),
        ], y=20),
        panel("outOfAttemptsGiveAway", 680, 440, "A gift for you", [
            words("giveAwayWords", "Here are five free tries to finish your first pictures.", rect(0, 40, 580, 120), 32,
                  bold=False),
            labelled("giveAwayButton", "go", "Thanks!", rect(0, 50, 300, 90, "b"), "GAME.giveFiveTries",
                     "hide outOfAttemptsGiveAway"),
        ]),
        message("noTriesLeft", "No tries left", None,
                words("noTriesLeftWords", "A new try comes every hour.", rect(0, 90, 560, 60), 32, bold=False),
                obj("noTriesLeftTries", [rect(0, 20, 400, 60)], [
                    picture("noTriesLeftTriesIcon", "ui/try", rect(-60, 0, 50, 50)),
                    words("triesText", "", rect(20, 0, 100, 56), 34),
                ]),
                words("timerText", "", rect(0, -50, 560, 60), 34, color=SOFT_INK),
                components=[out_animator("noTriesLeftOut"),
                            behaviour("removeTimerControl", outAnimation="noTriesLeft", outAnimationName="noTriesLeftOut"),
                            # Closes itself with its out animation once a try has come back.
                            behaviour("OutOfAttemptsCheck", rtc="noTriesLeft")], holds=False),
    ]


def coin_popups():
    return [
        message("notEnoughCoins", "Not enough coins", "Finish pictures to earn coins, or watch a video.",
                with_icon("freeCoinsButtons[0]", "info", "Free coins", "ui/advert", rect(0, 40, 300, 80, "b"),
                          "AdsController.showAdCheckReady true", size=32),
                h=440, holds=False),
        message("noAdsAvailable", "No videos right now", "Please try again in a little while."),
        message("pictureNotLoaded", "Sorry", "This picture could not be loaded"),
        message("boughtCongrats", "Thank you!", None,
                words("boughtAnyText", "", rect(0, 10, 580, 200), 34)),
        message("welcomeBack", "Welcome back!", "Your pictures are waiting. Happy hunting!"),
    ]


def promo_popups():
    return [
        message("whatsNew", "What's new", "New picture packs, a shop full of pencil themes and brand new art.",
                close_button("whatsNewClose", "GAME.dismissWhatsNew"), closes=False, h=440),
        panel("rirePlayPopup", 720, 460, "Where's Rire?", [
            words("rireWords", "Find Rire the dog in our other game, or play the Where's Rire pack here.",
                  rect(0, 50, 620, 130), 32, bold=False),
            labelled("rireStoreButton", "info", "Get the game", rect(-160, 50, 290, 86, "b"), "GAME.clickOnRireAd",
                     size=32),
            labelled("rirePlayButton", "go", "Play the pack", rect(160, 50, 290, 86, "b"), "GAME.rirePlay",
                     "hide rirePlayPopup", size=32),
            close_button("rireCloseButton", "hide rirePlayPopup"),
        ]),
    ]


def tutorial_popups():
    return [
        message("tutorial_tries", "Careful!", "Every wrong tap uses a pencil. Run out and the picture is lost.",
                close_button("tutorialTriesClose", "hide tutorial_tries"), closes=False, h=400),
        panel("tutorialContinue", 640, 380, "Well done!", [
            words("tutorialContinueWords", "You found one. Now find all the others!", rect(0, 20, 540, 100), 32,
                  bold=False),
            labelled("tutorialContinueButton", "go", "Continue", rect(0, 40, 300, 86, "b"),
                     "GAME.turnOffTutContinue", "hide tutorialContinue"),
        ]),
        # Points at the hint button in the play bar; no shade, so the button stays in view.
        obj("tutorial_hints", [fill()], [
            obj("tutorialHintsPanel", [rect(-150, -140, 460, 200, "tr", pivot=(1, 1)), image("ui/panel", sliced=True)], [
                words("tutorialHintsWords", "Stuck? Tap the bulb for a hint.", fill(30, 30, 30, 30), 32),
                close_button("tutorialHintsClose", "GAME.setStartDelay", "hide tutorial_hints"),
            ]),
            # A finger tapping toward the hint button.
            obj("tutorialHintsFinger", [rect(-150, -60, 90, 90, "tr"),
                                         behaviour("FingerTap", fingers=["./fingerLifted", "./fingerPressed"])], [
                # The same hand pressed: a little smaller and nearer the button it points at.
                obj("fingerLifted", [fill(), icon("ui/finger-up")]),
                obj("fingerPressed", [fill(5, 10, 5, 0), icon("ui/finger-up")], active=False),
            ]),
        ], active=False),
    ]


def congrats_popups():
    """The picture-complete popup, with one of its two lines over it: the ordinary one, or the one
    for the last picture of the football pack."""
    def line(name, words_):
        return obj(name, [rect(0, -30, 620, 80)], [words(f"{name}Words", words_, fill(), 34)], active=False)
    return [
        panel("congrats", 720, 520, "Well done!", [
            obj("congratsTrophy", [rect(0, 100, 150, 150), icon("ui/trophy")]),
            # Back to the picture list: the popup and its line close with the press.
            labelled("congratsBackButton", "alt", "Pictures", rect(-160, 50, 280, 90, "b"),
                     "GAME.showAdBeforeQuitToMainMenu", "hide congrats", "hide congrats2", "hide congratsManCity",
                     back="close"),
            labelled("congratsNextButton", "go", "Next", rect(160, 50, 280, 90, "b"), "GAME.showInterstitialWithGameEnd"),
        ]),
        line("congrats2", "You found them all!"),
        line("congratsManCity", "The whole football pack is done!"),
        message("completedAllImages", "All done!", "You have completed every picture. Amazing!"),
    ]


def main_menu():
    """The title with its turning rays over a warm sky, the play button, and the smaller ways to the
    options, the privacy settings, the social links and the other game."""
    return obj("mainMenu", [fill(), image("ui/menu-background")], [
        obj("titleRays", [rect(0, 150, 440, 440), icon("ui/rays"), behaviour("RayRotate", speed=0.5)]),
        obj("titleBanner", [rect(0, 165, 760, 230), icon("ui/title")], [
            words("titleText", "Quillory", rect(0, 12, 600, 140), 116, color=WHITE),
            words("titleTagline", "Find every hidden thing", rect(0, -78, 520, 44), 30, color=INK),
        ]),
        obj("titleSparkle", [rect(300, 240, 120, 120), icon("ui/sparkle"), behaviour("SparkleControl")],
            scale=[0, 0, 0]),
        labelled("playButton", "go", "Play", rect(0, -105, 330, 120), "GAME.mainMenuPlay", size=56,
                 extra=[behaviour("PulseIcon")]),
        labelled("howToPlayButton", "alt", "How to play", rect(0, -235, 330, 84),
                 "TutorialControl.initTutorial", "GAME.reportHowToPlay", size=36),
        round_button("mainMenuOptionsButton", "ui/settings", rect(-40, 40, 100, 100, "br"),
                     "GAME.activateSettingsMainMenu"),
        round_button("mainMenuSettingsButton", "ui/privacy", rect(-160, 40, 100, 100, "br"),
                     "GAME.showSettingsMMOverlay", back="settings"),
        round_button("mainMenuShopButton", "ui/shop", rect(-280, 40, 100, 100, "br"), "GAME.activateShop 1"),
        with_icon("rireButton", "info", "More games", "ui/dog", rect(40, 40, 270, 96, "bl"), "GAME.ondvPlay",
                  size=34),
        obj("manCityTitleButton", [rect(40, 150, 270, 96, "bl"), face("alt"), button("GAME.manCityPlay")], [
            obj("manCityTitleIcon", [rect(10, 0, 80, 80, "l"), icon("ui/football")]),
            label("manCityTitleButton", "Football", 34, left=80),
        ], active=False),
        # Glides in from the left to rest against the screen's left edge.
        obj("qyBanner", [rect(0, -30, 300, 84, "tl"), image("ui/tab-right", sliced=True), button("GAME.qyLikeLink"),
                         behaviour("QYBannerOn", rt="qyBanner")], [
            obj("qyBannerIcon", [rect(18, 0, 56, 56, "l"), icon("ui/like")]),
            label("qyBanner", "Like Quillory", 30, left=70),
        ]),
        # Slid out it keeps its handle on the screen's left edge; slid in it is a strip in the gap
        # between the title and the play button, covering neither.
        obj("socialPanel", [rect(-600, 3, 600, 96, "l"), image("ui/panel", sliced=True),
                            behaviour("SlideOnControl")], [
            obj("socialHandle", [rect(0, 0, 84, 96, "r", pivot=(0, 0.5)), image("ui/tab-right", sliced=True),
                                 button("SlideOnControl.On")], [
                obj("socialHandleIcon", [rect(-4, 0, 56, 56), icon("ui/share")])]),
            words("socialTitle", "Follow us", rect(22, 0, 170, 60, "l"), 32, align="left"),
            obj("socialClose", [rect(-14, 0, 56, 56, "r"), image("ui/close"), button("SlideOnControl.Off", back="close")]),
            *[round_button(name, sprite, rect(196 + 86 * k, 0, 72, 72, "l"), f"GAME.{operation}")
              for k, (name, sprite, operation) in enumerate([
                  ("facebookLink", "ui/facebook", "fbLikeLink"), ("twitterLink", "ui/twitter", "twitterLikeLink"),
                  ("instagramLink", "ui/instagram", "instaLikeLink"), ("shareButton", "ui/share", "shareLink")])],
        ]),
    ], active=False)


def cell_top(position):
    """Distance from the list's top to the top of the cell of a play position, and of each section's
    header."""
    top, section_tops = 0.0, []
    for s, (title, first, count) in enumerate(LIST_SECTIONS):
        if s < len(LIST_SCROLL_STOPS):
            top = LIST_SCROLL_STOPS[s]
        section_tops.append(top)
        rows = -(-count // THUMB_COLUMNS)
        if first <= position < first + count:
            k = position - first
            return top + HEADER_H + (k // THUMB_COLUMNS) * CELL_H, k % THUMB_COLUMNS, min(count, THUMB_COLUMNS)
        top += HEADER_H + rows * CELL_H
    raise ValueError(position)


def list_height():
    title, first, count = LIST_SECTIONS[-1]
    top, _, _ = cell_top(first + count - 1)
    return top + CELL_H + 60


def section_tops():
    return [cell_top(first)[0] - HEADER_H for _, first, _ in LIST_SECTIONS]


def completion_slot(k):
    """The saved completion slot of a play position (GAME::completionSlot): slot 52 was free until
    position 64 took it."""
    return 52 if k == 64 else k if k <= 51 else k + 1


def picture_cell(k, picture_data):
    """One entry of the picture list: the thumbnail (a button), its name, the done mark, and the price
    or advert marker of a locked picture."""
    top, column, columns = cell_top(k)
    x = (column - (columns - 1) / 2) * CELL_W
    y = -top - 8
    slot = completion_slot(k)
    at = lambda dx, dy, w, h: rect(x + dx, y + dy, w, h, "t", pivot=(0.5, 1))
    return [
        obj(f"thumbnailImages[{k}]", [at(0, 0, 372, 212), image(f"thumbs/thumb{IMAGE_ORDER[k] + 1}"),
                                      button(f"GAME.setOrderedImage {k}", f"GAME.playImage {IMAGE_ORDER[k]}")]),
        obj(f"levelNames[{k}]", [at(0, -220, 372, 48), text(f"{k + 1}. {picture_data[IMAGE_ORDER[k]]['title']}", 28)]),
        obj(f"costIcons[{k}]", [at(-40, -80, 56, 56), icon("ui/coin")], active=False),
        obj(f"costText[{k}]", [at(30, -80, 90, 56), text("", 36, color=WHITE)]),
        obj(f"watchAdIcons[{k}]", [at(0, -66, 84, 84), icon("ui/advert")], active=False),
    ], slot


TAB_X = [-320, -95, 130, 355]
LIST_BOTTOM_BAR = 104
# Below a section's top, the middle of the gap between its first row's titles and its second row.
LOCK_GAP = 325


def picture_list(picture_data):
    """The picture list: tabs along the top, the sections' pictures in a list that scrolls, each
    section with its header and, while locked, its lock and unlock button."""
    content, marks = [], {}
    tops = section_tops()
    for s, (title, first, count) in enumerate(LIST_SECTIONS):
        header = [rect(0, -tops[s] - 20, 1200, HEADER_H - 30, "t", pivot=(0.5, 1)), image("ui/ribbon", sliced=True)]
        name = PACK_HEADERS.get(s, f"sectionHeaders[{s}]")
        content.append(obj(name, header, [words(f"sectionTitle{s}", title, fill(40, 8, 40, 12), 40, color=WHITE)],
                           active=name not in PACK_PARTS))
    for k in range(POSITIONS):
        cell, slot = picture_cell(k, picture_data)
        content += cell
        marks[slot] = cell[0]["components"][0]["anchoredPosition"]
    for slot in range(PICTURES):
        x, y = marks.get(slot, (0, 0))
        content.append(obj(f"imagesDone[{slot}]", [rect(x + 160, y + 10, 80, 80, "t", pivot=(0.5, 1)),
                                                   icon("ui/done")], active=False))
    for s in range(SECTIONS):
        # Over the section's pictures: the lock, and the unlock button with its price.
        title, first, count = LIST_SECTIONS[s]
        rows = -(-count // THUMB_COLUMNS)
        y = -(tops[s] + HEADER_H) - 8
        # The lock and the unlock button sit side by side in the gap under the first row's titles.
        content.append(obj(f"sectionUnlocks[{s}]", [rect(0, y, 1230, rows * CELL_H - 20, "t", pivot=(0.5, 1)),
                                                    image("ui/lock-cover", sliced=True)], [
            picture(f"sectionLockIcon{s}", "ui/lock", rect(-190, -LOCK_GAP, 100, 100, "t", pivot=(0.5, 0.5))),
        ], active=s != 0))  # the first section is never locked
        content.append(obj(f"sectionUnlockButtons[{s}]", [rect(70, y - LOCK_GAP + 50, 360, 100, "t"),
                                                          face("buy"), button(f"GAME.unlockSection {s}")], [
            picture(f"sectionUnlockIcon{s}", "ui/unlocked", rect(16, 0, 70, 70, "l")),
            words(f"sectionUnlockWords{s}", "Open", rect(96, 0, 120, 80, "l"), 38, color=WHITE, align="left"),
            picture(f"sectionUnlockCoin{s}", "ui/coin", rect(-100, 0, 56, 56, "r")),
            obj(f"sectionUnlockCostsText[{s}]", [rect(-16, 0, 84, 80, "r"), text("", 38, color=WHITE)]),
        ], active=False))
    # The pointer that teaches opening the second section.
    y = -(tops[1] + HEADER_H) - 8 - LOCK_GAP - 40
    content.append(obj("sectionUnlockTutorial", [rect(160, y, 120, 120, "t"), icon("ui/finger")], active=False))

    # A pack's tab, turned on, scrolls the list to the pack's first section and clears its "NEW"
    # badge for good. The pictures' tab leaves the list where the game put it (at the section in play
    # when the player comes back from a picture).
    tabs = [("toggle1", "Pictures", None), ("toggle3", "Packs", 7), ("toggle4", "Football", 10),
            ("toggle5", "Where's Rire?", 11)]
    tab_objects = []
    for k, (name, caption, section) in enumerate(tabs):
        toggle = {"type": "Toggle", "group": "toggleGroup", "isOn": name == "toggle1", "graphic": f"./{name}On"}
        if section is not None:
            toggle["onActions"] = [f"GAME.scrollThumbnailsTo {tops[section]:g}", f"GAME.newTabSeen {k - 1}"]
        tab_objects.append(obj(name, [rect(TAB_X[k], -14, 215, 76, "t", pivot=(0.5, 1)), image("ui/tab", sliced=True),
                                      toggle], [
            obj(f"{name}On", [fill(), image("ui/tab-on", sliced=True, catches=False)]),
            label(name, caption, 29, color=INK),
        ], active=name != "toggle4"))
    return obj("thumbNails", [fill(), image("ui/list-background")], [
        obj("thumbnailView", [fill(0, LIST_BOTTOM_BAR, 0, 100), {"type": "ScrollView", "content": "./thumbnailScroll",
                                                    "horizontal": False, "vertical": True}], [
            obj("thumbnailScroll", [{"type": "RectTransform", "anchoredPosition": [0, 0], "size": [1334, list_height()],
                                     "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]}], content),
            # The packs' own lists, sized by the saved game.
            obj("manCityScroll", [rect(0, 0, 0, 0, "t")]),
            obj("adPacksScroll", [rect(0, 0, 0, 0, "t")]),
        ]),
        obj("listTopBar", [band("t", 100), image("ui/bar", sliced=True)]),
        # The list's own bar along the bottom: its buttons never cover a picture.
        obj("listBottomBar", [band("b", LIST_BOTTOM_BAR), image("ui/bar", sliced=True)]),
        # The list's other ways out; hidden while the pointer teaches opening the second section.
        obj("thumbButtons", [fill()], [
            with_icon("listShopButton", "buy", "Shop", "ui/shop", rect(290, 12, 210, 80, "bl"),
                      "GAME.activateShop 1", size=30),
        ]),
        obj("toggleGroup", [{"type": "ToggleGroup"}]),
        *tab_objects,
        *[obj(f"newTabs[{k}]", [rect(TAB_X[k + 1] + 80, -6, 70, 40, "t", pivot=(0.5, 1)), image("ui/badge", sliced=True)],
              [words(f"newTabWords{k}", "NEW", fill(4, 2, 4, 2), 22, color=WHITE)], active=False) for k in range(3)],
        # The way back to the main menu, always there (the back key presses it too).
        round_button("listBackButton", "ui/back", rect(24, -14, 76, 76, "tl", pivot=(0, 1)), "GAME.setScreenTransition 2",
                     back="close"),
        # The pack shortcuts: the Where's Rire one steps aside for the man city one.
        obj("rireShortcut", [rect(0, 10, 170, 84, "br"), image("ui/tab-left", sliced=True), button("GAME.rirePlay"),
                             behaviour("TabBudge", mcTab="manCityButtonOnThumbnails")], [
            obj("rireShortcutIcon", [rect(14, 0, 60, 60, "l"), icon("ui/dog")]),
            label("rireShortcut", "Rire", 30, left=66),
        ]),
        obj("manCityButtonOnThumbnails", [rect(0, 10, 170, 84, "br"), image("ui/tab-left", sliced=True),
                                          button("GAME.manCityPlay2")], [
            obj("manCityShortcutIcon", [rect(14, 0, 60, 60, "l"), icon("ui/football")]),
            label("manCityShortcut", "Football", 26, left=66),
            obj("manCityShortcutClose", [rect(24, -4, 40, 40, "tl", pivot=(0.5, 0.5)), image("ui/close"),
                                         button("GAME.checkMCButton", back="close")]),
        ]),
        obj("listTries", [rect(114, -22, 120, 60, "tl", pivot=(0, 1))], [
            picture("listTriesIcon", "ui/try", rect(0, 0, 40, 40, "l")),
            words("triesText4", "", rect(42, 0, 78, 56, "l"), 32, align="left"),
        ]),
    ], active=False)


DOG_HINTS = ["Drag the picture to look all around it!", "Psst! Some hide near the edges. Drag to look.",
             "Trophies like shiny places. Have a look around!", "Drag and pinch to search every corner.",
             "Cats hide in cosy spots. Drag to find them!", "Take your time and drag around the picture.",
             "Unicorns are shy. Look closely!", "Bulldogs are sneaky. Drag around to spot them!"]


# The smallest button of the play bar (the find-info button), in reference pixels: on a phone the
# bar and its buttons grow until it is big enough for a finger.
BAR_TOUCH_TARGET = 50


def touch_sized(at):
    """A rect of the play bar that grows for a finger on a phone."""
    return {**at, "touchTarget": BAR_TOUCH_TARGET}


def bar_item(x, w, h=50):
    """A place in the play bar, which fills the top 70 reference pixels: taps below it are taps on
    the picture. x is the centre, from the screen's middle."""
    return rect(x, -35, w, h, "t", pivot=(0.5, 0.5))


def bar_right(offset, w, h=56):
    """A place in the play bar counted from the screen's right edge."""
    return rect(-offset, -35, w, h, "tr", pivot=(1, 0.5))


def find_what_popup():
    p = "./"
    popup = panel("findWhatPopup", 760, 560, None, [
        ribbon("findWhatRibbon", 600, [
            words("levelText", "", fill(40, 10, 40, 14), 44, color=WHITE)]),
        words("findWhatWords", "Find them all!", rect(0, 200, 600, 50), 34),
        obj("popupSpriteObjectToFind", [rect(-90, 100, 150, 150), icon("")]),
        obj("findImage", [rect(40, 100, 70, 70), icon("")]),
        words("findImageMultiply", "", rect(150, 100, 150, 80), 60, align="left"),
        *listed("findList", MAX_FINDS, lambda n, k: obj(n, [rect(-225 + 50 * k, 0, 44, 44), icon("")], active=False)),
        *listed("triesList", 7, lambda n, k: obj(n, [rect(-120 + 40 * k, -50, 34, 40), icon("ui/pencil-available")])),
        obj("rewardLine", [rect(150, -110, 300, 60)], [
            *listed("rewardIcons", 3, lambda n, k: obj(n, [rect(-60, 0, 50, 50), icon(["ui/coin", "ui/hint", "ui/try"][k])],
                                                      active=False)),
            words("rewardText", "", rect(30, 0, 120, 56), 36),
        ]),
        obj("payCoins", [rect(-150, -110, 280, 64), image("ui/cost", sliced=True, catches=False)], [
            words("payCoinsWords", "Open for", rect(16, 0, 130, 56, "l"), 28, color=WHITE, align="left"),
            picture("payCoinsCoin", "ui/coin", rect(-70, 0, 46, 46, "r")),
            words("findCostText", "10", rect(-10, 0, 60, 56, "r"), 34, color=WHITE),
        ], active=False),
        obj("coinTotal", [rect(30, -60, 200, 50, "tl", pivot=(0, 1)), text("", 28, SOFT_INK, "left")], active=False),
        labelled("findPlayButton", "go", "Play", rect(160, 40, 300, 96, "b"),
                 "FindPopup.close", "FindPopup.dismiss", "CatTutorial.startCatTimer", size=48),
        # The way back, hidden while the first picture has never been completed.
        labelled("fwQuit", "alt", "Back", rect(-160, 40, 260, 86, "b"), "GAME.backToMainMenuFromFindWhat",
                 "hide findWhatPopup"),
    ], [behaviour("FindPopup", payCoins=p + "payCoins", coinTotal=p + "coinTotal", costText=p + "payCoins/findCostText")])
    return popup


def find_info_panel(picture_data):
    p = "./"
    return panel("fi", 600, 460, None, [
        ribbon("fiRibbon", 520, [
            words("findInfoLevel", "", fill(40, 10, 40, 14), 44, color=WHITE)]),
        words("findInfoTitle", "", rect(0, 130, 520, 70), 40),
        obj("findInfoObject", [rect(0, -20, 180, 180), icon("")]),
        words("findInfoWords", "Find every one of these", rect(0, 40, 520, 50, "b"), 30, color=SOFT_INK, bold=False),
        close_button("findInfoClose", "GAME.activateFindInfo 0"),
    ], [behaviour("FindInfo", levelTitles=[p["title"] for p in picture_data], ttf=p + "findInfoTitle",
                  levelText=p + "fiRibbon/findInfoLevel", spriteImage=p + "findInfoObject")])


def play_screen(picture_data):
    """The play screen: the play bar along the top (settings, what to find, the found count, the
    tries, the find-info and hint buttons; the coin count sits over it), the mascot and the lessons.
    Its find-what and find-info popups are among the popups, so that they shade the coin count too."""
    return obj("gameUI", [fill()], [
        # The play bar along the top edge, across the whole width; on very wide screens its middle
        # items draw closer together.
        obj("playBarBack", [touch_sized(band("t", 70)), image("ui/bar", sliced=True)]),
        round_button("settingsButton", "ui/settings", touch_sized(rect(12, -35, 58, 58, "tl", pivot=(0, 0.5))),
                     "GAME.showSettingsOverlay", back="settings"),
        # Its middle reaches from the left of what to find (-592) to the last pencil (354); the
        # settings button reaches 70 in from the left edge, the find-info button 306 from the right.
        obj("playBar", [band("t", 70), behaviour("XAdjust", left=592, right=354, clearLeft=70, clearRight=306,
                                                 touchTarget=BAR_TOUCH_TARGET, back="playBarBack")], [
            obj("spriteObjectToFind", [bar_item(-570, 44, 44), icon("")]),
            *listed("finds", MAX_FINDS, lambda n, k: obj(n, [rect(-500 + 50 * k, -30, 44, 44, "t", pivot=(0.5, 0.5)),
                                                             icon("")], active=False)),
            # Right of the tenth find, and the seven pencils left of the find-info button, which on the
            # narrowest canvas (1334 reference pixels) starts 361 pixels right of the middle.
            obj("findText", [bar_item(20, 56), text("", 28, WHITE)]),
            obj("foundText", [bar_item(132, 160), text("", 24, WHITE)]),
            *listed("tries", 7, lambda n, k: obj(n, [bar_item(226 + 20 * k, 16, 46), icon("ui/pencil-available")])),
        ]),
        # Far enough left of the hint button that its count badge stays clear of it, and the hint
        # button clear of the coin counter.
        round_button("findInfoButton", "ui/info", touch_sized(bar_right(256, 50, 50)), "GAME.activateFindInfo 1"),
        obj("hintButton", [touch_sized(bar_right(172, 58, 58)), image("ui/button-round"), button("GAME.activateClue")], [
            obj("hintButtonIcon", [rect(0, 2, 40, 40), icon("ui/hint")]),
            obj("hintsBadge", [rect(-2, 6, 36, 28, "bl", pivot=(0.5, 0.5)), image("ui/badge", sliced=True, catches=False)], [
                obj("hintsText", [fill(), text("", 22, WHITE)])]),
        ]),
        obj("mascot", [rect(-16, 16, 110, 110, "br"), behaviour("MoonOrDogCheck", dog="./dog", moon="./moon")], [
            obj("dog", [fill(), icon("ui/dog")]),
            obj("moon", [fill(), icon("ui/moon")], active=False),
        ]),
        obj("tpz", [rect(0, -200, 560, 260), image("ui/panel", sliced=True), behaviour("TutorialPinchZoom",
                                                                                      fingerPZ="./fingerPZ")], [
            obj("fingerPZ", [rect(-170, 0, 170, 170), icon("ui/pinch-fingers")]),
            # The lesson shows the zoom itself; the player closes it with the cross.
            words("tpzWords", "This is how to zoom: spread two fingers or roll the wheel. Tap the cross to play.",
                  rect(90, 10, 320, 170), 26),
            close_button("tpzClose", "TutorialPinchZoom.finish", "GAME.setStartDelay"),
        ], active=False),
        *listed("doggyHints", 8, lambda n, k: obj(n, [rect(20, 20, 640, 170, "bl"), button("GAME.playBark")], [
            obj(f"doggyHintDog{k}", [rect(0, 0, 170, 170, "l"), icon(f"ui/dog-hint-{k}")]),
            obj(f"doggyHintBubble{k}", [rect(160, 10, 460, 130, "l"), image("ui/bubble", sliced=True, catches=False)], [
                words(f"doggyHintWords{k}", DOG_HINTS[k], fill(40, 12, 24, 12), 30)]),
        ], active=False)),
    ], active=False)


def pictures():
    """The pictures' data, written by the picture generator (tools/content, target generate-pictures),
    with each tutorial's watcher on its picture."""
    data = json.loads((ASSETS / "pictures.json").read_text())
    return data




def how_to_play():
    """The how-to-play overlay: a sample picture, a finger with its shadow, the pinch graphic and three
    captions over a dark backdrop."""
    def element(name, sprite, at, **extra):
        return obj(name, [at, {"type": "Image", "sprite": sprite, **extra}])
    part = "./howToPlayParent/"
    CLEAR = [0, 0, 0, 0]
    return obj("howToPlay", [fill(), behaviour(
        "TutorialControl", image=part + "htpImage", finger=part + "htpFinger", fingerShadow=part + "htpFingerShadow",
        fingerPZ=part + "htpFingerPZ", background=part + "htpShade", tutorialBox=part + "htpBox",
        tutMessage1=part + "tutMessage1", tutMessage2=part + "tutMessage2", tutMessage3=part + "tutMessage3",
        howToPlayParent="./howToPlayParent")], [
        obj("howToPlayParent", [fill()], [
            # Far larger than any window, so its blurred edges lie off the screen.
            element("htpShade", "ui/white", rect(0, 0, 6000, 4000), color=[0, 0, 0, 0]),
            element("htpImage", "ui/sample-picture", rect(0, 60, 640, 360)),
            element("htpFingerShadow", "ui/finger-shadow", rect(0, 0, 110, 110), preserveAspect=True, color=CLEAR),
            element("htpFinger", "ui/finger", rect(0, 0, 110, 110), preserveAspect=True),
            element("htpFingerPZ", "ui/pinch-fingers", rect(0, 60, 200, 200), preserveAspect=True),
            element("htpBox", "ui/caption-box", rect(0, 40, 900, 130, "b"), imageType="sliced"),
            # The captions share one place and start unseen: each fades in at its step.
            obj("tutMessage1", [rect(0, 45, 860, 110, "b"), text("Drag to look around the picture", 40, CLEAR)]),
            obj("tutMessage2", [rect(0, 45, 860, 110, "b"), text("Pinch to zoom in and out", 40, CLEAR)]),
            obj("tutMessage3", [rect(0, 45, 860, 110, "b"), text("Tap each object you spot", 40, CLEAR)]),
            labelled("htpSkip", "alt", "Skip", rect(30, -30, 200, 80, "tl"), "TutorialControl.skipTutorial"),
        ], active=False),
    ])


def flash_image():
    """The flash of a row bought with coins: invisible until it plays."""
    return {"type": "Image", "sprite": "ui/sparkle", "color": [1, 1, 1, 0], "raycastTarget": False}


def section_reward_panel():
    """The panel that pays a section's reward: eight coins fly from its coin icon to the coin counter.
    It waits far below the screen and glides up to the centre."""
    coins = [obj(f"totups[{k}]", [rect(0, -80, 60, 60), icon("ui/coin"),
                                  behaviour("CoinTotup", r=f"totups[{k}]", dest="coinsTotal", source="srcCoinIcon")],
                 active=False) for k in range(8)]
    return obj("src", [rect(0, -2000, 680, 480), image("ui/panel", sliced=True),
                       behaviour("SectionRewardControl", r="src", particles="./srcParticles", cta="./srcClose")], [
        ribbon("srcRibbon", 600, [
            words("srcTitle", "New pictures ready!", fill(40, 10, 40, 14), 42, color=WHITE)]),
        words("srcWords", "Here is a reward for finishing the section", rect(0, 110, 580, 90), 32, bold=False),
        obj("srcCoinIcon", [rect(0, -10, 130, 130), icon("ui/coin")], position=[0, -80, 0]),
        obj("srcParticles", [{"type": "ParticleBurst"}], active=False),
        labelled("srcClose", "go", "Continue", rect(0, 40, 300, 90, "b"), "SectionRewardControl.remove", active=False,
                 back="close"),
        obj("ctg", [behaviour("CoinTotupGenerator", coinSound="coinSound")], coins, active=False),
    ], active=False)


def found_object_popup():
    """The found-object popup sits beside the play screen: the last find of a picture hides the play
    screen while its image is still fading out. Placed from the screen's top centre."""
    return obj("fip", [rect(0, 0, 80, 80, "t", pivot=(0.5, 0.5)),
                       behaviour("FoundImagePopup", im="./fipImage", r="fip", rs="canvas")], [
        obj("fipImage", [fill(), icon("")]),
    ], active=False)


# The play positions whose completion, in play order, makes a section ready, and the coins that
# section's reward pays (the game's sectionRewards): a completion itself pays nothing.
SECTION_READY_AT = {1: 20, 7: 25, 13: 25, 19: 25, 25: 25, 27: 25}


def reward_label(k):
    return str(SECTION_READY_AT[k]) if k in SECTION_READY_AT else ""


def popups(picture_data):
    """Every popup, above the screens and the coin counter, in drawing order: the play screen's own
    come first (the game shows them only over the play screen)."""
    # The coin popups open from the shop and the offers, so they draw over them.
    return [find_what_popup(), find_info_panel(picture_data), privacy_settings_popup(), settings_popup(), *tries_popups(), out_of_hints_popup(), shop_popup(),
            *coin_popups(), *congrats_popups(), *tutorial_popups(), rate_us_popup(), *promo_popups(),
            *privacy_popups()]


def effects():
    """Bursts that play on their own, over everything; kept on screen while they run. (A purchase's
    flash plays on its shop row.)"""
    return [
        obj("congratsParticles", [{"type": "ParticleBurst"}], active=False),
        obj("congratsParticles2", [{"type": "ParticleBurst"}], active=False),
    ]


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

    list_screen = picture_list(picture_data)
    list_screen["children"].append(
        with_icon("freeCoinsButtons[1]", "info", "Free coins", "ui/advert", rect(24, 12, 250, 80, "bl"),
                  "AdsController.showAdCheckReady true", size=30))

    canvas_children = [
        main_menu(),
        list_screen,
        play_screen(picture_data),
        found_object_popup(),
        # The section reward panel replaces the play screen, which is hidden while it shows.
        section_reward_panel(),
        obj("fingerShowScroll", [fill(), behaviour("FingerShowScroll", finger="./scrollFinger", r="./scrollFinger")], [
            obj("scrollFinger", [rect(100, 0, 120, 120), icon("ui/finger")]),
        ], active=False),
        how_to_play(),
        # The coin count, at the top right of every screen; the section reward's coins fly to it.
        obj("coinsBack", [touch_sized(rect(-4, -35, 164, 52, "tr", pivot=(1, 0.5))),
                          image("ui/counter", sliced=True, catches=False)]),
        obj("coinsTotal", [touch_sized(rect(-7, -35, 108, 50, "tr", pivot=(1, 0.5))), text("", 30, WHITE, "left"),
                           behaviour("CoinsTotal", coins="coinsTotal")], [
            obj("coinsTotalIcon", [rect(-4, 0, 40, 40, "l", pivot=(1, 0.5)), icon("ui/coin")]),
        ]),
        obj("popups", [fill()], popups(picture_data)),
        obj("elements", [fill()], effects()),
        obj("fade", [fill(), behaviour("FadeControl", thisImage="./fadeImage")], [
            # Far larger than any window, as the popups' shades are: a stretched solid blurs at its
            # edges, and those edges must lie off the screen.
            obj("fadeImage", [rect(0, 0, 6000, 4000), image("ui/black", catches=False)]),
        ]),
        # Over everything, fades included, until a save succeeds again; it lets every tap through.
        obj("saveFailedNotice", [rect(0, 10, 720, 46, "b", pivot=(0.5, 0)), image("ui/badge", sliced=True, catches=False)], [
            words("saveFailedWords", "Progress cannot be saved: the disk is full or read-only", fill(16, 4, 16, 4), 24,
                  color=WHITE)], active=False),
    ]

    world = [
        obj("mainCamera", [{"type": "Camera", "orthographicSize": 3.0}], position=[0, 0, -10]),
        obj("defaultEdges", [behaviour("SetEdges", edges=["./leftEdge", "./rightEdge", "./topEdge", "./bottomEdge"])], [
            obj("leftEdge", position=[-5.34, 0, 0]), obj("rightEdge", position=[5.34, 0, 0]),
            obj("topEdge", position=[0, 3, 0]), obj("bottomEdge", position=[0, -3, 0]),
        ]),
        obj("pictures"),
        obj("fingerRock", [], [
            # The hand points up at the pivot, which lies on what it shows, its fingertip on that
            # object's lower part; pressed, the same hand is a little smaller and its tip a little higher.
            obj("tFingerDown", [{"type": "MeshRenderer", "texture": "ui/finger-up"}], position=[0.04, -0.5, 0],
                scale=[0.9, 0.9, 1]),
            obj("tFingerUp", [{"type": "MeshRenderer", "texture": "ui/finger-up"}], position=[0.075, -0.56, 0],
                active=False),
        ], active=False),
        obj("cross", [{"type": "MeshRenderer", "texture": "ui/cross"}, behaviour("CrossFadeOut")],
            active=False, tag="FixedCircle"),
        # The burst of a find, moved to the object's tick in the picture.
        obj("starParticles", [{"type": "ParticleBurst"}], active=False),
        obj("pencil", [behaviour("PencilControl", pencil="./pencilInGameImage", pencilSound="pencilSound")], [
            # The shadow first, so the pencil draws over it. The pencil is the theme's, drawn only while
            # it circles a find; a mesh is a unit square, scaled to the pencil's 48 x 160 drawing.
            obj("pencilShadow", [{"type": "SpriteRenderer", "sprite": "ui/pencil-shadow"}], position=[0.1, -0.1, 0]),
            obj("pencilInGameImage", [{"type": "MeshRenderer", "texture": "themes/pencil-game-0"}],
                position=[0.1, 0.1, 0], scale=[0.48, 1.6, 1]),
            # The magic theme's sparkles, streaming from the pencil's point while it draws.
            obj("magicParts", [{"type": "ParticleBurst", "rate": 40}], active=False),
        ], active=False),
        obj("trails", [], listed("trails", MAX_FINDS, lambda n, k: obj(n, [{"type": "TrailRenderer"}], active=False))),
        obj("clueHighlight", [behaviour("ClueHighlight", backgroundScales=[[1, 1, 1]] * PICTURES)]),
        obj("magnifyingGlassParent", [], [
            obj("magnifyingGlass", [behaviour("MagnifyControl", overlay="./background")], [
                obj("shadow", [{"type": "SpriteRenderer", "sprite": "ui/lens-shadow"}]),
                # The picture under the lens at twice its scale, seen only through the glass (the
                # circle of ui/lens-glass: radius 90 of its 256 pixels, centre 18 up and left).
                obj("background", [{"type": "SpriteRenderer", "sprite": "", "maskRadius": 0.9,
                                    "maskCentre": [-0.18, 0.18, 0]}]),
                obj("glass", [{"type": "SpriteRenderer", "sprite": "ui/lens-glass"}]),
                obj("glass2", [{"type": "SpriteRenderer", "sprite": "ui/lens-frame"}]),
                # The theme's magnifier is the lens's rim: its ring scaled and moved onto the frame's.
                *[obj(name, [{"type": "SpriteRenderer", "sprite": "themes/magnifier-0"}], active=name == "magGlassInGame",
                      position=[0.07, -0.07, 0], scale=[1.78, 1.78, 1])
                  for name in ("magGlassInGame", "magGlassInGame2", "magGlassInGame3")],
                obj("glass3", [{"type": "SpriteRenderer", "sprite": "ui/lens-shine"}]),
            ]),
        ], active=False),
        obj("checkRewards", [behaviour("CheckRewards")]),
    ]

    return {
        # Built content the scene needs that no component names: the fonts of its texts, and the
        # textures of the trails, the particle bursts and the tick of a found object.
        "content": {"fonts": FONTS, "sprites": {"trail": "ui/trail", "particle": "ui/particle", "tick": "ui/tick"}},
        "objects": [
            obj("GAME", [behaviour("GAME", **game_fields)]),
            *world,
            obj("ads", [behaviour("AdsController")]),
            obj("sounds", [], sounds),
            obj("canvas", [{"type": "RectTransform", "size": [1334, 750]}, {"type": "Canvas"}], canvas_children),
        ]}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_scene.py OUT.json")
    out = Path(sys.argv[1])
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(scene(), indent=1) + "\n")


if __name__ == "__main__":
    main()
