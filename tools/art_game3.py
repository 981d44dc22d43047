"""Game 3's pictures (docs/art.md, "Game 3"): a town house at night. This module holds the pen that
draws a design at any size, the items (their player-facing names and pictures) and the scrolling strip's
look; the rooms, close-ups and pages are drawn in art_game3_rooms.py.

Every drawing is made in its own design units and placed with a Pen, which maps the design into an Svg
at a position and scale while outlines keep their weight in stage units: one drawing serves a picture in
the strip, in a scene and in a close-up.
"""
import re

from art_kit import DETAIL_W, GOLD, HIGHLIGHT, INK, OUTLINE, OUTLINE_W, PALETTES, PAPER, SHADOW, Svg, n, picture

class Svg3(Svg):
    """An Svg written compactly: the round joins and caps every outline has are set once, on a group."""

    ROUND = ' stroke-linejoin="round" stroke-linecap="round"'

    def markup(self):
        body = [b.replace(self.ROUND, "") for b in self.body]
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">%s\n'
                '<g stroke-linejoin="round" stroke-linecap="round">\n%s\n</g>\n</svg>\n'
                % (n(self.w), n(self.h), n(self.w), n(self.h), defs, "\n".join(body)))


PAL = PALETTES["game3"]
WALL, WALL_SHADE, FLOOR, TRIM, LAMP = PAL["wall"], PAL["shade"], PAL["floor"], PAL["trim"], PAL["light"]

# Materials of the house.
WOOD = "#8a5a3a"
WOOD_DARK = "#5e3b26"
WOOD_LIGHT = "#b07a4e"
BRASS = "#d8a84a"
BRASS_DARK = "#9a7028"
IRON = "#6f7680"
IRON_DARK = "#444a52"
STEEL = "#b9c2cc"
IVORY = "#efe4cc"
IVORY_SHADE = "#c9b994"
RED = "#c0413a"
GREEN = "#3f9a5a"
BLUE = "#3f6fc0"
NIGHT = "#1b2345"
GLASS = "#6f8fb8"
WHITE = "#ffffff"

# Each dial lock has a plate colour; the clue that opens it is drawn in the same colour with the same
# number of drums, so a player can tell which code goes where.
LOCK_COLOURS = {"parlour safe": RED, "kitchen cabinet": GREEN, "pantry padlock": BLUE,
                "strongbox": "#d07a2a", "small safe": "#8a5cc0", "hall safe": "#3aa3a0"}


