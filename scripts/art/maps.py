"""The four chapter maps (ground, water, roads, buildings at the mission locations, the shop buildings and
scattered landmarks), the map's mission and terminal signs, and the title's backdrop scene. The maps are
drawn on the map canvas's 1280 x 720 reference frame, so a location's building stands where the location's
icon is placed."""
import math

from style import INK, CREAM, GOLD, STEEL, SCHOOLS
from svg import doc, lin, rad, path, circle, ellipse, rect, group, seed
import glyphs as G

W, H = 1280, 720

THEMES = {
    1: dict(ground="#a48a62", ground2="#8e7552", water="#3f6f8e", road="#6a5640", roof="#a0483a",
            wall="#d8c8a8", deco="tree", tree="#5a7a3a"),
    2: dict(ground="#6a707a", ground2="#5a5f68", water="#35597a", road="#3e4048", roof="#4a5a7a",
            wall="#c8c0b0", deco="tree", tree="#4a6a42"),
    3: dict(ground="#7a5644", ground2="#654536", water="#56642c", road="#46332a", roof="#5a4a40",
            wall="#b89a7a", deco="pipe", tree="#6a5a3a"),
    4: dict(ground="#3a4658", ground2="#2e3848", water="#2a5a6a", road="#22283a", roof="#6a7a9a",
            wall="#a0aac0", deco="rock", tree="#4a5a7a"),
}


def sx(x):
    return W / 2 + x


def sy(y):
    return H / 2 - y


def scatter(n, key, avoid, margin=70):
    """Stable pseudo-random points on the map away from the places in `avoid` (screen coordinates)."""
    pts, k = [], seed(key)
    i = 0
    while len(pts) < n and i < n * 20:
        i += 1
        k = (k * 1103515245 + 12345) & 0x7fffffff
        x = 20 + k % (W - 40)
        k = (k * 1103515245 + 12345) & 0x7fffffff
        y = 20 + k % (H - 40)
        if all(math.hypot(x - ax, y - ay) > margin for ax, ay in avoid):
            pts.append((x, y, k))
    return pts


def ground(t, n):
    defs = lin("gr", [(0, t["ground"], 1), (1, t["ground2"], 1)], 0, 0, 0.3, 1)
    defs += rad("vig", [(0.55, "#000000", 0), (1, "#000000", 0.45)], 0.5, 0.5, 0.75)
    body = rect(0, 0, W, H, "url(#gr)", width=0)
    for x, y, k in scatter(90, "ground%d" % n, []):
        light = k % 3 == 0
        body += ellipse(x, y, 18 + k % 40, 8 + k % 16, "#ffffff" if light else "#000000", width=0,
                        extra='opacity="%s"' % (0.05 if light else 0.07))
    return defs, body


def water(n, t):
    c, hi = t["water"], "#9ac8e0"
    if n == 1:
        d = "M820 720 Q900 640 1040 650 Q1180 660 1280 600 L1280 720 Z"
    elif n == 2:
        d = "M0 660 Q320 640 640 664 Q960 690 1280 656 L1280 720 L0 720 Z"
    elif n == 3:
        d = "M980 700 Q1000 620 1100 610 Q1230 612 1260 680 Q1240 720 1100 720 Q1000 720 980 700 Z"
    else:
        d = "M0 0 L260 0 Q230 60 140 70 Q40 80 0 40 Z"
    body = path(d, c, width=5)
    body += path(d, "none", stroke=hi, width=2, extra='opacity="0.35" transform="translate(0 10)"')
    return body


def road(points, t):
    d = "M" + " L".join("%s %s" % (sx(x), sy(y)) for x, y in points)
    return (path(d, "none", stroke=INK, width=30) + path(d, "none", stroke=t["road"], width=24) +
            path(d, "none", stroke="#e8d8a8", width=2.5, extra='stroke-dasharray="12 12" opacity="0.6"'))


