#!/usr/bin/env python3
"""Draws the party's weapon pictures (the armoury tiles, the equip popup and the HUD's weapon panel show
them) into data/Sprites/Weapons/: one 64x64 picture for every weapon template under
data/Prefabs/WeaponObjects/ whose "weaponSprite" lies there, its shape chosen by the weapon's class
(a blade, a gun, a fist or a circlet) and varied by its name, so that two weapons of one class still read
apart in a row of shop tiles. The output is deterministic.
"""
import json
import math
import os

from png_files import png

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "data")
SIZE = 64
OUTLINE = (24, 20, 28)

# Per weapon: the colours and proportions that set it apart from the others of its class.
BLADES = {  # length and width of the blade (in pixels), blade colour, grip colour, curve
    "RoseAntiqueDotanuki": (40, 5.0, (196, 178, 140), (120, 40, 40), 0.10),
    "RoseHarbourMachete": (30, 7.5, (170, 176, 180), (110, 80, 50), 0.05),
    "RoseRivetSabre": (36, 5.5, (150, 160, 170), (60, 60, 70), 0.14),
    "RoseNightshadeTanto": (22, 5.5, (90, 60, 120), (40, 30, 50), 0.0),
    "RoseStormCleaver": (32, 11.0, (120, 140, 170), (70, 60, 90), 0.0),
    "RoseLanternKatana": (42, 4.5, (250, 220, 120), (150, 60, 30), 0.12),
    "RoseGlassfangBlade": (38, 4.0, (190, 235, 250), (60, 100, 130), 0.0),
    "RoseWardenGreatsword": (46, 7.0, (200, 205, 215), (40, 60, 120), 0.0),
}
GUNS = {  # barrel length, body colour, grip colour, muzzle width
    "WolfChokeGun": (18, (100, 120, 90), (70, 50, 40), 9),
    "WolfScrapRevolver": (16, (140, 120, 100), (90, 60, 40), 5),
    "WolfLongbarrelCarbine": (26, (80, 85, 95), (120, 80, 50), 5),
}
FISTS = {  # glove colour, cuff colour, knuckle plates
    "DocTuffGloves": ((170, 110, 70), (210, 210, 200), False),
    "DocSplintGauntlets": ((200, 200, 190), (200, 60, 60), True),
}
CIRCLETS = {  # band colour, gem colour, spikes
    "SevenIronCrown": ((140, 140, 150), (120, 200, 255), True),
    "SevenHaloCirclet": ((240, 210, 110), (250, 250, 220), False),
}


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


class Canvas:
    """Shapes are painted in order; each one first lays a dark rim a pixel wider, so that the picture reads
    on the light shop tiles and on the dark HUD alike."""

    def __init__(self):
        self.pixels = [[(0, 0, 0, 0)] * SIZE for _ in range(SIZE)]

    def fill(self, inside, colour, rim=1.2, shade=True):
        for y in range(SIZE):
            for x in range(SIZE):
                d = inside(x + 0.5, y + 0.5)
                if d <= 0:
                    # Light from the upper left.
                    lit = 1.0 + (0.18 if shade and d > -2.0 and (x + y) < SIZE else 0.0)
                    self.pixels[y][x] = tuple(min(255, int(c * lit)) for c in colour) + (255,)
                elif d <= rim:
                    self.pixels[y][x] = OUTLINE + (255,)

    def capsule(self, ax, ay, bx, by, r, colour, **kw):
        self.fill(lambda x, y: segment_distance(x, y, ax, ay, bx, by) - r, colour, **kw)

    def box(self, x0, y0, x1, y1, colour, **kw):
        self.fill(lambda x, y: max(x0 - x, x - x1, y0 - y, y - y1), colour, **kw)

    def disc(self, cx, cy, r, colour, **kw):
        self.fill(lambda x, y: math.hypot(x - cx, y - cy) - r, colour, **kw)

    def ring(self, cx, cy, rx, ry, width, colour, **kw):
        def inside(x, y):
            e = math.hypot((x - cx) / rx, (y - cy) / ry)
            return abs(e - 1.0) * min(rx, ry) - width / 2
        self.fill(inside, colour, **kw)

    def write(self, path):
        png(path, SIZE, SIZE, lambda x, y: self.pixels[y][x])


