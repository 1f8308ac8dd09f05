"""Icons: the powers (a rounded tile in the school's colour, lit from the top left, with the power's glyph,
a badge glyph for what it adds and the school's tile mark in the corner), the status effects (round
badges in the effect's colour, and their greyed immunity badges), pickups, currencies, gems and shards,
talents, item sockets and the map's mission signs."""
import math
import re

import glyphs as G
from style import INK, CREAM, SCHOOLS, GOLD, STEEL, SHADE, LINE, RADIUS
from svg import doc, lin, rad, path, circle, rect, group, seed

TILE_MARK = {"Melee": "blade", "Ranged": "eye", "Health": "cross", "Will": "rings", "Justice": "crown",
             "Zeridid": "diamond"}

# Power name (without "Special") -> main glyph, its accent colour (None: the glyph's own), badge glyph.
# Rules are tried in order; the first whose pattern matches the name gives the picture.
RULES = [
    (r"^FullHeal$", "heart", None, "star"), (r"^HealAll$", "heart", None, "rings"),
    (r"^HealMyself$", "heart", None, "up"), (r"^HealingAmplifier$", "heart", None, "waves"),
    (r"^Heal$", "heart", None, None), (r"^RegenPulse$", "leaf", None, "rings"), (r"^Regen$", "leaf", None, None),
    (r"^Revive$", "wings", None, "heart"), (r"^Transfusion$", "needle", "#e05a6a", "drop"),
    (r"^DetoxGrid$", "drop", "#6cc04a", "diamond"), (r"^DetoxPulse$", "drop", "#6cc04a", "rings"),
    (r"^Detox$", "drop", "#6cc04a", "cross"), (r"^Stabilise$", "cross", None, "heart"),
    (r"^Sedate$", "needle", "#7a9ae0", "zzz"), (r"^Extinguish$", "drop", "#6ab0e8", "flame"),
    (r"^BurningSoul$", "flame", None, "heart"), (r"^StrengthOfBody$", "fist", None, "heart"),
    (r"^StrengthOfMind$", "brain", None, "up"), (r"^ToxinGrenade$", "grenade", "#7ab040", "drop"),
    (r"^WaveBladeOmega$", "blade", "#f0d070", "star"), (r"^WaveBlade$", "blade", None, "waves"),
    (r"^FireBlade$", "blade", "#f0a060", "flame"), (r"^VenomBlade$", "blade", "#a0d070", "drop"),
    (r"^BladeFocus$", "blade", None, "crosshair"), (r"^BladeStorm$", "blade", None, "swirl"),
    (r"^BladesOfJustice$", "sword", "#f0e0a0", "crown"), (r"^KnifeHand$", "hand", None, "blade"),
    (r"^Execution$", "sword", None, "skull"), (r"^DanceOfDeath$", "blade", None, "skull"),
    (r"^SevenFoldStrike$", "sword", "#d0b0f0", "star"), (r"^CoreStrike$", "target", None, "fist"),
    (r"^VitalStrike$", "target", "#e05a6a", "heart"), (r"^NerveStrike$", "hand", None, "bolt"),
    (r"^ShockStrike$", "fist", None, "bolt"), (r"^StunningBlow$", "hammer", None, "star"),
    (r"^ExplosiveTouch$", "hand", None, "burst"), (r"^TouchOfDarkness$", "hand", "#5a4a70", "moon"),
    (r"^TouchOfFear$", "hand", None, "skull"), (r"^PowerDeathTouch$", "skull", None, "hand"),
    (r"^GroundPunch$", "fist", None, "burst"), (r"^ZeroGroundPound$", "hammer", None, "burst"),
    (r"^KnockbackPunch$", "fist", None, "chevrons"), (r"^KnockbackBlast$", "burst", None, "chevrons"),
    (r"^CannonFist$", "gauntlet", None, "bullet"), (r"^BlazingFist$", "fist", None, "flame"),
    (r"^FistfulOfDirt$", "hand", "#b08a5a", "star"), (r"^IronShirt$", "shield", "#9aa3b0", "fist"),
    (r"^StrengthBoost$", "fist", None, "up"), (r"^BloodLust$", "drop", "#d03a3a", "fist"),
    (r"^BloodFrenzy$", "drop", "#d03a3a", "swirl"), (r"^BleedAttack$", "blade", "#e08080", "drop"),
    (r"^MeleeFocus$", "fist", None, "crosshair"), (r"^CriticalFocus$", "crosshair", None, "star"),
    (r"^MeleeDodge$", "wings", None, "blade"), (r"^Shakedown$", "coin", None, "hand"),
    (r"^BeserkCharge$", "chevrons", None, "fist"), (r"^AssaultPath$", "arrows_path", None, "blade"),
    (r"^PowerLineType$", "chevrons", None, "blade"), (r"^Rampage$", "chevrons", None, "burst"),
    (r"^PathOfWar$", "arrows_path", None, "fist"), (r"^PathOfAction$", "arrows_path", None, "eye"),
    (r"^PathOfPeace$", "arrows_path", None, "heart"), (r"^PathOfThought$", "arrows_path", None, "brain"),
    (r"^StrengthRush$", "chevrons", None, "blade"), (r"^AgilityRush$", "chevrons", None, "eye"),
    (r"^VitalityRush$", "chevrons", None, "cross"), (r"^WillRush$", "chevrons", None, "rings"),
    (r"^PiercingShot$", "bullet", None, "chevrons"), (r"^PiercingGaze$", "eye", None, "chevrons"),
    (r"^PointBlankShotTargeted$", "bullet", None, "target"), (r"^PointBlankShot$", "bullet", None, "burst"),
    (r"^FlechetteShot$", "bullet", "#c0c8d0", "star"), (r"^ScatterShot$", "bullet", None, "rings"),
    (r"^LuckyShot$", "clover", None, "bullet"), (r"^MagicBullet$", "bullet", "#b890f0", "star"),
    (r"^RicochetSuper$", "mirror", None, "star"), (r"^Ricochet$", "mirror", None, "bullet"),
    (r"^ReflectShot$", "mirror", None, "shield"), (r"^DeadlyAim$", "crosshair", None, "skull"),
    (r"^AccuracyBoost$", "crosshair", None, "up"), (r"^Overwatch$", "eye", None, "crosshair"),
    (r"^BulletCatch$", "hand", None, "bullet"), (r"^DodgeABullet$", "wings", None, "bullet"),
    (r"^EMPRound$", "bullet", "#7ad0f0", "bolt"), (r"^PoisonDart$", "dart", "#7fbf5a", None),
    (r"^ShockDart$", "dart", "#f2d04a", "bolt"), (r"^TranquiliserDart$", "dart", "#7a9ae0", "zzz"),
    (r"^ExplosiveDart$", "dart", "#f08a2a", "burst"), (r"^IronDart$", "dart", "#9aa3b0", "shield"),
    (r"^GrenadeDart$", "dart", "#6d7d4a", "grenade"), (r"^FlashGrenade$", "grenade", "#d0d0a0", "star"),
    (r"^StunGrenade$", "grenade", "#b0a0d0", "zzz"), (r"^FireBomb$", "bomb", None, "flame"),
    (r"^StickyBomb$", "bomb", "#5a7a3a", "drop"), (r"^RPG$", "rocket", None, "burst"),
    (r"^HeatSeeker$", "rocket", None, "crosshair"), (r"^SatelliteStrike$", "satellite", None, "target"),
    (r"^OrbitalStrike$", "satellite", "#f0c060", "burst"), (r"^MineField$", "mine", None, "rings"),
    (r"^SeismicBlast$", "burst", "#b08a5a", "hammer"), (r"^SonicBarrage$", "waves", None, "bullet"),
    (r"^PsychicScream$", "waves", None, "brain"), (r"^TransferEnergy$", "bolt", None, "chain"),
    (r"^EnergyChain$", "chain", None, "bolt"), (r"^AbsorbEnergy$", "bolt", None, "hand"),
    (r"^Overload$", "bolt", "#f08a2a", "burst"), (r"^Surge$", "bolt", "#f6f8fc", "crown"),
    (r"^Hack$", "virus", "#7ad0f0", "crown"), (r"^Activate$", "bolt", None, "tick"),
    (r"^Leech$", "drop", "#a03050", "chain"), (r"^BallisticShield$", "shield", None, "bullet"),
    (r"^ChaosShield$", "shield", "#b890f0", "swirl"), (r"^ReflectiveBarrier$", "barrier", None, "mirror"),
    (r"^Barrier$", "barrier", None, None), (r"^Reflect2$", "mirror", "#f0e0a0", "star"),
    (r"^Reflect$", "mirror", None, None), (r"^PsychicWard$", "shield", None, "brain"),
    (r"^BlindingFlash$", "burst", "#f8f0a0", "eye"), (r"^MindStorm$", "brain", None, "bolt"),
    (r"^Domination$", "brain", None, "crown"), (r"^Terrorise$", "skull", None, "waves"),
    (r"^Dismiss$", "hand", None, "swirl"), (r"^ClearMind$", "brain", None, "star"),
    (r"^ClearVision$", "eye", None, "star"), (r"^Search$", "eye", None, "coin"),
    (r"^Awaken$", "eye", "#f0c060", "up"), (r"^Rally$", "crown", None, "up"),
    (r"^Combust$", "burst", "#f08a2a", "flame"), (r"^DetonateTiles$", "burst", None, "diamond"),
    (r"^Teleport$", "portal", None, "chevrons"), (r"^VoidRift$", "swirl", "#40305a", None),
    (r"^WormHole$", "portal", "#f0e0a0", "crown"), (r"^Telekenesis$", "hand", None, "coin"),
    (r"^Levitate$", "wings", None, "up"), (r"^Gather$", "hand", None, "rings"),
    (r"^Repulsion$", "burst", "#7ab0e0", "chevrons"), (r"^SuicidePact$", "skull", None, "chain"),
    (r"^Haste$", "hourglass", None, "chevrons"), (r"^Dodge$", "wings", None, None),
    (r"^TacticalScramble$", "arrows_path", None, "swirl"), (r"^ImposeNeutrality$", "diamond", "#d8dce4", "rings"),
    (r"^ImposeOrder$", "crown", None, "chevrons"),
]