def building(x, y, t, kind, key):
    """A place at a location, its look chosen from the location's name: a chapel's spire, a dock's crane,
    a yard's fence, a tower block, a factory's saw roof, a lab's cross, a train, a dome, or a house. The
    location's icon stands on its front, so the roof and sides show around it."""
    k = seed(key)
    cx, cy = sx(x), sy(y)
    wall, roof = t["wall"], t["roof"]
    b = ellipse(cx, cy + 30, 78, 28, "#000000", width=0, extra='opacity="0.2"')

    def windows(x0, y0, n, rows=1, step=22):
        return "".join(rect(x0 + i * step, y0 + r * 20, 11, 11, "#f0d890", width=2.5)
                       for i in range(n) for r in range(rows))

    def has(*words):
        return any(w in key for w in words)

    if has("Chapel", "Colony"):
        b += rect(cx - 46, cy - 40, 92, 66, wall, width=4) + rect(cx - 14, cy - 96, 28, 60, wall, width=4)
        b += path("M%s %s L%s %s L%s %s Z" % (cx - 18, cy - 94, cx, cy - 128, cx + 18, cy - 94), roof, width=4)
        b += path("M%s %s L%s %s L%s %s Z" % (cx - 52, cy - 38, cx, cy - 62, cx + 52, cy - 38), roof, width=4)
        b += path("M%s %s L%s %s M%s %s L%s %s" % (cx, cy - 128, cx, cy - 144, cx - 7, cy - 138, cx + 7,
                                                   cy - 138), "none", width=3.5)
    elif has("Dock", "Bay", "Canal", "Sewer", "Lock"):
        b += rect(cx - 60, cy - 34, 120, 60, wall, width=4) + rect(cx - 60, cy - 42, 120, 10, roof, width=4)
        b += path("M%s %s L%s %s L%s %s" % (cx + 40, cy - 34, cx + 40, cy - 110, cx - 30, cy - 110), "none",
                  stroke="#d8a030", width=7)
        b += path("M%s %s L%s %s" % (cx - 26, cy - 110, cx - 26, cy - 80), "none", width=2.5)
        b += rect(cx - 36, cy - 80, 20, 14, "#7a5a3a", width=3)
    elif has("Yard", "Training", "Arena", "Pit", "Ground", "Duel", "Range", "Barricade", "Line"):
        b += rect(cx - 70, cy - 60, 140, 92, "#8a7a5a" if t["deco"] != "rock" else "#4a5468", width=4, r=6)
        for i in range(8):
            b += path("M%s %s L%s %s" % (cx - 66 + i * 19, cy - 66, cx - 66 + i * 19, cy - 50), "none",
                      stroke="#6a4a2a", width=4)
        b += rect(cx - 70, cy - 58, 140, 6, "#6a4a2a", width=2)
        b += circle(cx - 48, cy - 30, 8, "#c04040", width=3) + circle(cx + 48, cy - 30, 8, "#4060c0", width=3)
    elif has("Rooftop", "Tower", "Lobby", "Street", "Ward", "Hall", "Entry"):
        b += rect(cx - 34, cy - 112, 68, 140, wall, width=4) + rect(cx - 38, cy - 118, 76, 10, roof, width=4)
        b += windows(cx - 24, cy - 100, 3, 5, 18)
    elif has("Foundry", "Workshop", "Plant", "Refinery", "Depot", "Hideout", "Den", "Lab", "Clinic"):
        b += rect(cx - 62, cy - 40, 124, 66, wall, width=4)
        for i in range(4):
            x0 = cx - 62 + i * 31
            b += path("M%s %s L%s %s L%s %s Z" % (x0, cy - 40, x0 + 31, cy - 62, x0 + 31, cy - 40), roof, width=4)
        if has("Lab", "Clinic"):
            b += rect(cx - 10, cy - 96, 20, 40, "#ffffff", width=3) + rect(cx - 22, cy - 84, 44, 16, "#ffffff",
                                                                         width=3)
            b += rect(cx - 6, cy - 92, 12, 32, "#d04040", width=0) + rect(cx - 18, cy - 80, 36, 8, "#d04040",
                                                                        width=0)
        else:
            b += rect(cx + 32, cy - 110, 20, 72, "#6a5a50", width=4)
            b += ellipse(cx + 42, cy - 118, 22, 10, "#d0c8c0", width=0, extra='opacity="0.5"')
    elif has("Train"):
        b += rect(cx - 72, cy - 30, 144, 44, "#8a3a2a", width=4, r=8) + windows(cx - 60, cy - 22, 6, 1, 21)
        b += path("M%s %s L%s %s" % (cx - 90, cy + 22, cx + 90, cy + 22), "none", width=5)
    elif has("Core", "Reactor", "Engine", "Pole", "Heart", "Stand", "Pods", "Servitor", "Terminal", "Bridge",
             "Market", "Room"):
        b += path("M%s %s Q%s %s %s %s Z" % (cx - 66, cy + 20, cx, cy - 130, cx + 66, cy + 20), roof, width=4)
        b += path("M%s %s Q%s %s %s %s" % (cx - 50, cy - 10, cx - 40, cy - 80, cx - 6, cy - 92), "none",
                  stroke="#ffffff", width=4, extra='opacity="0.3"')
        b += circle(cx, cy - 60, 10, "#f0d080", width=3)
    else:
        w = 96 + k % 30
        b += rect(cx - w / 2, cy - 44, w, 70, wall, width=4, r=3)
        b += path("M%s %s L%s %s L%s %s Z" % (cx - w / 2 - 8, cy - 40, cx, cy - 76 - k % 14, cx + w / 2 + 8,
                                              cy - 40), roof, width=4)
        b += windows(cx - w / 2 + 10, cy - 30, 3, 1, (w - 20) / 3)
    return b


