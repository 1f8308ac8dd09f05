#!/usr/bin/env python3
"""Checks that the README's flag table lists every flag the game's --help prints.

Usage: check-readme-flags.py PATH/TO/vqz [README.md]. Prints each flag missing from the table (or listed
there but unknown to the game) and exits 1 when there is any.
"""
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def main():
    if len(sys.argv) < 2:
        sys.exit("usage: check-readme-flags.py PATH/TO/vqz [README.md]")
    readme = sys.argv[2] if len(sys.argv) > 2 else os.path.join(TOP, "README.md")
    shown = subprocess.run([sys.argv[1], "--help"], capture_output=True, text=True, timeout=60).stdout
    printed = set(re.findall(r"(?<![\w-])(--[a-z][a-z-]*)", shown))
    if not printed:
        sys.exit(f"{sys.argv[1]} --help printed no flags")
    with open(readme, encoding="utf-8") as f:
        rows = [line for line in f if line.startswith("| `")]
    listed = set()
    # Flags of the developer build only: a player's build does not print them, and needs not.
    developer_only = set()
    for row in rows:
        first = row.split("|")[1]
        found = re.findall(r"`(--[a-z][a-z-]*)", first)
        listed.update(found)
        if "developer build" in row.split("|")[2]:
            developer_only.update(found)
    problems = [f"README.md: the flag table lacks {flag}" for flag in sorted(printed - listed)]
    problems += [f"README.md: the flag table lists {flag}, which --help does not print"
                 for flag in sorted(listed - printed - developer_only)]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
