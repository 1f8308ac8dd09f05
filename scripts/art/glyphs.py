"""The glyph library: each glyph is drawn in a 100 x 100 box, in the glyph colour with the ink line, and
may use an accent colour. Icons, badges and map signs are made of these."""
from style import CREAM, INK
from svg import path, circle, ellipse, rect, group

C = CREAM


def blade(a=C, acc="#cfd6de"):
    return (path("M24 82 L30 70 L70 22 Q78 16 82 18 Q84 22 78 30 L34 76 Z", acc) +
            path("M24 68 L38 82", "none", width=6) + path("M24 68 L38 82", "none", stroke=a, width=2) +
            path("M18 88 L28 78", "none", width=8) + path("M18 88 L28 78", "none", stroke="#7a4a2a", width=4))


def sword(a=C, acc="#cfd6de"):
    return (path("M48 12 L56 12 L56 64 L52 72 L48 64 Z", acc) + rect(34, 64, 36, 8, a, r=3) +
            rect(48, 72, 8, 16, "#7a4a2a", r=2) + circle(52, 90, 5, a))


def fist(a=C, acc=None):
    return (path("M28 46 Q28 30 40 30 L66 30 Q76 30 76 42 L76 62 Q76 80 58 80 L42 80 Q28 80 28 64 Z", a) +
            path("M40 30 L40 46 M52 30 L52 46 M64 30 L64 46", "none") +
            path("M28 52 Q40 54 46 48", "none") + path("M42 80 L42 90 L62 90 L62 80", a))


def bullet(a=C, acc="#d9a441"):
    return (path("M38 80 L38 40 Q38 16 50 12 Q62 16 62 40 L62 80 Z", acc) +
            rect(34, 72, 32, 14, a, r=2) + path("M42 40 Q44 26 50 20", "none", stroke="#fff8e0", width=3))


def dart(a=C, acc="#7fbf5a"):
    return (path("M20 80 L62 38", "none", width=9) + path("M20 80 L62 38", "none", stroke=a, width=4) +
            path("M60 30 L84 16 L70 40 Z", acc) +
            path("M14 70 L26 74 L30 86 L22 88 L12 78 Z", acc))


def grenade(a=C, acc="#6d7d4a"):
    return (ellipse(48, 60, 24, 26, acc) + path("M36 50 L60 50 M36 62 L60 62 M36 74 L60 74", "none", width=2.5) +
            rect(40, 26, 16, 10, a, r=2) + path("M56 30 Q72 24 74 36", "none", width=4) +
            circle(74, 40, 4, a))


def bomb(a=C, acc="#3a3440"):
    return (circle(46, 60, 26, acc) + path("M60 38 Q66 24 78 22", "none", stroke="#caa060", width=5) +
            path("M78 22 L84 12 M78 22 L90 20 M78 22 L86 30", "none", stroke="#f0c040", width=4) +
            path("M34 52 Q36 44 44 42", "none", stroke="#ffffff", width=4, extra='opacity="0.6"'))


def crosshair(a=C, acc="#e04848"):
    return (circle(50, 50, 30, "none", width=8) + circle(50, 50, 30, "none", stroke=a, width=4) +
            path("M50 10 L50 34 M50 66 L50 90 M10 50 L34 50 M66 50 L90 50", "none", width=8) +
            path("M50 12 L50 34 M50 66 L50 88 M12 50 L34 50 M66 50 L88 50", "none", stroke=a, width=4) +
            circle(50, 50, 6, acc))


def shield(a=C, acc=None):
    inner = acc or "#9fb4c8"
    return (path("M50 12 L82 24 Q82 66 50 88 Q18 66 18 24 Z", a) +
            path("M50 22 L72 30 Q72 62 50 78 Z", inner, width=0) + path("M50 22 L50 78", "none", width=2.5))


def heart(a=C, acc="#e05a6a"):
    return path("M50 84 Q18 62 16 40 Q16 20 34 20 Q46 20 50 32 Q54 20 66 20 Q84 20 84 40 Q82 62 50 84 Z",
                acc) + path("M30 34 Q32 28 38 28", "none", stroke="#ffffff", width=4, extra='opacity="0.7"')


