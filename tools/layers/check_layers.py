#!/usr/bin/env python3
"""Checks that every file under src/ includes only from its own layer or the layers above it.

The order of the layers is in layers.txt beside this script. A location (src/locations/<name>/) includes no other
location; what two locations use lives in src/locations/shared/, which itself includes no location. apps/, tools/,
tests/ and bench/ may include anything, so they are not read.

With --pattern it also refuses what the engine now carries for a behaviour: a handler taken off by hand in
`WhenDestroyed` (an event drops a destroyed subscriber by itself), `MWSoundManager::Instance` outside core and the
engine (`PlayOnce` and `OwnSound` serve), a subscription to the static save hooks in extensions, menus or locations
(a behaviour overrides `WhenSaving` and `WhenLoaded`), and a file in those layers named after a class prefix.

Prints one `file:line: what is wrong` per fault and exits 1 if there is any.
"""

import argparse
import os
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import pattern_counts  # noqa: E402

SOURCE_SUFFIXES = {".cpp", ".cc", ".cxx", ".hpp", ".hh", ".h", ".inl", ".ipp", ".tpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
LOCATIONS = "locations"
SHARED = "shared"
# Where --pattern refuses the static save hooks and class-prefixed file names.
PLAY_LAYERS = ("extensions", "menus", "locations")
# Where the sound manager's instance may still be reached: its own layer, and what lies below it.
SOUND_LAYERS = ("engine", "storage", "serialization", "core")


def read_layers(path):
    layers = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        line = line.split("#", 1)[0].strip()
        if line:
            layers.append(line)
    return layers


def place_of(rel_parts):
    """(layer, location) of a path relative to src/; location is None outside a location folder."""
    layer = rel_parts[0] if len(rel_parts) > 1 else None
    location = rel_parts[1] if layer == LOCATIONS and len(rel_parts) > 2 else None
    return layer, location


def resolve(src, including_file, quote, name):
    """The parts under src/ of the file that an include names, or None when it names nothing under src/.

    A quoted include is looked up beside the including file first, as the compiler does, then under src/, which is
    the one include folder of every layer. An include that is not found is judged by its spelling when its first
    folder is a layer's name, so a missing or generated header is still held to the rule.
    """
    candidates = []
    if quote == '"':
        candidates.append(including_file.parent / name)
    candidates.append(src / name)
    for candidate in candidates:
        full = Path(os.path.normpath(candidate))
        if full.is_file():
            try:
                return full.relative_to(src).parts
            except ValueError:
                return None
    if quote == '"' and name.startswith("."):
        beside = Path(os.path.normpath(including_file.parent / name))
        try:
            return beside.relative_to(src).parts
        except ValueError:
            return None
    return Path(os.path.normpath(name)).parts


def line_of(code, position):
    return code.count("\n", 0, position) + 1


def pattern_faults(shown, name, layer, text):
    """What the pattern retires in one file under src/, as (file, line, message)."""
    faults = []
    if layer == "engine":
        return faults
    code = pattern_counts.strip(text)
    for m in pattern_counts.WHEN_DESTROYED.finditer(code):
        end = pattern_counts.matching(code, m.end() - 1)
        for removal in pattern_counts.REMOVAL.finditer(code, m.end(), end):
            faults.append((shown, line_of(code, removal.start()),
                           "takes a handler off in WhenDestroyed: an event drops a destroyed subscriber by itself"))
    if layer not in SOUND_LAYERS:
        for m in pattern_counts.SOUND_INSTANCE.finditer(code):
            faults.append((shown, line_of(code, m.start()), "reaches MWSoundManager::Instance outside core: "
                           "PlayOnce plays a one-shot, OwnSound a sound a thing keeps"))
    if layer in PLAY_LAYERS:
        for m in pattern_counts.HOOK_SUBSCRIPTION.finditer(code):
            hook = pattern_counts.SAVE_HOOK_NAME.search(code, m.start()).group(0)
            faults.append((shown, line_of(code, m.start()), f"subscribes to the static save hook {hook}: a "
                           "behaviour overrides WhenSaving or WhenLoaded instead"))
        prefix = next((p for p in pattern_counts.CLASS_PREFIXES if name.startswith(p)), None)
        if prefix:
            faults.append((shown, 1, f"is named after the class prefix {prefix}: a file is named for the thing a "
                           "child points at"))
    return faults


def check(root, layers, pattern=False):
    """All faults of the tree at root, as (file, line, message), in file order. With pattern, the rules of
    pattern_faults too, after the include faults of each file."""
    src = Path(os.path.normpath(root / "src"))
    rank = {layer: i for i, layer in enumerate(layers)}
    faults = []
    if not src.is_dir():
        return faults
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCE_SUFFIXES or not path.is_file():
            continue
        shown = path.relative_to(root).as_posix()
        layer, location = place_of(path.relative_to(src).parts)
        if layer is None:
            continue
        if layer not in rank:
            faults.append((shown, 1, f"src/{layer}/ is not a layer; the layers are: {', '.join(layers)}"))
            continue
        try:
            text = path.read_text(encoding="utf-8", errors="replace")
        except OSError as error:
            faults.append((shown, 1, f"cannot be read: {error}"))
            continue
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quote, name = match.groups()
            parts = resolve(src, path, quote, name)
            if not parts:
                continue
            their_layer, their_location = place_of(parts)
            if their_layer not in rank:
                continue
            if rank[their_layer] > rank[layer]:
                allowed = ", ".join(layers[: rank[layer] + 1])
                faults.append((shown, number, f'includes "{name}" of layer {their_layer}; {layer} may include '
                               f"only {allowed}"))
            elif layer == LOCATIONS and location is not None and their_location is not None \
                    and their_location not in (location, SHARED):
                if location == SHARED:
                    why = "locations/shared/ includes no location"
                else:
                    why = "a location includes no other location: move what both use to locations/shared/"
                faults.append((shown, number, f'includes "{name}" of location {their_location}; {why}'))
        if pattern:
            faults.extend(pattern_faults(shown, path.name, layer, text))
    return faults


def main(argv=None):
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=here.parent.parent, help="the project's top folder")
    parser.add_argument("--layers", type=Path, default=here / "layers.txt", help="the file listing the layers")
    parser.add_argument("--pattern", action="store_true",
                        help="also refuse what the engine now carries for a behaviour (see above)")
    args = parser.parse_args(argv)
    root = Path(os.path.normpath(args.root.resolve()))
    faults = check(root, read_layers(args.layers), pattern=args.pattern)
    for file, line, message in faults:
        print(f"{file}:{line}: {message}")
    if faults:
        print(f"layer check: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
