"""Drawing helpers for the house style (docs/art.md): SVG pictures written by the content generators
into content/art/, and the content `image` shape that shows one.

A picture is drawn in stage units: an Svg of w x h is shown in a box of w x h on the stage, and the
runtime rasterises it at the pixel size it is drawn at. Only what SDL2_image's SVG loader draws is used:
paths and basic shapes, strokes, linear and radial gradients, opacity (no text, clip paths, masks or
filters; text stays in the content's text shapes).

    svg = Svg(120, 160)
    wood = svg.linear([(0, "#b07a45"), (1, "#7a4f2a")])      # top to bottom
    svg.rect(4, 4, 112, 152, fill=wood, stroke=OUTLINE, rx=6)
    svg.save("game1/cupboard.svg")
    shape = picture("game1/cupboard.svg", -60, -80, 120, 160, hit=True)
"""
import os

from content_kit import CONTENT

ART = os.path.join(CONTENT, "art")

# The shared base of every palette: outlines, the light from the top left, the marks of the interface.
OUTLINE = "#1c1612"      # outlines of objects (a dark warm brown, never pure black)
OUTLINE_W = 2.5          # outline weight of an object, in stage units
DETAIL_W = 1.5           # inner lines and seams
HIGHLIGHT = "#ffffff"    # edge light (top-left), used at low opacity
SHADOW = "#000000"       # cast shadows (bottom-right), used at low opacity
GOLD = "#f2b134"         # selection frame, primary buttons, the accent of the shell
INK = "#2a1d14"          # text on paper and on gold
PAPER = "#f3e7c9"        # notes, pages, labels

# One palette a game, on the shared base: wall, wall shade, floor, floor shade, trim, light.
PALETTES = {
    "shell": dict(wall="#1d2740", shade="#141b2e", floor="#2a3552", trim="#3b4a72", light="#ffd98a"),
    "game1": dict(wall="#8a6a48", shade="#6e5236", floor="#5a3f28", trim="#3e2a1a", light="#ffe2a0"),
    "game2": dict(wall="#6f7a86", shade="#56606b", floor="#46403a", trim="#33302c", light="#ffc46b"),
    "game3": dict(wall="#3d3a5c", shade="#2c2a45", floor="#4a3a33", trim="#241f33", light="#ffd37a"),
}


def n(v):
    """A number as short as it stays exact to a tenth."""
    r = round(float(v), 1)
    return str(int(r)) if r == int(r) else str(r)


def _paint(fill, stroke, sw, opacity):
    a = ['fill="%s"' % (fill or "none")]
    if stroke:
        a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, n(sw)))
    if opacity is not None and opacity < 1:
        a.append('opacity="%g"' % round(opacity, 2))
    return " ".join(a)


class Svg:
    """One SVG picture of w x h stage units, built from shapes in drawing order."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []

    def _grad_id(self):
        return "g%d" % (len(self.defs) + 1)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """A linear gradient (in the shape's box, 0..1); stops are (offset, colour) or (offset, colour, opacity)."""
        gid = self._grad_id()
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, _pct(x1), _pct(y1), _pct(x2), _pct(y2), _stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self._grad_id()
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, _pct(cx), _pct(cy), _pct(r), _stops(stops)))
        return "url(#%s)" % gid

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=OUTLINE_W, rx=0, opacity=None):
        r = ' rx="%s"' % n(rx) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>'
                         % (n(x), n(y), n(w), n(h), r, _paint(fill, stroke, sw, opacity)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=OUTLINE_W, opacity=None):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>'
                         % (n(cx), n(cy), n(rx), n(ry), _paint(fill, stroke, sw, opacity)))

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r, **kw)

    def polygon(self, points, fill=None, stroke=None, sw=OUTLINE_W, opacity=None):
        pts = " ".join("%s,%s" % (n(x), n(y)) for x, y in points)
        self.body.append('<polygon points="%s" %s/>' % (pts, _paint(fill, stroke, sw, opacity)))

    def line(self, points, stroke=OUTLINE, sw=DETAIL_W, opacity=None):
        pts = " ".join("%s,%s" % (n(x), n(y)) for x, y in points)
        self.body.append('<polyline points="%s" %s/>' % (pts, _paint(None, stroke, sw, opacity)))

    def path(self, d, fill=None, stroke=None, sw=OUTLINE_W, opacity=None):
        self.body.append('<path d="%s" %s/>' % (d, _paint(fill, stroke, sw, opacity)))

    def text_free(self):
        """SVG text is not drawn by the loader: put words in the content's text shapes instead."""
        raise NotImplementedError

    def markup(self):
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s\n%s\n</svg>\n'
                % (n(self.w), n(self.h), n(self.w), n(self.h), defs, "\n".join(self.body)))

    def save(self, rel):
        """Writes content/art/<rel> and returns the content path of the picture ("art/<rel>")."""
        path = os.path.join(ART, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        body = self.markup()
        if not os.path.exists(path) or open(path).read() != body:
            with open(path, "w") as f:
                f.write(body)
        return "art/" + rel


def _pct(v):
    """A fraction of the shape's box as a percentage: the loader reads plain numbers there as units."""
    return "%s%%" % n(v * 100)


def _stops(stops):
    out = []
    for s in stops:
        op = ' stop-opacity="%s"' % n(s[2]) if len(s) > 2 else ""
        out.append('<stop offset="%s" stop-color="%s"%s/>' % (n(s[0]), s[1], op))
    return "".join(out)


def picture(rel, x, y, w, h, hit=False):
    """The content shape that shows content/art/<rel> (or a path already starting with "art/") in a box."""
    path = rel if rel.startswith("art/") else "art/" + rel
    s = {"image": path, "box": [x, y, w, h]}
    if hit:
        s["hit"] = True
    return s


def scaled(src, w, h):
    """A copy of the picture `src` drawn into a picture of w x h (stretched to fill it): one drawing
    serves boxes of several sizes, each rasterised at its own size."""
    out = Svg(w, h)
    out.defs = list(src.defs)
    out.body = ['<g transform="scale(%s %s)">' % (n4(w / src.w), n4(h / src.h))] + list(src.body) + ["</g>"]
    return out


def n4(v):
    """A number to four decimals, without trailing zeros (scale factors)."""
    return ("%.4f" % v).rstrip("0").rstrip(".")


def shade(colour, k):
    """#rrggbb (or #rrggbbaa) with its red, green and blue times k (k < 1 darker, k > 1 lighter)."""
    c = colour.lstrip("#")
    rgb = [min(255, max(0, int(round(int(c[i:i + 2], 16) * k)))) for i in (0, 2, 4)]
    return "#" + "".join("%02x" % v for v in rgb) + c[6:]
