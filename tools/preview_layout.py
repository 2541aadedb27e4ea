#!/usr/bin/env python3
"""Draws the interface layouts that the layout test writes (QUILLORY_LAYOUT_DUMP) as PNGs, with the
interface art of assets/ui and the emoji of an icon set, so that a layout can be looked at before the
game's own renderer draws it. An approximation: texts are set on one line or wrapped by estimate.

    tools/preview_layout.py DUMP_DIR OUT_DIR [ICONS_JSON]
"""
import json
import math
import subprocess
import sys
from pathlib import Path
from xml.sax.saxutils import escape

ROOT = Path(__file__).resolve().parent.parent
UI = ROOT / "assets" / "ui"


def sprite_files(out, icons_json):
    """Rasterises every sprite of assets/ui/sprites.json once; returns name -> (png, w, h, border)."""
    table = json.loads((UI / "sprites.json").read_text())
    icons = json.loads(Path(icons_json).read_text()) if icons_json else {"icons": {}}
    files = {}
    cache = out / "sprites"
    cache.mkdir(parents=True, exist_ok=True)
    for name, s in table.items():
        w, h = s["size"]
        png = cache / (name.replace("/", "_") + ".png")
        if "svg" in s:
            source = UI / s["svg"]
        else:
            icon = icons["icons"].get(s["icon"])
            if not icon:
                continue
            source = cache / (name.replace("/", "_") + ".svg")
            vw, vh = icons.get("width", 32), icons.get("height", 32)
            source.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
                              f'viewBox="0 0 {vw} {vh}">{icon["body"]}</svg>')
        if not png.exists():
            subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), str(source), "-o", str(png)], check=True)
        files[name] = (png, w, h, s.get("border", [0, 0, 0, 0]))
    return files


def colour(c):
    r, g, b, a = c
    return f"rgb({int(r * 255)},{int(g * 255)},{int(b * 255)})", a


def frame(corners, height):
    """The SVG transform that maps an element's own box (top-left origin, y down) onto the screen."""
    (x0, y0), (x1, y1), (x2, y2), (x3, y3) = corners
    w = math.hypot(x1 - x0, y1 - y0)
    h = math.hypot(x3 - x0, y3 - y0)
    if w < 1e-3 or h < 1e-3:
        return None, 0, 0
    a, b = (x2 - x3) / w, -(y2 - y3) / w
    c, d = (x0 - x3) / h, -(y0 - y3) / h
    return f"matrix({a:.5f} {b:.5f} {c:.5f} {d:.5f} {x3:.2f} {height - y3:.2f})", w, h


def sliced(png, sw, sh, border, w, h, scale, opacity):
    l, b, r, t = [v * scale for v in border]
    sl, sb, sr, st = border
    # Keep the corners when the box is smaller than them.
    k = min(1, w / max(l + r, 1e-3), h / max(t + b, 1e-3))
    l, b, r, t = l * k, b * k, r * k, t * k
    xs = [(0, l, 0, sl), (l, w - r, sl, sw - sr), (w - r, w, sw - sr, sw)]
    ys = [(0, t, 0, st), (t, h - b, st, sh - sb), (h - b, h, sh - sb, sh)]
    parts = []
    for dx0, dx1, sx0, sx1 in xs:
        for dy0, dy1, sy0, sy1 in ys:
            if dx1 - dx0 <= 0 or dy1 - dy0 <= 0 or sx1 - sx0 <= 0 or sy1 - sy0 <= 0:
                continue
            parts.append(f'<svg x="{dx0:.2f}" y="{dy0:.2f}" width="{dx1 - dx0:.2f}" height="{dy1 - dy0:.2f}" '
                         f'viewBox="{sx0} {sy0} {sx1 - sx0} {sy1 - sy0}" preserveAspectRatio="none">'
                         f'<image href="{png}" width="{sw}" height="{sh}"/></svg>')
    return f'<g opacity="{opacity}">{"".join(parts)}</g>'


def wrap(words, size, width):
    lines, line = [], ""
    for word in words.split():
        trial = (line + " " + word).strip()
        if line and len(trial) * size * 0.55 > width:
            lines.append(line)
            line = word
        else:
            line = trial
    return lines + ([line] if line else [])


def element_svg(e, files, scale, height):
    transform, w, h = frame(e["corners"], height)
    if not transform:
        return ""
    out = []
    if "image" in e:
        i = e["image"]
        fill, alpha = colour(i["color"])
        name = i["sprite"]
        if alpha <= 0.01 or not name:
            pass
        elif name in ("ui/white", "ui/black"):
            base = "rgb(0,0,0)" if name == "ui/black" else fill
            out.append(f'<rect width="{w:.2f}" height="{h:.2f}" fill="{base}" opacity="{alpha}"/>')
        elif name in files:
            png, sw, sh, border = files[name]
            if i["sliced"] and any(border):
                out.append(sliced(png, sw, sh, border, w, h, scale, alpha))
            else:
                aspect = "xMidYMid meet" if i["aspect"] else "none"
                out.append(f'<image href="{png}" width="{w:.2f}" height="{h:.2f}" preserveAspectRatio="{aspect}" '
                           f'opacity="{alpha}"/>')
        else:
            out.append(f'<rect width="{w:.2f}" height="{h:.2f}" fill="#b0c4de" stroke="#456" opacity="0.8"/>'
                       f'<text x="4" y="14" font-size="11" font-family="sans-serif">{escape(name)}</text>')
    if "text" in e and e["text"]["text"]:
        t = e["text"]
        fill, alpha = colour(t["color"])
        size = t["size"] * scale
        lines = wrap(t["text"], size, w)
        anchor, x = [("start", 0), ("middle", w / 2), ("end", w)][t["align"]]
        block = len(lines) * size * 1.25
        top = [0, (h - block) / 2, h - block][t["valign"]]
        weight = "bold" if t["bold"] else "500"
        for k, line in enumerate(lines):
            y = top + (k + 0.8) * size * 1.25
            out.append(f'<text x="{x:.2f}" y="{y:.2f}" font-family="Quicksand" font-weight="{weight}" '
                       f'font-size="{size:.2f}" fill="{fill}" opacity="{alpha}" text-anchor="{anchor}">'
                       f'{escape(line)}</text>')
    return f'<g transform="{transform}">{"".join(out)}</g>' if out else ""


def main():
    dump, out = Path(sys.argv[1]), Path(sys.argv[2])
    icons_json = sys.argv[3] if len(sys.argv) > 3 else None
    out.mkdir(parents=True, exist_ok=True)
    files = sprite_files(out, icons_json)
    for view in sorted(dump.glob("*.json")):
        data = json.loads(view.read_text())
        w, h = data["width"], data["height"]
        body = [f'<rect width="{w}" height="{h}" fill="#3d6b4f"/>',
                f'<text x="{w / 2}" y="{h / 2}" font-size="40" fill="#2d5a3f" text-anchor="middle">picture</text>']
        body += [element_svg(e, files, data["scale"], h) for e in data["elements"]]
        svg = out / (view.stem + ".svg")
        svg.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">{"".join(body)}</svg>')
        subprocess.run(["rsvg-convert", str(svg), "-o", str(out / (view.stem + ".png"))], check=True)
        svg.unlink()


if __name__ == "__main__":
    main()
