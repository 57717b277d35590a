#!/usr/bin/env python3
"""Writes the order in which the linker places the functions a frame runs (tools/layout/hot_functions.txt).

The frames the player sees are counted with callgrind, function by function: the house's and the street's drawn
frames, their step and their drawing up to the hand-over to the driver, and the same frames warm. Every function of
the program that ran there goes into the list, the most instructions first, so that the code of a frame lies in a few
hundred kilobytes of the program rather than spread over all of it. Each profile weighs the same, whatever its length.

    tools/layout/make_order.py                          # runs the profiles with build/release/bin/mirrowen-bench
    tools/layout/make_order.py --profile a.out b.out    # reads profiles made before

Profiles read as written with `--demangle=no`, so that the names are the linker's. A name the program no longer has
is passed over when linking, so a list made before a change only costs speed.
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ORDER = os.path.join(ROOT, "tools", "layout", "hot_functions.txt")
# Each benchmark with the functions whose calls are counted: the step, then the drawing (the drawn frames) or the main
# camera's list (the warm frames, whose list is built inline from these three).
DRAWN = ["*Carrying4StepEv", "*RenderAllCameras*"]
LISTED = ["*Carrying4StepEv", "*ResolvedOrder*", "*VisibleMasks*", "*BuildDrawList*"]
BENCHMARKS = [("house/frame_drawn", DRAWN), ("street/frame_drawn", DRAWN), ("house/frame", LISTED),
              ("street/frame", LISTED)]
HEADER = "# The functions a frame runs, in the order the linker places them first (tools/layout/make_order.py).\n"

NAMED = re.compile(r"^(c?fn|c?ob|cfi|cfl)=\((\d+)\)(?: (.*))?$")
RECURSION = re.compile(r"'\d+$")  # callgrind tells a recursive call's levels apart as name'2


def self_costs(path, program):
    """Instructions of each function of `program` in one callgrind profile, its calls left out."""
    names = {"fn": {}, "ob": {}}
    costs = {}
    ob = fn = None
    after_call = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if after_call:  # the line after `calls=` is the call's inclusive cost
                after_call = False
                continue
            first = line[:1]
            if first.isdigit() or first in "+-*":
                if fn is not None and ob is not None and program in ob:
                    parts = line.split()
                    if len(parts) > 1:
                        costs[fn] = costs.get(fn, 0) + int(parts[1])
                continue
            if line.startswith("calls="):
                after_call = True
                continue
            m = NAMED.match(line.rstrip("\n"))
            if not m:
                continue
            kind, key, name = m.group(1), m.group(2), m.group(3)
            table = names["ob" if kind.endswith("ob") else "fn"] if kind in ("fn", "cfn", "ob", "cob") else None
            if table is None:
                continue
            if name is not None:
                table[key] = RECURSION.sub("", name)
            if kind == "ob":
                ob = table.get(key)
            elif kind == "fn":
                fn = table.get(key)
    return costs


def run_profiles(bench, folder):
    outs = []
    for name, timed in BENCHMARKS:
        out = os.path.join(folder, "callgrind." + name.replace("/", "_") + ".out")
        command = ["valgrind", "--tool=callgrind", "--demangle=no", "--collect-atstart=no",
                   "--callgrind-out-file=" + out]
        command += ["--toggle-collect=" + t for t in timed]
        command += [bench, "--benchmark_filter=^" + name + "/"]
        print("profiling", name, file=sys.stderr)
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        outs.append(out)
    return outs


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bench", default=os.path.join(ROOT, "build", "release", "bin", "mirrowen-bench"))
    parser.add_argument("--profile", nargs="*", help="callgrind profiles already made (--demangle=no)")
    parser.add_argument("--out", default=ORDER)
    args = parser.parse_args()

    program = os.path.basename(args.bench)
    with tempfile.TemporaryDirectory(dir=os.path.join(ROOT, "build")) as folder:
        profiles = args.profile or run_profiles(args.bench, folder)
        weights = {}
        for path in profiles:
            costs = self_costs(path, program)
            total = sum(costs.values()) or 1
            for name, cost in costs.items():
                weights[name] = weights.get(name, 0.0) + cost / total
    # Code that callgrind could not name (the calls' stubs) has no section of its own.
    names = sorted((n for n, w in weights.items() if w > 0 and not n.startswith("0x")), key=lambda n: (-weights[n], n))
    with open(args.out, "w", encoding="utf-8") as f:
        f.write(HEADER)
        for name in names:
            f.write(name + "\n")
    print(f"{len(names)} functions written to {os.path.relpath(args.out, ROOT)}", file=sys.stderr)


if __name__ == "__main__":
    main()
