"""The look of the interface: rect transforms, panels, buttons with text labels, switches and texts, in
reference pixels of a 1334 x 750 screen. make_scene.py builds the screens and popups from these."""

# Colours: warm brown ink on cream panels, white on the coloured buttons.
INK = [0.36, 0.22, 0.12, 1]
SOFT_INK = [0.55, 0.38, 0.24, 1]
WHITE = [1, 1, 1, 1]
SHADOW = [0.36, 0.18, 0.05, 0.55]

FONTS = {"regular": "Quicksand-Medium", "bold": "Quicksand-Bold"}

# Where a rect hangs in its parent: (anchor x, anchor y); the pivot is the same point unless given, so
# a position counts inward from that edge or corner.
ANCHORS = {"c": (0.5, 0.5), "t": (0.5, 1), "b": (0.5, 0), "l": (0, 0.5), "r": (1, 0.5),
           "tl": (0, 1), "tr": (1, 1), "bl": (0, 0), "br": (1, 0)}


def rect(x=0, y=0, w=100, h=100, at="c", pivot=None):
    ax, ay = ANCHORS[at]
    px, py = pivot if pivot else (ax, ay)
    return {"type": "RectTransform", "anchoredPosition": [x, y], "size": [w, h],
            "anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": [px, py]}


def fill(left=0, bottom=0, right=0, top=0):
    """Stretches over the parent, inset by the given margins."""
    return {"type": "RectTransform", "anchoredPosition": [(left - right) / 2, (bottom - top) / 2],
            "size": [-(left + right), -(bottom + top)], "anchorMin": [0, 0], "anchorMax": [1, 1],
            "pivot": [0.5, 0.5]}


def band(edge, height, inset=0):
    """A strip across the parent's whole width along its top ("t") or bottom ("b") edge."""
    y = 1 if edge == "t" else 0
    return {"type": "RectTransform", "anchoredPosition": [0, -inset if y else inset], "size": [0, height],
            "anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y]}


def image(sprite="", color=None, sliced=False, aspect=False, catches=True):
    c = {"type": "Image", "sprite": sprite}
    if color:
        c["color"] = color
    if sliced:
        c["imageType"] = "sliced"
    if aspect:
        c["preserveAspect"] = True
    if not catches:
        c["raycastTarget"] = False
    return c


def icon(sprite, color=None):
    """A picture kept in proportion that lets the pointer through to what lies under it."""
    return image(sprite, color, aspect=True, catches=False)


def text(value="", size=32, color=INK, align="center", valign="middle", bold=True, wrap=True):
    c = {"type": "Text", "text": value, "fontSize": size, "color": color, "bold": bold}
    if align != "center":
        c["align"] = align
    if valign != "middle":
        c["valign"] = valign
    if not wrap:
        c["wrap"] = False
    return c


def button(*actions, back=None):
    """A button calling the operations by name. back: what the back key (Escape) may press it for:
    "close" (the way out of what is on top) or "settings" (opens the settings when nothing is open)."""
    c = {"type": "Button", "actions": list(actions)}
    if back:
        c["back"] = back
    return c


# Button faces by use: go on (green), other choices (orange), information (blue), leaving (red), buying
# (purple). Each is a rounded, bevelled 9-slice.
FACES = {"go": "ui/button-green", "alt": "ui/button-orange", "info": "ui/button-blue",
         "stop": "ui/button-red", "buy": "ui/button-purple", "plain": "ui/button-cream"}


def face(kind):
    return image(FACES[kind], sliced=True)


def label(owner, value, size=38, color=WHITE, left=0, right=0):
    """The text of a button, a child filling it so that the words stay text, not art."""
    return {"name": f"{owner}Label", "components": [fill(left + 14, 6, right + 14, 6), text(value, size, color)]}