class Pen:
    """Draws design coordinates into an Svg: design point (x, y) lands at (ox + x * k, oy + y * k).
    Outline and line widths are given in stage units and are not scaled."""

    def __init__(self, svg, ox=0.0, oy=0.0, k=1.0, ow=OUTLINE_W):
        self.svg, self.ox, self.oy, self.k, self.ow = svg, ox, oy, k, ow

    def at(self, x, y, k=1.0):
        """A pen for a part drawn in its own units at design point (x, y), k design units a unit."""
        return Pen(self.svg, self.ox + x * self.k, self.oy + y * self.k, self.k * k, self.ow)

    def X(self, x):
        return self.ox + x * self.k

    def Y(self, y):
        return self.oy + y * self.k

    def _sw(self, stroke, sw):
        return (self.ow if sw is None else sw) if stroke else None

    def rect(self, x, y, w, h, fill=None, stroke=OUTLINE, sw=None, rx=0, opacity=None):
        self.svg.rect(self.X(x), self.Y(y), w * self.k, h * self.k, fill=fill, stroke=stroke,
                      sw=self._sw(stroke, sw) or 0, rx=rx * self.k, opacity=opacity)

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=OUTLINE, sw=None, opacity=None):
        self.svg.ellipse(self.X(cx), self.Y(cy), rx * self.k, ry * self.k, fill=fill, stroke=stroke,
                         sw=self._sw(stroke, sw) or 0, opacity=opacity)

    def circle(self, cx, cy, r, **kw):
        self.ellipse(cx, cy, r, r, **kw)

    def poly(self, points, fill=None, stroke=OUTLINE, sw=None, opacity=None):
        self.svg.polygon([(self.X(x), self.Y(y)) for x, y in points], fill=fill, stroke=stroke,
                         sw=self._sw(stroke, sw) or 0, opacity=opacity)

    def line(self, points, stroke=OUTLINE, sw=DETAIL_W, opacity=None):
        self.svg.line([(self.X(x), self.Y(y)) for x, y in points], stroke=stroke, sw=sw, opacity=opacity)

    def path(self, d, fill=None, stroke=OUTLINE, sw=None, opacity=None):
        self.svg.path(self._map(d), fill=fill, stroke=stroke, sw=self._sw(stroke, sw) or 0, opacity=opacity)

    def _map(self, d):
        """Maps a path of absolute commands (M L Q C A Z) into the Svg."""
        out = []
        toks = re.findall(r"[MLQCAZ]|-?\d*\.?\d+", d)
        i, cmd = 0, None
        sizes = {"M": 2, "L": 2, "Q": 4, "C": 6, "A": 7, "Z": 0}
        while i < len(toks):
            if toks[i] in sizes:
                cmd = toks[i]
                i += 1
                out.append(cmd)
                if cmd == "Z":
                    continue
            vals = [float(v) for v in toks[i:i + sizes[cmd]]]
            i += sizes[cmd]
            if cmd == "A":
                rx, ry, rot, large, sweep, x, y = vals
                out.append("%s %s %s %d %d %s %s" % (n(rx * self.k), n(ry * self.k), n(rot), large, sweep,
                                                    n(self.X(x)), n(self.Y(y))))
            else:
                out.append(" ".join("%s %s" % (n(self.X(vals[j])), n(self.Y(vals[j + 1])))
                                    for j in range(0, len(vals), 2)))
        return " ".join(out)

    def polys(self, shapes, fill=None, stroke=None, sw=None, opacity=None):
        """Many polygons (or open lines, when fill is None) of one paint as one path."""
        d = " ".join("M " + " L ".join("%g %g" % pt for pt in pts) + (" Z" if fill else "") for pts in shapes)
        self.path(d, fill=fill, stroke=stroke, sw=sw, opacity=opacity)

    def rects(self, boxes, **paint):
        self.polys([[(x, y), (x + w, y), (x + w, y + h), (x, y + h)] for x, y, w, h in boxes], **paint)

    # Shading in the house style: light from the top left, shadow to the bottom right.
    def glint(self, x, y, r=3):
        self.circle(x, y, r, fill=WHITE, stroke=None, opacity=0.9)

    def shadow(self, cx, cy, rx, ry, opacity=0.3):
        self.ellipse(cx, cy, rx, ry, fill=SHADOW, stroke=None, opacity=opacity)

    def lit(self, x, y, w, h, rx=0, opacity=0.25):
        """The light edge on the top-left part of a face."""
        self.rect(x, y, w, h, fill=HIGHLIGHT, stroke=None, rx=rx, opacity=opacity)

    def grad(self, top, bottom, horizontal=False):
        return self.svg.linear([(0, top), (1, bottom)], x2=1 if horizontal else 0, y2=0 if horizontal else 1)

    def glow(self, inner=LAMP, opacity=0.8):
        return self.svg.radial([(0, inner, opacity), (1, inner, 0)])


def drawing(rel, w, h, draw, k=1.0, ox=0.0, oy=0.0, ow=OUTLINE_W):
    """Saves content/art/game3/<rel>.svg of w x h drawn by draw(pen); returns its content path."""
    svg = Svg3(w, h)
    draw(Pen(svg, ox, oy, k, ow))
    return svg.save("game3/%s.svg" % rel)


# --- the items ------------------------------------------------------------------------------------------
# Each item is drawn in a 100 x 100 design box, lying or standing as a player would find it.

def _chess_base(p, top_w, neck_y):
    p.shadow(54, 92, 34, 5)
    p.path("M 22 90 L 78 90 L 74 78 L 26 78 Z", fill=IVORY)
    p.path("M 30 78 L 70 78 L 66 70 L 34 70 Z", fill=IVORY_SHADE)
    p.path("M 34 70 L 66 70 L %g %g L %g %g Z" % (50 + top_w / 2, neck_y, 50 - top_w / 2, neck_y), fill=IVORY)
    p.lit(36, 72, 6, 16, rx=2)


def item_rook(p):
    _chess_base(p, 22, 34)
    p.path("M 30 34 L 70 34 L 70 16 L 62 16 L 62 22 L 55 22 L 55 16 L 45 16 L 45 22 L 38 22 L 38 16 L 30 16 Z",
           fill=IVORY)
    p.line([(32, 34), (68, 34)])
    p.glint(36, 24)


