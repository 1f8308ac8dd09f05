#!/usr/bin/env python3
"""Writes the list of functions that the release link of vqz lays out first and together.

The game's code is mapped into memory in large pieces of the file, whether every function in a piece runs
or not: a session that runs a function here and there keeps nearly the whole program resident. Laid out
by this list, the functions a session runs (the start, the boot scene, the intro, the map and a level's
turns) share pages, and the code no session reaches stays in pages that are never mapped.

The list is made from callgrind profiles taken with --demangle=no (function names as the linker knows
them). Only functions the given program defines in its code are kept, sorted by name so that a new list
differs from the old one only where the game changed. A list that misses new functions or names gone ones
costs only memory: the link places what the list does not name after it, as before.

The list (one name a line, some 20,000 names, 4 MB of text) is kept compressed, as
cmake/vqz-function-order.tar.gz holding vqz-function-order.txt; the configure step unpacks it into the build
tree. The archive is written the same way every time (no dates, no owner), so an unchanged list gives the
same bytes.

Usage: make-vqz-function-order.py VQZ CALLGRIND_OUT... [-o cmake/vqz-function-order.tar.gz]

The profiles of the committed list (1 and 2 taken in a `default` tree, 3 in `lean`: the names are the same;
LP_NUM_THREADS=0 keeps llvmpipe's drawing on the profiled thread; an X server on DISPLAY):
  1. the start and the boot scene in a window:
       SDL_AUDIODRIVER=dummy LP_NUM_THREADS=0 valgrind --tool=callgrind --demangle=no \
           --callgrind-out-file=win.out build/lean/vqz --resolution 1280x720 --save-dir <empty folder> \
           --frames 40
  2. ten enemy turns of Level0, headless, from the boot on:
       valgrind --tool=callgrind --demangle=no --callgrind-out-file=turns.out \
           build/lean/bench/Level0Bench --benchmark_filter=BM_Level0TenEnemyTurns
  3. the peak memory benchmark's session (map, briefing, Level0's first turn in a window), with a script
     named vqz beside a copy of the benchmark (it starts the vqz next to it) that runs
       LP_NUM_THREADS=0 valgrind --tool=callgrind --demangle=no --callgrind-out-file=session.out \
           <the real vqz> "$@"
     and `callgrind_control -d` every ten seconds while it runs (the benchmark ends the game with SIGTERM,
     or SIGKILL when it waits too long, so the profile is kept in parts: session.out.1, .2, ...).
"""
import argparse
import gzip
import io
import re
import subprocess
import sys
import tarfile

# "fn=(12) name" names a function the first time, "fn=(12)" (and cfn=) refers back to it.
FN_LINE = re.compile(r"^c?fn=\((\d+)\)(?: (.+))?$")
COST_LINE = re.compile(r"^[+-]?\d+|^\*")


def functions_run(profile):
    """Mangled names of the functions with instructions of their own in one callgrind profile."""
    names, ran = {}, set()
    current = None
    with open(profile, errors="replace") as f:
        for line in f:
            line = line.rstrip("\n")
            m = FN_LINE.match(line)
            if m:
                ident, name = m.group(1), m.group(2)
                if name:
                    names[ident] = name
                if line.startswith("fn="):
                    current = ident
                continue
            if line.startswith("calls="):
                # The next cost line is the call's inclusive cost, not the caller's own instructions.
                next(f, None)
                continue
            if current is not None and COST_LINE.match(line):
                ran.add(current)
    return {names[i] for i in ran if i in names}


def defined_code(program):
    """Names of the functions the program's own code defines."""
    out = subprocess.run(["nm", "--defined-only", program], check=True, capture_output=True, text=True).stdout
    rows = (line.split() for line in out.splitlines())
    return {r[2] for r in rows if len(r) == 3 and r[1] in ("t", "T", "w", "W")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("profiles", nargs="+")
    parser.add_argument("-o", "--output", default="cmake/vqz-function-order.tar.gz")
    args = parser.parse_args()
    ran = set()
    for p in args.profiles:
        ran |= functions_run(p)
    # callgrind names a local copy "name'2" for a second object; the linker knows the name alone.
    ran = {n.split("'")[0] for n in ran}
    kept = sorted(ran & defined_code(args.program))
    if not kept:
        sys.exit("no function of the program ran in the profiles: was it built with symbols?")
    text = ("\n".join(kept) + "\n").encode()
    packed = io.BytesIO()
    with tarfile.open(fileobj=packed, mode="w", format=tarfile.USTAR_FORMAT) as tar:
        entry = tarfile.TarInfo("vqz-function-order.txt")
        entry.size, entry.mtime, entry.mode = len(text), 0, 0o644
        tar.addfile(entry, io.BytesIO(text))
    with open(args.output, "wb") as f:
        f.write(gzip.compress(packed.getvalue(), compresslevel=9, mtime=0))
    print(f"{len(kept)} functions written to {args.output}")


if __name__ == "__main__":
    main()
