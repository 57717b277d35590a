#!/usr/bin/env python3
"""Counts what behaviours still carry by hand that the engine can carry for them, one labelled line a count.

Reads the source files of core, saving, extensions, menus and locations under src/. Comments never count, and
neither does the text of a string: `Invoke(*this, "Name")` is found by its shape, not by what the string says.

    python3 tools/layers/pattern_counts.py [--root TREE]
"""

import argparse
import os
import re
import sys
from pathlib import Path

LAYERS = ("core", "saving", "extensions", "menus", "locations")
# The layers whose behaviours a child plays with; the file-name and header counts look only here.
PLAY_LAYERS = ("extensions", "menus", "locations")
SOURCE = ".cpp"
HEADER = ".hpp"
CLASS_PREFIXES = ("mwe_", "mwc_", "mw_")
SAVE_HOOKS = ("onBeforeSave", "onAfterSave", "onBeforeLoad", "onAfterLoad", "onLoadedFromRestore")


def strip(text):
    """The code without its comments, every string and character literal emptied to "" or '' (raw strings too).

    Line breaks are kept, so that what is found still has its line."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append("\n" * text.count("\n", i, j) or " ")
            i = j
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append('""' + "\n" * text.count("\n", i, end))
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum():
                out.append(c)  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def matching(text, start, opening="{", closing="}"):
    """The index just past the bracket that closes the one at start (text[start] == opening)."""
    depth = 0
    for i in range(start, len(text)):
        if text[i] == opening:
            depth += 1
        elif text[i] == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


# An event handler taken off by hand: `Event.Remove<&C::M>(this)`, `RemoveAllOf`, `RemoveUntyped`, or a veto's
# predicate taken off its list, `list -= Veto::Of<&C::M>(this)`.
REMOVAL = re.compile(r"(?:\.|->)\s*Remove\s*<\s*&|\bRemoveAllOf\s*\(|\bRemoveUntyped\s*\(|-=\s*[\w:<>, &]*::Of\s*<")
# A class's own helper that takes its handlers off: `Bind<false>()` (MWInteractive's own), `Listen(false)`,
# `Subscribe(*socket, false)`, `Unsubscribe()`, `StopListening()`, `RemoveListeners()`; and the base's WhenDestroyed
# of MWInteractive, which does nothing but unbind its events.
UNBIND = re.compile(r"(?:\w*(?:Bind|Listen|Subscribe)\w*\s*(?:<\s*false\s*>\s*\(\s*\)|\([^;]*\b(?:false|nullptr)\s*\)))"
                    r"|\w*(?:Unsubscribe|StopListening|RemoveListeners)\s*\(\s*\)"
                    r"|(?:Core::)?MWInteractive::WhenDestroyed\s*\(\s*\)")
WHEN_DESTROYED = re.compile(
    r"\bvoid\s+(?:[\w:]+::)?WhenDestroyed\s*\(\s*\)\s*(?:const\s*)?(?:override\s*)?(?:final\s*)?\{")
INTEROGATION = re.compile(r"\bObjectInterogation\b")
HOOK_SUBSCRIPTION = re.compile(r"\b(?:%s)\s*\.\s*Add\b" % "|".join(SAVE_HOOKS))
SAVE_HOOK_NAME = re.compile(r"\b(?:%s)\b" % "|".join(SAVE_HOOKS))
LOOP = re.compile(r"\b(while|for)\s*\(")
NEXT_FRAME = re.compile(r"\bco_await\s+(?:Engine::)?NextFrame\s*\(")
IS_ASSIGNED = re.compile(r"!\s*[\w.\->\[\]()]*?IsAssigned\s*\(\s*\)")
CLOCK_READ = re.compile(r"\b(?:Now|Time|UnscaledTime|RealTime)\s*\(\s*\)")
ACCUMULATOR = re.compile(r"([\w.\->\[\]]+)\s*[-+]=[^;]*\b(?:Unscaled)?DeltaTime\s*\(\s*\)")
# `t = std::min(t + speed * DeltaTime(), 1.f)`: a variable stepped on by the frame's time.
STEPPED = re.compile(r"\b(\w+)\s*=[^;=][^;]*\b\1\b[^;]*\bDeltaTime\s*\(")
EXIT = re.compile(r"\bif\s*\((?=[^;]*\)\s*(?:\{\s*)?(?:break|co_return)\b)")
OVER = re.compile(r"\bOver\s*\(")
STRING_INVOKE = re.compile(r"\bInvoke\s*\(\s*\*\s*this\s*,\s*\"")
STRING_INVOKE_KIN = re.compile(r"\b(?:CancelInvoke|InvokeRepeating|IsInvoking)\s*\(\s*\*\s*this\s*,\s*\"")
STOP_ALL = re.compile(r"\bStopAllRoutines\s*\(")
SOUND_INSTANCE = re.compile(r"\bMWSoundManager\s*::\s*Instance\b")
SOUND_GUARD = re.compile(r"\bif\s*\(")
REGISTRATION = re.compile(r"^\s*MW_(?:COMPONENT|REGISTER)\s*\(", re.M)
FIELDS_LIST = re.compile(r"\bFields\s*<\s*&")
SAVED_REFERENCE = re.compile(r"^\s*(?:Core::)?R(?:GameObject|Component)\w*(?:<[^;]*>)?\s+\w+[^;(]*;", re.M)
AFTER_LOAD = re.compile(r"\bonAfterLoad\s*\.\s*Add\b")
CLASS = re.compile(r"\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:[^{;]*\{")
OPENING_USING = re.compile(r"^\s*using\s+(?:Engine|Core)::\w+\s*;", re.M)


def removals(code):
    return len(REMOVAL.findall(code))


def statements(body):
    """The simple statements of a body, with the heads of its ifs and loops, its elses and braces taken away."""
    kept, current, i = [], [], 0
    while i < len(body):
        head = re.compile(r"\b(?:if|while|for|switch)\s*\(").match(body, i)
        if head and (i == 0 or not (body[i - 1].isalnum() or body[i - 1] == "_")):
            i = matching(body, head.end() - 1, "(", ")")
            continue
        if body[i] == "(":
            end = matching(body, i, "(", ")")
            current.append(body[i:end])
            i = end
            continue
        if body[i] in "{};":
            text = re.sub(r"^(?:else\b\s*)+", "", "".join(current).strip())
            if text:
                kept.append(text)
            current = []
        else:
            current.append(body[i])
        i += 1
    text = re.sub(r"^(?:else\b\s*)+", "", "".join(current).strip())
    if text:
        kept.append(text)
    return kept


def only_unsubscribes(body):
    """Whether a WhenDestroyed body does nothing but take handlers off (through guards, local fetches and the
    base's own WhenDestroyed)."""
    found = False
    for s in statements(body):
        if REMOVAL.search(s) or UNBIND.fullmatch(s):
            found = True
        elif re.fullmatch(r"return", s) or re.fullmatch(r"[\w:]+::WhenDestroyed\s*\(\s*\)", s):
            continue
        elif re.fullmatch(r"(?:const\s+)?[\w:<>*& ]+?\s+\w+\s*=\s*[^=].*", s, re.S) and not re.search(r"\bnew\b", s):
            continue  # a local that fetches what the handlers were on
        else:
            return False
    return found


def opening_of(code, close):
    """The index of the brace that the one at close (text[close] == "}") closes."""
    depth = 0
    for i in range(close, -1, -1):
        if code[i] == "}":
            depth += 1
        elif code[i] == "{":
            depth -= 1
            if depth == 0:
                return i
    return 0


def loop_body(code, match):
    """(condition, body) of the loop whose head the match found; for the tail of a do-while, the block before it."""
    open_paren = match.end() - 1
    close = matching(code, open_paren, "(", ")")
    condition = code[open_paren + 1:close - 1]
    before = match.start() - 1
    while before >= 0 and code[before].isspace():
        before -= 1
    if match.group(1) == "while" and before >= 0 and code[before] == "}" and \
            code[close:close + 40].lstrip().startswith(";"):
        return condition, code[opening_of(code, before):before + 1]
    rest = close
    while rest < len(code) and code[rest].isspace():
        rest += 1
    if rest < len(code) and code[rest] == "{":
        return condition, code[rest:matching(code, rest)]
    end = code.find(";", rest)
    return condition, code[rest:end + 1 if end >= 0 else len(code)]


def timed_by(condition, body):
    """Whether a condition reads the clock, or a variable that the body moves on by the frame's time."""
    if CLOCK_READ.search(condition):
        return True
    moved = {a.group(1).split("->")[-1].split(".")[-1] for a in ACCUMULATOR.finditer(body)}
    moved |= set(STEPPED.findall(body))
    return bool(moved & set(re.findall(r"\b\w+\b", condition)))


def wait_loops_and_timed_loops(code):
    waits = timed = 0
    for m in LOOP.finditer(code):
        condition, body = loop_body(code, m)
        if not NEXT_FRAME.search(body):
            continue
        if m.group(1) == "while" and IS_ASSIGNED.search(condition):
            waits += 1
        elif timed_by(condition, body):
            timed += 1
        else:
            # Until the time is up: `for (;;) { ... if (Now() > end) break; co_await NextFrame(); }`
            for exit_ in EXIT.finditer(body):
                if timed_by(body[exit_.end() - 1:matching(body, exit_.end() - 1, "(", ")")], body):
                    timed += 1
                    break
    return waits, timed


def sound_guards(code):
    count = 0
    for m in SOUND_GUARD.finditer(code):
        open_paren = m.end() - 1
        if SOUND_INSTANCE.search(code[open_paren:matching(code, open_paren, "(", ")")]):
            count += 1
    return count


def rebinds_after_load(code, header):
    """Whether a source file's class keeps a saved reference (in its code or its header) and takes it up again in
    a handler of the static after-load hook: a saver that exists to rebind."""
    return bool(AFTER_LOAD.search(code) and (SAVED_REFERENCE.search(code) or SAVED_REFERENCE.search(header)))


def opens_with_shared_block(code):
    """Whether a header, before its first class, function or variable, declares engine or core names for itself."""
    first = CLASS.search(code)
    head = code[:first.start()] if first else code
    return bool(OPENING_USING.search(head))


def files(root):
    src = root / "src"
    for layer in LAYERS:
        folder = src / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix in (SOURCE, HEADER) and path.is_file():
                yield layer, path


def counts(root):
    """The counts of the tree at root, in the order they are printed: (label, number)."""
    c = dict.fromkeys([
        "removals", "destroyed", "destroyed_only", "interogation", "hook_files", "savers", "waits", "timed",
        "accumulators", "over", "over_files", "invokes", "invoke_kin", "stop_all", "sound", "sound_guards", "sources",
        "prefixed", "prefixed_play", "registering", "registering_six", "headers", "shared_block", "fields"], 0)
    prefixes = dict.fromkeys(CLASS_PREFIXES, 0)
    for layer, path in files(root):
        try:
            code = strip(path.read_text(encoding="utf-8", errors="replace"))
        except OSError:
            continue
        play = layer in PLAY_LAYERS
        c["removals"] += removals(code)
        for m in WHEN_DESTROYED.finditer(code):
            c["destroyed"] += 1
            body = code[m.end() - 1:matching(code, m.end() - 1)][1:-1]
            c["destroyed_only"] += only_unsubscribes(body)
        c["interogation"] += len(INTEROGATION.findall(code))
        if layer not in ("core", "saving") and HOOK_SUBSCRIPTION.search(code):
            c["hook_files"] += 1
        if layer not in ("core", "saving") and path.suffix == SOURCE:
            header = path.with_suffix(HEADER)
            header_code = strip(header.read_text(encoding="utf-8", errors="replace")) if header.is_file() else ""
            c["savers"] += rebinds_after_load(code, header_code)
        waits, timed = wait_loops_and_timed_loops(code)
        c["waits"] += waits
        c["timed"] += timed
        c["accumulators"] += len(ACCUMULATOR.findall(code))
        overs = len(OVER.findall(code))
        c["over"] += overs
        c["over_files"] += overs > 0
        c["invokes"] += len(STRING_INVOKE.findall(code))
        c["invoke_kin"] += len(STRING_INVOKE_KIN.findall(code))
        c["stop_all"] += len(STOP_ALL.findall(code))
        if layer != "core":
            c["sound"] += len(SOUND_INSTANCE.findall(code))
            c["sound_guards"] += sound_guards(code)
        c["fields"] += len(FIELDS_LIST.findall(code))
        name = path.name
        prefix = next((p for p in CLASS_PREFIXES if name.startswith(p)), None)
        if path.suffix == SOURCE:
            c["sources"] += 1
            if prefix:
                prefixes[prefix] += 1
                c["prefixed"] += 1
            registrations = len(REGISTRATION.findall(code))
            c["registering"] += registrations > 1
            c["registering_six"] += registrations >= 6
        if play and prefix:
            c["prefixed_play"] += 1
        if play and path.suffix == HEADER:
            c["headers"] += 1
            c["shared_block"] += opens_with_shared_block(code)
    by_prefix = ", ".join(f"{p} {prefixes[p]}" for p in CLASS_PREFIXES)
    return [
        ("hand removals of event handlers", c["removals"]),
        ("WhenDestroyed bodies", c["destroyed"]),
        ("WhenDestroyed bodies that only unsubscribe", c["destroyed_only"]),
        ("uses of ObjectInterogation", c["interogation"]),
        ("files outside core and saving that subscribe to the static save hooks", c["hook_files"]),
        ("components that rebind their saved references after a load", c["savers"]),
        ("wait loops while (!x.IsAssigned()) co_await NextFrame()", c["waits"]),
        ("hand-timed frame loops", c["timed"]),
        ("+= DeltaTime() accumulators", c["accumulators"]),
        (f"uses of Over, in {c['over_files']} file(s)", c["over"]),
        ('string Invoke(*this, "Name", ...) calls', c["invokes"]),
        ('string CancelInvoke, InvokeRepeating and IsInvoking (*this, "Name") calls', c["invoke_kin"]),
        ("StopAllRoutines calls", c["stop_all"]),
        ("uses of MWSoundManager::Instance outside core", c["sound"]),
        ("guards on MWSoundManager::Instance outside core", c["sound_guards"]),
        (f"source files named after a class prefix, of {c['sources']} ({by_prefix})", c["prefixed"]),
        ("files under extensions/, menus/ and locations/ named after a class prefix", c["prefixed_play"]),
        ("source files registering several components", c["registering"]),
        ("source files registering six components or more", c["registering_six"]),
        (f"headers of extensions, menus and locations opening with the shared using block, of {c['headers']}",
         c["shared_block"]),
        ("Fields<&C::a, ...> lists", c["fields"]),
    ]


def main(argv=None):
    here = Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", type=Path, default=here.parent.parent, help="the tree to count")
    args = parser.parse_args(argv)
    root = Path(os.path.normpath(args.root.resolve()))
    if not (root / "src").is_dir():
        print(f"{root}: no src/ folder to count", file=sys.stderr)
        return 2
    for label, number in counts(root):
        print(f"{number:6}  {label}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