def blade(c, length, width, steel, grip, curve):
    # Diagonal from the lower left (grip) to the upper right (tip); a curved blade bows towards the top.
    hx, hy = 14.0, 50.0
    ux, uy = math.sqrt(0.5), -math.sqrt(0.5)
    gx, gy = hx + ux * 12, hy + uy * 12
    steps = 8
    pieces = []
    for i in range(steps):
        t0, t1 = i / steps, (i + 1) / steps
        bow0, bow1 = curve * length * math.sin(math.pi * t0), curve * length * math.sin(math.pi * t1)
        taper = width / 2 * (1.0 - 0.55 * t1)
        pieces.append((gx + ux * length * t0 - uy * bow0, gy + uy * length * t0 + ux * bow0,
                       gx + ux * length * t1 - uy * bow1, gy + uy * length * t1 + ux * bow1, taper))
    # One shape for the whole blade, so that its pieces share a single rim.
    c.fill(lambda x, y: min(segment_distance(x, y, *p[:4]) - p[4] for p in pieces), steel)
    c.capsule(hx, hy, gx, gy, 2.6, grip)
    px, py = -uy, ux  # across the blade
    c.capsule(gx - 7 * px, gy - 7 * py, gx + 7 * px, gy + 7 * py, 2.0, (200, 170, 80))
    c.disc(hx - 1.5, hy + 1.5, 3.0, (200, 170, 80))


def gun(c, barrel, body, grip, muzzle):
    top = 24.0
    stock = 12 if barrel > 24 else 0
    left = (SIZE - (stock + 24 + barrel)) / 2 + stock
    c.capsule(left + 11, top + 6, left + 7, top + 26, 4.5, grip)  # the grip leans back
    c.box(left, top - 4, left + 22 + barrel, top + 5, body)  # frame and barrel
    c.box(left + 22 + barrel - 3, top - muzzle / 2, left + 22 + barrel + 2, top + muzzle / 2, body)
    c.disc(left + 20, top + 8, 5.0, body)  # cylinder or magazine
    c.box(left + 14, top + 5, left + 16, top + 12, OUTLINE, rim=0)  # trigger
    if stock:
        c.box(left - stock, top - 2, left + 2, top + 10, grip)


def fist(c, glove, cuff, plates):
    c.box(14, 40, 42, 56, cuff)
    c.fill(lambda x, y: max(abs(x - 28) - 16, abs(y - 27) - 15) - 0.0, glove)
    for i in range(4):  # knuckles
        cx = 16.5 + i * 7.5
        c.disc(cx, 14.5, 4.0, plates and (150, 155, 165) or glove)
    c.capsule(40, 36, 49, 26, 4.5, glove)  # thumb
    for i in range(3):  # finger creases
        x = 20.5 + i * 7.5
        c.box(x - 0.5, 12, x + 0.5, 26, OUTLINE, rim=0)


def circlet(c, band, gem, spikes):
    if spikes:
        for i in range(5):
            x = 14 + i * 9
            c.fill(lambda px, py, x=x: max(abs(px - x) - (py - 14) * 0.35, py - 36, 14 - py), band)
    c.ring(32, 38, 22, 10, 5.0, band)
    c.disc(32, 28 if spikes else 48, 5.0, gem)
    if not spikes:  # the glow of a halo
        c.ring(32, 38, 26, 13, 1.2, (255, 250, 200), rim=0)


def draw(name, cls):
    c = Canvas()
    if name in BLADES:
        blade(c, *BLADES[name])
    elif name in GUNS:
        gun(c, *GUNS[name])
    elif name in FISTS:
        fist(c, *FISTS[name])
    elif name in CIRCLETS:
        circlet(c, *CIRCLETS[name])
    else:  # a weapon added later still gets a picture of its class
        kind = {"Gun": "gun", "Gloves": "fist", "Focus": "circlet"}.get(cls, "blade")
        if kind == "gun":
            gun(c, 18, (120, 120, 130), (80, 60, 40), 5)
        elif kind == "fist":
            fist(c, (160, 130, 100), (200, 200, 200), False)
        elif kind == "circlet":
            circlet(c, (180, 180, 190), (200, 230, 255), False)
        else:
            blade(c, 36, 5.0, (180, 185, 195), (80, 60, 50), 0.0)
    return c


def main():
    templates = os.path.join(DATA, "Prefabs", "WeaponObjects")
    out = os.path.join(DATA, "Sprites", "Weapons")
    os.makedirs(out, exist_ok=True)
    for f in sorted(os.listdir(templates)):
        tpl = json.load(open(os.path.join(templates, f), encoding="utf-8"))
        for comp in tpl.get("components", []):
            fields = comp.get("fields", {})
            sprite = fields.get("weaponSprite", "")
            if sprite.startswith("Sprites/Weapons/"):
                name = sprite[len("Sprites/Weapons/"):]
                draw(name, fields.get("weaponClass", "")).write(os.path.join(out, name + ".png"))


if __name__ == "__main__":
    main()