def item_bishop(p):
    _chess_base(p, 14, 40)
    p.path("M 38 40 L 62 40 L 60 36 L 40 36 Z", fill=IVORY_SHADE)
    p.path("M 50 10 Q 68 24 60 36 L 40 36 Q 32 24 50 10 Z", fill=IVORY)
    p.line([(53, 18), (46, 28)])
    p.circle(50, 8, 4, fill=IVORY)
    p.glint(43, 24)


def item_pawn(p):
    _chess_base(p, 16, 48)
    p.ellipse(50, 48, 14, 4, fill=IVORY_SHADE)
    p.circle(50, 32, 14, fill=IVORY)
    p.glint(44, 26)


def item_knight(p):
    p.shadow(54, 92, 34, 5)
    p.path("M 22 90 L 78 90 L 74 78 L 26 78 Z", fill=IVORY)
    p.path("M 32 78 L 70 78 Q 72 52 60 34 L 66 30 Q 60 12 44 12 L 40 6 L 36 14 Q 22 26 20 44 Q 20 52 28 54 "
           "Q 36 50 44 44 Q 46 56 32 78 Z", fill=IVORY)
    p.circle(40, 26, 2.5, fill=OUTLINE, stroke=None)
    p.line([(52, 16), (60, 34)], stroke=IVORY_SHADE, sw=3)
    p.glint(30, 36)


def item_king(p):
    _chess_base(p, 16, 36)
    p.path("M 36 36 L 64 36 L 66 24 Q 50 16 34 24 Z", fill=IVORY)
    p.rect(46, 4, 8, 20, fill=IVORY, rx=1)
    p.rect(40, 9, 20, 7, fill=IVORY, rx=1)
    p.glint(40, 28)


def item_queen(p):
    _chess_base(p, 16, 40)
    p.path("M 34 40 L 66 40 L 72 16 L 61 28 L 56 12 L 50 26 L 44 12 L 39 28 L 28 16 Z", fill=IVORY)
    for x, y in ((28, 14), (44, 10), (56, 10), (72, 14)):
        p.circle(x, y, 3.5, fill=IVORY, sw=DETAIL_W)
    p.glint(40, 32)


def item_crank(p):
    p.shadow(54, 84, 36, 6)
    p.path("M 20 30 L 20 70 L 64 70", stroke=IRON_DARK, sw=9 * p.k)
    p.path("M 20 30 L 20 70 L 64 70", stroke=STEEL, sw=5 * p.k)
    p.rect(12, 22, 16, 10, fill=IRON, rx=2)
    p.rect(60, 58, 30, 24, fill=p.grad(WOOD_LIGHT, WOOD_DARK), rx=11)
    p.lit(64, 61, 16, 5, rx=2)
    p.glint(68, 64)


def item_notepad(p):
    p.shadow(56, 88, 36, 6)
    p.rect(18, 14, 64, 74, fill=PAPER, rx=3)
    for y in (34, 46, 58, 70):
        p.line([(26, y), (74, y)], stroke="#b9c8dc", sw=1.2)
    p.line([(24, 14), (76, 14)], stroke=RED, sw=4)
    for x in range(26, 78, 10):
        p.circle(x, 14, 3, fill=STEEL, sw=1)
    p.glint(24, 24)


def item_letter_opener(p):
    p.shadow(52, 80, 40, 5)
    p.path("M 12 70 L 62 40 L 66 46 L 16 74 Z", fill=p.grad(WHITE, STEEL), sw=DETAIL_W + 0.5)
    p.path("M 60 36 L 70 52", stroke=BRASS_DARK, sw=5 * p.k)
    p.path("M 66 44 L 90 30 Q 94 32 92 36 L 70 50 Z", fill=BRASS)
    p.glint(80, 37)


def item_knob(p):
    p.shadow(54, 82, 28, 6)
    p.rect(44, 62, 12, 20, fill=BRASS, sw=DETAIL_W)
    p.circle(50, 44, 26, fill=p.svg.radial([(0, WHITE), (1, "#cfd6e4")], cx=0.35, cy=0.3, r=0.7))
    # Painted porcelain: a blue band and a small four-petal flower (an oval with a dot read as an eye).
    p.circle(50, 44, 19, fill=None, stroke=BLUE, sw=1.5, opacity=0.55)
    for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)):
        p.circle(50 + dx, 44 + dy, 4.5, fill=BLUE, stroke=None, opacity=0.8)
    p.circle(50, 44, 2.5, fill=BRASS, stroke=None)
    p.glint(38, 32, 4)


