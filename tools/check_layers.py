#!/usr/bin/env python3
"""Checks that the folders of src/ keep to their layers.

Reads every `#include "..."` of the sources, maps each file to its folder and each folder to a layer
of the order below, then fails (exit 1, one line a fault) on:
  - an include that points up, to a layer above the including folder's own, or sideways, to a layer
    of the same level;
  - a cycle between folders (two folders that include each other, however indirectly), except
    between the folders of a layer declared as companions;
  - a folder under src/ that no layer names;
  - a top-level folder holding more than a fifth of the lines of src/.

    tools/check_layers.py [SRC]        # SRC defaults to the src/ beside tools/
"""
import os
import re
import sys

# Lowest level first. A folder may include its own layer and the layers of lower levels; the layers
# of one level stand side by side and include none of each other. A layer's folders are folders
# under src/; a folder's subfolders belong to it unless named themselves.
LEVELS = [
    [("base", ["base"])],
    # Content is the picture data the content tools share with the game: it stands on base/ alone.
    [("content", ["content"]), ("platform", ["platform"])],
    [("engine", ["engine"])],
    # The shells and their services own no renderer and no sound: the app hands them a presentation.
    [("backends", ["backends/shared", "backends/desktop", "backends/headless", "backends/sdl",
                   "backends/web"]),
     ("reflect", ["reflect"]),
     ("render", ["render/text", "render/draw", "render/gl"]),
     ("audio", ["audio"])],
    [("game", ["prefs", "core", "aids", "progress", "services", "tutorial", "ui"])],
    [("scene", ["scene"])],
    [("runtime", ["runtime"])],
    [("app", ["app"])],
]

# The game controller and the subsystems it drives call each other: their folders may include each
# other (they form one layer); the folders of every other layer may not.
COMPANIONS = {"game"}

LAYERS = [(name, level, folders) for level, layers in enumerate(LEVELS) for name, folders in layers]

LARGEST_SHARE = 0.2
SOURCE_SUFFIXES = (".h", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def folder_of(path):
    return os.path.dirname(path)


def layer_of(folder):
    """The index in LAYERS of the layer, and the declared folder, holding `folder`; or Nones."""
    best = (None, None)
    for index, (_, _, folders) in enumerate(LAYERS):
        for declared in folders:
            if folder == declared or folder.startswith(declared + "/"):
                if best[1] is None or len(declared) > len(best[1]):
                    best = (index, declared)
    return best


def read_sources(src):
    sources = {}
    for directory, _, names in os.walk(src):
        for name in names:
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(directory, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    sources[os.path.relpath(path, src).replace(os.sep, "/")] = f.read()
    return sources


def resolve(sources, including, name):
    """The source file an include names: from src/, or beside the including file."""
    if name in sources:
        return name
    beside = os.path.normpath(os.path.join(folder_of(including), name)).replace(os.sep, "/")
    return beside if beside in sources else None


def folder_edges(sources):
    """{(from folder, to folder): the first include making that arrow}, between declared folders."""
    edges = {}
    for path, text in sorted(sources.items()):
        for name in INCLUDE.findall(text):
            target = resolve(sources, path, name)
            if target is None:
                continue
            a, b = layer_of(folder_of(path))[1], layer_of(folder_of(target))[1]
            if a is not None and b is not None and a != b:
                edges.setdefault((a, b), f"{path} includes {target}")
    return edges


def upward_includes(edges):
    faults = []
    for (a, b), example in sorted(edges.items()):
        (name_a, level_a, _), (name_b, level_b, _) = LAYERS[layer_of(a)[0]], LAYERS[layer_of(b)[0]]
        if level_b > level_a:
            faults.append(f"upward include: {example} ({name_a} is below {name_b})")
        elif level_b == level_a and name_a != name_b:
            faults.append(f"sideways include: {example} ({name_a} and {name_b} stand side by side)")
    return faults


def cycles(edges):
    """Groups of folders that reach each other (Tarjan's strongly connected components)."""
    graph = {}
    for (a, b) in edges:
        graph.setdefault(a, set()).add(b)
        graph.setdefault(b, set())
    index, low, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(node):
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph[node]):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            group = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                group.append(top)
                if top == node:
                    break
            if len(group) > 1:
                groups.append(sorted(group))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return groups


def cycle_faults(edges):
    faults = []
    for group in cycles(edges):
        layers = {LAYERS[layer_of(folder)[0]][0] for folder in group}
        if len(layers) == 1 and layers <= COMPANIONS:
            continue
        faults.append("folders include each other: " + ", ".join(group))
    return faults


def undeclared_folders(sources):
    folders = sorted({folder_of(path) for path in sources})
    return [f"folder in no layer: {folder or '(src itself)'}" for folder in folders
            if layer_of(folder)[0] is None]


def oversized_folders(sources):
    lines = {}
    for path, text in sources.items():
        top = path.split("/")[0] if "/" in path else ""
        lines[top] = lines.get(top, 0) + text.count("\n")
    total = sum(lines.values())
    return [f"folder too large: {top} holds {n} of {total} lines ({100 * n / total:.0f} %, "
            f"more than {100 * LARGEST_SHARE:.0f} %)"
            for top, n in sorted(lines.items()) if total and n > LARGEST_SHARE * total]


def check(src):
    sources = read_sources(src)
    if not sources:
        return [f"no sources under {src}"]
    edges = folder_edges(sources)
    return (undeclared_folders(sources) + upward_includes(edges) + cycle_faults(edges) +
            oversized_folders(sources))


def main(argv):
    src = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                     "..", "src")
    faults = check(src)
    for fault in faults:
        print(fault)
    if not faults:
        print("layers hold, lowest first: " +
              "; ".join(", ".join(name for name, _ in layers) for layers in LEVELS))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
