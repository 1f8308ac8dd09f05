"""Portraits: one bust drawing per character, in the game's ink line and top-left light, with the
expressions the conversations name. The same drawing gives the conversation picture (a bust on a clear
ground), the turn list's and party screen's square portrait (the head on a disc of the character's
colour) and the greyed one for a character not yet met."""
from style import INK, HEROES
from svg import doc, lin, rad, path, circle, ellipse, rect, group, seed


def shade(hex_, k):
    h = hex_.lstrip("#")
    r, g, b = (int(h[i:i + 2], 16) for i in (0, 2, 4))
    f = (lambda v: int(min(255, v + (255 - v) * (k - 1))) if k > 1 else int(v * k))
    return "#%02x%02x%02x" % (f(r), f(g), f(b))


def face(p, expression):
    """Eyes, brows and mouth for an expression, around the head centre (130, 112)."""
    eye, kind = p.get("eye", "#333"), p.get("kind", "human")
    out = ""
    if kind == "robot":
        col = p.get("eye", "#f04030")
        h = 6 if expression in ("Hurt",) else 10
        out += rect(98, 104, 64, h + 6, "#1a1a20", width=3, r=4) + rect(104, 107, 20, h, col, width=0, r=2)
        out += rect(136, 107, 20, h, col, width=0, r=2)
        if expression in ("Angry", "Serious", "Determined"):
            out += path("M100 98 L124 104 M160 98 L136 104", "none", width=4)
        out += path("M112 138 L148 138", "none", width=4) if expression != "Smile" else path(
            "M110 134 Q130 146 150 134", "none", width=4)
        return out
    ey = 108
    lid = {"Hurt": 0.45, "Serious": 0.7, "Determined": 0.75, "Angry": 0.6}.get(expression, 1.0)
    for x in (112, 148):
        out += ellipse(x, ey, 9, 9 * max(lid, 0.5), "#ffffff", width=2.5)
        out += circle(x + 1, ey + 1, 4.5 * max(lid, 0.6), eye, width=0) + circle(x + 1, ey + 1, 2, INK, width=0)
        out += circle(x - 1.5, ey - 2, 1.4, "#ffffff", width=0)
    brows = {
        "Default": "M100 94 Q112 89 122 93 M138 93 Q148 89 160 94",
        "Determined": "M100 92 L122 98 M138 98 L160 92",
        "Angry": "M100 90 L123 100 M137 100 L160 90",
        "Serious": "M100 95 L122 96 M138 96 L160 95",
        "Hurt": "M100 98 L122 92 M138 92 L160 98",
        "Smile": "M100 92 Q112 86 122 91 M138 91 Q148 86 160 92",
        "Grin": "M100 90 Q112 86 122 92 M138 95 Q148 92 160 96",
    }.get(expression, "M100 94 Q112 89 122 93 M138 93 Q148 89 160 94")
    out += path(brows, "none", stroke=p.get("brow", INK), width=5)
    out += path("M130 112 Q126 124 132 126", "none", stroke=shade(p["skin"], 0.7), width=3)
    mouth = {
        "Default": path("M118 138 Q130 142 142 138", "none", width=3.5),
        "Determined": path("M116 139 L144 137", "none", width=4),
        "Angry": path("M114 142 Q130 132 146 142 Z", "#6a1a1a", width=3.5),
        "Serious": path("M118 139 L142 139", "none", width=3.5),
        "Hurt": path("M116 142 Q124 134 132 140 Q138 136 144 142", "none", width=3.5),
        "Smile": path("M114 134 Q130 150 146 134 Q130 140 114 134 Z", "#ffffff", width=3),
        "Grin": path("M112 134 Q134 152 150 130 Q132 140 112 134 Z", "#ffffff", width=3),
    }.get(expression, path("M118 138 Q130 142 142 138", "none", width=3.5))
    out += mouth
    if expression == "Hurt":
        out += path("M96 124 L104 118 M98 130 L106 126", "none", stroke="#c04040", width=2.5)
    return out


def hair_back(p):
    h, style = p.get("hair"), p.get("hairStyle", "short")
    if not h or style in ("bald", "helmet", "hood"):
        return ""
    if style == "long":
        return path("M84 96 Q80 170 96 196 L164 196 Q180 170 176 96 Q170 50 130 48 Q90 50 84 96 Z", h)
    if style == "pony":
        return path("M168 90 Q200 120 186 180 Q176 150 166 120 Z", h)
    return ""


