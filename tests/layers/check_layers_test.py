#!/usr/bin/env python3
"""The layer check finds each kind of fault in a small tree of sources, and passes a sound one."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_layers  # noqa: E402


def tree(files):
    """A temporary src/ holding `files` ({path: text}); padded so that no folder is oversized."""
    root = tempfile.TemporaryDirectory()
    everything = {f"{folder}/Pad.h": "\n" * 10 for folder in
                  ("base", "platform", "engine", "render/draw", "core", "ui", "runtime", "app")}
    everything.update(files)
    for path, text in everything.items():
        full = os.path.join(root.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as f:
            f.write(text)
    return root


class CheckLayers(unittest.TestCase):
    def faults(self, files):
        with tree(files) as src:
            return check_layers.check(src)

    def test_a_sound_tree_passes(self):
        self.assertEqual(self.faults({
            "engine/Scene.h": '#include "base/Vec3.h"\n#include "platform/Log.h"\n',
            "base/Vec3.h": "#include <cmath>\n",
            "platform/Log.h": "",
            "render/draw/Pass.cpp": '#include "engine/Scene.h"\n#include "Pass.h"\n',
            "render/draw/Pass.h": "",
            "app/main.cpp": '#include "render/draw/Pass.h"\n#include "app/desktop/Game.h"\n',
            "app/desktop/Game.h": '#include "engine/Scene.h"\n',
        }), [])

    def test_each_fault_is_named_with_the_include_that_makes_it(self):
        cases = [
            ("an arrow up", {"engine/Scene.h": '#include "render/draw/Pass.h"\n',
                             "render/draw/Pass.h": ""},
             "upward include: engine/Scene.h includes render/draw/Pass.h"),
            ("an arrow up, found beside the including file", {
                "base/Vec3.h": '#include "../engine/Scene.h"\n', "engine/Scene.h": ""},
             "upward include: base/Vec3.h includes engine/Scene.h"),
            ("content beyond base", {"content/Atlas.h": '#include "platform/Log.h"\n',
                                     "platform/Log.h": ""},
             "sideways include: content/Atlas.h includes platform/Log.h"),
            ("a shell that draws", {"backends/sdl/Shell.h": '#include "render/gl/Renderer.h"\n',
                                    "render/gl/Renderer.h": ""},
             "sideways include: backends/sdl/Shell.h includes render/gl/Renderer.h"),
            ("two folders of one layer including each other", {
                "render/draw/Pass.h": '#include "render/gl/Painter.h"\n',
                "render/gl/Painter.h": '#include "render/draw/Pass.h"\n'},
             "folders include each other: render/draw, render/gl"),
            ("a folder no layer names", {"gadgets/Thing.h": ""}, "folder in no layer: gadgets"),
            ("a folder over a fifth of the lines", {"engine/Huge.cpp": "\n" * 200},
             "folder too large: engine"),
        ]
        for what, files, expected in cases:
            with self.subTest(what):
                found = self.faults(files)
                self.assertTrue(any(fault.startswith(expected) for fault in found),
                                f"{expected!r} not in {found}")

    def test_the_games_companions_may_include_each_other(self):
        self.assertEqual(self.faults({"core/GAME.h": '#include "ui/Menu.h"\n',
                                      "ui/Menu.h": '#include "core/GAME.h"\n'}), [])


if __name__ == "__main__":
    unittest.main()
