#!/usr/bin/env python3
"""Checks that the engine's folders include each other one way only and that no unit of it
includes itself through others. Usage: engine_includes.py SRC_DIR"""
import os
import re
import sys

# A folder may include itself and the folders before it; "" is the controller's own folder.
ORDER = ["outcome", "ssh", "trust", "state", "runs", "", "keeper", "sidebar"]

INCLUDE = re.compile(r'^#include "([^"]+)\.h"', re.MULTILINE)


def units(src):
    found = {}
    top = os.path.join(src, "mount")
    for folder, _, names in os.walk(top):
        for name in names:
            if name.endswith((".h", ".cpp")):
                relative = os.path.relpath(os.path.join(folder, os.path.splitext(name)[0]), src)
                found.setdefault(relative, []).append(os.path.join(folder, name))
    return found


def includes(src, unit, paths):
    own_folder = os.path.dirname(unit)
    for path in paths:
        with open(path, encoding="utf-8") as text:
            for name in INCLUDE.findall(text.read()):
                target = name if "/" in name else os.path.join(own_folder, name)
                if target != unit and target.startswith("mount/"):
                    yield target


def folder_of(unit):
    return os.path.dirname(unit)[len("mount/"):] if unit.count("/") > 1 else ""


def main(src):
    graph = {unit: set(includes(src, unit, paths)) for unit, paths in units(src).items()}
    faults = []
    for unit, targets in sorted(graph.items()):
        if folder_of(unit) not in ORDER:
            faults.append(f"{unit}: folder {folder_of(unit)!r} has no place in the order")
            continue
        for target in sorted(targets):
            if target not in graph:
                faults.append(f"{unit} includes {target}, which is not there")
            elif folder_of(target) not in ORDER or ORDER.index(folder_of(target)) > ORDER.index(folder_of(unit)):
                faults.append(f"{unit} includes {target}, a folder after its own")
    faults += cycles(graph)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


def cycles(graph):
    found, state = [], {}

    def visit(unit, trail):
        state[unit] = "open"
        for target in sorted(graph.get(unit, ())):
            if state.get(target) == "open":
                found.append("include loop: " + " -> ".join(trail[trail.index(target):] + [target]))
            elif target not in state:
                visit(target, trail + [target])
        state[unit] = "done"

    for unit in sorted(graph):
        if unit not in state:
            visit(unit, [unit])
    return found


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
