#!/usr/bin/env python3
"""The house drawn from the includes: which module (and which room of ui/)
includes which, checked against the layers.

    scripts/include-graph.py [--modules] [project root]

Prints one line per module with the modules it includes, then every rule an
include breaks, and exits 1 if there is one. With --modules, ui/ is drawn as
one module and its rooms are not checked; the build's test runs the full check.

- arrows only downward through the layers
      ui, cli, python  ->  study, run  ->  textfiles, engine, model
  (sideways within a layer is allowed, except between engine and model,
  which never include each other);
- within ui/, arrows only downward through its rooms
      app  ->  form  ->  studies  ->  viewer, browser  ->  charts  ->  common;
- the core (everything but ui/) never includes ui/ or Qt;
- no circle between modules or between rooms.

tests/, bench/ and fuzz/ stand above everything and are not drawn.
"""

import re
import sys
from pathlib import Path

# Lower number = lower layer; a module may include its own layer or below.
LAYERS = {
    "ui": 2, "cli": 2, "python": 2,
    "study": 1, "run": 1,
    "textfiles": 0, "engine": 0, "model": 0,
}
NEVER_EACH_OTHER = [("engine", "model")]

ROOMS = {
    "ui/app": 5,
    "ui/form": 4,
    "ui/studies": 3,
    "ui/viewer": 2, "ui/browser": 2,
    "ui/charts": 1,
    "ui/common": 0,
}

SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
PROJECT_INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
SYSTEM_INCLUDE = re.compile(r"^\s*#\s*include\s*<([^>]+)>", re.MULTILINE)


def module_of(path, rooms=True):
    """'ui/form/Form1.h' -> 'ui/form' ('ui' without rooms); 'engine/Errors.h' -> 'engine';
    None outside the modules."""
    parts = Path(path).parts
    if not parts or parts[0] not in LAYERS:
        return None
    if rooms and parts[0] == "ui" and len(parts) > 2:
        return "/".join(parts[:2])
    return parts[0]


def is_qt(header):
    return header.startswith("Q") or header.startswith("qt")


def read_graph(root, rooms):
    """{module: {included module: [(file, header), ...]}} and the Qt headers of the core."""
    arrows, qt_in_core = {}, []
    for top in LAYERS:
        for file in sorted((root / top).rglob("*")) if (root / top).is_dir() else []:
            if file.suffix not in SOURCE_SUFFIXES:
                continue
            relative = file.relative_to(root).as_posix()
            source = module_of(relative, rooms)
            text = file.read_text(encoding="utf-8", errors="replace")
            arrows.setdefault(source, {})
            for header in PROJECT_INCLUDE.findall(text):
                target = module_of(header, rooms)
                if target and target != source:
                    arrows[source].setdefault(target, []).append((relative, header))
            if top_module(source) != "ui":
                qt_in_core += [(relative, h) for h in SYSTEM_INCLUDE.findall(text) if is_qt(h)]
    return arrows, qt_in_core


def top_module(module):
    return module.split("/")[0]


def broken_rules(arrows):
    for source, targets in sorted(arrows.items()):
        for target, where in sorted(targets.items()):
            file, header = where[0]
            why = None
            s, t = top_module(source), top_module(target)
            if LAYERS[t] > LAYERS[s]:
                why = "runs back up the layers"
            elif (s, t) in NEVER_EACH_OTHER or (t, s) in NEVER_EACH_OTHER:
                why = f"{s} and {t} never include each other"
            elif s != "ui" and t == "ui":
                why = "the core never includes the window"
            elif s == t == "ui" and ROOMS.get(target, -1) > ROOMS.get(source, -1):
                why = "runs back up the rooms of ui/"
            if why:
                yield f"{source} -> {target} {why}: {file} includes \"{header}\""


def circles(arrows):
    """Every circle found by a depth-first walk, each as a list of modules."""
    found, state = [], {}

    def walk(module, path):
        state[module] = "open"
        for target in sorted(arrows.get(module, {})):
            if state.get(target) == "open":
                found.append(path[path.index(target):] + [target])
            elif target not in state:
                walk(target, path + [target])
        state[module] = "done"

    for module in sorted(arrows):
        if module not in state:
            walk(module, [module])
    return found


def main():
    arguments = sys.argv[1:]
    rooms = "--modules" not in arguments
    arguments = [a for a in arguments if a != "--modules"]
    root = Path(arguments[0]) if arguments else Path(__file__).resolve().parent.parent
    arrows, qt_in_core = read_graph(root, rooms)
    for source in sorted(arrows):
        print(f"{source:12} -> {', '.join(sorted(arrows[source])) or '(nothing)'}")

    problems = list(broken_rules(arrows))
    problems += [f"circle: {' -> '.join(c)}" for c in circles(arrows)]
    problems += [f"the core never includes Qt: {file} includes <{header}>" for file, header in qt_in_core]
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