def shop(x, y, kind):
    """The hub's buildings: justice station (a beacon tower), armoury (a fort), talent hall (columns),
    refinery (a chimney and vat). Those at the map's east edge stand a little inwards."""
    cx, cy = min(sx(x), W - 70), sy(y)
    b = ellipse(cx, cy + 34, 80, 26, "#000000", width=0, extra='opacity="0.2"')
    if kind == "Station":
        b += rect(cx - 50, cy - 30, 100, 60, "#d8dce4", width=4, r=4)
        b += rect(cx - 14, cy - 92, 28, 64, "#b8bec8", width=4)
        b += circle(cx, cy - 98, 12, "#f6f0a0", width=4) + circle(cx, cy - 98, 26, "#f6f0a0", width=0,
                                                                 extra='opacity="0.3"')
    elif kind == "Armoury":
        b += rect(cx - 60, cy - 40, 120, 70, "#8a8272", width=4)
        for i in range(5):
            b += rect(cx - 60 + i * 26, cy - 54, 16, 16, "#8a8272", width=4)
        b += rect(cx - 14, cy - 6, 28, 36, "#4a3a2a", width=4, r=12)
    elif kind == "TalentHall":
        b += path("M%s %s L%s %s L%s %s Z" % (cx - 66, cy - 40, cx, cy - 80, cx + 66, cy - 40), "#c8a060", width=4)
        b += rect(cx - 62, cy - 40, 124, 70, "#e8dcc0", width=4)
        for i in range(4):
            b += rect(cx - 50 + i * 30, cy - 34, 12, 60, "#f8f0e0", width=3)
    else:  # Refinery
        b += rect(cx - 56, cy - 24, 80, 56, "#9a7a5a", width=4)
        b += rect(cx + 24, cy - 96, 22, 126, "#7a6a5a", width=4)
        b += ellipse(cx + 35, cy - 108, 26, 12, "#c8c8c8", width=0, extra='opacity="0.5"')
        b += ellipse(cx - 16, cy - 24, 34, 12, "#e04848", width=4)
    return b


def decoration(t, pts):
    body = ""
    for x, y, k in pts:
        if t["deco"] == "tree":
            r = 12 + k % 10
            body += path("M%s %s L%s %s" % (x, y + r, x, y + r + 10), "none", stroke="#4a3422", width=5)
            body += circle(x, y, r, t["tree"], width=3.5) + circle(x - r * 0.3, y - r * 0.3, r * 0.35, "#ffffff",
                                                                  width=0, extra='opacity="0.18"')
        elif t["deco"] == "pipe":
            l = 40 + k % 60
            body += rect(x, y, l, 10, "#8a7a6a", width=3, r=4) + rect(x + l - 6, y - 4, 10, 18, "#6a5a4a",
                                                                      width=3, r=2)
        else:
            r = 10 + k % 14
            body += path("M%s %s L%s %s L%s %s L%s %s Z" % (x - r, y + r * 0.6, x - r * 0.4, y - r * 0.7,
                                                           x + r * 0.6, y - r * 0.5, x + r, y + r * 0.6),
                         "#5a6478", width=3)
    return body