def item_parcel(p):
    p.shadow(54, 88, 40, 6)
    p.rect(12, 24, 76, 60, fill=p.grad("#c99a62", "#a87a44"), rx=3)
    p.line([(50, 24), (50, 84)], stroke="#efe2c0", sw=3.5)
    p.line([(12, 54), (88, 54)], stroke="#efe2c0", sw=3.5)
    p.path("M 50 54 Q 38 40 44 38 Q 50 40 50 54 Q 62 40 56 38 Q 50 40 50 54", fill=None, stroke="#efe2c0",
           sw=3)
    p.lit(15, 27, 30, 5, rx=2)


def item_matches(p):
    p.shadow(54, 84, 38, 6)
    p.path("M 44 40 L 82 16", stroke="#e8c89a", sw=4 * p.k)
    p.circle(83, 15, 5, fill=RED, sw=DETAIL_W)
    p.rect(14, 40, 72, 40, fill=RED, rx=3)
    p.rect(14, 40, 72, 10, fill="#8b2a26", rx=2, stroke=None)
    p.rect(30, 54, 40, 20, fill="#f2c94c", sw=DETAIL_W, rx=2)
    p.poly([(50, 57), (56, 66), (50, 72), (44, 66)], fill=RED, stroke=None)
    p.lit(17, 52, 10, 24, rx=2)


def _gem(p, colour, outline, facets):
    p.shadow(54, 86, 30, 6)
    p.poly(outline, fill=colour)
    for seg in facets:
        p.line(seg, stroke=WHITE, sw=1.2, opacity=0.55)
    p.glint(40, 40, 4)


def item_red_gem(p):
    pts = [(50, 20), (72, 28), (80, 50), (72, 72), (50, 80), (28, 72), (20, 50), (28, 28)]
    _gem(p, RED, pts, [[(36, 36), (64, 36), (64, 64), (36, 64), (36, 36)], [(50, 20), (50, 36)],
                       [(50, 64), (50, 80)]])


def item_green_gem(p):
    pts = [(30, 22), (70, 22), (80, 32), (80, 68), (70, 78), (30, 78), (20, 68), (20, 32)]
    _gem(p, GREEN, pts, [[(32, 34), (68, 34), (68, 66), (32, 66), (32, 34)]])


def item_blue_gem(p):
    pts = [(50, 16), (84, 76), (16, 76)]
    _gem(p, BLUE, pts, [[(50, 36), (68, 66), (32, 66), (50, 36)], [(50, 16), (50, 36)]])


def item_button(p):
    p.circle(50, 50, 26, fill=WOOD_LIGHT)
    for x, y in ((44, 44), (56, 44), (44, 56), (56, 56)):
        p.circle(x, y, 3, fill=WOOD_DARK, stroke=None)


def item_winding_key(p):
    p.shadow(54, 86, 30, 6)
    p.rect(44, 44, 12, 40, fill=BRASS, sw=DETAIL_W)
    p.rect(41, 74, 18, 12, fill=BRASS_DARK, rx=2)
    p.path("M 50 46 Q 22 50 18 30 Q 20 12 38 16 Q 48 22 50 40 Q 52 22 62 16 Q 80 12 82 30 Q 78 50 50 46 Z",
           fill=p.grad("#f0cf78", BRASS))
    p.circle(50, 38, 5, fill=BRASS_DARK, sw=DETAIL_W)
    p.glint(30, 24)


def item_magnet(p):
    p.shadow(54, 88, 32, 6)
    p.path("M 24 80 L 24 44 A 26 26 0 0 1 76 44 L 76 80 L 58 80 L 58 44 A 8 8 0 0 0 42 44 L 42 80 Z", fill=RED)
    p.rect(24, 68, 18, 12, fill=STEEL, sw=DETAIL_W)
    p.rect(58, 68, 18, 12, fill=STEEL, sw=DETAIL_W)
    p.path("M 30 40 A 20 20 0 0 1 48 24", stroke=WHITE, sw=3, opacity=0.4)


def _key(p, colour, dark, bow_r, length, bits, x0=18, y=50):
    p.shadow(56, y + 26, 36, 5)
    p.circle(x0 + bow_r, y, bow_r, fill=colour)
    p.circle(x0 + bow_r, y, bow_r * 0.45, fill=WALL_SHADE, sw=DETAIL_W)
    p.rect(x0 + bow_r * 2 - 2, y - 4, length, 8, fill=colour, sw=DETAIL_W)
    for bx, bh in bits:
        p.rect(x0 + bow_r * 2 + bx, y + 2, 7, bh, fill=colour, sw=DETAIL_W)
    p.path("M %g %g A %g %g 0 0 1 %g %g" % (x0 + 4, y - 2, bow_r - 4, bow_r - 4, x0 + bow_r, y - bow_r + 4),
           stroke=WHITE, sw=2.5, opacity=0.5)
    p.circle(x0 + bow_r * 2 + 2, y, 1.5, fill=dark, stroke=None)


