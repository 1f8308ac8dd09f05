#!/usr/bin/env python3
"""Measures what a cold build costs, on a sample of its sources, without building the whole tree.

Takes every Nth source of a configured build folder's compile_commands.json (a build with precompiled
headers on, so each command names its header) and compiles it, without ccache and into /dev/null, once per
variant, the variants of one source run side by side so that the machine's load falls on all alike. Sums
the CPU time (user and system, compiler driver and assembler included) of each variant and scales it up to
the whole tree. The precompiled headers are made here as well, once per variant, and counted.

Variants: the default preset without and with precompiled headers, and with line tables only (-g1, as CI
builds); the sanitizer preset (-O0 -g with ASan and UBSan) without and with precompiled headers and -g1.

Usage: build-cost-sample.py BUILD_DIR [--every N] [--jobs J]"""
import argparse
import collections
import concurrent.futures
import json
import os
import shlex
import subprocess
import tempfile

ASAN_FLAGS = ["-fsanitize=address,undefined", "-fno-omit-frame-pointer", "-fno-sanitize-recover=undefined",
              "-DVQZ_ASSERTS=1"]


def split_pch(args):
    """The command without its precompiled header, and the header it named (None if none)."""
    out, header, skip = [], None, False
    for i, a in enumerate(args):
        if skip:
            skip = False
            continue
        if a == "-Winvalid-pch":
            continue
        if a == "-include" and args[i + 1].endswith("cmake_pch.hxx"):
            header, skip = args[i + 1], True
            continue
        out.append(a)
    return out, header


def as_asan(args):
    """The default preset's command as the sanitizer preset's Debug build gives it."""
    out = [a for a in args if a not in ("-O2", "-DNDEBUG")]
    return out[:1] + ASAN_FLAGS + out[1:]


VARIANTS = {
    "default, before": lambda a: (a, False),
    "default, headers": lambda a: (a, True),
    "default, headers, -g1": lambda a: (a + ["-g1"], True),
    "asan, before": lambda a: (as_asan(a), False),
    "asan, headers, -g1": lambda a: (as_asan(a) + ["-g1"], True),
}


def cpu_of(cmd, cwd):
    proc = subprocess.Popen(cmd, cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(proc.pid, 0)
    err = proc.stderr.read().decode(errors="replace")
    if status != 0 or "invalid-pch" in err or "not using" in err:
        raise RuntimeError(f"{' '.join(cmd)}\n{err}")
    return usage.ru_utime + usage.ru_stime


def strip_output(args):
    """The command without `-o FILE` and `-c SOURCE`, the source returned apart."""
    out, source, skip = [], None, None
    for i, a in enumerate(args):
        if skip:
            skip = None
            continue
        if a in ("-o", "-c"):
            if a == "-c":
                source = args[i + 1]
            skip = a
            continue
        out.append(a)
    return out, source


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--every", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=3)
    opts = parser.parse_args()
    entries = json.load(open(os.path.join(opts.build, "compile_commands.json")))
    # A header is made with the flags of the target that owns it, from its cmake_pch.hxx.cxx.
    owners = {e["file"][:-len(".cxx")]: e for e in entries if e["file"].endswith("cmake_pch.hxx.cxx")}
    entries = sorted((e for e in entries if "cmake_pch" not in e["file"]), key=lambda e: e["file"])
    sample = entries[::opts.every]
    work = tempfile.mkdtemp(prefix="build-cost-")

    # One precompiled header per header file and variant, made as CMake makes it.
    headers = {}
    jobs = []
    for e in sample:
        args, source = strip_output(shlex.split(e["command"]))
        plain, header = split_pch(args)
        e["plain"], e["source"] = plain, source
        if header and header not in headers:
            owner = owners[header]
            headers[header] = (split_pch(strip_output(shlex.split(owner["command"]))[0])[0], owner["directory"])
    gch = {}
    for n, (header, (plain, cwd)) in enumerate(sorted(headers.items())):
        for name, make in VARIANTS.items():
            cmd, uses = make(plain)
            if not uses:
                continue
            folder = os.path.join(work, f"{n}-{len(gch)}")
            os.makedirs(folder)
            copy = os.path.join(folder, "cmake_pch.hxx")
            with open(header) as src, open(copy, "w") as dst:
                dst.write(src.read())
            gch[(header, name)] = copy
            jobs.append((name, "header", cmd + ["-x", "c++-header", copy, "-o", copy + ".gch"], cwd))

    def run(job):
        name, kind, cmd, cwd = job
        return name, kind, cpu_of(cmd, cwd)

    totals = collections.defaultdict(float)
    header_totals = collections.defaultdict(float)
    with concurrent.futures.ThreadPoolExecutor(opts.jobs) as pool:
        for name, kind, seconds in pool.map(run, jobs):
            header_totals[name] += seconds
        jobs = []
        for e in sample:
            _, header = split_pch(strip_output(shlex.split(e["command"]))[0])
            for name, make in VARIANTS.items():
                cmd, uses = make(e["plain"])
                if uses and header:
                    cmd = cmd + ["-Winvalid-pch", "-include", gch[(header, name)]]
                jobs.append((name, "source", cmd + ["-c", e["source"], "-o", "/dev/null"], e["directory"]))
        for name, kind, seconds in pool.map(run, jobs):
            totals[name] += seconds

    base = {"default": totals["default, before"], "asan": totals["asan, before"]}
    print(f"{len(sample)} of {len(entries)} sources (every {opts.every}th), {len(headers)} precompiled headers")
    print(f"{'variant':24} {'sample CPU s':>12} {'whole tree CPU min':>19} {'vs before':>10} {'headers CPU s':>14}")
    for name in VARIANTS:
        whole = totals[name] * len(entries) / len(sample) / 60
        ratio = totals[name] / base[name.split(",")[0]]
        print(f"{name:24} {totals[name]:12.1f} {whole:19.1f} {ratio:10.2f} {header_totals[name]:14.1f}")


if __name__ == "__main__":
    main()
