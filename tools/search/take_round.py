#!/usr/bin/env python3
"""Takes a round of screenshots for searchers who have never seen the pictures' data: per play
position, the window at 1334x750 as a player sees it at the opening camera (open.png), panned to the
left and right edges (left.png, right.png), and closer views covering the picture (zoom-*.png), with
brief.txt naming only the kind and the count. The answer key (each shot's camera and the objects'
world positions) goes to a separate folder, never beside the shots.

  tools/search/take_round.py --round 1 --positions 0,2,5 [--build build]
      [--shots /work/shots/search] [--key /work/shots/search-key]

Runs the real game in its window under Xvfb through the script driver."""
import argparse
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
W, H = 1334, 750
CLOSER_SIZE = 1.5  # the camera's half height at the closest zoom


def play_order():
    return json.loads((ROOT / "assets" / "play-order.json").read_text())["imageOrder"]


def run(binary, script, window):
    with tempfile.TemporaryDirectory() as data, tempfile.NamedTemporaryFile("w", suffix=".txt") as f:
        f.write(script)
        f.flush()
        command = [str(binary), "--data-dir", data, "--screen", f"{W}x{H}", "--script", f.name]
        if window:
            command = ["xvfb-run", "-a", "-s", f"-screen 0 {W}x{H}x24"] + command
        else:
            command.insert(1, "--headless")
        out = subprocess.run(command, capture_output=True, text=True, timeout=1800)
        if out.returncode != 0:
            sys.exit(f"the game stopped: {out.stderr[-2000:]}")
        return [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]


def solutions(lines, index):
    prefix = f"images[{index}]/set0/"
    return [(l["x"], l["y"]) for l in lines if "name" in l and l["name"].startswith(prefix)]


def drag(dx, dy, steps=20):
    """A slow drag from the middle that ends still, so the picture does not glide on."""
    x, y = W // 2 - dx // 2, H // 2 - dy // 2
    lines = [f"down {x} {y}", "frame"]
    for k in range(1, steps + 1):
        lines += [f"move {x + dx * k // steps} {y + dy * k // steps}", "frame"]
    return lines + ["frame 20", "up", "frame 40"]


def shot(folder, name):
    return [f"shot {folder}/{name}", "get camera.x camera.y camera.size"]


def position_script(folder, index):
    s = ["call GAME.returnToThumbnails", "wait 1", f"call GAME.playImage {index}", "wait 0.8",
         "get text:findImageMultiply", "press findPlayButton", "wait 2"]
    s += shot(folder, "open.png")
    s += drag(1200, 0) + shot(folder, "left.png")
    s += drag(-2400, 0) + drag(-1200, 0) + shot(folder, "right.png")
    s += drag(1200, 0)  # back to the middle
    # Closer: the pinch, then the picture's corners and middles row by row.
    s += ["pinch 667 375 100 900", "frame 40"]
    s += drag(2400, 1600) + drag(2400, 0)  # to the top-left corner
    step_x = int((2 * CLOSER_SIZE * W / H - 0.6) * H / (2 * CLOSER_SIZE))  # a view across, less an overlap
    step_y = H  # the rows meet: the top row reaches the picture's top
    tile = 0
    for row in range(2):
        for column in range(4):
            tile += 1
            s += shot(folder, f"zoom-{tile}.png")
            if column < 3:
                s += drag(-step_x if row == 0 else step_x, 0)
        if row == 0:
            s += drag(0, -step_y)
    return s + ["solutions"]


def first_picture_script(order):
    # The guided first picture, found through so that no tutorial finger shows over later pictures.
    first = order[0]
    found = solutions(run(BINARY, "start\nframe 30\npress ppAcceptButton\nwait 0.6\nsolutions\n", False), first)
    s = ["start", "frame 30", "press ppAcceptButton", "wait 0.6", "press findPlayButton", "wait 2"]
    s += [f"tapworld {found[0][0]} {found[0][1]}", "wait 4", "press tutorialContinueButton", "wait 0.3"]
    for x, y in found[1:]:
        s += [f"tapworld {x} {y}", "wait 3.5"]
    return s + ["wait 3"]


def main():
    global BINARY
    ap = argparse.ArgumentParser()
    ap.add_argument("--round", type=int, required=True)
    ap.add_argument("--positions", required=True)
    ap.add_argument("--build", default=str(ROOT / "build"))
    ap.add_argument("--shots", default="/work/shots/search")
    ap.add_argument("--key", default="/work/shots/search-key")
    a = ap.parse_args()
    BINARY = Path(a.build) / "quillory"
    order = play_order()
    positions = [int(p) for p in a.positions.split(",")]
    shots = Path(a.shots) / f"round{a.round}"
    keys = Path(a.key) / f"round{a.round}"
    keys.mkdir(parents=True, exist_ok=True)
    for position in positions:
        folder = shots / f"pos-{position:02d}"
        folder.mkdir(parents=True, exist_ok=True)
        index = order[position]
        script = first_picture_script(order) + position_script(folder, index)
        lines = run(BINARY, "\n".join(script) + "\n", True)
        cameras = [l for l in lines if "camera.size" in l]
        names = [c.split()[1].split("/")[-1] for c in script if c.startswith("shot ")]
        count = next(l["text:findImageMultiply"] for l in lines if "text:findImageMultiply" in l)
        objects = solutions(lines, index)
        picture = json.loads((ROOT / "assets" / "pictures.json").read_text())
        record = picture["pictures"][index] if isinstance(picture, dict) and "pictures" in picture else picture[index]
        kind = record["object"]
        (folder / "brief.txt").write_text(f"Find: {kind}\nHow many: {len(objects)}\n")
        key = {"position": position, "index": index, "object": kind, "count": len(objects), "shown": count,
               "screen": [W, H],
               "shots": {n: {"x": c["camera.x"], "y": c["camera.y"], "size": c["camera.size"]}
                         for n, c in zip(names, cameras)},
               "objects": [[x, y] for x, y in objects]}
        (keys / f"pos-{position:02d}.json").write_text(json.dumps(key, indent=1) + "\n")
        print(f"position {position}: picture {index}, {len(objects)} {kind}, {len(names)} shots")


if __name__ == "__main__":
    main()