def hair_front(p):
    h, style = p.get("hair"), p.get("hairStyle", "short")
    hd = shade(h, 0.7) if h else None
    if style == "hood":
        return path("M80 150 Q72 60 130 44 Q188 60 180 150 Q176 100 166 84 Q130 66 94 84 Q84 100 80 150 Z",
                    p.get("hood", "#4a4a52"))
    if style == "helmet":
        return (path("M88 104 Q88 46 130 44 Q172 46 172 104 L164 104 Q160 70 130 66 Q100 70 96 104 Z",
                     p.get("helmetColour", "#8a92a0")) +
                path("M130 44 L130 66", "none", width=3))
    if not h or style == "bald":
        return ""
    if style == "mohawk":
        return path("M118 82 Q118 40 130 30 Q142 40 142 82 Z", h)
    if style == "spiky":
        return path("M88 96 L92 60 L104 72 L112 46 L124 64 L134 42 L144 64 L156 50 L160 74 L172 66 L172 96 "
                    "Q150 76 130 78 Q108 76 88 96 Z", h)
    if style in ("long", "pony"):
        return path("M86 104 Q84 54 130 50 Q176 54 174 104 Q160 76 140 74 Q134 88 112 86 Q100 86 86 104 Z", h) + \
            path("M120 58 Q110 70 100 84", "none", stroke=hd, width=2.5)
    if style == "bun":
        return circle(130, 46, 16, h) + path("M88 100 Q88 58 130 56 Q172 58 172 100 Q150 78 130 80 "
                                              "Q110 78 88 100 Z", h)
    return path("M88 100 Q86 54 130 52 Q174 54 172 100 Q164 80 150 76 Q140 86 118 80 Q100 80 88 100 Z", h)


def accessory(p):
    a = p.get("accessory")
    if a == "goggles":
        return (path("M92 100 L168 100", "none", stroke="#3a3030", width=6) + circle(112, 104, 12, "#8ad0e0") +
                circle(148, 104, 12, "#8ad0e0"))
    if a == "mask":
        return path("M96 120 Q130 112 164 120 L160 150 Q130 166 100 150 Z", p.get("maskColour", "#303038"))
    if a == "bandana":
        return path("M86 86 Q130 66 174 86 L172 96 Q130 78 88 96 Z", p.get("bandColour", "#b03030")) + \
            path("M172 90 L190 100 L180 108 Z", p.get("bandColour", "#b03030"))
    if a == "scar":
        return path("M146 92 L156 124", "none", stroke="#a04848", width=3)
    if a == "patch":
        return path("M92 96 L170 90", "none", width=3) + ellipse(148, 108, 12, 10, INK, width=0)
    if a == "visor":
        return rect(94, 96, 72, 22, p.get("visorColour", "#40d0f0"), width=3.5, r=9) + \
            path("M100 102 L120 102", "none", stroke="#ffffff", width=3, extra='opacity="0.7"')
    if a == "antenna":
        return path("M130 50 L130 24", "none", width=4) + circle(130, 22, 6, p.get("eye", "#f04030"))
    if a == "horns":
        return path("M96 70 Q84 40 96 28 Q98 50 108 62 Z M164 70 Q176 40 164 28 Q162 50 152 62 Z",
                    p.get("hornColour", "#d8c8a0"))
    if a == "glasses":
        return circle(112, 108, 12, "none", width=3) + circle(148, 108, 12, "none", width=3) + \
            path("M124 108 L136 108", "none", width=3)
    if a == "crown":
        return path("M100 60 L104 36 L116 50 L130 30 L144 50 L156 36 L160 60 Z", "#e8c15a")
    return ""


