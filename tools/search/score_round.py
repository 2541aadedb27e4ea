#!/usr/bin/env python3
"""Scores a round of searches against its answer key: each searcher's answers are pixel positions in
a named shot (origin top-left), mapped to the world through that shot's camera; an answer within 0.4
world units of an object not yet claimed finds it. Per position and per section: found at first look,
found only after zooming, missed, false alarms. With --json, writes the table for docs as well.

  tools/search/score_round.py --round 1 [--shots /work/shots/search] [--key /work/shots/search-key]
                              [--json FILE]"""
import argparse
import json
from pathlib import Path

REACH = 0.4
# The picture list's sections: title and first play position.
SECTIONS = [("Party Starter", 0), ("Reigning Cats and Dogs", 2), ("A High Note", 8), ("Ball Aboard", 14),
            ("Parks and Recreation", 20), ("Lucky Dip", 26), ("Artful Sharks", 28), ("Snack Pack", 34),
            ("Dog Pack", 40), ("Animal Magic Pack", 46), ("The Football Pack", 52), ("Where's Rire? Pack", 58)]


def section_of(position):
    return max(k for k, (_, first) in enumerate(SECTIONS) if position >= first)


def to_world(key, answer):
    shot = key["shots"].get(answer.get("shot", ""))
    if shot is None:
        return None
    w, h = key["screen"]
    unit = 2 * shot["size"] / h
    return shot["x"] + (float(answer["x"]) - w / 2) * unit, shot["y"] + (h / 2 - float(answer["y"])) * unit


def claim(key, answers, unclaimed):
    """The objects the answers find (each once), and the answers that find nothing."""
    found, alarms = set(), 0
    for a in answers:
        p = to_world(key, a)
        if p is None:
            alarms += 1
            continue
        best, distance = None, REACH
        for k in unclaimed - found:
            ox, oy = key["objects"][k]
            d = ((p[0] - ox) ** 2 + (p[1] - oy) ** 2) ** 0.5
            if d <= distance:
                best, distance = k, d
        if best is None:
            alarms += 1
        else:
            found.add(best)
    return found, alarms


def score(key, answer):
    everything = set(range(len(key["objects"])))
    first, alarms_first = claim(key, answer.get("first", []), everything)
    second, alarms_second = claim(key, answer.get("second", []), everything - first)
    n = len(everything)
    return {"objects": n, "first": len(first), "zoomed": len(second), "missed": n - len(first) - len(second),
            "false": alarms_first + alarms_second}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--round", type=int, required=True)
    ap.add_argument("--shots", default="/work/shots/search")
    ap.add_argument("--key", default="/work/shots/search-key")
    ap.add_argument("--json")
    a = ap.parse_args()
    shots = Path(a.shots) / f"round{a.round}"
    keys = {int(p.stem[4:]): json.loads(p.read_text()) for p in (Path(a.key) / f"round{a.round}").glob("pos-*.json")}
    rows = []
    for folder in sorted(shots.glob("answers-*")):
        searcher = folder.name[len("answers-"):]
        for path in sorted(folder.glob("pos-*.json")):
            position = int(path.stem[4:])
            if position not in keys:
                continue
            try:
                answer = json.loads(path.read_text())
            except json.JSONDecodeError:
                print(f"{searcher} position {position}: not JSON, skipped")
                continue
            rows.append({"searcher": searcher, "position": position, **score(keys[position], answer)})
    print(f"{'searcher':>12} {'pos':>4} {'objects':>7} {'first':>5} {'zoomed':>6} {'missed':>6} {'false':>5}")
    for r in sorted(rows, key=lambda r: (r["position"], r["searcher"])):
        print(f"{r['searcher']:>12} {r['position']:>4} {r['objects']:>7} {r['first']:>5} {r['zoomed']:>6} {r['missed']:>6} {r['false']:>5}")
    print()
    table = []
    print(f"{'section':>24} {'positions':>10} {'first look':>10} {'after zoom':>10} {'missed':>7} {'false':>6}")
    for s, (title, _) in enumerate(SECTIONS):
        mine = [r for r in rows if section_of(r["position"]) == s]
        if not mine:
            continue
        n = sum(r["objects"] for r in mine)
        first, zoomed = sum(r["first"] for r in mine), sum(r["zoomed"] for r in mine)
        missed, alarms = sum(r["missed"] for r in mine), sum(r["false"] for r in mine)
        positions = sorted({r["position"] for r in mine})
        table.append({"section": title, "positions": positions, "objects": n, "firstLook": first / n,
                      "afterZoom": (first + zoomed) / n, "missed": missed / n, "falseAlarms": alarms})
        print(f"{title:>24} {','.join(map(str, positions)):>10} {first / n:>10.0%} {(first + zoomed) / n:>10.0%} "
              f"{missed / n:>7.0%} {alarms:>6}")
    if a.json:
        Path(a.json).write_text(json.dumps({"round": a.round, "rows": rows, "sections": table}, indent=1) + "\n")


if __name__ == "__main__":
    main()
