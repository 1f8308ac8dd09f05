#!/usr/bin/env python3
"""Checks that the README and the docs name only flags, scenes, files and templates that exist.

Usage: check-doc-names.py PATH/TO/vqz [FILE.md ...] (default: README.md, docs/*.md, bench/README.md).
Reads every `backticked` name and checks what it can tell apart:
  --flag           the game's --help prints it (or the README's flag table marks it developer build only)
  --scene NAME     data/Scenes/NAME.json exists
  a/path.ext       exists under the repository or under data/ (build/ and the save folder are made at run time)
  CamelCaseName    a word of that name stands in the code or the content (a kind, template, scene or file)
Prints each name that names nothing, with its file and line, and exits 1 when there is any.
"""
import glob
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORD_DIRS = ["engine", "src", "app", "data", "tests", "bench", "fuzz", "scripts", "cmake", ".ci"]
WORD_EXTS = {".cpp", ".h", ".json", ".txt", ".csv", ".py", ".sh", ".cmake"}
PATH_EXTS = {".json", ".txt", ".csv", ".cpp", ".h", ".py", ".sh", ".md", ".png", ".svg", ".wav", ".ogg",
             ".cmake", ".ttf"}
# Made when the game or the build runs (the build tree, the save folder), so a fresh checkout has none of them.
RUNTIME_PREFIXES = ("build/", "cloud/", "$", "~", "/")
BACKTICK = re.compile(r"`([^`\n]+)`")
CAMEL = re.compile(r"^[A-Z][a-z0-9]+(?:[A-Z0-9][A-Za-z0-9]*)+$")


def code_words():
    """The words, flags and file names of the code and the content."""
    words, flags, files = set(), set(), set(os.listdir(TOP))
    for name in ("CMakeLists.txt", "CMakePresets.json", "play.sh", "test.sh"):
        with open(os.path.join(TOP, name), encoding="utf-8") as f:
            flags.update(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", f.read()))
    for d in WORD_DIRS:
        for root, dirs, names in os.walk(os.path.join(TOP, d)):
            files.update(dirs)
            for name in names:
                stem, ext = os.path.splitext(name)
                words.add(stem)
                files.add(name)
                if ext not in WORD_EXTS and name != "run":
                    continue
                try:
                    with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                        text = f.read()
                except OSError:
                    continue
                words.update(re.findall(r"[A-Za-z_][A-Za-z0-9_]*", text))
                if d != "data":
                    flags.update(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", text))
    return words, flags, files


def known_flags(vqz, readme):
    shown = subprocess.run([vqz, "--help"], capture_output=True, text=True, timeout=60).stdout
    flags = set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", shown))
    if not flags:
        sys.exit(f"{vqz} --help printed no flags")
    # Flags of the developer build only stand in the README's flag table, marked so.
    with open(readme, encoding="utf-8") as f:
        for line in f:
            cells = line.split("|")
            if line.startswith("| `") and len(cells) > 2 and "developer build" in cells[2]:
                flags.update(re.findall(r"`(--[a-z][a-z-]*)", cells[1]))
    return flags


def path_exists(path, files):
    if path.startswith(RUNTIME_PREFIXES):
        return True
    path = path.rstrip("/").split("#")[0]
    placeholder = any(re.fullmatch(r"[A-Z][A-Z_]+(\.\w+)?", piece) and piece not in files
                      for piece in path.split("/"))
    if placeholder or any(ch in path for ch in "*<>{}|…") or path.startswith(RUNTIME_PREFIXES):
        return True
    if "/" not in path:
        return path in files
    # A template or picture is named as the game loads it: under data/, without its extension.
    return any(os.path.exists(os.path.join(TOP, base, path)) or glob.glob(os.path.join(TOP, base, path) + ".*")
               for base in ("", "data", "src"))


def looks_like_path(text):
    if " " in text or "://" in text or text.startswith("BM_"):
        return False
    return "/" in text or os.path.splitext(text)[1] in PATH_EXTS


def problems_in(doc, flags, words, files):
    found = []
    rel = os.path.relpath(doc, TOP)
    with open(doc, encoding="utf-8") as f:
        lines = f.read().splitlines()
    in_block = False
    for number, line in enumerate(lines, 1):
        if line.lstrip().startswith("```"):
            in_block = not in_block
            continue
        if in_block:
            continue
        for name in BACKTICK.findall(line):
            name = name.strip()
            parts = name.split()
            # Another program's flags are its own business; ours are the game's, the scripts' and the builds'.
            ours = bool(parts) and (parts[0].startswith("--") or parts[0] in files or
                                    os.path.basename(parts[0]) in files or parts[0] in ("vqz", "ctest"))
            for i, part in enumerate(parts if ours else []):
                if part.startswith("--") and re.fullmatch(r"--[a-z][a-z-]*(=.*)?", part):
                    flag = part.split("=")[0]
                    if flag not in flags:
                        found.append(f"{rel}:{number}: `{name}`: nothing here takes the flag {flag}")
                    if flag == "--scene" and i + 1 < len(parts):
                        scene = parts[i + 1]
                        if not scene.isupper() and not os.path.exists(os.path.join(TOP, "data", "Scenes", scene + ".json")):
                            found.append(f"{rel}:{number}: `{name}`: no scene data/Scenes/{scene}.json")
            first = parts[0] if parts else ""
            if len(parts) == 1 and looks_like_path(first):
                if not path_exists(first, files):
                    found.append(f"{rel}:{number}: `{name}`: no such file or folder")
            elif first.startswith("./") and looks_like_path(first) and not path_exists(first[2:], files):
                found.append(f"{rel}:{number}: `{name}`: no such file {first}")
            elif len(parts) == 1 and CAMEL.match(first) and first not in words:
                found.append(f"{rel}:{number}: `{name}`: names nothing in the code or the content")
            elif len(parts) == 1 and first.startswith("BM_") and "…" not in first and re.split(r"[/<…]", first)[0] not in words:
                found.append(f"{rel}:{number}: `{name}`: no benchmark of that name")
    return found


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: check-doc-names.py PATH/TO/vqz [FILE.md ...]")
    readme = os.path.join(TOP, "README.md")
    docs = sys.argv[2:] or [readme, os.path.join(TOP, "bench", "README.md")] + sorted(
        glob.glob(os.path.join(TOP, "docs", "*.md")))
    words, flags, files = code_words()
    flags |= known_flags(sys.argv[1], readme)
    problems = []
    for doc in docs:
        problems += problems_in(doc, flags, words, files)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