def cross(a=C, acc=None):
    return path("M40 16 L60 16 L60 40 L84 40 L84 60 L60 60 L60 84 L40 84 L40 60 L16 60 L16 40 L40 40 Z", a)


def drop(a=C, acc="#6cc04a"):
    return (path("M50 12 Q74 46 74 62 Q74 84 50 84 Q26 84 26 62 Q26 46 50 12 Z", acc) +
            path("M38 60 Q38 70 46 74", "none", stroke="#ffffff", width=4, extra='opacity="0.6"'))


def flame(a=C, acc="#f08a2a"):
    return (path("M50 88 Q22 84 22 58 Q22 40 40 24 Q40 40 50 44 Q50 26 62 12 Q80 36 78 58 Q78 84 50 88 Z",
                 acc) +
            path("M50 84 Q36 80 38 66 Q40 56 50 50 Q52 60 60 62 Q66 80 50 84 Z", "#f8d85a", width=2.5))


def bolt(a=C, acc="#f2d04a"):
    return path("M58 10 L24 56 L46 56 L38 90 L76 40 L54 40 L64 10 Z", acc)


def eye(a=C, acc="#4a7ad0"):
    return (path("M10 50 Q50 12 90 50 Q50 88 10 50 Z", a) + circle(50, 50, 16, acc) +
            circle(50, 50, 7, INK, width=0) + circle(45, 45, 3, "#ffffff", width=0))


def brain(a=C, acc="#f0b8c8"):
    return (path("M50 20 Q30 14 24 30 Q12 36 18 52 Q14 68 30 72 Q36 86 50 80 Q64 86 70 72 Q86 68 82 52 "
                 "Q88 36 76 30 Q70 14 50 20 Z", acc) +
            path("M50 20 L50 80 M32 36 Q40 42 36 50 M68 36 Q60 42 64 50 M30 60 Q40 58 42 66 M70 60 Q60 58 58 66",
                 "none", width=2.8))


def waves(a=C, acc=None):
    return (path("M26 30 Q40 50 26 70", "none", width=8) + path("M44 20 Q64 50 44 80", "none", width=8) +
            path("M62 12 Q88 50 62 88", "none", width=8) +
            path("M26 30 Q40 50 26 70", "none", stroke=a, width=4) +
            path("M44 20 Q64 50 44 80", "none", stroke=a, width=4) +
            path("M62 12 Q88 50 62 88", "none", stroke=a, width=4) + circle(16, 50, 6, a))


def burst(a=C, acc="#f5c242"):
    pts = []
    import math
    for i in range(16):
        r = 40 if i % 2 == 0 else 20
        t = math.pi * 2 * i / 16 - math.pi / 2
        pts.append("%.1f %.1f" % (50 + r * math.cos(t), 50 + r * math.sin(t)))
    return path("M" + " L".join(pts) + " Z", acc) + circle(50, 50, 10, a)


def swirl(a=C, acc="#8a5ad0"):
    return (circle(50, 50, 34, acc) +
            path("M50 50 Q50 36 62 40 Q74 48 66 62 Q56 76 40 70 Q24 62 28 44 Q34 26 54 24", "none",
                 stroke=a, width=5) + circle(50, 50, 5, INK, width=0))


def skull(a=C, acc=None):
    return (path("M50 14 Q80 14 80 44 Q80 58 70 64 L70 78 L30 78 L30 64 Q20 58 20 44 Q20 14 50 14 Z", a) +
            circle(38, 46, 8, INK, width=0) + circle(62, 46, 8, INK, width=0) +
            path("M50 56 L45 64 L55 64 Z", INK, width=1) + path("M40 70 L40 78 M50 70 L50 78 M60 70 L60 78",
                                                                "none", width=2.5))


def arrow_up(a=C, acc=None):
    return path("M50 12 L82 46 L62 46 L62 86 L38 86 L38 46 L18 46 Z", a)


def arrows_path(a=C, acc=None):
    return (path("M14 70 L40 70 L40 40 L66 40", "none", width=9) +
            path("M14 70 L40 70 L40 40 L66 40", "none", stroke=a, width=5) + path("M64 26 L86 40 L64 54 Z", a))


def chevrons(a=C, acc=None):
    return (path("M18 24 L46 50 L18 76 L30 76 L58 50 L30 24 Z", a) +
            path("M44 24 L72 50 L44 76 L56 76 L84 50 L56 24 Z", a))


