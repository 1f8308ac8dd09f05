#!/usr/bin/env python3
"""Checks every #include in engine/, src/ and app/ against the floors in scripts/layers.txt.

A folder may include its own floor and the floors below it. Only the windowed backend (engine/backend/sdl)
may include SDL or GL headers. Prints file:line and the broken rule for each offending include; exits 1
when there is any.
"""
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
PLATFORM_HEADERS = re.compile(r'^(SDL2?/|SDL[_.]|GL/|epoxy/|GLES)')
PLATFORM_FOLDER = "engine/backend/sdl"


def read_floors(path):
    floors = []  # (floor name, [folders]) bottom first
    with open(path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            name, sep, folders = line.partition(":")
            if not sep or not folders.split():
                sys.exit(f"{path}:{number}: expected 'floor: folder folder ...'")
            floors.append((name.strip(), folders.split()))
    return floors


def floor_of(path, folders_by_floor):
    """The floor index of a repository path, by its longest matching folder; None when no floor holds it."""
    best, best_len = None, -1
    for index, folders in enumerate(folders_by_floor):
        for folder in folders:
            if (path == folder or path.startswith(folder + "/")) and len(folder) > best_len:
                best, best_len = index, len(folder)
    return best


def resolve(include, including_file):
    """The repository path an include names: "engine/..." and "app/..." from the top, the rest from src/."""
    first = include.split("/", 1)[0]
    if first in ("engine", "app"):
        return include
    if os.path.exists(os.path.join(TOP, "src", include)):
        return "src/" + include
    local = os.path.normpath(os.path.join(os.path.dirname(including_file), include))
    if os.path.exists(os.path.join(TOP, local)):
        return local
    return None  # a system or library header


def main():
    floors = read_floors(os.path.join(TOP, "scripts", "layers.txt"))
    names = [name for name, _ in floors]
    folders_by_floor = [folders for _, folders in floors]
    problems = []
    for root in ("engine", "src", "app"):
        for dirpath, _, files in os.walk(os.path.join(TOP, root)):
            for file in sorted(files):
                if not file.endswith((".h", ".hpp", ".cpp", ".cc")):
                    continue
                rel = os.path.relpath(os.path.join(dirpath, file), TOP)
                mine = floor_of(rel, folders_by_floor)
                if mine is None:
                    problems.append(f"{rel}: no floor in scripts/layers.txt holds this file")
                    continue
                with open(os.path.join(TOP, rel), encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        bracket, include = match.groups()
                        if PLATFORM_HEADERS.match(include) and not rel.startswith(PLATFORM_FOLDER + "/"):
                            problems.append(f"{rel}:{number}: includes <{include}>: only {PLATFORM_FOLDER} "
                                            "may include SDL or GL headers")
                            continue
                        if bracket == "<":
                            continue
                        target = resolve(include, rel)
                        if target is None:
                            continue
                        theirs = floor_of(target, folders_by_floor)
                        if theirs is not None and theirs > mine:
                            problems.append(f"{rel}:{number}: includes \"{include}\": the {names[mine]} floor "
                                            f"may not include the {names[theirs]} floor above it")
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} include(s) run up a floor; see scripts/layers.txt")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
