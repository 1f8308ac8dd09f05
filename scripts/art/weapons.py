"""The heroes' weapons as the armoury and the weapon panels show them: each weapon's silhouette lying
corner to corner on a steel tile (steel marks equipment), its grip or trim in its bearer's colour."""
from style import HEROES, INK, STEEL, LINE, RADIUS
from svg import doc, lin, path, circle, rect, ellipse, group

BLADE, EDGE, DARK_BLADE = "#d5dbe3", "#f6f8fc", "#586170"


def _blade(length, width, curve=0.0, tip=12, colour=BLADE):
    """A blade along the x axis from 0 to `length` (its back at -width/2), with a point at the end and a
    bend of `curve` (units the tip rises)."""
    h = width / 2
    c = curve
    d = ("M0 %s Q%s %s %s %s L%s %s Q%s %s 0 %s Z" % (
        -h, length * 0.55, -h - c, length - tip, -h - c * 1.25, length, -c * 1.4,
        length * 0.6, h - c * 0.8, h))
    edge = "M4 %s Q%s %s %s %s" % (h - 1.5, length * 0.6, h - c * 0.8 - 1.5, length - tip * 0.6, -c * 1.3)
    return path(d, colour) + path(edge, "none", stroke=EDGE, width=2, extra='opacity="0.8"')