def bust(p, expression="Default", uid=""):
    """The drawing in a 260 x 300 box: shoulders and chest, neck, head, hair, face."""
    skin, outfit, trim = p["skin"], p.get("outfit", "#555"), p.get("trim", "#ddd")
    kind = p.get("kind", "human")
    defs = lin("o" + uid, [(0, shade(outfit, 1.35), 1), (1, shade(outfit, 0.7), 1)], 0, 0, 0.5, 1)
    defs += lin("s" + uid, [(0, shade(skin, 1.15), 1), (1, shade(skin, 0.85), 1)], 0, 0, 0.7, 1)
    body = hair_back(p)
    # shoulders
    body += path("M36 300 Q36 214 90 196 L170 196 Q224 214 224 300 Z", "url(#o%s)" % uid, width=5)
    body += path("M104 196 L130 236 L156 196", "none", stroke=trim, width=7)
    body += path("M104 196 L130 236 L156 196", "none", width=2)
    if p.get("armour"):
        body += path("M40 250 Q70 220 100 228 L96 300 M220 250 Q190 220 160 228 L164 300", "none",
                     stroke=p["armour"], width=10)
    # neck and head
    if kind == "robot":
        body += rect(116, 164, 28, 36, "#5a606a", width=4)
        body += path("M86 80 Q86 48 130 48 Q174 48 174 80 L174 150 Q174 170 154 172 L106 172 Q86 170 86 150 Z",
                     "url(#s%s)" % uid, width=5)
        body += path("M92 86 Q96 58 130 56", "none", stroke="#ffffff", width=4, extra='opacity="0.5"')
    else:
        body += rect(114, 150, 32, 50, "url(#s%s)" % uid, width=4)
        jaw = {"zombie": "M90 110 Q88 56 130 54 Q172 56 170 110 Q170 162 136 170 Q126 172 120 168 Q90 156 90 110 Z",
               "alien": "M84 100 Q84 44 130 40 Q176 44 176 100 Q172 150 130 170 Q88 150 84 100 Z",
               "beast": "M82 110 Q80 60 130 56 Q180 60 178 110 Q176 160 130 168 Q84 160 82 110 Z"}.get(
            kind, "M90 108 Q88 56 130 54 Q172 56 170 108 Q170 158 130 168 Q90 158 90 108 Z")
        body += path(jaw, "url(#s%s)" % uid, width=5)
        if kind in ("human", "zombie", "beast"):
            body += ellipse(88, 112, 7, 12, "url(#s%s)" % uid, width=4) + ellipse(172, 112, 7, 12, "url(#s%s)" % uid, width=4)
        if kind == "zombie":
            body += path("M100 140 L108 146 M150 130 L158 122 M110 70 L120 78", "none", stroke="#4a6a3a",
                         width=3)
        if kind == "alien":
            body += path("M104 70 Q130 60 156 70", "none", stroke=shade(skin, 0.7), width=3)
    body += face(p, expression)
    body += hair_front(p) + accessory(p)
    # the light's highlight on the near cheek
    if kind != "robot":
        body += path("M98 92 Q100 72 116 64", "none", stroke="#ffffff", width=4, extra='opacity="0.35"')
    return defs, body


def conversation(p, expression):
    defs, body = bust(p, expression)
    return doc(260, 300, body, defs)


def square(p, expression="Default", size=128, grey=False, colour=None):
    """The head and shoulders on a disc of the character's colour, in a square."""
    defs, body = bust(p, expression)
    ring = colour or p.get("outfit", "#555")
    defs += rad("bg", [(0, shade(ring, 1.6), 1), (1, shade(ring, 0.8), 1)], 0.35, 0.3, 0.8)
    defs += '<clipPath id="disc"><circle cx="130" cy="130" r="98"/></clipPath>'
    defs += '<filter id="grey"><feColorMatrix type="saturate" values="0"/></filter>'
    inner = circle(130, 130, 100, "url(#bg)", width=0) + group(body, extra='clip-path="url(#disc)"')
    inner += circle(130, 130, 98, "none", width=8)
    if grey:
        inner = group(inner, extra='filter="url(#grey)" opacity="0.7"')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="30 30 200 200"><defs>%s'
            '</defs>%s</svg>' % (size, size, defs, inner))


# The heroes' looks beyond their colours.
HERO_LOOKS = {
    "Rose": dict(hairStyle="pony", accessory=None),
    "Wolf": dict(hairStyle="short", accessory="scar", armour="#8a6a4a"),
    "Doc": dict(hairStyle="short", accessory="glasses"),
    "Seven": dict(hairStyle="long", accessory="visor", visorColour="#b080f0"),
    "Zozezi": dict(hairStyle="bald", accessory="horns", kind="alien"),
}


def hero(name):
    p = dict(HEROES[name])
    p.update(HERO_LOOKS[name])
    return p