def hourglass(a=C, acc="#e0c070"):
    return (path("M28 14 L72 14 L72 20 Q72 40 56 50 Q72 60 72 80 L72 86 L28 86 L28 80 Q28 60 44 50 Q28 40 28 20 Z",
                 a) + path("M36 78 Q50 60 64 78 Z", acc, width=2) + path("M40 26 L60 26 L50 40 Z", acc, width=2))


def chain(a=C, acc=None):
    return (group(rect(-14, -8, 28, 16, "none", width=8, r=8) + rect(-14, -8, 28, 16, "none", stroke=a, width=4, r=8),
                  "translate(30 64) rotate(-40)") +
            group(rect(-14, -8, 28, 16, "none", width=8, r=8) + rect(-14, -8, 28, 16, "none", stroke=a, width=4, r=8),
                  "translate(50 48) rotate(-40)") +
            group(rect(-14, -8, 28, 16, "none", width=8, r=8) + rect(-14, -8, 28, 16, "none", stroke=a, width=4, r=8),
                  "translate(70 32) rotate(-40)"))


def hand(a=C, acc=None):
    return path("M34 88 L30 52 Q28 44 34 44 Q38 44 40 52 L40 22 Q40 16 45 16 Q50 16 50 22 L50 46 L50 16 "
                "Q50 10 55 10 Q60 10 60 16 L60 46 L60 22 Q60 16 65 16 Q70 16 70 22 L70 60 Q70 80 62 88 Z", a)


def wings(a=C, acc=None):
    return (path("M50 40 Q30 20 10 26 Q20 34 16 42 Q28 44 26 52 Q40 52 50 60 Z", a) +
            path("M50 40 Q70 20 90 26 Q80 34 84 42 Q72 44 74 52 Q60 52 50 60 Z", a) + circle(50, 50, 8, a))


def satellite(a=C, acc="#7ab0e0"):
    return (rect(40, 40, 20, 20, a, r=3) + rect(10, 42, 26, 16, acc, r=2) + rect(64, 42, 26, 16, acc, r=2) +
            path("M50 60 L50 72", "none", width=4) + path("M36 84 Q50 70 64 84", "none", width=4) +
            path("M30 92 L46 62", "none", stroke="#f05040", width=4))


def mine(a=C, acc="#d04040"):
    return (ellipse(50, 62, 30, 14, "#5a5a60") + ellipse(50, 56, 22, 10, "#7a7a80") + circle(50, 50, 6, acc) +
            path("M50 44 L50 30", "none", width=3) + circle(50, 28, 3, acc))


def rocket(a=C, acc="#e05a3a"):
    return group(path("M50 8 Q64 22 64 44 L64 70 L36 70 L36 44 Q36 22 50 8 Z", a) + circle(50, 38, 7, "#7ab0e0") +
                 path("M36 52 L22 72 L36 70 Z M64 52 L78 72 L64 70 Z", acc) +
                 path("M40 70 L50 92 L60 70 Z", "#f5c242"), "rotate(35 50 50)")


def clover(a=C, acc="#5ac060"):
    return (circle(38, 38, 14, acc) + circle(62, 38, 14, acc) + circle(38, 62, 14, acc) + circle(62, 62, 14, acc) +
            path("M56 66 Q66 80 78 86", "none", width=5) + circle(50, 50, 6, acc, width=0))


def dice(a=C, acc=None):
    return (group(rect(-24, -24, 48, 48, a, r=8) + circle(-12, -12, 5, INK, width=0) + circle(0, 0, 5, INK, width=0) +
                  circle(12, 12, 5, INK, width=0), "translate(50 50) rotate(12)"))


def ring(a=C, acc=None):
    return circle(50, 50, 30, "none", width=10) + circle(50, 50, 30, "none", stroke=a, width=5)


def rings(a=C, acc=None):
    return (circle(38, 50, 22, "none", width=9) + circle(62, 50, 22, "none", width=9) +
            circle(38, 50, 22, "none", stroke=a, width=4.5) + circle(62, 50, 22, "none", stroke=a, width=4.5))


