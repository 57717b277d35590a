#!/usr/bin/env python3
"""The code order from a small callgrind file: what counts as a function's own work, which functions are the
program's, and how callers and callees are grouped."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import code_order  # noqa: E402

# The game steps (Step), which calls Move 30 times and Sense twice; Move calls the physics library, whose own work
# and calls must not count; Load ran only before the counts were zeroed. Names are given once and then by number,
# and the cost line after a call is the call's, not the caller's own.
FRAMES = """# callgrind format
version: 1
positions: line
events: Ir Dr ILmr
summary: 2000 0 0

ob=(1) /game/bin/mirrowen-bench
fl=(1) world.cpp
fn=(1) _ZN5World4StepEv
10 100 4 2
cfn=(2) _ZN5World4MoveEv
calls=30 20
11 900 0 0
cfn=(3) _ZN5World5SenseEv
calls=2 30
12 200 0 0
+1 50

fn=(2)
20 600
cob=(2) /usr/lib/libphysics.so
cfi=(2) ???
cfn=(4) _Z6Solvev
calls=30 0
21 300
fi=(3) vec.hpp
5 100

fn=(3)
30 200

fn=(5) _ZN5World4LoadEv
40 0

ob=(2)
fl=(2)
fn=(4)
0 300
cob=(1)
cfn=(3)
calls=1 30
0 10
"""


def read(text, program="/game/bin/mirrowen-bench"):
    with tempfile.NamedTemporaryFile("w", suffix=".out", delete=False) as f:
        f.write(text)
    try:
        return code_order.read_profile(f.name, program)
    finally:
        Path(f.name).unlink()


class ReadProfileTest(unittest.TestCase):
    def test_own_work_and_calls_of_the_program_alone(self):
        profile = read(FRAMES)
        # Step's own 150 leaves out the 1,100 of its calls; Move's own work takes in its inlined lines (fi=).
        self.assertEqual(dict(profile.own), {"_ZN5World4StepEv": 150, "_ZN5World4MoveEv": 700,
                                             "_ZN5World5SenseEv": 200, "_ZN5World4LoadEv": 0})
        # The calls into and out of the library are not the program's to lay out.
        self.assertEqual(dict(profile.calls), {("_ZN5World4StepEv", "_ZN5World4MoveEv"): 30,
                                               ("_ZN5World4StepEv", "_ZN5World5SenseEv"): 2})

    def test_the_program_is_known_by_its_file_name_too(self):
        # A profile made where the build lies elsewhere names the same program.
        self.assertEqual(read(FRAMES, "/elsewhere/mirrowen-bench").own["_ZN5World4MoveEv"], 700)
        self.assertFalse(read(FRAMES, "/game/bin/mirrowen").own)


class OrderTest(unittest.TestCase):
    def test_callees_follow_their_callers_and_what_did_not_run_is_left_out(self):
        sizes = {"_ZN5World4StepEv": 300, "_ZN5World4MoveEv": 200, "_ZN5World5SenseEv": 100,
                 "_ZN5World4LoadEv": 500, "_ZN5World4SaveEv": 400}
        self.assertEqual(code_order.order([read(FRAMES)], sizes),
                         ["_ZN5World4StepEv", "_ZN5World4MoveEv", "_ZN5World5SenseEv"])

    def test_a_group_stays_within_a_page(self):
        # Move is too large to join Step and Sense: it stands alone, and the groups go by work for their size.
        sizes = {"_ZN5World4StepEv": 300, "_ZN5World4MoveEv": 4000, "_ZN5World5SenseEv": 100}
        self.assertEqual(code_order.order([read(FRAMES)], sizes),
                         ["_ZN5World4StepEv", "_ZN5World5SenseEv", "_ZN5World4MoveEv"])

    def test_a_name_the_program_lacks_is_passed_over(self):
        # The profile was made before Sense was renamed: Step and Move are laid out as before.
        sizes = {"_ZN5World4StepEv": 300, "_ZN5World4MoveEv": 200, "_ZN5World6SensedEv": 100}
        self.assertEqual(code_order.order([read(FRAMES)], sizes), ["_ZN5World4StepEv", "_ZN5World4MoveEv"])


@unittest.skipUnless(shutil.which("g++") and shutil.which("nm") and shutil.which("c++filt"), "needs g++ and binutils")
class ProgramSymbolsTest(unittest.TestCase):
    def test_names_as_callgrind_writes_them_lead_to_the_linkers(self):
        # callgrind names functions as written in C++; the linker's list needs the names it knows. A function built
        # twice (a constructor's two entry points) is listed under both.
        source = "namespace w { struct Door { Door(); }; Door::Door() {} int Step(int n) { return n + 1; } }\n"
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "w.cpp").write_text(source)
            obj = Path(folder) / "w.o"
            subprocess.run(["g++", "-c", "-O1", "-o", str(obj), str(Path(folder) / "w.cpp")], check=True)
            sizes, names = code_order.program_symbols(str(obj))
        self.assertEqual(names["w::Step(int)"], ["_ZN1w4StepEi"])
        self.assertEqual(sorted(names["w::Door::Door()"]), ["_ZN1w4DoorC1Ev", "_ZN1w4DoorC2Ev"])
        self.assertGreater(sizes["w::Step(int)"], 0)
        self.assertEqual(sizes["_ZN1w4StepEi"], sizes["w::Step(int)"])


if __name__ == "__main__":
    unittest.main()