# Families of enemies and board objects, by the start of their name: kind of head and the family's look.
FAMILIES = [
    ("Ghost", dict(kind="human", hairStyle="hood", hood="#e8e8f0", accessory="mask", maskColour="#f0f0f8",
                   outfit="#d0d4dc", skin="#d6b59a")),
    ("Jackal", dict(kind="human", hairStyle="mohawk", hair="#c87a2a", accessory="bandana", bandColour="#c8a030",
                    outfit="#7a5a2a", skin="#c99a74")),
    ("Zealot", dict(kind="human", hairStyle="hood", hood="#6a1a2a", outfit="#8a2a3a", skin="#e0c0a8",
                    accessory="mask", maskColour="#2a1a20")),
    ("Zombie", dict(kind="zombie", hairStyle="short", hair="#4a4a3a", outfit="#5a6a4a", skin="#9ab08a",
                    eye="#e0e040")),
    ("Zozezi", dict(kind="alien", hairStyle="bald", accessory="horns", outfit="#4c5a2a", skin="#9fbf5a",
                    eye="#e0402a")),
    ("Gobbler", dict(kind="beast", hairStyle="spiky", hair="#6a3a7a", outfit="#5a2a6a", skin="#b088c0",
                     eye="#f0d040")),
    ("Bot", dict(kind="robot", skin="#a8b0bc", outfit="#4a525e", accessory="antenna", eye="#f04030")),
    ("Turret", dict(kind="robot", skin="#8a929e", outfit="#3a424e", eye="#f08030")),
    ("Kurtz", dict(kind="human", hairStyle="bald", accessory="glasses", outfit="#e8eef0", skin="#e8c8b0",
                   trim="#a03030")),
    ("KurtzOrderly", dict(kind="human", hairStyle="short", hair="#3a3a3a", outfit="#b8d0d8", skin="#d8b090",
                          accessory="mask", maskColour="#e0e8ea")),
    ("MadDog", dict(kind="beast", hairStyle="spiky", hair="#8a2a1a", accessory="patch", outfit="#6a3a2a",
                    skin="#c89070")),
    ("Malady", dict(kind="human", hairStyle="long", hair="#2a1a3a", accessory="visor", visorColour="#40f0a0",
                    outfit="#2a2a3a", skin="#e0c8c0")),
    ("Zero", dict(kind="robot", skin="#d8dce4", outfit="#2a2e3a", eye="#40c0f0", accessory="crown")),
    ("Seven", dict(HEROES["Seven"], hairStyle="long", accessory="visor", visorColour="#f04040")),
    ("Six", dict(kind="human", hairStyle="long", hair="#e8e0d8", accessory="visor", visorColour="#f0a040",
                 outfit="#2a2a34", skin="#d8d4e4")),
    ("Five", dict(kind="human", hairStyle="bun", hair="#d8d0c8", accessory="visor", visorColour="#40f0f0",
                  outfit="#2a2a34", skin="#d8d4e4")),
    ("Spike", dict(kind="human", hairStyle="spiky", hair="#e0e040", outfit="#3a3a3a", skin="#d0a080",
                   accessory="scar")),
    ("Engine", dict(kind="robot", skin="#b8a070", outfit="#4a3a2a", eye="#f0c040", accessory="antenna")),
    ("Arena", dict(kind="human", hairStyle="helmet", helmetColour="#c0a040", outfit="#8a6a2a", skin="#c08a60",
                   armour="#c0a040")),
    ("Justice", dict(kind="robot", skin="#e8e8f0", outfit="#c0a040", eye="#f0e080", accessory="crown")),
    # the player-side servitor shares the justice servitor's face; Prime is the terminal's warden
    ("Servitor", dict(kind="robot", skin="#e8e8f0", outfit="#c0a040", eye="#f0e080", accessory="crown")),
    ("Prime", dict(kind="human", hairStyle="helmet", helmetColour="#4c5466", outfit="#e8e8e4", skin="#c89a7a",
                   armour="#c0a040", trim="#c0a040")),
    ("Initiate", dict(kind="human", hairStyle="hood", hood="#3a3a5a", outfit="#4a4a6a", skin="#e0c0a8")),
    ("Malware", dict(kind="robot", skin="#5ac0a0", outfit="#1a3a3a", eye="#f0f040", accessory="antenna")),
    ("Floaty", dict(kind="alien", hairStyle="bald", outfit="#6a5aa0", skin="#c0b0f0", eye="#40f0f0")),
    ("Elevated", dict(kind="alien", hairStyle="bald", outfit="#5a4a90", skin="#d0c0f0", eye="#f0f0f0",
                      accessory="crown")),
    ("TestDummy", dict(kind="robot", skin="#c8a878", outfit="#8a6a4a", eye="#3a3a3a")),
    ("Mortar", dict(kind="robot", skin="#7a8a6a", outfit="#3a4a2a", eye="#f08030", accessory="antenna")),
    ("Spider", dict(kind="robot", skin="#5a5a62", outfit="#2a2a30", eye="#f04040", accessory="antenna")),
    ("Claw", dict(kind="robot", skin="#a0887a", outfit="#4a3a30", eye="#f06030")),
    ("Bomb", dict(kind="robot", skin="#b05a3a", outfit="#3a2a2a", eye="#f0e040", accessory="antenna")),
]


def enemy(name):
    """The look of an enemy kind by its name key: its family's look, its own colours varied from the name."""
    for prefix, look in sorted(FAMILIES, key=lambda f: -len(f[0])):
        if name.startswith(prefix) or prefix in name:
            p = dict(look)
            break
    else:
        p = dict(kind="human", hairStyle="short", hair="#3a3030", outfit="#6a2a2a", skin="#d0a080")
    p.setdefault("trim", "#d0c8b8")
    h = seed(name)
    # ranks and variants of a family differ by a touch of colour
    if "Lieutenant" in name or "Boss" in name or "Champion" in name:
        p["trim"] = "#e8c15a"
        p.setdefault("accessory", "scar")
    if "Toxic" in name or "Tox" in name:
        p["outfit"] = "#4a7a2a"
    if "Dirty" in name or "Flamer" in name:
        p["outfit"] = "#8a4a1a"
    p["outfit"] = shade(p["outfit"], 0.9 + (h % 5) * 0.06)
    return p