def diamond(a=C, acc="#6a6a72"):
    return path("M50 10 L82 50 L50 90 L18 50 Z", acc) + path("M50 10 L50 90 M18 50 L82 50", "none", width=2)


def star(a=C, acc="#f5d242"):
    import math
    pts = []
    for i in range(10):
        r = 40 if i % 2 == 0 else 17
        t = math.pi * 2 * i / 10 - math.pi / 2
        pts.append("%.1f %.1f" % (50 + r * math.cos(t), 52 + r * math.sin(t)))
    return path("M" + " L".join(pts) + " Z", acc)


def moon(a=C, acc="#c8d0f0"):
    return path("M62 14 Q30 20 30 52 Q32 82 64 86 Q40 90 24 72 Q10 50 22 30 Q36 12 62 14 Z", acc) + \
        path("M66 30 L72 30 M69 27 L69 33 M74 50 L80 50 M77 47 L77 53", "none", width=2.5)


def coin(a=C, acc="#e8c15a"):
    return (circle(50, 50, 34, acc) + circle(50, 50, 24, "none", stroke="#9a7424", width=3) +
            path("M40 38 L60 38 L50 64 Z", "#fff3c0", width=2.5))


def gem(a=C, acc="#e04848"):
    return (path("M30 30 L70 30 L86 46 L50 88 L14 46 Z", acc) + path("M14 46 L86 46 M30 30 L42 46 L50 88 "
                                                                    "M70 30 L58 46 L50 88 M42 46 L50 30 L58 46",
                                                                    "none", width=2) +
            path("M34 36 L44 36", "none", stroke="#ffffff", width=3, extra='opacity="0.8"'))


def shard(a=C, acc="#e04848"):
    return path("M44 12 L66 34 L58 86 L34 60 Z", acc) + path("M44 12 L50 50 L58 86 M34 60 L50 50 L66 34",
                                                             "none", width=2)


def socket(a=C, acc="#3a3440"):
    return (path("M50 10 L84 30 L84 70 L50 90 L16 70 L16 30 Z", "#8a8f9a") +
            path("M50 24 L72 37 L72 63 L50 76 L28 63 L28 37 Z", acc, width=2.5))


def gauntlet(a=C, acc="#6a7a8a"):
    return fist(acc) + rect(36, 78, 32, 12, a, r=2)


def barrier(a=C, acc="#7ab0e0"):
    return (path("M14 80 Q50 4 86 80", "none", width=10) + path("M14 80 Q50 4 86 80", "none", stroke=acc, width=6) +
            path("M28 80 Q50 32 72 80", "none", width=6) + path("M28 80 Q50 32 72 80", "none", stroke=a, width=3))


def mirror(a=C, acc="#bfe0f0"):
    return (group(rect(-10, -34, 20, 68, acc, r=4), "translate(44 50) rotate(-20)") +
            path("M12 34 L40 46 M40 46 L86 26", "none", stroke="#f05040", width=4) +
            path("M80 20 L88 26 L80 32", "none", stroke="#f05040", width=4))


def portal(a=C, acc="#8a5ad0"):
    return (ellipse(50, 50, 26, 38, acc) + ellipse(50, 50, 16, 26, INK, width=0) +
            path("M40 36 Q50 46 44 62", "none", stroke=a, width=3))


def needle(a=C, acc="#7ad0c0"):
    return (group(rect(-8, -26, 16, 40, acc, r=2) + rect(-12, 14, 24, 6, a, r=2) +
                  path("M0 -26 L0 -44", "none", width=3) + rect(-3, 20, 6, 14, a), "translate(50 54) rotate(40)"))


def hook(a=C, acc="#9aa3b0"):
    return path("M60 10 L60 56 Q60 82 40 82 Q22 82 22 64 L32 64 Q32 72 40 72 Q50 72 50 56 L50 10 Z", acc) + \
        circle(55, 12, 6, a)


def leaf(a=C, acc="#6cc04a"):
    return path("M20 80 Q20 24 80 20 Q78 78 20 80 Z", acc) + path("M20 80 L62 38", "none", width=3)


def target(a=C, acc="#e04848"):
    return (circle(50, 50, 34, a) + circle(50, 50, 24, acc) + circle(50, 50, 13, a) + circle(50, 50, 5, acc))