def rule_for(power):
    name = power[len("Special"):] if power.startswith("Special") else power
    for pattern, main, acc, badge in RULES:
        if re.search(pattern, name):
            return main, acc, badge
    return "star", None, None


def glyph(name, acc=None, colour=CREAM):
    f = G.GLYPHS[name]
    return f(colour, acc) if acc else f(colour)


def shadowed(body, dx=3, dy=4):
    return group(body, "translate(%d %d)" % (dx, dy), 'opacity="%s" filter="url(#ink)"' % SHADE) + body


INK_FILTER = ('<filter id="ink" x="-20%" y="-20%" width="140%" height="140%"><feColorMatrix type="matrix" '
              'values="0 0 0 0 0.12 0 0 0 0 0.1 0 0 0 0 0.14 0 0 0 1 0"/></filter>')


def motif(kind, dark, s):
    """A faint pattern on the tile behind the glyph, one of a few chosen per power."""
    if kind == 0:  # rays from the light
        return "".join(path("M0 0 L%0.1f %0.1f" % (s * 1.4 * math.cos(t), s * 1.4 * math.sin(t)), "none",
                            stroke=dark, width=s * 0.05, extra='opacity="0.25"')
                       for t in [i * 0.2 for i in range(9)])
    if kind == 1:  # rings
        return "".join(circle(s / 2, s / 2, s * r, "none", stroke=dark, width=s * 0.035, extra='opacity="0.25"')
                       for r in (0.22, 0.36, 0.5))
    if kind == 2:  # diagonal stripes
        return "".join(path("M%0.1f 0 L0 %0.1f" % (k, k), "none", stroke=dark, width=s * 0.04,
                            extra='opacity="0.2"') for k in range(int(s * 0.15), int(s * 2.2), int(s * 0.22)))
    return "".join(rect(s * x / 4, s * y / 4, s / 4, s / 4, dark, width=0, extra='opacity="0.12"')
                   for x in range(4) for y in range(4) if (x + y) % 2 == 0)


