#!/usr/bin/env python3
"""Draws the status effects' icons (the character info's status badge and the status screen's pages show
them) into data/Sprites/Icons/: one 64x64 badge per effect type under Status/, named after the type, and
the same badge greyed under a white ring under Immunity/ for a temporary immunity to it. Each effect
template under data/Prefabs/Effects/ gets its badge as "uiIcon". A badge is a disc in the effect's colour
with a glyph of its family (a drop for what eats at the body, a flame, a star for what dazes, an arrow up
for a boon, an arrow down for a loss, a shield, a fuse, a coin). The output is deterministic.
"""
import json
import math
import os
import re

from png_files import png

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
SIZE = 64
OUTLINE = (24, 20, 28)
GLYPH = (250, 246, 236)

# Per effect type: the disc's colour and the glyph of its family.
EFFECTS = {
    "Stun": ((230, 200, 40), "star"),
    "Sleep": ((90, 110, 200), "star"),
    "Terror": ((120, 40, 140), "star"),
    "Blind": ((70, 70, 80), "star"),
    "Bleed": ((190, 30, 40), "drop"),
    "Poison": ((70, 170, 60), "drop"),
    "Fire": ((240, 110, 30), "flame"),
    "Cursed": ((150, 60, 190), "down"),
    "Virus": ((40, 150, 150), "drop"),
    "TimeBomb": ((200, 80, 40), "fuse"),
    "Weaken": ((140, 110, 90), "down"),
    "Shaken": ((200, 150, 90), "star"),
    "Strengthened": ((200, 60, 50), "up"),
    "Focus": ((60, 150, 230), "up"),
    "Explode": ((230, 60, 20), "fuse"),
    "Regen": ((60, 200, 110), "up"),
    "AutoCrit": ((240, 180, 40), "up"),
    "Invulnerable": ((210, 210, 220), "shield"),
    "Reflect": ((120, 200, 230), "shield"),
    "Gobbled_Justice": ((220, 190, 60), "coin"),
    "Gobbled_Gem": ((80, 210, 200), "coin"),
    "Action_Drained": ((110, 110, 160), "down"),
    "ZerididPoison": ((150, 230, 60), "drop"),
}


def inside_glyph(kind, x, y):
    """Whether the point (in [-1, 1] around the badge's centre, y down) lies on the glyph."""
    if kind == "drop":
        return (x * x + (y - 0.2) ** 2 < 0.16) or (y < 0.2 and abs(x) < (y + 0.6) * 0.5 and y > -0.6)
    if kind == "flame":
        return (x * x + (y - 0.25) ** 2 < 0.14) or (y < 0.25 and y > -0.65 and abs(x + 0.1 * math.sin(y * 6)) < (y + 0.65) * 0.45)
    if kind == "star":
        a = math.atan2(y, x)
        r = math.hypot(x, y)
        return r < 0.28 + 0.32 * max(0.0, math.cos(5 * (a + math.pi / 2))) ** 2
    if kind == "up":
        return (abs(x) < 0.14 and -0.1 < y < 0.6) or (y < 0.0 and y > -0.6 and abs(x) < (y + 0.6) * 0.9)
    if kind == "down":
        return (abs(x) < 0.14 and -0.6 < y < 0.1) or (y > 0.0 and y < 0.6 and abs(x) < (0.6 - y) * 0.9)
    if kind == "shield":
        return abs(x) < 0.45 and -0.5 < y < 0.6 and (y < 0.1 or abs(x) < (0.6 - y) * 0.9)
    if kind == "fuse":
        return (x * x + (y - 0.15) ** 2 < 0.2) or (abs(x - 0.25 + (y + 0.3) * 0.3) < 0.07 and -0.65 < y < -0.25)
    if kind == "coin":
        r = math.hypot(x, y)
        return 0.3 < r < 0.48 or (abs(x) < 0.08 and abs(y) < 0.22)
    return False


def badge(colour, kind, immune):
    half = SIZE / 2.0

    def pixel(px, py):
        x = (px + 0.5 - half) / (half - 2)
        y = (py + 0.5 - half) / (half - 2)
        r = math.hypot(x, y)
        if r > 1.0:
            return (0, 0, 0, 0)
        if immune and r > 0.84:
            return (250, 250, 250, 255)
        if r > (0.78 if immune else 0.9):
            return OUTLINE + (255,)
        if inside_glyph(kind, x / 0.7, y / 0.7):
            return GLYPH + (255,)
        c = colour
        if immune:
            grey = sum(c) // 3
            c = tuple((v + 2 * grey) // 3 for v in c)
        shade = 1.0 - 0.25 * max(0.0, y)
        return tuple(min(255, int(v * shade)) for v in c) + (255,)
    return pixel


def set_icon(path, icon):
    """Puts "uiIcon" beside the effect component's "effectType" in the template, keeping its layout."""
    text = open(path, encoding="utf-8").read()
    if '"uiIcon"' in text:
        text = re.sub(r'"uiIcon": "[^"]*"', '"uiIcon": "%s"' % icon, text)
    else:
        text = re.sub(r'(\n(\s*)"effectType": "[^"]*",)', r'\1\n\2"uiIcon": "%s",' % icon, text, count=1)
    json.loads(text)
    open(path, "w", encoding="utf-8").write(text)


def main():
    for sub in ("Status", "Immunity"):
        os.makedirs(os.path.join(DATA, "Sprites", "Icons", sub), exist_ok=True)
    for name, (colour, kind) in EFFECTS.items():
        png(os.path.join(DATA, "Sprites", "Icons", "Status", name + ".png"), SIZE, SIZE, badge(colour, kind, False))
        png(os.path.join(DATA, "Sprites", "Icons", "Immunity", name + ".png"), SIZE, SIZE, badge(colour, kind, True))
    folder = os.path.join(DATA, "Prefabs", "Effects")
    for file in sorted(os.listdir(folder)):
        path = os.path.join(folder, file)
        m = re.search(r'"effectType": "([^"]*)"', open(path, encoding="utf-8").read())
        if m and m.group(1) in EFFECTS:
            set_icon(path, "Sprites/Icons/Status/" + m.group(1))
        elif m:
            raise SystemExit("no badge for effect type " + m.group(1) + " in " + file)


if __name__ == "__main__":
    main()
