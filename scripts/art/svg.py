"""Small helpers that write SVG text: documents, gradients, inked shapes and the raster step (rsvg-convert,
from Debian's librsvg2-bin)."""
import hashlib
import os
import subprocess

from style import INK, GLYPH_LINE


def doc(w, h, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<defs>%s</defs>%s</svg>' % (w, h, w, h, defs, body))


def lin(id_, stops, x1=0, y1=0, x2=0, y2=1):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return ('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (id_, x1, y1, x2, y2, s))


def rad(id_, stops, cx=0.35, cy=0.3, r=0.8):
    s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (o, c, a) for o, c, a in stops)
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>' % (id_, cx, cy, r, s)


def path(d, fill, stroke=INK, width=GLYPH_LINE, extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
            'stroke-linecap="round" %s/>' % (d, fill, stroke, width, extra))


def circle(cx, cy, r, fill, stroke=INK, width=GLYPH_LINE, extra=""):
    return '<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
        cx, cy, r, fill, stroke, width, extra)


def ellipse(cx, cy, rx, ry, fill, stroke=INK, width=GLYPH_LINE, extra=""):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>' % (
        cx, cy, rx, ry, fill, stroke, width, extra)


def rect(x, y, w, h, fill, stroke=INK, width=GLYPH_LINE, r=0, extra=""):
    return ('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s" stroke="%s" stroke-width="%s" %s/>'
            % (x, y, w, h, r, fill, stroke, width, extra))


def group(body, transform="", extra=""):
    return '<g transform="%s" %s>%s</g>' % (transform, extra, body)


def seed(name):
    """A stable number per name, for variations that must not change between runs."""
    return int(hashlib.sha1(name.encode()).hexdigest()[:8], 16)


class Renderer:
    """Collects (svg, png path, size) jobs and rasterises them; the SVG text is kept beside nothing: the
    Python that wrote it is the source."""

    def __init__(self, data_dir, tmp_dir):
        self.data, self.tmp, self.jobs = data_dir, tmp_dir, []

    def add(self, resource, svg_text, w, h):
        self.jobs.append((resource, svg_text, w, h))

    def run(self, only=None):
        os.makedirs(self.tmp, exist_ok=True)
        done = 0
        for resource, text, w, h in self.jobs:
            if only and not any(resource.startswith(o) for o in only):
                continue
            src = os.path.join(self.tmp, resource.replace("/", "_") + ".svg")
            with open(src, "w") as f:
                f.write(text)
            out = os.path.join(self.data, resource + ".png")
            os.makedirs(os.path.dirname(out), exist_ok=True)
            subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", out, src], check=True)
            done += 1
        return done