def item_tiny_key(p):
    _key(p, BRASS, BRASS_DARK, 12, 34, [(24, 10), (14, 7)], x0=24)


def item_cupboard_key(p):
    _key(p, IRON, IRON_DARK, 14, 50, [(40, 14), (30, 10)], x0=8)


def item_door_key(p):
    p.path("M 22 30 Q 18 12 32 14", stroke="#c8b89a", sw=2)
    p.poly([(24, 28), (40, 20), (48, 34), (32, 42)], fill=RED, sw=DETAIL_W)
    _key(p, BRASS, BRASS_DARK, 16, 52, [(38, 18), (26, 12), (48, 12)], x0=4, y=58)


def item_piggy(p):
    p.shadow(54, 88, 36, 6)
    pink = p.svg.radial([(0, "#ffc4d2"), (1, "#e07d96")], cx=0.35, cy=0.3, r=0.75)
    for x in (32, 44, 60, 72):
        p.rect(x - 5, 70, 10, 16, fill="#d66f88", rx=3, sw=DETAIL_W)
    p.ellipse(52, 56, 36, 26, fill=pink)
    p.ellipse(86, 56, 8, 10, fill="#f2a0b4", sw=DETAIL_W)
    p.circle(84, 54, 1.5, fill=OUTLINE, stroke=None)
    p.circle(88, 58, 1.5, fill=OUTLINE, stroke=None)
    p.poly([(64, 34), (74, 22), (76, 38)], fill="#e88aa2", sw=DETAIL_W)
    p.circle(70, 48, 2.5, fill=OUTLINE, stroke=None)
    p.rect(42, 31, 18, 4, fill=OUTLINE, stroke=None, rx=2)
    p.path("M 17 52 Q 8 48 12 42", stroke=OUTLINE, sw=DETAIL_W)
    p.glint(34, 42, 4)


def item_screwdriver(p):
    p.shadow(54, 80, 40, 5)
    p.path("M 50 50 L 88 26", stroke=IRON_DARK, sw=8 * p.k)
    p.path("M 50 50 L 88 26", stroke=STEEL, sw=5 * p.k)
    p.path("M 14 74 Q 10 66 18 62 L 46 44 Q 54 42 56 50 Q 56 54 52 56 L 24 76 Q 18 80 14 74 Z",
           fill=p.grad("#e4574e", "#a82a24"))
    p.line([(22, 66), (46, 50)], stroke=WHITE, sw=2, opacity=0.4)
    p.glint(24, 64)


def item_hammer(p):
    p.shadow(54, 86, 40, 6)
    p.path("M 28 82 L 62 30", stroke=WOOD_DARK, sw=12 * p.k)
    p.path("M 28 82 L 62 30", stroke=WOOD_LIGHT, sw=8 * p.k)
    p.poly([(38, 26), (74, 14), (82, 34), (46, 46)], fill=p.grad(STEEL, IRON))
    p.poly([(74, 14), (88, 12), (92, 30), (82, 34)], fill=IRON)
    p.lit(42, 28, 24, 4)


def item_coin(p):
    p.shadow(54, 82, 30, 6)
    p.circle(50, 50, 30, fill=p.svg.radial([(0, "#ffe9a0"), (1, "#c8922a")], cx=0.35, cy=0.3, r=0.75))
    p.circle(50, 50, 22, fill=None, stroke=BRASS_DARK, sw=1.5)
    p.path("M 44 38 L 56 38 M 50 38 L 50 62 M 42 62 L 58 62", stroke=BRASS_DARK, sw=3)
    p.glint(36, 36, 4)


def item_moon(p):
    p.shadow(54, 88, 28, 6)
    p.path("M 60 12 A 38 38 0 1 0 84 70 A 30 30 0 1 1 60 12 Z", fill=p.grad("#f4d47a", "#c79a3a"))
    p.circle(38, 50, 3, fill=BRASS_DARK, stroke=None, opacity=0.5)
    p.circle(48, 70, 2, fill=BRASS_DARK, stroke=None, opacity=0.5)
    p.glint(36, 30)


