#!/usr/bin/env python3
"""The layer check on small trees made for each case: what it must let through and what it must report."""

import io
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_layers  # noqa: E402

LAYERS = check_layers.read_layers(Path(__file__).resolve().parent / "layers.txt")

# Files that every tree has, so that includes can be found where the compiler would find them.
HEADERS = [
    "src/engine/object/ref.hpp",
    "src/engine/pch.hpp",
    "src/storage/files.hpp",
    "src/core/rooms/room.hpp",
    "src/menus/shelf.hpp",
    "src/locations/house/kitchen/fridge.hpp",
    "src/locations/airport/gate.hpp",
    "src/locations/shared/door.hpp",
    "src/diagnostics/report.hpp",
]

# (the file that includes, its include line, the message expected or None when allowed)
CASES = [
    ("src/engine/object/object.cpp", '#include "engine/object/ref.hpp"', None),
    ("src/engine/object/object.cpp", '#include "ref.hpp"', None),
    ("src/engine/object/object.cpp", "#include <vector>", None),
    ("src/engine/object/object.cpp", "#include <SDL2/SDL.h>", None),
    ("src/core/rooms/room.cpp", '#include "storage/files.hpp"', None),
    ("src/core/rooms/room.cpp", '  #  include "engine/pch.hpp"', None),
    ("src/diagnostics/report.cpp", '#include "locations/house/kitchen/fridge.hpp"', None),
    ("src/locations/house/kitchen/fridge.cpp", '#include "locations/shared/door.hpp"', None),
    ("src/locations/house/kitchen/fridge.cpp", '#include "fridge.hpp"', None),
    ("src/locations/house/hall.cpp", '#include "kitchen/fridge.hpp"', None),
    ("src/locations/registry.cpp", '#include "locations/airport/gate.hpp"', None),
    ("apps/mirrowen/main.cpp", '#include "diagnostics/report.hpp"', None),
    ("tests/engine/ref_test.cpp", '#include "menus/shelf.hpp"', None),
    ("src/engine/object/object.cpp", '#include "core/rooms/room.hpp"', "of layer core; engine may include only engine"),
    ("src/engine/object/object.cpp", "#include <core/rooms/room.hpp>", "of layer core"),
    ("src/engine/object/object.cpp", '#include "../../core/rooms/room.hpp"', "of layer core"),
    ("src/engine/object/object.cpp", '#include "../../core/not_yet.hpp"', "of layer core"),
    ("src/storage/files.cpp", '#include "serialization/trees/not_written.hpp"', "of layer serialization"),
    ("src/core/rooms/room.cpp", '#include "menus/shelf.hpp"', "core may include only engine, storage, serialization, core"),
    ("src/menus/shelf.cpp", '#include "locations/shared/door.hpp"', "of layer locations"),
    ("src/locations/house/kitchen/fridge.cpp", '#include "diagnostics/report.hpp"', "of layer diagnostics"),
    ("src/locations/house/kitchen/fridge.cpp", '#include "locations/airport/gate.hpp"',
     "of location airport; a location includes no other location"),
    ("src/locations/airport/gate.cpp", '#include "../house/kitchen/fridge.hpp"', "of location house"),
    ("src/locations/shared/door.cpp", '#include "locations/house/kitchen/fridge.hpp"',
     "locations/shared/ includes no location"),
    ("src/gadgets/thing.cpp", '#include "engine/pch.hpp"', "src/gadgets/ is not a layer"),
]

