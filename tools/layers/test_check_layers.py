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