def landmarks(n, t):
    """Each chapter's own sights, away from the road: a lighthouse and piers, the old city's wall and
    towers, the refinery's chimneys and sludge, the landing's crater and ship."""
    if n == 1:
        return (rect(1130, 540, 20, 70, "#e8e0d0", width=4) + path("M1124 540 L1140 510 L1156 540 Z", "#c04030",
                                                                  width=4) +
                rect(960, 640, 120, 14, "#7a5a3a", width=3))
    if n == 2:
        body = rect(80, 30, 320, 34, "#8a8478", width=4)
        for i in range(8):
            body += rect(80 + i * 42, 18, 20, 14, "#8a8478", width=3)
        for i, h in enumerate((90, 130, 70)):
            body += rect(980 + i * 70, 80 - h, 56, h + 20, "#505868", width=4)
            body += "".join(rect(988 + i * 70, 90 - h + j * 22, 10, 10, "#f0d890", width=0) for j in range(h // 24))
        return body
    if n == 3:
        body = ""
        for i in range(4):
            body += rect(110 + i * 60, 10, 30, 70, "#4a3a32", width=4)
            body += ellipse(125 + i * 60, 8, 24, 10, "#b8b0a8", width=0, extra='opacity="0.5"')
        body += rect(290, 688, 700, 20, "#9a8a72", width=4, r=8)
        return body
    return (ellipse(160, 660, 150, 46, "#242c3a", width=4) + ellipse(160, 654, 110, 28, "#1a2030", width=0) +
            path("M980 80 Q1120 20 1260 70 L1240 110 Q1120 130 1000 112 Z", "#a8b0c0", width=4) +
            circle(1080, 84, 8, "#f0d080", width=3) + circle(1140, 80, 8, "#f0d080", width=3))


def chapter_map(n, locations, roads, shops, dusk=False, lit=False):
    """locations: [(name, x, y, kind)], roads: [[(x, y), ...]], shops: [(kind, x, y)]. At dusk the same map
    lies under a violet evening with its windows lit; lit, it glows with the furnaces' orange light."""
    t = THEMES[n]
    defs, body = ground(t, n)
    body += water(n, t) + landmarks(n, t)
    avoid = [(sx(x), sy(y)) for _, x, y, _ in locations] + [(sx(x), sy(y)) for _, x, y in shops]
    for line in roads:
        for (x1, y1), (x2, y2) in zip(line, line[1:]):
            for f in (0, 0.25, 0.5, 0.75, 1):
                avoid.append((sx(x1 + (x2 - x1) * f), sy(y1 + (y2 - y1) * f)))
    avoid += [(W / 2, 60)]  # the chapter's title
    body += decoration(t, scatter(40, "deco%d" % n, avoid, 60))
    for line in roads:
        body += road(line, t)
    for name, x, y, kind in locations:
        body += building(x, y, t, kind, name)
    for kind, x, y in shops:
        body += shop(x, y, kind)
    if dusk:
        body += rect(0, 0, W, H, "#2a1a4a", width=0, extra='opacity="0.45"')
        for name, x, y, _ in locations:
            body += circle(sx(x), sy(y) - 30, 60, "#f8d890", width=0, extra='opacity="0.12"')
    if lit:
        body += rect(0, 0, W, H, "#ff7a20", width=0, extra='opacity="0.16"')
        for name, x, y, _ in locations:
            body += circle(sx(x), sy(y) - 20, 46, "#ffb040", width=0, extra='opacity="0.22"')
    body += rect(0, 0, W, H, "url(#vig)", width=0)
    return doc(W, H, body, defs)


def sign(kind, size=96):
    """The map's icons: the main mission's gold shield with crossed blades, a side mission's silver ring
    (its portrait goes inside), and the terminals' signs."""
    s = size
    defs = ('<filter id="ink"><feColorMatrix type="matrix" values="0 0 0 0 0.12 0 0 0 0 0.1 0 0 0 0 0.14 0 0 0 '
            '1 0"/></filter>')
    colours = {"Mission": GOLD, "JusticeStation": SCHOOLS["Justice"], "Armoury": STEEL,
               "TalentTerminal": ("#c890e0", "#6a3a8a", "#ecd0f8"), "Refinery": ("#e06a48", "#8a3a24", "#f8b8a0"),
               "BroadcastTower": ("#68b0d8", "#2a5a7a", "#b8e0f4")}[kind]
    base, dark, light = colours
    defs += lin("sg", [(0, light, 1), (0.5, base, 1), (1, dark, 1)], 0, 0, 0.5, 1)
    shield = "M50 6 L88 20 Q90 62 50 94 Q10 62 12 20 Z"
    body = group(path(shield, "#000000", width=0), "translate(3 4)", 'opacity="0.3"')
    body += path(shield, "url(#sg)", width=5)
    glyph = {"Mission": G.sword, "JusticeStation": G.crown, "Armoury": G.hammer, "TalentTerminal": G.star,
             "Refinery": G.gem, "BroadcastTower": G.waves}[kind]
    body += group(glyph(), "translate(22 20) scale(0.56)")
    if kind == "Mission":
        body += group(G.sword(), "translate(78 20) scale(-0.56 0.56)")
    return doc(s, s, group(body, "scale(%s)" % (s / 100.0)), defs)


def side_ring(size=96):
    """The frame of a side mission's portrait: a silver ring with a small flag."""
    s = size
    body = circle(50, 50, 44, "none", stroke=INK, width=10) + circle(50, 50, 44, "none", stroke="#d5dbe3", width=5)
    body += path("M78 6 L78 30 M78 8 L96 14 L78 20", "#e04848", width=3)
    return doc(s, s, group(body, "scale(%s)" % (s / 100.0)))


def title_backdrop():
    """The title's scene: a dusk sky over the old city, the refinery's stacks glowing on the horizon, the
    landing ship's lights in the clouds, and a yard of coloured tiles in front."""
    defs = lin("sky", [(0, "#1c2340", 1), (0.55, "#7a4a6a", 1), (0.8, "#e8865a", 1), (1, "#f4c27a", 1)])
    defs += rad("sun", [(0, "#fff2c0", 1), (0.4, "#f8c070", 0.8), (1, "#f8c070", 0)], 0.5, 0.5, 0.5)
    defs += lin("yard", [(0, "#4a3a3a", 1), (1, "#1e1a22", 1)])
    body = rect(0, 0, W, H, "url(#sky)", width=0)
    for x, y, k in scatter(60, "stars", [], 0):
        if y < 260:
            body += circle(x, y, 1 + k % 2, "#ffffff", width=0, extra='opacity="%s"' % (0.3 + (k % 5) / 10))
    body += circle(820, 430, 160, "url(#sun)", width=0)
    # the landing ship in the clouds
    body += path("M180 120 Q320 60 470 110 L450 140 Q320 160 200 146 Z", "#3a3a52", width=4)
    body += "".join(circle(230 + i * 45, 128, 5, "#f8e08a", width=0) for i in range(5))
    body += ellipse(300, 170, 220, 26, "#c89aa8", width=0, extra='opacity="0.35"')
    # skyline: far towers, then the refinery stacks
    x = 0
    k = seed("skyline")
    while x < W:
        k = (k * 1103515245 + 12345) & 0x7fffffff
        w, h = 40 + k % 70, 80 + (k >> 8) % 200
        body += rect(x, 470 - h, w, h + 20, "#3a2f4a", width=3)
        for j in range(h // 30):
            if (k >> j) & 1:
                body += rect(x + 8, 480 - h + j * 28, 8, 8, "#f8d890", width=0, extra='opacity="0.8"')
        x += w + 6
    for i, cx in enumerate((900, 960, 1030)):
        body += rect(cx, 260 - i * 20, 34, 230 + i * 20, "#2a2234", width=4)
        body += ellipse(cx + 17, 250 - i * 20, 40, 16, "#e8a070", width=0, extra='opacity="0.35"')
    # the yard: a board of tiles in perspective, with the five tile colours
    body += rect(0, 480, W, 240, "url(#yard)", width=0)
    cols = [SCHOOLS[k][0] for k in ("Health", "Melee", "Ranged", "Will", "Zeridid")]
    for r in range(5):
        y0, y1 = 500 + r * 44 + r * r * 2, 500 + (r + 1) * 44 + (r + 1) * (r + 1) * 2
        for c in range(-8, 9):
            xw0, xw1 = 70 + r * 16, 70 + (r + 1) * 16
            x0, x1 = 640 + c * xw0, 640 + c * xw1
            k = seed("tile%d_%d" % (r, c))
            col = cols[k % 5]
            body += path("M%s %s L%s %s L%s %s L%s %s Z" % (x0, y0, x0 + xw0, y0, x1 + xw1, y1, x1, y1), col,
                         width=3, extra='opacity="0.9"')
    body += rect(0, 480, W, 240, "#000000", width=0, extra='opacity="0.15"')
    # the four heroes on the yard's edge, seen from behind, watching the city: Rose's blade on her back,
    # Wolf's long gun, Doc's coat, Seven's long hair
    def figure(x, hgt, extra):
        s = hgt / 120.0
        d = ("M{a} 560 L{b} 520 L{c} 470 Q{d} 446 {e} 444 L{f} 444 Q{g} 446 {h} 470 L{i} 520 L{j} 560 Z".format(
            a=x - 16 * s, b=x - 14 * s, c=x - 24 * s, d=x - 22 * s, e=x - 10 * s, f=x + 10 * s, g=x + 22 * s,
            h=x + 24 * s, i=x + 14 * s, j=x + 16 * s))
        return (path(d, "#151220", width=0) + circle(x, 560 - hgt * 1.0, 12 * s, "#151220", width=0) +
                path("M%s %s L%s %s" % (x - 10 * s, 560, x - 6 * s, 520), "none", stroke="#2a2438", width=2) + extra)
    body += figure(470, 118, path("M452 430 L500 500", "none", stroke="#151220", width=6))
    body += figure(560, 130, path("M580 420 L596 520", "none", stroke="#151220", width=7))
    body += figure(700, 124, path("M676 470 L670 560 L730 560 L724 470 Z", "#151220", width=0))
    body += figure(790, 112, path("M780 452 Q772 490 778 510 L802 510 Q808 490 800 452 Z", "#151220", width=0))
    # rim light from the sunset on their right sides
    for x, hgt in ((470, 118), (560, 130), (700, 124), (790, 112)):
        body += path("M%s %s L%s %s" % (x + 22 * hgt / 120, 470, x + 14 * hgt / 120, 520), "none", stroke="#f0a070",
                     width=2, extra='opacity="0.7"')
    body += rect(0, 0, W, H, "url(#vig2)", width=0)
    defs += rad("vig2", [(0.6, "#000000", 0), (1, "#000000", 0.5)], 0.5, 0.5, 0.75)
    return doc(W, H, body, defs)


def panel_background(kind):
    """The comic panels' backdrops, 580 x 450: the yard by day (its sky the colour the panels always had),
    the city at dusk, and a plain halftone burst that each panel tints with its own colour."""
    w, h = 580, 450
    defs = ""
    if kind == "Yard":
        body = rect(0, 0, w, 300, "#8c99ad", width=0)
        body += ellipse(420, 70, 70, 18, "#b8c2d0", width=0) + ellipse(150, 110, 50, 12, "#b8c2d0", width=0)
        body += rect(20, 80, 120, 220, "#5a4d45", width=4) + rect(140, 150, 180, 150, "#6e6056", width=4)
        for i in range(4):
            body += rect(36 + i * 24, 100, 12, 170, "#4a3f38", width=0, extra='opacity="0.6"')
        body += rect(0, 300, w, 150, "#6b5c4d", width=0)
        cols = [SCHOOLS[k][0] for k in ("Health", "Melee", "Ranged", "Will")]
        for i in range(9):
            body += path("M%s 330 L%s 330 L%s 450 L%s 450 Z" % (i * 70 - 20, i * 70 + 40, i * 80 + 10, i * 80 - 60),
                         cols[i % 4], width=3, extra='opacity="0.5"')
        body += rect(400, 230, 70, 70, "#9a7a4a", width=4) + path("M400 230 L470 300 M470 230 L400 300", "none",
                                                                  width=3)
    elif kind == "Dusk":
        defs = lin("dk", [(0, "#2a1f3c", 1), (0.6, "#73405a", 1), (1, "#c8705a", 1)])
        body = rect(0, 0, w, 330, "url(#dk)", width=0)
        body += circle(430, 300, 60, "#f4b070", width=0, extra='opacity="0.6"')
        x, k = 0, seed("panel-dusk")
        while x < w:
            k = (k * 1103515245 + 12345) & 0x7fffffff
            bw, bh = 40 + k % 50, 60 + (k >> 8) % 160
            body += rect(x, 330 - bh, bw, bh, "#2c2236", width=3)
            for j in range(bh // 34):
                if (k >> j) & 1:
                    body += rect(x + 10, 340 - bh + j * 30, 8, 8, "#f8d890", width=0)
            x += bw + 4
        body += rect(0, 330, w, 120, "#33242f", width=0)
    else:
        defs = rad("pl", [(0, "#ffffff", 1), (1, "#c8c8c8", 1)], 0.5, 0.5, 0.7)
        body = rect(0, 0, w, h, "url(#pl)", width=0)
        for i in range(24):
            t = i * math.pi / 12
            body += path("M%s %s L%s %s" % (w / 2 + 120 * math.cos(t), h / 2 + 120 * math.sin(t),
                                           w / 2 + 420 * math.cos(t), h / 2 + 420 * math.sin(t)), "none",
                         stroke="#ffffff", width=10, extra='opacity="0.35"')
        for y in range(10, h, 22):
            for x in range(10 + (y // 22 % 2) * 11, w, 22):
                d = math.hypot(x - w / 2, y - h / 2) / 300
                if d > 0.45:
                    body += circle(x, y, min(6, 2 + d * 4), "#9a9a9a", width=0, extra='opacity="0.35"')
    return doc(w, h, body, defs)


def prologue_panel(n, night=False):
    """The prologue's three panels behind their figures, 400 x 520: the supply yard at dawn, the raiders
    coming over its wall at dusk (the third raider's figure stands in front), and the yard in the morning
    where Rose and Wolf answer. At `night`, Rose's first patrol: the same yard under the moon, its gate
    open, footprints between the crates."""
    key, n = n, (2 if night else n)
    w, h = 400, 520
    skies = {1: [(0, "#3a3f66", 1), (0.45, "#c8806a", 1), (0.75, "#f4b878", 1), (1, "#f8dca0", 1)],
             2: [(0, "#1e1830", 1), (0.6, "#5a3050", 1), (1, "#a04a48", 1)],
             3: [(0, "#6a8ab0", 1), (0.7, "#a8bccc", 1), (1, "#d8d4c0", 1)]}
    defs = lin("ps%d" % n, skies[n])
    defs += lin("pg%d" % n, [(0, ("#6b5c4d", "#3a2a30", "#7a6a58")[n - 1], 1),
                             (1, ("#4a3f36", "#1e161c", "#5a4c40")[n - 1], 1)])
    horizon = 300
    body = rect(0, 0, w, horizon + 10, "url(#ps%d)" % n, width=0)
    if n == 1:
        body += circle(185, horizon - 70, 40, "#fff0c0", width=0, extra='opacity="0.9"')
        body += circle(185, horizon - 70, 76, "#f8d090", width=0, extra='opacity="0.3"')
        body += ellipse(90, 90, 60, 10, "#e8b0a0", width=0, extra='opacity="0.5"')
        body += ellipse(300, 150, 70, 9, "#f8c8a0", width=0, extra='opacity="0.5"')
    elif n == 2:
        for x, y, k in scatter(24, "prologue-stars", [], 0):
            if x < w and y < 200:
                body += circle(x % w, y % 200, 1 + k % 2, "#ffffff", width=0, extra='opacity="0.5"')
        body += circle(300, 80, 22, "#e8e0d0", width=0, extra='opacity="0.8"')
    else:
        body += ellipse(110, 80, 80, 14, "#e8eef4", width=0, extra='opacity="0.7"')
        body += ellipse(300, 130, 60, 10, "#e8eef4", width=0, extra='opacity="0.6"')
    # the yard's sheds, their roofs and doors, darker against the light the further the day is from noon
    shed, roof, door = {1: ("#5a4d45", "#7a4a3a", "#3a302a"), 2: ("#2c2236", "#3a2a3e", "#181220"),
                        3: ("#7a6a5e", "#8a5a48", "#4a3e36")}[n]
    body += rect(-4, horizon - 170, 130, 180, shed, width=4)
    body += path("M-8 %s L60 %s L132 %s Z" % (horizon - 168, horizon - 210, horizon - 168), roof, width=4)
    body += rect(30, horizon - 80, 50, 90, door, width=3)
    body += "".join(rect(14 + i * 26, horizon - 150, 14, 20, "#f8d890" if n == 2 and i % 2 else door, width=2)
                    for i in range(4))
    body += rect(240, horizon - 110, 170, 120, shed, width=4)
    body += path("M236 %s L410 %s L410 %s L236 %s Z" % (horizon - 110, horizon - 140, horizon - 110, horizon - 110),
                 roof, width=4)
    body += "".join(path("M%s %s L%s %s" % (250 + i * 18, horizon - 100, 250 + i * 18, horizon), "none",
                         stroke=door, width=3) for i in range(9))
    # the fence between them, and the wall the raiders climb in the second panel
    for i in range(8):
        x = 130 + i * 15
        body += rect(x, horizon - 60 - (i % 2) * 6, 9, 70, ("#8a7458", "#2a2030", "#9a8468")[n - 1], width=2.5)
    body += path("M126 %s L240 %s M126 %s L240 %s" % (horizon - 40, horizon - 40, horizon - 14, horizon - 14),
                 "none", width=4)
    # the ground with the board's coloured tiles showing through the dust
    body += rect(0, horizon, w, h - horizon, "url(#pg%d)" % n, width=0)
    cols = [SCHOOLS[k][0] for k in ("Health", "Melee", "Ranged", "Will", "Zeridid")]
    for r in range(4):
        y0, y1 = horizon + 14 + r * 48 + r * r * 3, horizon + 14 + (r + 1) * 48 + (r + 1) * (r + 1) * 3
        for c in range(-4, 5):
            xw0, xw1 = 48 + r * 10, 48 + (r + 1) * 10
            x0, x1 = w / 2 + c * xw0 - xw0 / 2, w / 2 + c * xw1 - xw1 / 2
            col = cols[seed("prologue%d_%d_%d" % (n, r, c)) % 5]
            body += path("M%s %s L%s %s L%s %s L%s %s Z" % (x0, y0, x0 + xw0, y0, x1 + xw1, y1, x1, y1), col,
                         width=2.5, extra='opacity="%s"' % (0.35, 0.25, 0.45)[n - 1])
    body += rect(-4, horizon + 130, 70, 60, "#9a7a4a", width=4) + path(
        "M-4 %s L66 %s M66 %s L-4 %s" % (horizon + 130, horizon + 190, horizon + 130, horizon + 190), "none", width=3)
    if night and key == 2:
        # the stacked crates, the fresh footprints leading between them
        for x, y, size in ((250, horizon + 60, 56), (306, horizon + 60, 56), (278, horizon + 8, 52)):
            body += rect(x, y, size, size, "#6a5434", width=4) + path(
                "M%s %s L%s %s" % (x, y, x + size, y + size), "none", width=2.5)
        for i in range(6):
            fx, fy = 110 + i * 26 + (i % 2) * 8, horizon + 200 - i * 16
            body += ellipse(fx, fy, 5, 8, "#120e18", width=0, extra='opacity="0.6" transform="rotate(-30 %s %s)"'
                            % (fx, fy))
    if night and key == 1:
        # the gate in the fence stands open
        body += rect(160, horizon - 62, 44, 72, "#181220", width=0)
        body += path("M160 %s L138 %s L138 %s L160 %s Z" % (horizon - 62, horizon - 50, horizon + 20, horizon + 10),
                     "#2a2030", width=3)
    if n == 2 and not night:
        # two raiders on the wall, dark against the dusk; the third is the figure in front
        for x, hgt in ((150, 64), (205, 58)):
            top = horizon - 70 - hgt
            body += path("M%s %s L%s %s L%s %s L%s %s Z" % (x - 12, horizon - 64, x - 16, top + 22, x + 16, top + 22,
                                                           x + 12, horizon - 64), "#120e18", width=0)
            body += circle(x, top + 12, 11, "#120e18", width=0)
            body += circle(x + 4, top + 10, 2.2, "#e04848", width=0)
    defs += rad("pv%d" % n, [(0.55, "#000000", 0), (1, "#000000", 0.5)], 0.5, 0.5, 0.75)
    body += rect(0, 0, w, h, "url(#pv%d)" % n, width=0)
    return doc(w, h, body, defs)


def story_sprite(kind):
    """The pictures the map's story puts on a chapter map: the dawn sun and its glow, the freighter on the
    canal, the roadblock, the chimneys' smoke and the highlight marker's ring. Returns (svg, width, height)."""
    if kind == "Sun":
        defs = rad("sun", [(0, "#fff6c0", 1), (0.6, "#ffc848", 1), (1, "#ff9a30", 1)], 0.5, 0.5, 0.5)
        body = "".join(path("M64 64 L%s %s" % (64 + 60 * c, 64 + 60 * s_), "none", stroke="#ffd070", width=6,
                            extra='opacity="0.7"')
                       for c, s_ in ((1, 0), (0.7, 0.7), (0, 1), (-0.7, 0.7), (-1, 0), (-0.7, -0.7), (0, -1),
                                     (0.7, -0.7)))
        body += circle(64, 64, 36, "url(#sun)", width=4)
        return doc(128, 128, body, defs), 128, 128
    if kind == "DawnGlow":
        defs = lin("glow", [(0, "#ffb060", 0.35), (0.5, "#ffd8a0", 0.12), (1, "#ffd8a0", 0)], 0, 0, 0.7, 0.7)
        return doc(320, 180, rect(0, 0, 320, 180, "url(#glow)", width=0), defs), 320, 180
    if kind == "Freighter":
        body = path("M10 50 L210 50 L190 78 L30 78 Z", "#5a4a3e", width=4)
        body += rect(40, 30, 60, 20, "#b84a3a", width=3) + rect(108, 30, 60, 20, "#3a6a8a", width=3)
        body += rect(170, 14, 28, 36, "#d8d0c0", width=3) + rect(178, 4, 10, 12, "#3e3a36", width=3)
        body += "".join(circle(180 + i * 10, 24, 3, "#f0d890", width=0) for i in range(2))
        return doc(220, 80, body), 220, 80
    if kind == "Roadblock":
        body = rect(4, 10, 88, 18, "#e8e0d0", width=4)
        body += "".join(path("M%d 10 L%d 28 L%d 28 L%d 10 Z" % (10 + i * 20, 2 + i * 20, 12 + i * 20, 20 + i * 20),
                             "#c83a30", width=0) for i in range(4))
        body += rect(10, 28, 8, 10, "#4a4440", width=3) + rect(78, 28, 8, 10, "#4a4440", width=3)
        return doc(96, 40, body), 96, 40
    if kind == "Smoke":
        body = ""
        for i in range(4):
            for j, r in enumerate((18, 26, 34)):
                body += circle(40 + i * 62 + j * 10, 92 - j * 30, r, ("#8a8078", "#a8a098", "#c8c0b8")[j],
                               width=0, extra='opacity="%s"' % (0.6 - j * 0.12))
        return doc(280, 110, body), 280, 110
    if kind == "Target":
        body = circle(64, 64, 48, "none", stroke=INK, width=12) + circle(64, 64, 48, "none", stroke="#ffd860", width=6)
        body += circle(64, 64, 30, "none", stroke="#ffd860", width=3, extra='opacity="0.7"')
        body += "".join(path(d, "#ffd860", width=3) for d in ("M64 24 L56 8 L72 8 Z", "M64 104 L56 120 L72 120 Z",
                                                                  "M24 64 L8 56 L8 72 Z", "M104 64 L120 56 L120 72 Z"))
        return doc(128, 128, body), 128, 128
    raise KeyError(kind)
