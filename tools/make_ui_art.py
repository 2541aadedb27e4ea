#!/usr/bin/env python3
"""Writes the interface art: our own SVG drawings in assets/ui/ and the table assets/ui/sprites.json
that names, for every interface sprite of the scene, its drawing (or its Fluent Emoji Flat icon),
its size in pixels and, for 9-sliced shapes, the border kept unscaled. The atlas build rasterises
and packs what the table names. Edit the drawings here and run it again."""
import json
import math
from pathlib import Path

UI = Path(__file__).resolve().parent.parent / "assets" / "ui"

# Emoji that serve as icons, by sprite name (Fluent Emoji Flat, MIT; the icon subset in assets/icons).
ICONS = {
    "ui/coin": "coin", "ui/hint": "light-bulb", "ui/try": "pencil", "ui/lock": "locked", "ui/unlocked": "unlocked",
    "ui/advert": "clapper-board", "ui/settings": "gear", "ui/sound": "speaker-high-volume",
    "ui/haptics": "vibration-mode", "ui/privacy": "shield", "ui/chart": "bar-chart", "ui/info": "information",
    "ui/facebook": "thumbs-up", "ui/twitter": "bird", "ui/instagram": "camera-with-flash", "ui/share": "outbox-tray",
    "ui/like": "red-heart", "ui/back": "left-arrow", "ui/football": "soccer-ball", "ui/trophy": "trophy",
    "ui/star": "glowing-star", "ui/done": "check-mark-button", "ui/tick-badge": "check-mark-button",
    "ui/dog": "dog-face", "ui/moon": "crescent-moon", "ui/finger": "backhand-index-pointing-up",
    "ui/finger-up": "backhand-index-pointing-up",
    "ui/pinch-fingers": "pinching-hand", "ui/shop": "shopping-cart",
}
# The dog hints' dogs: the mascot in a few moods.
DOG_MOODS = ["dog-face", "dog", "dog-face", "poodle", "dog-face", "guide-dog", "dog-face", "service-dog"]

# Themes: the pencil's body colour and a darker edge; the shop row is tinted to match.
THEMES = [("#ffcf3f", "#d99a00"), ("#ef5350", "#b71c1c"), ("#f48fb1", "#c2185b"), ("#4fc3f7", "#0277bd"),
          ("#66bb6a", "#2e7d32"), ("#ff8a50", "#d84315"), ("#a1887f", "#5d4037"), ("#ffb74d", "#ef6c00"),
          ("#b388ff", "#5e35b1"), ("#90caf9", "#1565c0")]

BROWN, CREAM, ORANGE = "#6b3f1d", "#fff4de", "#f29a38"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{"<defs>" + defs + "</defs>" if defs else ""}{body}</svg>\n')


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rounded(w, h, r, fill, edge=None, edge_width=0, inset=0, extra=""):
    i = inset + edge_width / 2
    stroke = f' stroke="{edge}" stroke-width="{edge_width}"' if edge else ""
    return (f'<rect x="{i}" y="{i}" width="{w - 2 * i}" height="{h - 2 * i}" rx="{r}" ry="{r}" fill="{fill}"'
            f'{stroke}{extra}/>')


def button_face(top, bottom, edge):
    """A bevelled button: a darker lip below, the face, and a soft shine across its top half."""
    w, h = 96, 96
    defs = gradient("face", top, bottom)
    body = (rounded(w, h, 28, edge) +
            f'<rect x="0" y="0" width="{w}" height="{h - 8}" rx="28" ry="28" fill="url(#face)"/>' +
            f'<rect x="10" y="6" width="{w - 20}" height="{h / 2 - 10}" rx="18" ry="18" fill="#ffffff" opacity="0.28"/>')
    return svg(w, h, body, defs), [32, 36, 32, 32]


def panel():
    w = h = 120
    body = (f'<rect x="4" y="8" width="{w - 8}" height="{h - 8}" rx="36" ry="36" fill="#5a2e0e" opacity="0.35"/>' +
            f'<rect x="2" y="2" width="{w - 4}" height="{h - 10}" rx="36" ry="36" fill="{CREAM}" stroke="{ORANGE}" '
            f'stroke-width="6"/>' +
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 30}" rx="28" ry="28" fill="none" stroke="#ffe3b3" '
            f'stroke-width="3"/>')
    return svg(w, h, body), [44, 48, 44, 44]


