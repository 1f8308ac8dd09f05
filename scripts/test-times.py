#!/usr/bin/env python3
"""Prints the time of each test area (its tests' times added up, and its slowest test) and the slowest tests
of the last CTest run in a build folder, from the JUnit file `ctest --output-junit test-times.xml` wrote
there, so a slow newcomer is seen at once. Usage: test-times.py BUILD_DIR"""
import collections
import json
import os
import subprocess
import sys
import xml.etree.ElementTree as ET


def areas_by_test(build):
    """The area (the first label) of each test, as CTest lists them."""
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], capture_output=True,
                             text=True, check=True).stdout
    out = {}
    for test in json.loads(listing).get("tests", []):
        for prop in test.get("properties", []):
            if prop.get("name") == "LABELS" and prop.get("value"):
                out[test["name"]] = prop["value"][0]
    return out


def main(build, slowest=10):
    area_of = areas_by_test(build)
    cases = []
    for case in ET.parse(os.path.join(build, "test-times.xml")).getroot().iter("testcase"):
        name = case.get("name", "")
        seconds = float(case.get("time", "0") or 0)
        cases.append((seconds, name, area_of.get(name, "(no label)")))
    if not cases:
        print("no test times found in", path)
        return
    areas = collections.defaultdict(lambda: [0.0, 0, 0.0, ""])
    for seconds, name, area in cases:
        a = areas[area]
        a[0] += seconds
        a[1] += 1
        if seconds >= a[2]:
            a[2], a[3] = seconds, name
    print(f"{'area':<16}{'tests':>7}{'sum s':>10}{'slowest s':>11}  slowest test")
    for area, (total, count, top, topName) in sorted(areas.items(), key=lambda kv: -kv[1][0]):
        print(f"{area:<16}{count:>7}{total:>10.1f}{top:>11.1f}  {topName}")
    print(f"the {slowest} slowest tests:")
    for seconds, name, _ in sorted(cases, reverse=True)[:slowest]:
        print(f"{seconds:>9.1f} s  {name}")


if __name__ == "__main__":
    main(sys.argv[1])