def power_icon(power, school, size=128, revoked=False):
    base, dark, light = SCHOOLS.get(school, SCHOOLS["Justice"])
    main, acc, badge = rule_for(power)
    s, r, lw = size, size * RADIUS, size * LINE
    defs = INK_FILTER + lin("g", [(0, light, 1), (0.45, base, 1), (1, dark, 1)], 0, 0, 0.6, 1)
    defs += '<clipPath id="c"><rect x="%s" y="%s" width="%s" height="%s" rx="%s"/></clipPath>' % (
        lw, lw, s - 2 * lw, s - 2 * lw, r)
    defs += '<filter id="grey"><feColorMatrix type="saturate" values="0.1"/></filter>'
    body = rect(lw / 2, lw / 2, s - lw, s - lw, "url(#g)", width=lw, r=r)
    body += group(motif(seed(power) % 4, dark, s), extra='clip-path="url(#c)"')
    # the top-left highlight of the light
    body += path("M%s %s Q%s %s %s %s" % (lw * 1.6, s * 0.55, lw * 1.6, lw * 1.6, s * 0.55, lw * 1.6), "none",
                 stroke="#ffffff", width=lw * 0.8, extra='opacity="0.45"')
    g = glyph(main, acc)
    body += group(shadowed(g), "translate(%s %s) scale(%s)" % (s * 0.14, s * 0.16, s * 0.0072))
    if badge:
        bx, by, br = s * 0.76, s * 0.76, s * 0.18
        body += circle(bx, by, br, dark, width=lw * 0.7) + group(
            glyph(badge), "translate(%s %s) scale(%s)" % (bx - br * 0.72, by - br * 0.72, br * 0.0144))
    mx, my, mr = s * 0.2, s * 0.2, s * 0.12
    body += circle(mx, my, mr, base, width=lw * 0.6) + group(
        glyph(TILE_MARK.get(school, "crown")), "translate(%s %s) scale(%s)" % (mx - mr * 0.7, my - mr * 0.7,
                                                                              mr * 0.014))
    if revoked:
        # a power a level holds back: the tile greyed, a red bar across
        body = group(body, extra='filter="url(#grey)" opacity="0.85"')
        body += path("M%s %s L%s %s" % (s * 0.18, s * 0.82, s * 0.82, s * 0.18), "none", stroke="#c03030",
                     width=s * 0.09)
    return doc(s, s, body, defs)


