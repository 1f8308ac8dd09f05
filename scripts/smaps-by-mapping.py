#!/usr/bin/env python3
"""Resident memory of a process's map (a copy of /proc/<pid>/smaps) by mapping, largest first.

    scripts/smaps-by-mapping.py PEAK.smaps [OTHER.smaps ...] [--top N]

With one file: each mapping's resident MiB (file-backed mappings by file name, all their segments together;
`[heap]`, `[stack]`, the X window's shared image as `SYSV`, and the unnamed ones as `anonymous`), with the
part that is the process's own (anonymous or copied on write) beside it. With several: one column each,
the first file's order, so a peak can be put beside the floor program's (bench/floor/WindowFloor.cpp).
The benchmarks write these files with VQZ_PEAK_SMAPS=file (see bench/Level0Bench.cpp).
"""
import argparse
import collections
import os
import re

HEADER = re.compile(r"^[0-9a-f]+-[0-9a-f]+ \S+ \S+ \S+ \S+\s*(.*)$")


def by_mapping(path):
    rss = collections.Counter()
    own = collections.Counter()
    name = None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = HEADER.match(line)
            if m:
                where = m.group(1).strip()
                if not where:
                    name = "anonymous"
                elif where.startswith("/SYSV"):
                    name = "SYSV"
                elif where.startswith("["):
                    name = where
                else:
                    name = os.path.basename(where.replace(" (deleted)", ""))
                continue
            key, _, rest = line.partition(":")
            if key == "Rss":
                rss[name] += int(rest.split()[0])
            elif key in ("Private_Dirty", "Anonymous") and name not in ("anonymous", "[heap]", "[stack]"):
                # copied-on-write pages of a file mapping; anonymous mappings are the process's own whole
                own[name] += int(rest.split()[0]) if key == "Private_Dirty" else 0
    for name in ("anonymous", "[heap]", "[stack]"):
        own[name] = rss[name]
    return rss, own


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("files", nargs="+")
    ap.add_argument("--top", type=int, default=25, help="mappings to list before 'the rest' (default 25)")
    args = ap.parse_args()
    tables = [by_mapping(f) for f in args.files]
    first = tables[0][0]
    names = [n for n, _ in first.most_common()]
    for rss, _ in tables[1:]:
        names += [n for n, _ in rss.most_common() if n not in first]
    shown, rest = names[: args.top], names[args.top :]
    mib = lambda kib: f"{kib / 1024:8.1f}"
    print(f"{'mapping':40}" + "".join(f"{os.path.basename(f)[:18]:>20}" for f in args.files))
    for n in shown:
        print(f"{n[:40]:40}" + "".join(f"{mib(r[n])} (own {mib(o[n]).strip():>5})" for r, o in tables))
    if rest:
        print(f"{'the rest (' + str(len(rest)) + ')':40}" +
              "".join(f"{mib(sum(r[n] for n in rest))}{'':12}" for r, _ in tables))
    print(f"{'all':40}" + "".join(f"{mib(sum(r.values()))}{'':12}" for r, _ in tables))


if __name__ == "__main__":
    main()
