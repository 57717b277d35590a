#!/usr/bin/env python3
"""The placement check on a small source tree and allow list made for each case."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import check_placed  # noqa: E402

SOURCE = {
    "src/core/lamp.cpp": 'void Make(SceneObject& o) { o.Add<Core::NightLamp>(); }\n',
    "src/core/fan.cpp": 'auto* type = Registry().Find("Game:Mirrowen.Core.CeilingFan");\n',
    "src/core/quiet.cpp": "// Mentions QuietBell in a comment only, and Get<QuietBell>() finds one, adds none.\n"
                          "auto b = o.Get<QuietBell>();\n",
    # A template that adds its argument, called with a concrete class; one that only finds it; a requirement.
    "src/core/shelf.cpp": "template <class Thing>\nRef<Thing> Shelf::Lay(SceneObject& o, int n) {\n"
                          "    if (n > 0) { return Ref<Thing>(&o.Add<Thing>()); }\n    return {};\n}\n"
                          "template <typename Thing> Thing* Peek(SceneObject& o) { return o.Get<Thing>(); }\n"
                          "void Fill(SceneObject& o) { Lay<Core::Teapot>(o, 1); Peek<Core::Saucer>(o); }\n"
                          "void Register(TypeBuilder& type) { type.Requires<Core::Tray, Doily>(); }\n",
}
UNUSED = ["Mirrowen.Core.NightLamp", "Mirrowen.Core.CeilingFan", "Mirrowen.Core.QuietBell",
          "Mirrowen.Engine.Outer+Inner", "Mirrowen.Core.Teapot", "Mirrowen.Core.Saucer", "Mirrowen.Core.Tray",
          "Mirrowen.Core.Doily"]


class PlacedCheck(unittest.TestCase):
    def faults(self, allowed):
        with tempfile.TemporaryDirectory() as root:
            for name, text in SOURCE.items():
                (Path(root) / name).parent.mkdir(parents=True, exist_ok=True)
                (Path(root) / name).write_text(text)
            listed = Path(root) / "allowed.txt"
            listed.write_text(allowed)
            return check_placed.check(UNUSED, Path(root) / "src", listed)

    def test_what_code_adds_or_names_is_placed_and_the_rest_must_be_allowed(self):
        faults = self.faults("")
        self.assertEqual(len(faults), 3, faults)
        self.assertTrue(faults[0].startswith("Inner is registered"), faults)
        self.assertTrue(faults[1].startswith("QuietBell is registered"), faults)
        self.assertTrue(faults[2].startswith("Saucer is registered"), faults)

    def test_an_allowed_class_with_its_reason_passes(self):
        allowed = "# the list\nQuietBell: rung by a peer\n\nInner: a part of Outer\nSaucer: only looked for\n"
        self.assertEqual(self.faults(allowed), [])

    def test_a_line_without_a_reason_a_double_and_a_stale_line_are_faults(self):
        faults = self.faults("QuietBell:\nInner: a part\nInner: again\nNightLamp: no longer true\nGone: never was\n"
                             "Saucer: only looked for\n")
        self.assertEqual(len(faults), 5, faults)
        self.assertIn("allowed.txt:1:", faults[0])
        self.assertIn("listed twice", faults[1])
        self.assertIn("QuietBell is registered", faults[2])
        self.assertIn("Gone is placed now, or no longer registered", faults[3])
        self.assertIn("NightLamp is added by code", faults[4])


if __name__ == "__main__":
    unittest.main()