def item_book(p):
    p.shadow(56, 88, 36, 6)
    p.rect(24, 18, 52, 68, fill=PAPER, rx=3)
    p.rect(20, 14, 52, 68, fill=p.grad("#d8524a", "#9a2c26"), rx=3)
    p.rect(20, 14, 9, 68, fill="#7e221e", rx=2, stroke=None)
    p.rect(36, 30, 28, 12, fill=None, stroke=BRASS, sw=2)
    p.lit(31, 18, 36, 5, rx=2)


def item_letter(p):
    p.shadow(54, 86, 38, 6)
    p.poly([(16, 24), (84, 18), (86, 80), (18, 84)], fill=PAPER)
    for y in (34, 44, 54, 64):
        p.line([(26, y), (46, y - 1), (60, y + 1), (74, y - 1)], stroke="#5a6f9a", sw=1.5)
    p.circle(70, 74, 7, fill=RED, sw=DETAIL_W)
    p.glint(24, 30)


def item_crowbar(p):
    p.shadow(54, 86, 40, 6)
    p.path("M 20 84 L 70 24 Q 76 14 86 20 L 84 28", stroke=OUTLINE, sw=10 * p.k)
    p.path("M 20 84 L 70 24 Q 76 14 86 20 L 84 28", stroke=RED, sw=6 * p.k)
    p.path("M 26 76 L 62 34", stroke=WHITE, sw=2, opacity=0.4)


def item_spanner(p):
    p.shadow(54, 86, 40, 6)
    p.path("M 28 72 L 70 32", stroke=IRON_DARK, sw=14 * p.k)
    p.path("M 28 72 L 70 32", stroke=STEEL, sw=10 * p.k)
    p.path("M 62 22 Q 70 10 84 14 L 74 26 L 80 34 L 90 24 Q 94 38 80 44 Z", fill=STEEL)
    p.circle(24, 76, 12, fill=STEEL)
    p.circle(24, 76, 5, fill=WALL_SHADE, sw=DETAIL_W)
    p.glint(40, 58)


def item_star(p):
    import math
    pts = []
    for i in range(10):
        r = 36 if i % 2 == 0 else 15
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((50 + r * math.cos(a), 50 + r * math.sin(a)))
    p.shadow(54, 88, 30, 5)
    p.poly(pts, fill=p.grad("#e9c46a", "#b07a2a"))
    p.glint(40, 38)


def item_record(p):
    p.shadow(54, 88, 36, 5)
    p.circle(50, 50, 38, fill="#23202a")
    for r in (30, 22):
        p.circle(50, 50, r, fill=None, stroke="#4a4656", sw=1)
    p.circle(50, 50, 12, fill=RED, sw=DETAIL_W)
    p.circle(50, 50, 2, fill=PAPER, stroke=None)
    p.path("M 24 34 A 30 30 0 0 1 40 20", stroke=WHITE, sw=3, opacity=0.35)


def item_egg(p):
    p.shadow(54, 88, 26, 6)
    p.path("M 50 12 Q 76 14 76 54 Q 76 84 50 84 Q 24 84 24 54 Q 24 14 50 12 Z",
           fill=p.svg.radial([(0, "#f0c58a"), (1, "#b4773c")], cx=0.35, cy=0.3, r=0.8))
    p.path("M 25 50 L 34 44 L 42 52 L 50 44 L 58 52 L 66 44 L 75 50", stroke=WOOD_DARK, sw=DETAIL_W)
    p.path("M 30 64 Q 50 70 70 64", stroke=RED, sw=3)
    p.glint(38, 28, 4)


def item_casket(p):
    p.shadow(54, 88, 40, 6)
    p.rect(14, 40, 72, 44, fill=p.grad(WOOD_LIGHT, WOOD_DARK), rx=3)
    p.path("M 14 42 L 14 32 Q 50 16 86 32 L 86 42 Z", fill=p.grad("#c88a58", WOOD))
    p.rect(42, 38, 16, 20, fill=BRASS, rx=2, sw=DETAIL_W)
    p.path("M 50 44 A 3 3 0 1 1 50.1 44 M 50 47 L 50 53", stroke=OUTLINE, sw=2)
    for x in (16, 80):
        p.rect(x, 40, 4, 44, fill=BRASS, stroke=None)
    p.lit(18, 32, 22, 4, rx=2)