# What --pattern refuses: (the file, its text, the line and the message expected, or None when allowed). Each is
# let through without --pattern.
DESTROYED_UNSUBSCRIBING = """void Lamp::WhenDestroyed() {
    if (socket)
        socket->OnReceivedObject.Remove<&Lamp::Received>(this);
    veto -= Veto::Of<&Lamp::Refuses>(this);
}
"""
PATTERN_CASES = [
    ("src/extensions/toys/lamp.cpp", DESTROYED_UNSUBSCRIBING.replace("    veto -= Veto::Of<&Lamp::Refuses>(this);\n", ""),
     (3, "takes a handler off in WhenDestroyed")),
    ("src/extensions/toys/lamp.cpp", "void WhenDestroyed() override {\n    veto -= Veto::Of<&Lamp::Refuses>(this);\n}\n",
     (2, "takes a handler off in WhenDestroyed")),
    ("src/core/rooms/room.cpp", "void Room::WhenDestroyed() override { Hooks::onAfterLoad.Remove<&Room::L>(this); }\n",
     (1, "takes a handler off in WhenDestroyed")),
    ("src/extensions/toys/lamp.cpp", "void Lamp::WhenDisabled() {\n    socket->OnClick.Remove<&Lamp::Tap>(this);\n}\n",
     None),
    ("src/extensions/toys/lamp.cpp",
     "void Lamp::WhenDestroyed() {\n    // socket->OnClick.Remove<&Lamp::Tap>(this);\n    Engine::Destroy(*glow);\n}\n",
     None),
    ("src/menus/shelf.cpp", "void Shelf::Tap() {\n    Core::MWSoundManager::Instance->Play(clip, 1);\n}\n",
     (2, "reaches MWSoundManager::Instance outside core")),
    ("src/saving/sharing/share.cpp", "auto m = Core::MWSoundManager::Instance;\n",
     (1, "reaches MWSoundManager::Instance outside core")),
    ("src/core/sound/play_once.cpp", "auto m = MWSoundManager::Instance;\n", None),
    ("src/menus/shelf.cpp", 'const char* help = "MWSoundManager::Instance";\n', None),
    ("src/locations/house/oven.cpp",
     "void Oven::WhenStarted() {\n    Core::MWSharingHooks::onBeforeSave.Add<&Oven::Cool>(this);\n}\n",
     (2, "subscribes to the static save hook onBeforeSave")),
    ("src/extensions/toys/lamp.cpp", "    MWSharingHooks::onAfterLoad . Add<&Lamp::Loaded>(this);\n",
     (1, "subscribes to the static save hook onAfterLoad")),
    ("src/saving/sharing/share.cpp", "MWSharingHooks::onBeforeSave.Add<&Share::Seal>(this);\n", None),
    ("src/extensions/toys/mwe_lamp.cpp", "\n", (1, "is named after the class prefix mwe_")),
    ("src/locations/house/mwc_home_jump.hpp", "#pragma once\n", (1, "is named after the class prefix mwc_")),
    ("src/menus/mw_shelf.cpp", "\n", (1, "is named after the class prefix mw_")),
    ("src/core/objects/mw_draggable_object.cpp", "\n", None),
    ("src/locations/house/trampoline.cpp", "\n", None),
]


def make_tree(root, extra):
    for name in HEADERS:
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text("#pragma once\n")
    for name, text in extra.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)


class LayerCheck(unittest.TestCase):
    def test_each_include(self):
        for file, line, expected in CASES:
            with self.subTest(file=file, line=line), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                make_tree(root, {file: f"{line}\n"})
                faults = check_layers.check(root, LAYERS)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertEqual(faults[0][:2], (file, 1))
                    self.assertIn(expected, faults[0][2])

    def test_each_pattern_rule(self):
        for file, text, expected in PATTERN_CASES:
            with self.subTest(file=file, text=text), tempfile.TemporaryDirectory() as folder:
                root = Path(folder)
                make_tree(root, {file: text})
                self.assertEqual(check_layers.check(root, LAYERS), [])
                faults = check_layers.check(root, LAYERS, pattern=True)
                if expected is None:
                    self.assertEqual(faults, [])
                else:
                    self.assertEqual(len(faults), 1, faults)
                    self.assertEqual(faults[0][:2], (file, expected[0]))
                    self.assertIn(expected[1], faults[0][2])

    def test_pattern_reports_every_removal_of_a_destruction_hook(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            make_tree(root, {"src/extensions/toys/lamp.cpp": DESTROYED_UNSUBSCRIBING})
            out = io.StringIO()
            with redirect_stdout(out), redirect_stderr(io.StringIO()):
                self.assertEqual(check_layers.main(["--root", folder]), 0)
                self.assertEqual(check_layers.main(["--root", folder, "--pattern"]), 1)
            lines = out.getvalue().splitlines()
            self.assertEqual([line.split(": ")[0] for line in lines],
                             ["src/extensions/toys/lamp.cpp:3", "src/extensions/toys/lamp.cpp:4"])

    def test_prints_each_fault_and_exits_one(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            make_tree(root, {
                "src/engine/a.cpp": '#include "core/rooms/room.hpp"\n#include "menus/shelf.hpp"\n',
                "src/core/b.cpp": '#include "engine/pch.hpp"\n',
            })
            out = io.StringIO()
            with redirect_stdout(out), redirect_stderr(io.StringIO()):
                code = check_layers.main(["--root", folder])
            self.assertEqual(code, 1)
            lines = out.getvalue().splitlines()
            self.assertEqual([line.split(": ")[0] for line in lines], ["src/engine/a.cpp:1", "src/engine/a.cpp:2"])

    def test_clean_tree_exits_zero(self):
        with tempfile.TemporaryDirectory() as folder:
            make_tree(Path(folder), {"src/core/b.cpp": '#include "engine/pch.hpp"\n'})
            out = io.StringIO()
            with redirect_stdout(out):
                self.assertEqual(check_layers.main(["--root", folder]), 0)
            self.assertEqual(out.getvalue(), "")


if __name__ == "__main__":
    unittest.main()