# Status effects: the colour of the badge and its glyph (with the glyph's accent, if any).
EFFECTS = {
    "Stun": ("#e6c828", "star", None), "Sleep": ("#5a6ec8", "zzz", None), "Terror": ("#782c8c", "skull", None),
    "Blind": ("#464650", "eye", "#8a8a92"), "Bleed": ("#be1e28", "drop", "#f06070"),
    "Poison": ("#46aa3c", "drop", "#a0e070"), "Fire": ("#f06e1e", "flame", None),
    "Cursed": ("#963cbe", "moon", None), "Virus": ("#289696", "virus", None),
    "TimeBomb": ("#c85028", "bomb", None), "Weaken": ("#8c6e5a", "down", None),
    "Shaken": ("#c8965a", "waves", None), "Strengthened": ("#c83c32", "fist", None),
    "Focus": ("#3c96e6", "crosshair", None), "Explode": ("#e63c14", "burst", None),
    "Regen": ("#3cc86e", "leaf", None), "AutoCrit": ("#f0b428", "target", None),
    "Invulnerable": ("#d2d2dc", "shield", "#f0f0f8"), "Reflect": ("#78c8e6", "mirror", None),
    "Gobbled_Justice": ("#dcbe3c", "coin", None), "Gobbled_Gem": ("#50d2c8", "gem", "#50d2c8"),
    "Action_Drained": ("#6e6ea0", "hourglass", None), "ZerididPoison": ("#96e63c", "diamond", "#4a4a50"),
}


def status_badge(kind, immune=False, size=64):
    colour, g, acc = EFFECTS[kind]
    s, lw = size, size * 0.06
    defs = INK_FILTER + rad("b", [(0, "#ffffff", 0.55), (0.5, colour, 1), (1, colour, 1)])
    body = circle(s / 2, s / 2, s / 2 - lw / 2, colour, width=lw) + circle(s / 2, s / 2, s / 2 - lw, "url(#b)",
                                                                           width=0)
    body += group(shadowed(glyph(g, acc)), "translate(%s %s) scale(%s)" % (s * 0.18, s * 0.18, s * 0.0064))
    if immune:
        body = group(body, extra='filter="url(#grey)" opacity="0.8"')
        defs += '<filter id="grey"><feColorMatrix type="saturate" values="0.15"/></filter>'
        body += circle(s / 2, s / 2, s / 2 - lw * 1.2, "none", stroke="#ffffff", width=lw * 1.1)
        body += path("M%s %s L%s %s" % (s * 0.22, s * 0.22, s * 0.78, s * 0.78), "none", stroke="#ffffff",
                     width=lw * 1.1)
    return doc(s, s, body, defs)