def item_fuse(p):
    p.shadow(54, 82, 38, 5)
    p.rect(24, 36, 52, 28, fill=p.grad(WHITE, "#cfc8bb"), rx=6)
    for x in (12, 76):
        p.rect(x, 38, 12, 24, fill=BRASS, rx=2)
    p.rect(6, 46, 8, 8, fill=BRASS_DARK, rx=1, sw=DETAIL_W)
    p.rect(86, 46, 8, 8, fill=BRASS_DARK, rx=1, sw=DETAIL_W)
    p.path("M 38 50 L 46 44 L 54 56 L 62 50", stroke=RED, sw=2.5)
    p.glint(30, 42)


def item_viewer(p):
    p.shadow(54, 86, 36, 6)
    p.rect(18, 30, 64, 46, fill=p.grad("#4a5878", "#2c3650"), rx=8)
    p.circle(50, 53, 15, fill=p.svg.radial([(0, "#9fc0e8"), (1, "#3a4c78")], cx=0.4, cy=0.35, r=0.7))
    p.rect(64, 20, 12, 12, fill=GOLD, rx=2, sw=DETAIL_W)
    p.rect(30, 24, 22, 8, fill=PAPER, sw=DETAIL_W)
    p.glint(44, 47, 3)


# id -> (player-facing name, what it is in the game, drawing)
ITEMS = {
    1: ("a white rook", "a chess piece for the board in the games room", item_rook),
    2: ("a crank handle", "winds the gramophone (first of its two stages)", item_crank),
    3: ("a white bishop", "a chess piece for the board", item_bishop),
    4: ("a notepad", "shows the hall safe's code when rubbed over (its page)", item_notepad),
    5: ("a letter opener", "cuts the string of the parcel (on the parcel's page)", item_letter_opener),
    6: ("a porcelain knob", "the missing knob of the kitchen wall cupboard", item_knob),
    7: ("a white pawn", "a chess piece for the board", item_pawn),
    8: ("a parcel", "a parcel tied with string; holds the record (its page)", item_parcel),
    9: ("a box of matches", "lights the parlour lamp and the candle in the scullery niche", item_matches),
    10: ("a red gem", "the round setting of the jewel box", item_red_gem),
    11: ("a button", "never found (the game has no place for it)", item_button),
    12: ("a winding key", "winds the mantel clock, twice", item_winding_key),
    13: ("a green gem", "the square setting of the jewel box", item_green_gem),
    14: ("a blue gem", "the triangular setting of the jewel box", item_blue_gem),
    15: ("a magnet", "fishes the front-door key out of the kitchen drain", item_magnet),
    16: ("a tiny brass key", "opens the little casket (its page)", item_tiny_key),
    17: ("a cupboard key", "opens the parlour sideboard", item_cupboard_key),
    18: ("a white knight", "a chess piece for the board", item_knight),
    19: ("a piggy bank", "holds the cupboard key; broken with the hammer (its page)", item_piggy),
    20: ("a screwdriver", "opens the kitchen tool box and the panel under the stairs", item_screwdriver),
    21: ("a hammer", "breaks the piggy bank", item_hammer),
    22: ("a coin", "feeds the kitchen gas meter", item_coin),
    23: ("a wooden moon", "fits the moon hollow of the carved cabinet", item_moon),
    24: ("the front-door key", "opens the front door", item_door_key),
    25: ("a red book", "fills the gap in the study bookcase", item_book),
    26: ("a letter", "shows the parlour safe's code (its page)", item_letter),
    27: ("a white king", "a chess piece for the board", item_king),
    28: ("a crowbar", "prises open the nailed crate", item_crowbar),
    29: ("a white queen", "a chess piece for the board", item_queen),
    30: ("a spanner", "undoes the boiler hatch's nut", item_spanner),
    31: ("a wooden star", "fits the star hollow of the carved cabinet", item_star),
    32: ("a gramophone record", "plays on the gramophone (its second stage)", item_record),
    33: ("a wooden egg", "opens in two and holds the coin (its page)", item_egg),
    34: ("a little casket", "locked; holds the fuse (its page)", item_casket),
    35: ("a fuse", "goes in the fuse box and lights the dumbwaiter", item_fuse),
    36: ("a slide viewer", "switched on, shows the pantry padlock's code (its page)", item_viewer),
}


def item_name(k):
    return ITEMS[k][0]


def item_slug(k):
    return re.sub(r"[^a-z]+", "-", ITEMS[k][0].replace("a ", "", 1).replace("the ", "", 1)).strip("-")


def draw_item(p, k):
    ITEMS[k][2](p)


def item_art(k, size):
    """The item's picture at size x size stage units (small: the strip and the scenes; large: rewards,
    the pickup flight and pages)."""
    return drawing("item-%s-%d" % (item_slug(k), size), size, size, lambda p: draw_item(p, k), k=size / 100,
                   ow=2 if size < 64 else OUTLINE_W)


