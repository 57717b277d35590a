#!/usr/bin/env python3
"""Lists every registered component that nothing puts into the game, and fails on one that is not allowed.

A component is put into the game when a scene or template names it (the content check of mirrowen-drive lists those
that none names, one "no content uses FULL.NAME" line each), or when the code under src/ adds it to an object
(`Add<Name>()`, `GetOrAdd<Name>()`, a function template that adds its argument called as `Lay<Name>(...)`, a
registration's `Requires<Name>()` that comes with the class requiring it), or names it in a string (a class added by
its name). Every other component is a class that no child can meet, so it must stand in allowed.txt beside this
script, one line each:

    ClassName: why no scene can hold it

A line without a reason, and a line whose class is placed after all or is not registered, are faults too, so that
the list stays true. Prints the faults, one a line, and exits 1 if there is any.
"""

import argparse
import re
import subprocess
import sys
from pathlib import Path

UNUSED = re.compile(r"^no content uses (\S+)$")
SOURCE_SUFFIXES = {".cpp", ".hpp", ".h", ".inl"}


def short_name(full):
    return re.split(r"[.+]", full)[-1]


def read_allowed(path):
    """(class -> reason, faults) of an allow list."""
    allowed, faults = {}, []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        name, _, reason = text.partition(":")
        name, reason = name.strip(), reason.strip()
        if not re.fullmatch(r"\w+", name) or not reason:
            faults.append(f"{path.name}:{number}: a line is `ClassName: why no scene can hold it`, got `{text}`")
        elif name in allowed:
            faults.append(f"{path.name}:{number}: {name} is listed twice")
        else:
            allowed[name] = reason
    return allowed, faults


TEMPLATE_HEAD = re.compile(r"template\s*<([^<>]*)>[^;{}()]*?\b(\w+)\s*\(")
TEMPLATE_PARAMETER = re.compile(r"\b(?:class|typename)\s+(\w+)")


def closing(text, at, opening, closer):
    """The index just past the bracket that closes the one at `at`, or len(text) when it never closes."""
    depth = 0
    for i in range(at, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closer:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def adding_templates(text):
    """The names of the function templates in `text` whose body adds an object of one of their type parameters."""
    found = set()
    for head in TEMPLATE_HEAD.finditer(text):
        parameters = TEMPLATE_PARAMETER.findall(head.group(1))
        if not parameters:
            continue
        after = closing(text, head.end() - 1, "(", ")")
        body = re.compile(r"[;{]").search(text, after)
        if not body or body.group() == ";":
            continue
        block = text[body.start():closing(text, body.start(), "{", "}")]
        adds = re.compile(r"\b(?:Add|GetOrAdd)<(?:" + "|".join(parameters) + r")>\s*\(")
        if adds.search(block):
            found.add(head.group(2))
    return found


def added_by_code(names, source):
    """The names among `names` that a source file under `source` adds or names in a string."""
    found = set()
    if not names:
        return found
    texts = [path.read_text(encoding="utf-8", errors="replace") for path in sorted(source.rglob("*"))
             if path.suffix in SOURCE_SUFFIXES and path.is_file()]
    alternatives = "|".join(sorted(map(re.escape, names)))
    name = r"(?:[\w:]*::)?(" + alternatives + r")\b"
    adding = {"Add", "GetOrAdd"} | set().union(*map(adding_templates, texts))
    adds = re.compile(r"\b(?:" + "|".join(sorted(adding)) + r")<" + name + r">\s*\(")
    required = re.compile(r"\bRequires<([^<>;]*)>\s*\(")
    strings = re.compile(r'"(?:[^"\n]*[.:])?(' + alternatives + r')"')
    for text in texts:
        found.update(m.group(1) for m in adds.finditer(text))
        found.update(m.group(1) for m in strings.finditer(text))
        for m in required.finditer(text):
            found.update(n for n in re.findall(name, m.group(1)))
    return found


def check(unused_full_names, source, allowed_path):
    """The faults, one a line, of a content check's unused components against the code and the allow list."""
    unused = {short_name(n) for n in unused_full_names}
    allowed, faults = read_allowed(allowed_path)
    unplaced = unused - added_by_code(unused, source)
    for name in sorted(unplaced - allowed.keys()):
        faults.append(f"{name} is registered, but no scene, template or code adds it: place it, or say in "
                      f"{allowed_path.name} why no scene can hold it")
    for name in sorted(allowed.keys() - unplaced):
        faults.append(f"{allowed_path.name}: {name} is " +
                      ("placed now, or no longer registered" if name not in unused else "added by code") + ": take its line out")
    return faults


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--drive", required=True, help="mirrowen-drive")
    parser.add_argument("--content", required=True, help="the content folder")
    parser.add_argument("--source", required=True, help="the src/ folder")
    parser.add_argument("--allowed", default=str(Path(__file__).resolve().parent / "allowed.txt"))
    args = parser.parse_args()
    run = subprocess.run([args.drive, "check", "--content", args.content], capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stdout + run.stderr)
        print("the content check failed", file=sys.stderr)
        return 1
    unused = [m.group(1) for m in map(UNUSED.match, run.stdout.splitlines()) if m]
    faults = check(unused, Path(args.source), Path(args.allowed))
    for fault in faults:
        print(fault)
    allowed = len(read_allowed(Path(args.allowed))[0])
    print(f"{len(unused)} components no content names, {allowed} of them allowed", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