def token(g, colours, size=64, acc=None, shape="circle"):
    """A small sign: a coloured disc or shield with a glyph, for pickups, currencies and map signs."""
    base, dark, light = colours
    s, lw = size, size * 0.06
    defs = INK_FILTER + lin("t", [(0, light, 1), (0.5, base, 1), (1, dark, 1)], 0, 0, 0.5, 1)
    if shape == "circle":
        body = circle(s / 2, s / 2, s / 2 - lw / 2, "url(#t)", width=lw)
    else:
        body = rect(lw / 2, lw / 2, s - lw, s - lw, "url(#t)", width=lw, r=s * RADIUS)
    body += group(shadowed(glyph(g, acc)), "translate(%s %s) scale(%s)" % (s * 0.17, s * 0.17, s * 0.0066))
    return doc(s, s, body, defs)


def bare(g, size=64, acc=None, colour=CREAM):
    """A glyph alone on a clear ground (tinted by the screen that shows it)."""
    defs = INK_FILTER
    body = group(shadowed(glyph(g, acc, colour)), "translate(%s %s) scale(%s)" % (size * 0.06, size * 0.06,
                                                                                 size * 0.0088))
    return doc(size, size, body, defs)


GEM_COLOURS = {
    "Red": ("#e6383c", "#852426", "#f8a0a0"), "Orange": ("#f58c2e", "#8f521c", "#fcc890"),
    "Yellow": ("#fae042", "#948528", "#fdf0a0"), "Green": ("#4cd166", "#2e7a3e", "#a8f0b4"),
    "Blue": ("#4285f0", "#264d8c", "#a8c8fa"), "Purple": ("#a352e0", "#5e3082", "#d8b0f4"),
    "White": ("#f2f2f8", "#9a9aa2", "#ffffff"), "Black": ("#2a2a2e", "#141416", "#6a6a72"),
    "Grey": ("#8a8f9a", "#50545c", "#c8ccd4"), "Clear": ("#d8f0f8", "#88a8b8", "#ffffff"),
}


def gem(colour, size=64, cut=0):
    base, dark, light = GEM_COLOURS[colour]
    s = size
    defs = lin("gm", [(0, light, 1), (0.5, base, 1), (1, dark, 1)], 0, 0, 0.7, 1)
    shapes = [
        "M30 26 L70 26 L88 44 L50 90 L12 44 Z",      # brilliant
        "M50 10 L86 50 L50 90 L14 50 Z",             # rhombus
        "M28 14 L72 14 L88 50 L72 86 L28 86 L12 50 Z",  # hexagon
    ]
    facets = ["M12 44 L88 44 M30 26 L40 44 L50 90 M70 26 L60 44 L50 90 M40 44 L50 26 L60 44",
              "M50 10 L50 90 M14 50 L86 50 M32 30 L68 70 M68 30 L32 70",
              "M28 14 L50 50 L72 14 M12 50 L88 50 M28 86 L50 50 L72 86"]
    body = path(shapes[cut % 3], "url(#gm)", width=4.5) + path(facets[cut % 3], "none", stroke=dark, width=2)
    body += path("M34 32 L46 32", "none", stroke="#ffffff", width=4, extra='opacity="0.85"')
    return doc(s, s, group(body, "scale(%s)" % (s / 100.0)), defs)


def shard(colour, size=64):
    base, dark, light = GEM_COLOURS[colour]
    defs = lin("sh", [(0, light, 1), (0.5, base, 1), (1, dark, 1)], 0, 0, 0.7, 1)
    body = (path("M40 8 L66 30 L60 90 L30 62 Z", "url(#sh)", width=4.5) +
            path("M40 8 L48 50 L60 90 M30 62 L48 50 L66 30", "none", stroke=dark, width=2) +
            path("M40 18 L44 40", "none", stroke="#ffffff", width=3.5, extra='opacity="0.8"'))
    return doc(size, size, group(body, "scale(%s)" % (size / 100.0)), defs)