SMALL, LARGE = 48, 96


def item_shape(k, cx, cy, size, hit=False):
    """Item k's picture centred at (cx, cy), size stage units wide (drawn from its nearest picture)."""
    rel = item_art(k, SMALL if size <= 56 else LARGE)
    return picture(rel, cx - size / 2, cy - size / 2, size, size, hit=hit)


# --- the scrolling strip --------------------------------------------------------------------------------
# A column of three places a step; its content scrolls by 373 units a step, twelve steps in all. The
# places are drawn on the scrolled layer, so they move with their items and the rule can be seen: each
# step shows three places and its number. The chrome (tiles, buttons, colours) is the shell's.

STRIP_W = 84
STEP = 373
PLACE_Y = (74.2, 194.2, 314.2)
STEPS = 12


def strip_places_looks():
    """The places of the twelve steps, each step numbered ("3/12") under its three places."""
    import art_shell as A
    from content_kit import text
    shapes = []
    for step in range(STEPS):
        for y in PLACE_Y:
            shapes.append(A.rrect(17, y - 25 + STEP * step, 50, 50, fill="#1f2a3a", outline=OUTLINE, width=1.5,
                                  radius=6))
        shapes.append(text("%d/%d" % (step + 1, STEPS), 2, 345 + STEP * step, 80, 22, size=A.SIZES["least"],
                           color=A.MUTED))
    return [{"shapes": shapes}]


# The scroll buttons under the strip, each with a chevron the way its places come into view: "up"
# (a tap: the step before slides down into view) above "down" (a press: the next step slides up).
BACK_AT = (42, 392)
NEXT_AT = (42, 426)


def _scroll_button(label, down):
    import art_shell as A
    shapes = A.button_shapes(label, -36, -15, 72, 30, "secondary", size=A.SIZES["least"])
    d = 1 if down else -1
    label_shape = shapes[-1]
    label_shape["box"] = [-12, -15, 44, 30]
    shapes.insert(-1, {"polygon": [[-29, -4 * d], [-20, 5 * d], [-11, -4 * d]], "fill": GOLD, "outline": OUTLINE,
                       "width": 1})
    return {"kind": "button", "looks": A.spans_with_down([{"shapes": shapes}])}


def strip_symbols(P, top_bar):
    import art_shell as A
    from content_kit import rect
    return {
        # Hides the places of the steps above and below the strip's window.
        P + "StripCover": {"looks": [{"shapes": [rect(0, 0, STRIP_W, 46, fill=top_bar),
                                                 rect(0, 372, STRIP_W, 108, fill=A.PANEL)]}]},
        # "up"/"down", not "back": the close-ups' Back button stands right beside them.
        P + "UpArr": _scroll_button("down", True),
        P + "DownArr": _scroll_button("up", False),
    }


def strip_looks():
    """The strip's column behind its places (the places themselves scroll)."""
    import art_shell as A
    from content_kit import rect
    return [{"shapes": [rect(0, 46, STRIP_W, 326, fill=A.PANEL), rect(STRIP_W - 3, 46, 3, 326, fill="#00000066")]}]


def panel_looks(pages):
    """The inspect panel's pages: the scene darkened behind the item shown large (the strip, the arrows and
    the back button stay above it)."""
    from content_kit import rect
    glow = drawing("page-light", 640, 380, lambda p: p.ellipse(320, 190, 320, 190, fill=p.svg.radial(
        [(0, "#fff0d0", 0.18), (1, "#fff0d0", 0)]), stroke=None))
    return [{"frames": [2, pages + 1], "shapes": [rect(84, 46, 716, 384, fill="#0c0a16e8", hit=True),
                                                  picture(glow, 122, 48, 640, 380)]}]


# The pages' close control (`pcl`): a round red button with a white cross, at the view's top right.
PAGE_CLOSE = (748, 84)


def close_button_looks():
    def draw(p):
        p.circle(24, 24, 21, fill=p.svg.linear([(0, "#e0564e"), (1, "#a82a24")]))
        p.circle(24, 24, 17, fill=None, stroke=WHITE, sw=1.5, opacity=0.35)
        p.line([(16, 16), (32, 32)], stroke=WHITE, sw=4)
        p.line([(32, 16), (16, 32)], stroke=WHITE, sw=4)
    return [{"shapes": [picture(drawing("close-button", 48, 48, draw), -24, -24, 48, 48, hit=True)]}]
