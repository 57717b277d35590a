#!/usr/bin/env python3
"""Writes the order in which the linker lays out the code that the game's frames run.

A frame that follows the drawing driver meets caches that others have filled, so every line of code it runs is fetched
afresh: the fewer lines and pages that code spans, the fewer fetches. The functions a frame runs lie scattered over
the program among those it never runs (loading, saving, menus, errors), and each one's first and last lines are
shared with its neighbours. This script reads callgrind profiles of frames and lists, by the names the linker knows
them by, the program's functions that ran in them, callers and callees side by side:

- each function, from the most run, joins the group of the caller that called it most, while the group stays within
  a page, so that a call and its return stay on the pages already fetched;
- the groups follow each other from the most run for their size to the least.

The profiles are of each location's frame with the caches emptied before it: the world's step and the main camera's
list, the program's own code of a drawn frame but for the hand-over to the drawing driver.

Functions of other files (the C and C++ libraries, the physics library) cannot be moved and are left out, and so is
whatever ran only outside the timed part. The linker places the listed functions first and in this order, then all
the others as before; a name that no longer exists is passed over, so a list made before some change still helps for
the code that did not change. With no profiles given, the script makes them itself from the benchmarks' frames.

    tools/layout/code_order.py build/release/bin/mirrowen-bench          # profiles the frames, writes the list
    tools/layout/code_order.py --profiles a.out b.out build/release/bin/mirrowen-bench
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEFAULT_OUT = HERE / "frame_order.txt"
PAGE = 4096
# The frames profiled: each location's frame after the caches were emptied, its step and its main camera's list, as
# the game meets it after the drawing driver. The drawn frame would add the hand-over to the driver, but under
# valgrind its software rasterising makes a run last a quarter of an hour or more.
LOCATIONS = ("house", "airport", "firestation", "street")
# What is counted: the step and the list's three parts, of the timed frames alone (the counts are zeroed as the timed
# loop begins, which leaves out the load and the warm-up).
TOGGLES = ("*Carrying::Step()", "*Graphics::ResolvedOrder(Mirrowen::Engine::Camera const&, std::vector*",
           "*Graphics::VisibleMasks(*", "*Engine::BuildDrawList(*")
ZERO_BEFORE = "*GameThreadOnItsOwnCore::GameThreadOnItsOwnCore*"

COMPRESSED = re.compile(r"^\((\d+)\)(?: (.*))?$")
# callgrind tells a function's calls of itself apart by a mark after its name: "Walk(Node&)'2".
RECURSION = re.compile(r"'\d+$")


class Profile:
    """What a callgrind file says of the functions of one program: their own instructions, and the calls between
    them."""

    def __init__(self):
        self.own = defaultdict(int)  # function -> instructions run in it
        self.calls = defaultdict(int)  # (caller, callee) -> calls


def _name(table, value):
    # "(12) name" defines entry 12, "(12)" refers to it, and a plain name is used as it stands.
    match = COMPRESSED.match(value)
    if not match:
        return value
    key, name = match.groups()
    if name is not None:
        table[key] = name
    return table.get(key, "")


def read_profile(path, program):
    """The functions of `program` (its path as the profile names it, or its file name) in the callgrind file at
    `path`."""
    profile = Profile()
    objects, files, functions = {}, {}, {}
    ob = fn = ""
    cob = cfn = None
    after_calls = False
    ir_column = 0
    base = os.path.basename(program)

    def ours(obj):
        return obj == program or os.path.basename(obj) == base

    with open(path, encoding="utf-8", errors="replace") as lines:
        for raw in lines:
            line = raw.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            head = line[0]
            if head.isdigit() or head in "+-*":
                if after_calls:
                    after_calls = False
                    continue
                if ours(ob) and fn:
                    fields = line.split()
                    if len(fields) > 1 + ir_column:
                        profile.own[fn] += int(fields[1 + ir_column])
                continue
            key, _, value = line.partition("=")
            if key == "ob":
                ob = _name(objects, value)
            elif key in ("fl", "fi", "fe", "cfi", "cfl"):
                _name(files, value)
            elif key == "fn":
                fn = RECURSION.sub("", _name(functions, value))
                cob = cfn = None
            elif key == "cob":
                cob = _name(objects, value)
            elif key == "cfn":
                cfn = RECURSION.sub("", _name(functions, value))
            elif key == "calls":
                count = int(value.split()[0])
                callee_ob = ob if cob is None else cob
                if ours(ob) and ours(callee_ob) and fn and cfn:
                    profile.calls[(fn, cfn)] += count
                cob = cfn = None
                after_calls = True
            elif line.startswith("events:"):
                events = line.split(":", 1)[1].split()
                ir_column = events.index("Ir") if "Ir" in events else 0
    return profile


def program_symbols(program):
    """The size of each function the program defines, and the names the linker knows it by, under both those names
    and the names as written in C++ (callgrind's, by default)."""
    out = subprocess.run(["nm", "-S", "--defined-only", program], check=True, capture_output=True, text=True).stdout
    functions = {}
    for line in out.splitlines():
        fields = line.split()
        if len(fields) == 4 and fields[2] in "tTwW":
            functions[fields[3]] = max(functions.get(fields[3], 0), int(fields[1], 16))
    mangled = list(functions)
    written = subprocess.run(["c++filt"], input="\n".join(mangled), check=True, capture_output=True,
                             text=True).stdout.splitlines()
    sizes, names = {}, defaultdict(list)
    for name, as_written in zip(mangled, written):
        for key in {name, as_written}:
            sizes[key] = max(sizes.get(key, 0), functions[name])
            names[key].append(name)
    return sizes, names


def order(profiles, sizes, page=PAGE):
    """The functions of the profiles in the order to lay them out. Each profile weighs the same, whatever its
    length."""
    heat = defaultdict(float)
    calls = defaultdict(float)
    for profile in profiles:
        total = sum(profile.own.values()) or 1
        for fn, ir in profile.own.items():
            if ir > 0 and fn in sizes:
                heat[fn] += ir / total
        for (caller, callee), count in profile.calls.items():
            if caller != callee and caller in sizes and callee in sizes and count > 0:
                calls[(caller, callee)] += count / total
    best_caller = {}
    for (caller, callee), weight in calls.items():
        if caller in heat and (callee not in best_caller or weight > best_caller[callee][1]):
            best_caller[callee] = (caller, weight)

    group_of = {fn: [fn] for fn in heat}
    size = {fn: max(sizes[fn], 1) for fn in heat}
    # Ties are broken by name, so that the same profiles always give the same list.
    for fn in sorted(heat, key=lambda f: (-heat[f], f)):
        if fn not in best_caller:
            continue
        caller = best_caller[fn][0]
        into, joining = group_of[caller], group_of[fn]
        if into is joining:
            continue
        if sum(size[f] for f in into) + sum(size[f] for f in joining) > page:
            continue
        into.extend(joining)
        for f in joining:
            group_of[f] = into

    groups = {id(g): g for g in group_of.values()}.values()

    def density(group):
        return sum(heat[f] for f in group) / sum(size[f] for f in group)

    return [fn for group in sorted(groups, key=lambda g: (-density(g), g[0])) for fn in group]


def profile_frames(program, folder):
    """Runs callgrind over each location's frames, side by side, and gives the files it wrote."""
    runs = []
    for location in LOCATIONS:
        out = Path(folder) / f"frames_{location}.out"
        command = ["valgrind", "--tool=callgrind", "--collect-atstart=no", f"--zero-before={ZERO_BEFORE}",
                   f"--callgrind-out-file={out}"]
        command += [f"--toggle-collect={toggle}" for toggle in TOGGLES]
        command += [program, f"--benchmark_filter=^{location}/frame_cold(/|$)"]
        print(" ".join(command), file=sys.stderr)
        runs.append((out, subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)))
    for out, run in runs:
        if run.wait() != 0:
            raise SystemExit(f"callgrind failed for {out.name}")
    return [out for out, _ in runs]


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("program", help="the program profiled (the benchmarks)")
    parser.add_argument("--profiles", nargs="*", help="callgrind files of the program's frames; made afresh if none")
    parser.add_argument("--out", default=str(DEFAULT_OUT), help="where the list goes (default: %(default)s)")
    parser.add_argument("--keep", metavar="FOLDER", help="keep the profiles made in this folder")
    args = parser.parse_args(argv)

    with tempfile.TemporaryDirectory() as scratch:
        if args.keep:
            os.makedirs(args.keep, exist_ok=True)
        paths = args.profiles or profile_frames(args.program, args.keep or scratch)
        profiles = [read_profile(p, os.path.realpath(args.program)) for p in paths]
    sizes, linker_names = program_symbols(args.program)
    laid_out = order(profiles, sizes)
    if not laid_out:
        print("no function of the program ran in the profiles", file=sys.stderr)
        return 1
    written = set()
    with open(args.out, "w", encoding="utf-8") as out:
        for function in laid_out:
            for name in linker_names[function]:
                if name not in written:
                    written.add(name)
                    out.write(name + "\n")
    print(f"{len(laid_out)} functions, {len(written)} names, in {args.out}", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