def _grip(length, colour, wrap=True):
    body = rect(-length, -4.5, length, 9, colour, r=3)
    if wrap:
        body += "".join(path("M%s -4.5 L%s 4.5" % (-length + 4 + i * 7, -length + 8 + i * 7), "none",
                             stroke=INK, width=1.6) for i in range(int(length // 7)))
    return body


def sword(name, hero):
    c = HEROES[hero]
    grip = c["outfit"]
    kinds = {
        # length, width, curve, guard, grip length, blade colour
        "LanternKatana": (66, 9, 5, "round", 20, BLADE),
        "AntiqueDotanuki": (64, 12, 4, "round", 22, "#c8ccd0"),
        "NightshadeTanto": (38, 10, 1, "round", 16, "#7a6a9a"),
        "HarbourMachete": (52, 14, -2, "none", 18, "#b8bcc0"),
        "RivetSabre": (60, 9, 7, "bow", 16, BLADE),
        "StormCleaver": (48, 24, 0, "bar", 18, "#aab4c4"),
        "WardenGreatsword": (70, 14, 0, "cross", 22, BLADE),
        "GlassfangBlade": (60, 11, 3, "cross", 18, "#a8e0f0"),
    }
    length, width, curve, guard, gl, colour = kinds[name]
    body = _grip(gl, grip)
    body += circle(-gl - 3, 0, 4.5, c["trim"])
    body += _blade(length, width, curve, colour=colour)
    if name == "StormCleaver":
        body += path("M18 -6 L28 -1 L24 1 L34 7", "none", stroke="#f2d04a", width=3)
    if name == "RivetSabre":
        body += "".join(circle(10 + i * 14, -1, 1.8, DARK_BLADE, width=0) for i in range(3))
    if name == "GlassfangBlade":
        body += path("M8 -2 L20 1 L32 -2 L44 1", "none", stroke="#ffffff", width=1.5, extra='opacity="0.9"')
    if name == "NightshadeTanto":
        body += path("M4 3 L30 2", "none", stroke="#c8b0f0", width=1.5)
    if guard == "round":
        body += ellipse(0, 0, 3.5, 10, c["trim"])
    elif guard == "cross":
        body += rect(-3, -13, 6, 26, c["trim"], r=2)
    elif guard == "bar":
        body += rect(-3, -9, 6, 18, c["trim"], r=2)
    elif guard == "bow":
        body += path("M0 -7 L0 8 Q-10 14 -18 6", "none", stroke=INK, width=6)
        body += path("M0 -7 L0 8 Q-10 14 -18 6", "none", stroke=c["trim"], width=3)
    return body


def gun(name, hero):
    c = HEROES[hero]
    metal, wood = "#4a4e58", c["outfit"]
    if name == "ScrapRevolver":
        body = rect(-6, -9, 44, 10, metal, r=2) + rect(6, -12, 18, 16, "#6a707c", r=4)
        body += "".join(circle(11 + i * 6, -4, 1.6, INK, width=0) for i in range(3))
        body += path("M-6 -2 L-20 20 L-8 24 L4 2 Z", wood) + path("M4 1 Q8 10 14 4", "none", width=3)
        body += rect(36, -12, 3, 4, metal, width=2)
    elif name == "LongbarrelCarbine":
        body = rect(-10, -6, 74, 7, metal, r=2) + rect(-10, -9, 28, 12, "#6a707c", r=2)
        body += path("M-10 -7 L-40 -4 L-40 8 L-10 4 Z", wood) + rect(8, -14, 14, 5, INK, width=2, r=1)
        body += path("M2 3 Q4 12 10 6", "none", width=3) + rect(28, -2, 24, 6, wood, r=2)
    else:  # the choke gun: short and broad, its muzzle flared
        body = rect(-6, -10, 48, 14, metal, r=3) + path("M42 -12 L54 -16 L54 8 L42 4 Z", "#6a707c")
        body += path("M-6 -8 L-30 -4 L-30 10 L-6 4 Z", wood) + path("M4 4 Q6 14 12 8", "none", width=3)
        body += rect(10, 4, 20, 6, wood, r=2)
    return body


def glove(name, hero):
    c = HEROES[hero]
    if name == "TuffGloves":
        fill, cuff = "#b89a70", c["outfit"]
    else:  # the splint gauntlets: steel plates over the knuckles
        fill, cuff = "#9aa3b0", c["outfit"]
    body = path("M-22 -14 Q-22 -26 -10 -26 L16 -26 Q28 -26 28 -12 L28 8 Q28 26 10 26 L-6 26 Q-22 26 -22 10 Z",
                fill)
    body += path("M-8 -26 L-8 -12 M4 -26 L4 -12 M16 -26 L16 -12", "none")
    body += path("M-22 -2 Q-10 0 -4 -6", "none")
    body += rect(-16, 24, 36, 12, cuff, r=3)
    if name == "SplintGauntlets":
        body += "".join(rect(-14 + i * 12, -24, 9, 8, "#d5dbe3", width=2, r=2) for i in range(4))
        body += path("M-18 8 L22 8", "none", stroke="#586170", width=3)
    else:
        body += path("M-16 30 L20 30", "none", stroke=c["trim"], width=2)
    return body


def headpiece(name, hero):
    c = HEROES[hero]
    if name == "HaloCirclet":
        body = ellipse(0, 4, 30, 12, "none", stroke=INK, width=8) + ellipse(0, 4, 30, 12, "none",
                                                                            stroke=c["trim"], width=4)
        body += path("M0 -18 L7 -8 L0 2 L-7 -8 Z", "#7d4fb0") + path("M-3 -12 L0 -15", "none", stroke="#ffffff",
                                                                     width=1.5)
        body += ellipse(0, -4, 34, 24, "none", stroke=c["trim"], width=1.5, extra='opacity="0.6"')
    else:  # the iron crown
        body = path("M-30 14 L-30 -10 L-18 2 L-8 -20 L0 -2 L8 -20 L18 2 L30 -10 L30 14 Z", "#6a707c")
        body += rect(-30, 8, 60, 10, "#4a4e58", r=2)
        body += "".join(circle(x, 13, 2.5, c["trim"], width=1.5) for x in (-18, 0, 18))
    return body


WEAPONS = {
    "Rose": ("sword", ["AntiqueDotanuki", "GlassfangBlade", "HarbourMachete", "LanternKatana",
                       "NightshadeTanto", "RivetSabre", "StormCleaver", "WardenGreatsword"]),
    "Wolf": ("gun", ["ChokeGun", "LongbarrelCarbine", "ScrapRevolver"]),
    "Doc": ("glove", ["SplintGauntlets", "TuffGloves"]),
    "Seven": ("headpiece", ["HaloCirclet", "IronCrown"]),
}


def weapon_icon(resource_name, size=128):
    """`resource_name` is the weapon's own name (RoseLanternKatana): its bearer is its first word."""
    hero = next(h for h in WEAPONS if resource_name.startswith(h))
    kind, _ = WEAPONS[hero]
    name = resource_name[len(hero):]
    base, dark, light = STEEL
    s, lw = size, size * LINE
    defs = lin("wt", [(0, light, 1), (0.5, base, 1), (1, dark, 1)], 0, 0, 0.6, 1)
    defs += ('<filter id="ink" x="-20%" y="-20%" width="140%" height="140%"><feColorMatrix type="matrix" '
             'values="0 0 0 0 0.12 0 0 0 0 0.1 0 0 0 0 0.14 0 0 0 1 0"/></filter>')
    tile = rect(lw / 2, lw / 2, s - lw, s - lw, "url(#wt)", width=lw, r=s * RADIUS)
    tile += rect(lw * 2, lw * 2, s - lw * 4, s - lw * 4, "none", stroke=HEROES[hero]["outfit"], width=lw * 0.5,
                 r=s * RADIUS * 0.7, extra='opacity="0.7"')
    tile += path("M%s %s Q%s %s %s %s" % (lw * 1.6, s * 0.55, lw * 1.6, lw * 1.6, s * 0.55, lw * 1.6), "none",
                 stroke="#ffffff", width=lw * 0.8, extra='opacity="0.45"')
    art = {"sword": sword, "gun": gun, "glove": glove, "headpiece": headpiece}[kind](name, hero)
    # blades and guns lie corner to corner, lower left to upper right; gloves and crowns stand upright
    if kind in ("sword", "gun"):
        place = "translate(%s %s) rotate(-45) scale(%s)" % (s * 0.5 - (s * 0.1 if kind == "sword" else 0),
                                                             s * 0.5 + (s * 0.1 if kind == "sword" else 0),
                                                             s * 0.0092)
    else:
        place = "translate(%s %s) scale(%s)" % (s * 0.5, s * 0.5, s * 0.0105)
    return doc(s, s, tile + _placed(art, place, s), defs)


def _placed(art, place, s):
    """The weapon where it lies on the tile, with its soft ink shadow down and right."""
    return (group(group(art, place), "translate(%s %s)" % (s * 0.025, s * 0.03), 'opacity="0.28" filter="url(#ink)"')
            + group(art, place))