def crown(a=C, acc="#e8c15a"):
    return path("M16 74 L20 30 L36 50 L50 22 L64 50 L80 30 L84 74 Z", acc) + rect(16, 72, 68, 10, acc, r=2)


def helm(a=C, acc="#9aa3b0"):
    return path("M20 66 Q20 22 50 20 Q80 22 80 66 L66 66 L62 50 L38 50 L34 66 Z", acc) + \
        path("M50 20 L50 40", "none", width=3)


def hammer(a=C, acc="#9aa3b0"):
    return group(rect(-6, -10, 12, 56, "#7a4a2a", r=2) + rect(-22, -30, 44, 22, acc, r=3),
                 "translate(50 50) rotate(-35)")


def lock(a=C, acc="#9aa3b0"):
    return path("M34 46 L34 32 Q34 16 50 16 Q66 16 66 32 L66 46", "none", width=8) + \
        path("M34 46 L34 32 Q34 16 50 16 Q66 16 66 32 L66 46", "none", stroke=acc, width=4) + \
        rect(24, 44, 52, 40, a, r=6) + circle(50, 62, 6, INK, width=0)


def tick(a=C, acc=None):
    return path("M16 52 L40 76 L86 24", "none", width=14) + path("M16 52 L40 76 L86 24", "none", stroke=a, width=8)


def up(a=C, acc=None):
    return arrow_up(a)


def down(a=C, acc=None):
    return group(arrow_up(a), "rotate(180 50 50)")


def fuse(a=C, acc="#3a3440"):
    return bomb(a, acc)


def zzz(a=C, acc=None):
    return path("M20 30 L44 30 L20 56 L44 56 M52 50 L70 50 L52 70 L70 70 M70 14 L84 14 L70 30 L84 30", "none",
                width=9) + path("M20 30 L44 30 L20 56 L44 56 M52 50 L70 50 L52 70 L70 70 M70 14 L84 14 L70 30 L84 30",
                                "none", stroke=a, width=4.5)


def spiral_star(a=C, acc="#f5d242"):
    return star(a, acc) + path("M50 44 Q58 48 54 56 Q46 60 42 52", "none", width=3)


def virus(a=C, acc="#40c0b0"):
    spikes = "".join(path("M50 50 L%0.1f %0.1f" % (50 + 38 * __import__('math').cos(t), 50 + 38 * __import__('math').sin(t)),
                          "none", width=4) for t in [i * 0.785 for i in range(8)])
    return spikes + circle(50, 50, 24, acc) + circle(42, 44, 5, a, width=0) + circle(58, 58, 4, a, width=0)


def crate(a=C, acc="#b08a5a"):
    return rect(18, 22, 64, 60, acc, r=3) + path("M18 22 L82 82 M82 22 L18 82", "none", width=4) + \
        rect(18, 22, 64, 60, "none", r=3)


def snow(a=C, acc=None):
    import math
    arms = ""
    for i in range(6):
        t = i * math.pi / 3
        x, y = 50 + 36 * math.cos(t), 50 + 36 * math.sin(t)
        arms += "M50 50 L%.1f %.1f " % (x, y)
        for s in (-1, 1):
            bx, by = 50 + 24 * math.cos(t), 50 + 24 * math.sin(t)
            arms += "M%.1f %.1f L%.1f %.1f " % (bx, by, bx + 10 * math.cos(t + s * 0.9), by + 10 * math.sin(t + s * 0.9))
    return path(arms, "none", width=9) + path(arms, "none", stroke=a, width=4.5)


def flag(a=C, acc="#4cc060"):
    return path("M30 88 L30 12", "none", width=6) + path("M32 14 L82 26 L32 44 Z", acc) + \
        path("M44 28 L50 34 L62 22", "none", stroke=a, width=4)


def dash(a=C, acc=None):
    return rect(20, 42, 60, 16, a, r=6)


def slash(a=C, acc=None):
    return circle(50, 50, 30, "none", width=11) + circle(50, 50, 30, "none", stroke=a, width=6) + \
        path("M29 71 L71 29", "none", width=11) + path("M29 71 L71 29", "none", stroke=a, width=6)


GLYPHS = {k: v for k, v in globals().items() if callable(v) and not k.startswith("_")
          and k not in ("path", "circle", "ellipse", "rect", "group")}