def ribbon():
    w, h = 160, 96
    defs = gradient("rib", "#ff8a5c", "#e8533a")
    body = (f'<path d="M0 22 L22 22 L22 80 L0 80 L12 51 Z" fill="#b8392a"/>'
            f'<path d="M{w} 22 L{w - 22} 22 L{w - 22} 80 L{w} 80 L{w - 12} 51 Z" fill="#b8392a"/>'
            f'<rect x="14" y="6" width="{w - 28}" height="80" rx="18" ry="18" fill="url(#rib)" stroke="#c4402b" '
            f'stroke-width="4"/>'
            f'<rect x="26" y="14" width="{w - 52}" height="22" rx="11" ry="11" fill="#ffffff" opacity="0.25"/>')
    return svg(w, h, body, defs), [48, 20, 48, 20]


def pill(fill, edge, w=96, h=48, shine=True):
    body = rounded(w, h, h / 2, fill, edge, 4)
    if shine:
        body += f'<rect x="{h / 3}" y="5" width="{w - 2 * h / 3}" height="{h / 5}" rx="{h / 10}" fill="#fff" opacity="0.22"/>'
    return svg(w, h, body), [h // 2, h // 2, h // 2, h // 2]


def tab(fill, edge, rounded_side="both"):
    w, h = 96, 76
    if rounded_side == "both":
        return svg(w, h, rounded(w, h, 26, fill, edge, 4)), [30, 30, 30, 30]
    # Flat on the side that meets the screen edge.
    flat_left = rounded_side == "right"
    x = -40 if flat_left else 0
    body = f'<rect x="{x + 2}" y="2" width="{w + 36}" height="{h - 4}" rx="30" ry="30" fill="{fill}" stroke="{edge}" stroke-width="4"/>'
    return svg(w, h, body), [4 if flat_left else 34, 30, 34 if flat_left else 4, 30]


def switch(on):
    w, h = 150, 70
    track = rounded(w, h, 35, "#6cc96c" if on else "#d9cbb8", "#3f9a45" if on else "#b8a58c", 4)
    cx = w - 35 if on else 35
    knob = (f'<circle cx="{cx}" cy="{h / 2 + 2}" r="27" fill="#000" opacity="0.18"/>'
            f'<circle cx="{cx}" cy="{h / 2}" r="27" fill="#fffdf7" stroke="#e8dcc8" stroke-width="3"/>')
    return svg(w, h, track + knob)


def close():
    w = h = 96
    body = (f'<circle cx="48" cy="52" r="44" fill="#8b1d12" opacity="0.35"/>'
            f'<circle cx="48" cy="46" r="42" fill="#f2645a" stroke="#fff" stroke-width="6"/>'
            f'<path d="M32 30 L64 62 M64 30 L32 62" stroke="#fff" stroke-width="12" stroke-linecap="round"/>')
    return svg(w, h, body)


def round_face():
    w = h = 96
    body = (f'<circle cx="48" cy="52" r="44" fill="#5a2e0e" opacity="0.3"/>'
            f'<circle cx="48" cy="46" r="42" fill="{CREAM}" stroke="{ORANGE}" stroke-width="6"/>'
            f'<ellipse cx="48" cy="26" rx="26" ry="12" fill="#fff" opacity="0.5"/>')
    return svg(w, h, body)


def rays():
    w = h = 512
    defs = ('<radialGradient id="fadeRays" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff6c8" '
            'stop-opacity="0.95"/><stop offset="0.6" stop-color="#ffe07a" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#ffd04a" stop-opacity="0"/></radialGradient>')
    paths = []
    for k in range(16):
        a0, a1 = (k - 0.22) * math.pi / 8, (k + 0.22) * math.pi / 8
        p = [(256, 256), (256 + 256 * math.cos(a0), 256 + 256 * math.sin(a0)),
             (256 + 256 * math.cos(a1), 256 + 256 * math.sin(a1))]
        paths.append("M" + " L".join(f"{x:.1f} {y:.1f}" for x, y in p) + " Z")
    return svg(w, h, f'<path d="{" ".join(paths)}" fill="url(#fadeRays)"/>', defs)


def title():
    w, h = 760, 230
    defs = gradient("ttl", "#ffb347", "#ff7a3d")
    body = (f'<rect x="14" y="22" width="{w - 28}" height="{h - 30}" rx="70" ry="70" fill="#7a3412" opacity="0.35"/>'
            f'<rect x="10" y="10" width="{w - 20}" height="{h - 30}" rx="70" ry="70" fill="url(#ttl)" stroke="#fff3d6" '
            f'stroke-width="10"/>'
            f'<rect x="60" y="26" width="{w - 120}" height="46" rx="23" fill="#fff" opacity="0.25"/>'
            f'<rect x="170" y="{h - 68}" width="{w - 340}" height="56" rx="28" fill="#fff4de" stroke="#f29a38" '
            f'stroke-width="4"/>')
    return svg(w, h, body, defs)


def backdrop(top, bottom, hills):
    w, h = 512, 288
    defs = gradient("sky", top, bottom)
    body = (f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
            f'<circle cx="90" cy="60" r="26" fill="#fff" opacity="0.35"/><circle cx="420" cy="90" r="40" fill="#fff" opacity="0.2"/>'
            f'<path d="M0 220 Q120 170 250 215 T512 200 L512 288 L0 288 Z" fill="{hills[0]}"/>'
            f'<path d="M0 250 Q160 215 300 250 T512 240 L512 288 L0 288 Z" fill="{hills[1]}"/>')
    return svg(w, h, body, defs)


def star4(color, size=128, glow=True):
    c = size / 2
    d = f"M{c} 4 Q{c + 10} {c - 10} {size - 4} {c} Q{c + 10} {c + 10} {c} {size - 4} Q{c - 10} {c + 10} 4 {c} Q{c - 10} {c - 10} {c} 4 Z"
    g = f'<circle cx="{c}" cy="{c}" r="{c * 0.45}" fill="{color}" opacity="0.35"/>' if glow else ""
    return svg(size, size, g + f'<path d="{d}" fill="{color}"/>')


def soft_dot():
    defs = ('<radialGradient id="dot" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    return svg(64, 64, '<circle cx="32" cy="32" r="32" fill="url(#dot)"/>', defs)


def trail():
    defs = ('<linearGradient id="tr" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/>'
            '<stop offset="0.5" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
    return svg(64, 32, '<rect width="64" height="32" fill="url(#tr)"/>', defs)


def cross():
    body = ('<path d="M24 24 L104 104 M104 24 L24 104" stroke="#fff" stroke-width="30" stroke-linecap="round"/>'
            '<path d="M24 24 L104 104 M104 24 L24 104" stroke="#e53935" stroke-width="18" stroke-linecap="round"/>')
    return svg(128, 128, body)


def tick():
    body = ('<path d="M22 66 L52 96 L106 34" fill="none" stroke="#fff" stroke-width="28" stroke-linecap="round" '
            'stroke-linejoin="round"/><path d="M22 66 L52 96 L106 34" fill="none" stroke="#43a047" stroke-width="16" '
            'stroke-linecap="round" stroke-linejoin="round"/>')
    return svg(128, 128, body)


def pencil(body_color, edge, w=48, h=160, grey=False):
    """A pencil pointing down: eraser, ferrule, painted body with a stripe, wood and graphite tip."""
    if grey:
        body_color, edge = "#c9c1b6", "#9b9186"
    x0, x1 = 6, w - 6
    cx = w / 2
    body = (f'<rect x="{x0}" y="4" width="{x1 - x0}" height="22" rx="8" fill="{"#d8cfc6" if grey else "#f48fb1"}" stroke="{edge}" stroke-width="3"/>'
            f'<rect x="{x0}" y="24" width="{x1 - x0}" height="16" fill="#cfd8dc" stroke="{edge}" stroke-width="3"/>'
            f'<rect x="{x0}" y="40" width="{x1 - x0}" height="{h - 86}" fill="{body_color}" stroke="{edge}" stroke-width="3"/>'
            f'<rect x="{cx - 4}" y="40" width="8" height="{h - 86}" fill="#fff" opacity="0.3"/>'
            f'<path d="M{x0} {h - 46} L{x1} {h - 46} L{cx} {h - 4} Z" fill="#f5d7a1" stroke="{edge}" stroke-width="3" '
            f'stroke-linejoin="round"/>'
            f'<path d="M{cx - 7} {h - 20} L{cx + 7} {h - 20} L{cx} {h - 4} Z" fill="#4e4e4e"/>')
    return svg(w, h, body)


def pencil_shadow():
    return svg(48, 160, '<path d="M8 6 L40 6 L40 114 L24 156 L8 114 Z" fill="#2b1608" opacity="0.35"/>')


def finger_shadow():
    return svg(96, 96, '<ellipse cx="48" cy="56" rx="34" ry="26" fill="#2b1608" opacity="0.35"/>')


def lens(part, color="#8d6e63"):
    s = 256
    if part == "frame":
        body = (f'<path d="M178 178 L240 240" stroke="{color}" stroke-width="30" stroke-linecap="round"/>'
                f'<circle cx="110" cy="110" r="96" fill="none" stroke="#5d4037" stroke-width="22"/>'
                f'<circle cx="110" cy="110" r="96" fill="none" stroke="{color}" stroke-width="14"/>')
    elif part == "glass":
        body = '<circle cx="110" cy="110" r="90" fill="#bfe9ff" opacity="0.22"/>'
    elif part == "shine":
        body = '<path d="M58 86 A60 60 0 0 1 104 44" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity="0.8"/>'
    else:
        body = '<circle cx="122" cy="124" r="100" fill="#2b1608" opacity="0.3"/>'
    return svg(s, s, body)


def magnifier(color, edge):
    s = 160
    body = (f'<path d="M110 110 L150 150" stroke="{edge}" stroke-width="22" stroke-linecap="round"/>'
            f'<path d="M110 110 L150 150" stroke="{color}" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="66" cy="66" r="54" fill="#dff4ff" fill-opacity="0.35" stroke="{edge}" stroke-width="16"/>'
            f'<circle cx="66" cy="66" r="54" fill="none" stroke="{color}" stroke-width="8"/>'
            f'<path d="M36 56 A32 32 0 0 1 60 32" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>')
    return svg(s, s, body)


def sample_picture():
    w, h = 640, 360
    defs = gradient("sp", "#9fd8ff", "#e6f6ff")
    body = (f'<rect width="{w}" height="{h}" rx="24" fill="url(#sp)"/>'
            f'<path d="M0 260 Q160 200 320 250 T640 240 L640 360 L0 360 Z" fill="#8bd17c"/>'
            f'<rect x="70" y="150" width="150" height="120" fill="#f6c177" stroke="{BROWN}" stroke-width="5"/>'
            f'<path d="M60 155 L145 90 L230 155 Z" fill="#e8533a" stroke="{BROWN}" stroke-width="5"/>'
            f'<circle cx="470" cy="200" r="60" fill="#4caf50"/><rect x="462" y="240" width="16" height="60" fill="{BROWN}"/>'
            f'<circle cx="560" cy="70" r="34" fill="#ffe066"/>'
            f'<rect x="300" y="270" width="40" height="46" rx="8" fill="#ff7043" stroke="{BROWN}" stroke-width="4"/>'
            f'<rect x="0" y="0" width="{w}" height="{h}" rx="24" fill="none" stroke="#fff" stroke-width="10"/>')
    return svg(w, h, body, defs)


def solid(color):
    return svg(4, 4, f'<rect width="4" height="4" fill="{color}"/>')


def bubble():
    w, h = 120, 96
    body = (f'<path d="M6 60 L-2 80 L26 66 Z" fill="#fff"/>'
            f'<rect x="8" y="4" width="{w - 12}" height="{h - 8}" rx="30" fill="#fff" stroke="{ORANGE}" stroke-width="5"/>')
    return svg(w, h, body), [40, 36, 36, 36]


def main():
    UI.mkdir(parents=True, exist_ok=True)
    table = {}

    def drawn(name, file, content, size, border=None):
        (UI / file).write_text(content)
        table[name] = {"svg": file, "size": list(size)}
        if border:
            table[name]["border"] = border

    faces = {"green": ("#7ed957", "#45b04a", "#2f7d33"), "orange": ("#ffbf4d", "#f68b1f", "#b85d0c"),
             "blue": ("#6cc3ff", "#2f8ee0", "#1c5fa3"), "red": ("#ff8a7a", "#e84c3d", "#a3281d"),
             "purple": ("#c08cff", "#8b4fe0", "#5b2aa3"), "cream": ("#fffaf0", "#f5e3c3", "#c9a77a")}
    for colour, (top, bottom, edge) in faces.items():
        content, border = button_face(top, bottom, edge)
        drawn(f"ui/button-{colour}", f"button-{colour}.svg", content, (96, 96), border)
    content, border = panel()
    drawn("ui/panel", "panel.svg", content, (120, 120), border)
    content, border = ribbon()
    drawn("ui/ribbon", "ribbon.svg", content, (160, 96), border)
    drawn("ui/row", "row.svg", svg(96, 96, rounded(96, 96, 24, "#fffaf0", "#f1d2a3", 4)), (96, 96), [30, 30, 30, 30])
    drawn("ui/well", "well.svg", svg(96, 96, rounded(96, 96, 24, "#f6e2c2", "#e8c593", 4)), (96, 96), [30, 30, 30, 30])
    drawn("ui/bar", "bar.svg", svg(96, 70, f'<rect x="0" y="-30" width="96" height="98" rx="26" fill="#7a4a24" '
                                           f'opacity="0.82"/><rect x="0" y="64" width="96" height="4" fill="#f29a38" '
                                           f'opacity="0.9"/>'), (96, 70), [30, 30, 30, 4])
    for name, args in (("badge", ("#ef5350", "#fff")), ("cost", ("#7b3fd0", "#fff"))):
        content, border = pill(*args)
        drawn(f"ui/{name}", f"{name}.svg", content, (96, 48), border)
    for name, args in (("tab", ("#f5e3c3", "#d9a66b")), ("tab-on", ("#fffaf0", ORANGE)),
                       ("tab-left", ("#6cc3ff", "#1c5fa3", "left")), ("tab-right", ("#ffbf4d", "#b85d0c", "right"))):
        content, border = tab(*args)
        drawn(f"ui/{name}", f"{name}.svg", content, (96, 76), border)
    content, border = pill("#5a3418", "#3a200c", shine=False)
    (UI / "counter.svg").write_text(content.replace('<rect', '<rect opacity="0.75"', 1))
    table["ui/counter"] = {"svg": "counter.svg", "size": [96, 48], "border": border}
    content, border = bubble()
    drawn("ui/bubble", "bubble.svg", content, (120, 96), border)
    drawn("ui/caption-box", "caption-box.svg", svg(96, 96, rounded(96, 96, 30, "#fffaf0", ORANGE, 5)), (96, 96),
          [34, 34, 34, 34])
    drawn("ui/lock-cover", "lock-cover.svg", svg(96, 96, rounded(96, 96, 24, "#3b2210", extra=' opacity="0.55"')),
          (96, 96), [28, 28, 28, 28])
    drawn("ui/switch-off", "switch-off.svg", switch(False), (150, 70))
    drawn("ui/switch-on", "switch-on.svg", switch(True), (150, 70))
    drawn("ui/close", "close.svg", close(), (96, 96))
    drawn("ui/button-round", "button-round.svg", round_face(), (96, 96))
    drawn("ui/white", "white.svg", solid("#ffffff"), (4, 4))
    drawn("ui/black", "black.svg", solid("#000000"), (4, 4))
    drawn("ui/menu-background", "menu-background.svg", backdrop("#ffd79a", "#ffeccf", ("#a8d98a", "#7cc46a")), (512, 288))
    drawn("ui/list-background", "list-background.svg", backdrop("#ffe9c7", "#fff6e6", ("#f3d3a4", "#ecc28b")), (512, 288))
    drawn("ui/title", "title.svg", title(), (760, 230))
    drawn("ui/rays", "rays.svg", rays(), (512, 512))
    drawn("ui/sparkle", "sparkle.svg", star4("#fff6b0"), (128, 128))
    drawn("ui/particle", "particle.svg", soft_dot(), (64, 64))
    drawn("ui/trail", "trail.svg", trail(), (64, 32))
    drawn("ui/cross", "cross.svg", cross(), (128, 128))
    drawn("ui/tick", "tick.svg", tick(), (128, 128))
    drawn("ui/pencil-available", "pencil.svg", pencil(*THEMES[0]), (48, 160))
    drawn("ui/pencil-spent", "pencil-spent.svg", pencil(*THEMES[0], grey=True), (48, 160))
    drawn("ui/pencil-shadow", "pencil-shadow.svg", pencil_shadow(), (48, 160))
    drawn("ui/finger-shadow", "finger-shadow.svg", finger_shadow(), (96, 96))
    for part in ("frame", "glass", "shine", "shadow"):
        drawn(f"ui/lens-{part}", f"lens-{part}.svg", lens(part), (256, 256))
    drawn("ui/sample-picture", "sample-picture.svg", sample_picture(), (640, 360))
    for k, (color, edge) in enumerate(THEMES):
        drawn(f"themes/pencil-game-{k}", f"theme-pencil-{k}.svg", pencil(color, edge), (48, 160))
        table[f"themes/pencil-whole-{k}"] = table[f"themes/pencil-ui-{k}"] = {"svg": f"theme-pencil-{k}.svg",
                                                                              "size": [48, 160]}
        drawn(f"themes/magnifier-{k}", f"theme-magnifier-{k}.svg", magnifier(color, edge), (160, 160))
        drawn(f"themes/row-{k}", f"theme-row-{k}.svg", svg(96, 96, rounded(96, 96, 24, "#fffaf0", color, 6)),
              (96, 96), [30, 30, 30, 30])
    for name, emoji in ICONS.items():
        table[name] = {"icon": emoji, "size": [128, 128]}
    for k, emoji in enumerate(DOG_MOODS):
        table[f"ui/dog-hint-{k}"] = {"icon": emoji, "size": [160, 160]}
    (UI / "sprites.json").write_text(json.dumps(dict(sorted(table.items())), indent=1) + "\n")


if __name__ == "__main__":
    main()
