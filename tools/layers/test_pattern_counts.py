#!/usr/bin/env python3
"""The pattern counts on a small tree that holds each pattern once or twice, beside look-alikes that must not count:
comments, strings, core's own files, loops that wait for no time."""

import io
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pattern_counts  # noqa: E402

LAMP = r'''// Lamp.OnClick.Remove<&Lamp::Tap>(this); Engine::StopAllRoutines(*this); while (Time() < end) NextFrame();
#include "extensions/toys/mwe_lamp.hpp"

/* Core::MWSoundManager::Instance->Play(clip, 1);
   Engine::Invoke(*this, "Blink", 1); */
void Lamp::WhenStarted() {
    Core::MWSharingHooks::onBeforeSave.Add<&Lamp::Seal>(this);
    Core::MWSharingHooks::onAfterLoad.Add<&Lamp::Rebind>(this);
    const char* help = "StopAllRoutines(*this) MWSoundManager::Instance ObjectInterogation Over(";
    const char quote = '"';
}

void Lamp::WhenDestroyed() {
    if (const Ref<MWSocket> s = socket.GetTarget<MWSocket>())
        s->OnClick.Remove<&Lamp::Tap>(this);
    Core::MWInteractive::WhenDestroyed();
}

void Glow::WhenDestroyed() {
    veto -= Veto::Of<&Glow::Refuses>(this);
    Engine::Destroy(*flame);
}

Engine::Routine Lamp::Shine() {
    const float end = Engine::Time() + 2;
    while (Engine::Time() < end) {
        Step();
        co_await Engine::NextFrame();
    }
    float t = 0;
    while (t < 1) {
        t += Engine::DeltaTime() / 2;
        co_await Engine::NextFrame();
    }
    float s = 0;
    for (;;) {
        s = std::min(s + Engine::DeltaTime(), 1.f);
        if (s >= 1)
            break;
        co_await Engine::NextFrame();
    }
    float u = 0;
    do {
        u += Engine::DeltaTime();
        co_await Engine::NextFrame();
    } while (u < 1);
    while (!target.IsAssigned())
        co_await Engine::NextFrame();
    while (busy)
        co_await Engine::NextFrame();
    for (int i = 0; i < 3; ++i)
        Step();
    co_await Engine::Over(1, [](float) {});
    Engine::Invoke(*this, "Blink", 0.5f);
    Engine::CancelInvoke(*this, "Blink");
    Engine::StopAllRoutines(*this);
    if (const Ref<Core::MWSoundManager> m = Core::MWSoundManager::Instance)
        m->Play(clip, 1);
}

MW_REGISTER(Lamp, Core::MWInteractive) {
    type.Fields<&Lamp::target, &Lamp::socket>("target", "socket");
}
MW_COMPONENT(Glow, Core::MWBehaviour, flame)
'''

LAMP_HEADER = '''#pragma once
namespace Mirrowen::Extensions {
using Core::MWBehaviour;
using Engine::Ref;
class Lamp : public MWBehaviour {
    Core::RGameObject target;
    Core::ObjectInterogation<Ref<MWSocket>> veto; // an ObjectInterogation
};
}
'''

TREE = {
    "src/extensions/toys/mwe_lamp.cpp": LAMP,
    "src/extensions/toys/mwe_lamp.hpp": LAMP_HEADER,
    "src/menus/shelf.hpp": "#pragma once\nclass Shelf : public Core::MWBehaviour {};\n",
    "src/locations/house/toys.cpp": "".join(f"MW_COMPONENT(Toy{i}, Core::MWBehaviour)\n" for i in range(6)),
    # Core may reach the sound manager and the save hooks; its file names are not counted with the play layers'.
    "src/core/sound/mw_sound_manager.cpp": "void F() {\n    auto m = MWSoundManager::Instance;\n"
                                           "    MWSharingHooks::onBeforeSave.Add<&F>(nullptr);\n}\n",
    # Outside the five layers nothing counts.
    "src/engine/object/event.cpp": "void E() { Engine::StopAllRoutines(*this); }\n",
}

EXPECTED = {
    "hand removals of event handlers": 2,
    "WhenDestroyed bodies": 2,
    "WhenDestroyed bodies that only unsubscribe": 1,
    "uses of ObjectInterogation": 1,
    "files outside core and saving that subscribe to the static save hooks": 1,
    "components that rebind their saved references after a load": 1,
    "wait loops": 1,
    "hand-timed frame loops": 4,
    "+= DeltaTime() accumulators": 2,
    "uses of Over": 1,
    'string Invoke(*this, "Name", ...) calls': 1,
    "string CancelInvoke": 1,
    "StopAllRoutines calls": 1,
    "uses of MWSoundManager::Instance outside core": 1,
    "guards on MWSoundManager::Instance outside core": 1,
    "source files named after a class prefix": 2,
    "files under extensions/, menus/ and locations/ named after a class prefix": 2,
    "source files registering several components": 2,
    "source files registering six components or more": 1,
    "headers of extensions, menus and locations opening with the shared using block": 1,
    "Fields<&C::a, ...> lists": 1,
}


class PatternCounts(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = Path(self.folder.name)
        for name, text in TREE.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text)

    def tearDown(self):
        self.folder.cleanup()

    def test_each_count(self):
        got = pattern_counts.counts(self.root)
        self.assertEqual(len(got), len(EXPECTED), [label for label, _ in got])
        for (label, number), (start, expected) in zip(got, EXPECTED.items()):
            with self.subTest(label=label):
                self.assertTrue(label.startswith(start), (label, start))
                self.assertEqual(number, expected)
        labels = dict(got)
        self.assertIn("of 3 (mwe_ 1, mwc_ 0, mw_ 1)", next(k for k in labels if k.startswith("source files named")))
        self.assertIn("of 2", next(k for k in labels if k.startswith("headers of")))
        self.assertIn("in 1 file", next(k for k in labels if k.startswith("uses of Over")))

    def test_prints_one_labelled_line_a_count(self):
        out = io.StringIO()
        with redirect_stdout(out):
            self.assertEqual(pattern_counts.main(["--root", str(self.root)]), 0)
        lines = out.getvalue().splitlines()
        self.assertEqual(len(lines), len(EXPECTED))
        self.assertEqual(lines[0].split(None, 1), ["2", "hand removals of event handlers"])

    def test_a_tree_without_sources_is_refused(self):
        with tempfile.TemporaryDirectory() as empty, redirect_stdout(io.StringIO()), redirect_stderr(io.StringIO()):
            self.assertEqual(pattern_counts.main(["--root", empty]), 2)

    def test_strip_keeps_lines_and_empties_strings(self):
        code = pattern_counts.strip('a = "x // y"; // gone\nb = R"(raw\n)"; /* c\n */ d = \'"\'; e = 1\'000;\n')
        self.assertEqual(code, 'a = ""; \nb = ""\n; \n d = \'\'; e = 1\'000;\n')


if __name__ == "__main__":
    unittest.main()
