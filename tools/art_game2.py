"""Game 2's pictures: a clockmaker's stone cellar (docs/art.md, section "Game 2").

Everything game 2 shows is drawn here as SVG under content/art/game2/: the 32 items (strip, pickups,
flight), the six scene walls and the two side views, every fixture in its closed, open and done looks,
the mechanisms of the close-ups and the pages. tools/gen_game2_content.py places the pictures;
tools/gen_controller_content.py takes the item names and pictures from ITEMS.

Drawings are functions of (svg, x, y, s): they draw at (x, y) with a scale s in a group, in their own
unit coordinates, so one function serves the scene, the close-up and the strip.
"""
import math

from art_kit import DETAIL_W, GOLD, HIGHLIGHT, INK, OUTLINE, OUTLINE_W, PALETTES, PAPER, SHADOW, Svg, n

P = PALETTES["game2"]
STONE, STONE_D, STONE_L, MORTAR = P["wall"], P["shade"], "#8a95a1", "#4b535d"
FLOOR, FLOOR_D, FLOOR_L = P["floor"], "#37322d", "#5a534b"
LIGHT = P["light"]
WOOD, WOOD_D, WOOD_L = "#8a5a33", "#5b3a1f", "#b07a48"
OAK, OAK_D = "#6e4a2c", "#4a3019"
BRASS, BRASS_D, BRASS_L = "#c99a3e", "#8a6620", "#f0d27e"
IRON, IRON_D, IRON_L = "#5f666e", "#3b4046", "#9099a3"
STEEL, STEEL_D = "#aab3bc", "#6d7680"
COPPER = "#b5683a"
RUST = "#9a4e26"
CREAM = "#efe3c6"
GLASS = "#bfe3f0"
BLACK_PC = "#24262b"
# The colour of each drum lock's plate; its clue is drawn on a plate of the same colour.
LOCK_COLOURS = {"lock1": "#b5433a", "lock9": "#3d6fb4", "lock2": "#7b52a6", "lock3": "#3f8c58",
                "lock4": "#3f8c58", "pieces": "#2b2e34"}


# --- colours ----------------------------------------------------------------------------------------

def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a moved a fraction t towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def lite(c, t=0.35):
    return mix(c, "#ffffff", t)


def dark(c, t=0.35):
    return mix(c, "#000000", t)


# --- the picture with groups ------------------------------------------------------------------------

class Pic(Svg):
    """An Svg whose drawings can be placed in groups (translate, rotate, scale, opacity)."""

    def group(self, x=0, y=0, s=1, rot=0, opacity=None, sx=None):
        t = "translate(%s %s)" % (n(x), n(y))
        if rot:
            t += " rotate(%s)" % n(rot)
        if sx is not None:
            t += " scale(%g %g)" % (round(sx, 3), round(s, 3))
        elif s != 1:
            t += " scale(%g)" % round(s, 3)
        op = ' opacity="%g"' % round(opacity, 2) if opacity is not None and opacity < 1 else ""
        self.body.append('<g transform="%s"%s>' % (t, op))

    def end(self):
        self.body.append("</g>")

    def markup(self):
        """The picture with round joins and caps set once for all its strokes."""
        attrs = ' stroke-linejoin="round" stroke-linecap="round"'
        body, self.body = self.body, ["<g%s>" % attrs]
        self.body += [el.replace(attrs, "") for el in body] + ["</g>"]
        try:
            return Svg.markup(self)
        finally:
            self.body = body

    def shade(self, base, t=0.3, vertical=False):
        """A gradient of `base`: lighter at the top left, darker at the bottom right (the house light).
        One gradient per colour and direction in a picture."""
        cache = self.__dict__.setdefault("_shades", {})
        key = (base, t, vertical)
        if key not in cache:
            if vertical:
                cache[key] = self.linear([(0, lite(base, t)), (1, dark(base, t))])
            else:
                cache[key] = self.linear([(0, lite(base, t)), (1, dark(base, t))], 0, 0, 1, 1)
        return cache[key]

    def glow(self, colour, op=0.6):
        return self.radial([(0, colour, op), (1, colour, 0)])


def W(s):
    """Outline weight in a group of scale s, so it is OUTLINE_W stage units on screen."""
    return OUTLINE_W / s


def D(s):
    return DETAIL_W / s


def gear_path(cx, cy, r, teeth, depth=None, hole=0.0):
    """A gear outline (and its hole, drawn as a second sub-path with even-odd-free reversed winding)."""
    depth = depth or r * 0.18
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        rr = r if (i % 4) in (1, 2) else r - depth
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = "M" + " L".join("%s %s" % (n(x), n(y)) for x, y in pts) + " Z"
    if hole:
        d += " M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z" % (
            n(cx + hole), n(cy), n(hole), n(hole), n(cx - hole), n(cy), n(hole), n(hole), n(cx + hole), n(cy))
    return d


def glint(svg, x, y, r=3.0):
    """A tiny white four-point glint."""
    svg.polygon([(x, y - r), (x + r * 0.3, y - r * 0.3), (x + r, y), (x + r * 0.3, y + r * 0.3), (x, y + r),
                 (x - r * 0.3, y + r * 0.3), (x - r, y), (x - r * 0.3, y - r * 0.3)], fill="#ffffff", opacity=0.9)


def shadow(svg, cx, cy, rx, ry, op=0.3):
    svg.ellipse(cx, cy, rx, ry, fill=SHADOW, opacity=op)


def screw(svg, x, y, r, s=1, rot=30):
    svg.circle(x, y, r, fill=svg.shade(STEEL), stroke=OUTLINE, sw=D(s))
    a = math.radians(rot)
    svg.line([(x - r * 0.7 * math.cos(a), y - r * 0.7 * math.sin(a)), (x + r * 0.7 * math.cos(a), y + r * 0.7 * math.sin(a))],
             sw=D(s))


def save(svg, rel):
    return svg.save("game2/" + rel)


# --- items --------------------------------------------------------------------------------------------
# Each item is drawn in a 64 x 64 box by a function f(svg, s); s is the scale of the group it is in.

def _segment(g, s):
    d = "M10 54 L10 10 A44 44 0 0 1 54 54 Z"
    g.path(d, fill=g.shade(BLACK_PC, 0.25), stroke=OUTLINE, sw=W(s))
    g.path("M16 48 L16 22 A32 32 0 0 1 42 48 Z", fill="none", stroke=BRASS, sw=1.6 / s)
    for a in (20, 45, 70):
        r = math.radians(a)
        g.line([(10 + 36 * math.sin(r), 54 - 36 * math.cos(r)), (10 + 42 * math.sin(r), 54 - 42 * math.cos(r))],
               stroke=CREAM, sw=2.4 / s)
    g.line([(12, 14), (12, 50)], stroke=HIGHLIGHT, sw=1.5 / s, opacity=0.3)


def _hands(g, s):
    blue = "#2c4d7d"
    # minute hand, long
    g.polygon([(30, 56), (34, 56), (33, 20), (38, 14), (32, 4), (26, 14), (31, 20)], fill=blue, stroke=OUTLINE, sw=D(s))
    # hour hand, short, turned
    g.group(32, 40, 1, 58)
    g.polygon([(-2, 2), (2, 2), (1.5, -14), (6, -20), (0, -29), (-6, -20), (-1.5, -14)], fill=blue, stroke=OUTLINE,
              sw=D(s))
    g.end()
    g.circle(32, 40, 5, fill=g.shade(BRASS), stroke=OUTLINE, sw=D(s))
    g.circle(32, 40, 1.6, fill=OUTLINE)


def _movement(g, s):
    g.circle(32, 32, 27, fill=g.shade(BRASS), stroke=OUTLINE, sw=W(s))
    g.circle(32, 32, 22, fill="none", stroke=BRASS_D, sw=D(s))
    g.path(gear_path(24, 26, 11, 12), fill=lite(BRASS, 0.2), stroke=OUTLINE, sw=D(s))
    g.circle(24, 26, 2.5, fill="#b0302a")
    g.path(gear_path(41, 38, 8, 10), fill=dark(BRASS, 0.1), stroke=OUTLINE, sw=D(s))
    g.circle(41, 38, 2, fill="#b0302a")
    g.circle(31, 45, 4.5, fill="none", stroke=STEEL_D, sw=1.4 / s)
    g.circle(31, 45, 1.6, fill="#b0302a")
    glint(g, 18, 16, 3)


def _hammer(g, s):
    g.group(32, 32, 1, -40)
    g.rect(-4, -6, 8, 34, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=W(s), rx=3)
    g.rect(-16, -22, 32, 14, fill=g.shade(STEEL), stroke=OUTLINE, sw=W(s), rx=2)
    g.rect(-16, -22, 32, 4, fill=HIGHLIGHT, opacity=0.3)
    g.end()


def _pendulum(g, s):
    g.rect(30, 4, 4, 40, fill=g.shade(BRASS_D), stroke=OUTLINE, sw=D(s))
    g.rect(27, 2, 10, 6, fill=g.shade(BRASS), stroke=OUTLINE, sw=D(s), rx=2)
    g.circle(32, 46, 15, fill=g.shade(BRASS), stroke=OUTLINE, sw=W(s))
    g.circle(32, 46, 9, fill="none", stroke=BRASS_D, sw=D(s))
    glint(g, 26, 40, 3.5)


def _small_key(g, s):
    g.group(32, 32, 1, -35)
    g.circle(0, -17, 10, fill=g.shade(BRASS), stroke=OUTLINE, sw=W(s))
    g.circle(0, -17, 4, fill=dark(BRASS, 0.6))
    g.rect(-2.5, -8, 5, 34, fill=g.shade(BRASS), stroke=OUTLINE, sw=D(s))
    g.polygon([(2.5, 14), (10, 14), (10, 20), (6, 20), (6, 24), (2.5, 24)], fill=BRASS, stroke=OUTLINE, sw=D(s))
    g.end()
    glint(g, 20, 14, 3)


def _tin_box(g, s):
    g.rect(6, 16, 52, 38, fill=g.shade("#5e7f8e"), stroke=OUTLINE, sw=W(s), rx=3)
    g.rect(6, 16, 52, 8, fill=lite("#5e7f8e", 0.2), stroke=OUTLINE, sw=D(s), rx=2)
    g.rect(16, 30, 32, 16, fill="none", stroke=BRASS, sw=1.5 / s, rx=2)
    g.circle(32, 38, 4, fill=BRASS, opacity=0.9)
    for x, y in ((11, 20), (53, 20), (11, 50), (53, 50)):
        screw(g, x, y, 2.6, s)
    glint(g, 14, 28, 2.5)


def _matches(g, s):
    g.rect(8, 22, 44, 28, fill=g.shade("#c4392f"), stroke=OUTLINE, sw=W(s), rx=2)
    g.rect(14, 28, 32, 16, fill=CREAM, stroke=OUTLINE, sw=D(s))
    g.polygon([(18, 36), (30, 30), (42, 36), (30, 42)], fill="#c4392f")
    g.rect(40, 16, 18, 26, fill=g.shade("#d9c49a"), stroke=OUTLINE, sw=D(s))
    for x in (44, 49, 54):
        g.circle(x, 18, 2.2, fill="#8a2a1c")
    g.line([(6, 58), (34, 54)], stroke="#d9b77a", sw=2.5 / s)
    g.circle(35, 53.8, 2.4, fill="#8a2a1c")


def _cog(g, s):
    g.path(gear_path(32, 32, 27, 10, 6), fill=g.shade(BRASS), stroke=OUTLINE, sw=W(s))
    g.circle(32, 32, 15, fill="none", stroke=BRASS_D, sw=D(s))
    g.circle(32, 32, 5, fill=dark(BRASS, 0.55), stroke=OUTLINE, sw=D(s))
    glint(g, 20, 18, 3.5)


def _winding_key(g, s):
    # a butterfly-winged clock key
    g.path("M32 30 C20 6 6 12 10 24 C13 32 24 32 32 30 Z", fill=g.shade(BRASS), stroke=OUTLINE, sw=W(s))
    g.path("M32 30 C44 6 58 12 54 24 C51 32 40 32 32 30 Z", fill=g.shade(BRASS), stroke=OUTLINE, sw=W(s))
    g.circle(18, 22, 3, fill=dark(BRASS, 0.5))
    g.circle(46, 22, 3, fill=dark(BRASS, 0.5))
    g.rect(28, 28, 8, 28, fill=g.shade(BRASS_D), stroke=OUTLINE, sw=D(s))
    g.rect(26.5, 52, 11, 8, fill=IRON, stroke=OUTLINE, sw=D(s))
    g.rect(30, 54, 4, 4, fill=OUTLINE)
    glint(g, 14, 16, 3)


def _file(g, s):
    g.group(32, 32, 1, -45)
    g.polygon([(-4, -28), (4, -28), (5, 8), (-5, 8)], fill=g.shade(STEEL), stroke=OUTLINE, sw=W(s))
    for y in range(-24, 6, 4):
        g.line([(-4, y), (4, y + 3)], stroke=STEEL_D, sw=1 / s)
    g.rect(-2, 8, 4, 4, fill=STEEL_D)
    g.rect(-5, 12, 10, 18, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=W(s), rx=4)
    g.end()


def _crowbar(g, s):
    g.path("M12 56 L44 14 C48 8 56 8 58 14 C59 18 56 20 53 18", fill="none", stroke=OUTLINE, sw=8 / s)
    g.path("M12 56 L44 14 C48 8 56 8 58 14 C59 18 56 20 53 18", fill="none", stroke="#b3392d", sw=5 / s)
    g.line([(12, 56), (7, 60)], stroke=OUTLINE, sw=8 / s)
    g.line([(12, 56), (7, 60)], stroke=IRON_L, sw=5 / s)
    g.line([(20, 44), (40, 18)], stroke=HIGHLIGHT, sw=1.2 / s, opacity=0.35)


def _music_box(g, s):
    g.rect(8, 22, 46, 32, fill=g.shade(WOOD), stroke=OUTLINE, sw=W(s), rx=3)
    g.rect(6, 14, 50, 12, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=W(s), rx=3)
    g.rect(22, 17, 18, 6, fill=BRASS, stroke=OUTLINE, sw=D(s), rx=1)
    g.ellipse(31, 38, 9, 6, fill="none", stroke=BRASS, sw=1.6 / s)
    g.rect(54, 34, 6, 4, fill=BRASS, stroke=OUTLINE, sw=D(s))
    g.rect(58, 28, 3, 12, fill=BRASS, stroke=OUTLINE, sw=D(s))
    g.circle(59.5, 27, 2.5, fill=WOOD_L, stroke=OUTLINE, sw=D(s))
    glint(g, 12, 18, 2.5)


def _dividers(g, s):
    g.polygon([(30, 10), (34, 10), (16, 58), (13, 57)], fill=g.shade(STEEL), stroke=OUTLINE, sw=D(s))
    g.polygon([(30, 10), (34, 10), (51, 57), (48, 58)], fill=g.shade(STEEL), stroke=OUTLINE, sw=D(s))
    g.circle(32, 12, 7, fill=g.shade(BRASS), stroke=OUTLINE, sw=W(s))
    g.rect(30, 2, 4, 6, fill=BRASS_D, stroke=OUTLINE, sw=D(s))
    g.path("M20 40 Q32 34 44 40", fill="none", stroke=BRASS_D, sw=1.6 / s)


def _screwdriver(g, s):
    g.group(32, 32, 1, 45)
    g.rect(-6, -28, 12, 24, fill=g.shade("#d2a53a"), stroke=OUTLINE, sw=W(s), rx=5)
    for x in (-2.5, 2.5):
        g.line([(x, -25), (x, -8)], stroke=dark("#d2a53a", 0.3), sw=1 / s)
    g.rect(-2, -4, 4, 26, fill=g.shade(STEEL), stroke=OUTLINE, sw=D(s))
    g.polygon([(-2, 22), (2, 22), (1, 28), (-1, 28)], fill=STEEL_D, stroke=OUTLINE, sw=D(s))
    g.end()


def _door_handle(g, s):
    g.circle(18, 32, 12, fill=g.shade(IRON), stroke=OUTLINE, sw=W(s))
    g.rect(14, 28, 8, 8, fill=OUTLINE)
    g.path("M18 26 L50 22 C58 21 60 30 54 33 L20 38 Z", fill=g.shade(IRON_L), stroke=OUTLINE, sw=W(s))
    g.line([(22, 28), (50, 25)], stroke=HIGHLIGHT, sw=1.2 / s, opacity=0.4)
    g.rect(14, 40, 8, 16, fill=IRON_D, stroke=OUTLINE, sw=D(s))


def _valve_wheel(g, s):
    red = "#b8342b"
    g.circle(32, 32, 25, fill="none", stroke=OUTLINE, sw=9 / s)
    g.circle(32, 32, 25, fill="none", stroke=red, sw=6 / s)
    for a in (0, 72, 144, 216, 288):
        r = math.radians(a - 90)
        g.line([(32, 32), (32 + 24 * math.cos(r), 32 + 24 * math.sin(r))], stroke=OUTLINE, sw=6 / s)
        g.line([(32, 32), (32 + 23 * math.cos(r), 32 + 23 * math.sin(r))], stroke=red, sw=3.5 / s)
    g.circle(32, 32, 6, fill=g.shade(STEEL), stroke=OUTLINE, sw=D(s))
    g.rect(30, 30, 4, 4, fill=OUTLINE)
    g.path("M12 22 A22 22 0 0 1 24 10", fill="none", stroke=HIGHLIGHT, sw=1.5 / s, opacity=0.5)


def _watch_case(g, s):
    gold = "#d8a93c"
    g.circle(32, 12, 4, fill="none", stroke=OUTLINE, sw=4 / s)
    g.circle(32, 12, 4, fill="none", stroke=gold, sw=2 / s)
    g.rect(29, 14, 6, 6, fill=gold, stroke=OUTLINE, sw=D(s))
    g.circle(32, 38, 22, fill=g.shade(gold), stroke=OUTLINE, sw=W(s))
    g.circle(32, 38, 16, fill="#5a4a3a", stroke=dark(gold, 0.3), sw=2 / s)
    g.circle(32, 38, 3, fill=dark(gold, 0.2), stroke=OUTLINE, sw=D(s))
    g.path("M16 30 A17 17 0 0 1 28 21", fill="none", stroke=HIGHLIGHT, sw=1.6 / s, opacity=0.5)
    glint(g, 18, 26, 3)


def _tweezers(g, s):
    g.polygon([(28, 4), (34, 4), (33, 58), (31, 58)], fill=g.shade(STEEL), stroke=OUTLINE, sw=D(s))
    g.polygon([(28, 4), (34, 4), (44, 56), (42, 57)], fill=g.shade(STEEL), stroke=OUTLINE, sw=D(s))
    g.rect(27, 2, 8, 8, fill=STEEL_D, stroke=OUTLINE, sw=D(s), rx=2)
    g.line([(33, 22), (37, 22)], stroke=OUTLINE, sw=1 / s)


def _weight(g, s):
    g.path("M26 14 C26 4 38 4 38 14", fill="none", stroke=OUTLINE, sw=5 / s)
    g.path("M26 14 C26 4 38 4 38 14", fill="none", stroke=IRON_L, sw=2.5 / s)
    g.rect(18, 14, 28, 46, fill=g.shade(IRON, 0.35), stroke=OUTLINE, sw=W(s), rx=4)
    g.rect(18, 18, 28, 3, fill=IRON_D)
    g.rect(18, 52, 28, 3, fill=IRON_D)
    g.rect(21, 22, 4, 28, fill=HIGHLIGHT, opacity=0.25)


def _folded_note(g, s):
    g.polygon([(10, 14), (50, 10), (54, 50), (14, 54)], fill=PAPER, stroke=OUTLINE, sw=W(s))
    g.polygon([(10, 14), (50, 10), (32, 30)], fill=mix(PAPER, "#c9b88f", 0.5), stroke=OUTLINE, sw=D(s))
    g.line([(12, 34), (52, 30)], stroke="#c9b88f", sw=1.2 / s)
    g.circle(32, 30, 5, fill="#9b2d2a", stroke=OUTLINE, sw=D(s))


def _oil_can(g, s):
    g.path("M14 56 L14 36 C14 28 40 28 40 36 L40 56 Z", fill=g.shade(COPPER), stroke=OUTLINE, sw=W(s))
    g.polygon([(24, 30), (30, 30), (56, 6), (58, 8)], fill=g.shade(BRASS), stroke=OUTLINE, sw=D(s))
    g.path("M40 40 C50 40 52 52 40 52", fill="none", stroke=OUTLINE, sw=4 / s)
    g.path("M40 40 C50 40 52 52 40 52", fill="none", stroke=BRASS_D, sw=2 / s)
    g.ellipse(27, 56, 13, 3, fill=dark(COPPER, 0.3), stroke=OUTLINE, sw=D(s))
    g.rect(17, 38, 4, 14, fill=HIGHLIGHT, opacity=0.3)
    g.circle(57, 9, 1.6, fill="#e0b84a")


def _cutters(g, s):
    red = "#b8342b"
    g.path("M30 34 L14 58 L20 60 L33 38 Z", fill=red, stroke=OUTLINE, sw=W(s))
    g.path("M34 34 L50 58 L44 60 L31 38 Z", fill=red, stroke=OUTLINE, sw=W(s))
    g.path("M26 8 C26 20 30 30 32 34 C34 30 38 20 38 8 C36 14 34 20 32 24 C30 20 28 14 26 8 Z",
           fill=g.shade(STEEL), stroke=OUTLINE, sw=W(s))
    g.circle(32, 33, 3.5, fill=IRON_L, stroke=OUTLINE, sw=D(s))


def _chisel(g, s):
    g.group(32, 32, 1, 35)
    g.rect(-6, 2, 12, 28, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=W(s), rx=4)
    g.rect(-5, -2, 10, 5, fill=BRASS, stroke=OUTLINE, sw=D(s))
    g.polygon([(-4, -2), (4, -2), (5, -26), (-5, -26)], fill=g.shade(STEEL), stroke=OUTLINE, sw=D(s))
    g.polygon([(-5, -26), (5, -26), (5, -30), (-5, -28)], fill=lite(STEEL, 0.4), stroke=OUTLINE, sw=D(s))
    g.end()


def _clock_hand(g, s):
    g.group(32, 32, 1, 45)
    # A long thin shaft and a narrow pointed spade: a round spade on a short shaft read as a spoon.
    g.path("M-2.5 26 L-2 -6 C-8 -8 -9 -17 0 -31 C9 -17 8 -8 2 -6 L2.5 26 Z", fill=g.shade("#2d2f36", 0.3),
           stroke=OUTLINE, sw=W(s))
    g.path("M-2.5 -13 C-2.5 -17 0 -21 0 -21 C0 -21 2.5 -17 2.5 -13 Z", fill=BRASS, opacity=0.9)
    g.circle(0, 18, 7, fill=g.shade(BRASS), stroke=OUTLINE, sw=D(s))
    g.circle(0, 18, 2.5, fill=OUTLINE)
    g.end()
    glint(g, 40, 12, 3)


def _cuckoo(g, s):
    brown = "#9a6438"
    g.path("M10 38 C10 22 26 16 38 22 L50 18 L46 26 C52 34 46 48 30 50 C20 51 12 46 10 38 Z",
           fill=g.shade(brown), stroke=OUTLINE, sw=W(s))
    g.path("M20 36 C26 32 34 34 38 40 C30 44 24 44 20 36 Z", fill=dark(brown, 0.25), stroke=OUTLINE, sw=D(s))
    g.polygon([(48, 20), (60, 22), (49, 26)], fill="#e0a030", stroke=OUTLINE, sw=D(s))
    g.circle(42, 22, 2.4, fill=OUTLINE)
    g.path("M10 38 L2 34 L4 42 Z", fill=dark(brown, 0.3), stroke=OUTLINE, sw=D(s))
    g.rect(26, 50, 10, 8, fill=WOOD_D, stroke=OUTLINE, sw=D(s))


def _lever(g, s):
    g.group(32, 32, 1, 40)
    g.rect(-4, -18, 8, 44, fill=g.shade(IRON_L), stroke=OUTLINE, sw=W(s))
    g.circle(0, -22, 9, fill=g.shade("#2c2f36", 0.3), stroke=OUTLINE, sw=W(s))
    g.rect(-5, 22, 10, 8, fill=IRON_D, stroke=OUTLINE, sw=D(s))
    g.end()
    glint(g, 22, 16, 2.5)


def _lantern(g, s, lit=False):
    g.path("M24 14 C24 2 40 2 40 14", fill="none", stroke=OUTLINE, sw=4 / s)
    g.path("M24 14 C24 2 40 2 40 14", fill="none", stroke=BRASS, sw=2 / s)
    g.polygon([(20, 14), (44, 14), (48, 20), (16, 20)], fill=g.shade(BRASS), stroke=OUTLINE, sw=D(s))
    g.rect(19, 20, 26, 28, fill="#ffe08a" if lit else "#3d4a52", stroke=OUTLINE, sw=D(s), opacity=0.95)
    if lit:
        g.ellipse(32, 36, 5, 8, fill="#ffffff", opacity=0.9)
    else:
        g.rect(30, 34, 4, 10, fill=CREAM)
        g.line([(32, 34), (32, 31)], stroke=OUTLINE, sw=1 / s)
    g.rect(21, 22, 3, 22, fill=HIGHLIGHT, opacity=0.35)
    for x in (19, 32, 45):
        g.line([(x, 20), (x, 48)], stroke=BRASS_D, sw=2 / s)
    g.rect(16, 48, 32, 8, fill=g.shade(BRASS), stroke=OUTLINE, sw=D(s), rx=1)
    g.circle(46, 52, 3, fill=IRON_L, stroke=OUTLINE, sw=D(s))


def _door_key(g, s):
    g.group(32, 32, 1, -40)
    g.circle(0, -18, 11, fill=g.shade(IRON_L), stroke=OUTLINE, sw=W(s))
    g.circle(-4, -20, 3.2, fill=IRON_D)
    g.circle(4, -20, 3.2, fill=IRON_D)
    g.circle(0, -13, 3.2, fill=IRON_D)
    g.rect(-3, -7, 6, 36, fill=g.shade(IRON_L), stroke=OUTLINE, sw=W(s))
    g.polygon([(3, 18), (13, 18), (13, 22), (9, 22), (9, 26), (13, 26), (13, 30), (3, 30)], fill=IRON_L,
              stroke=OUTLINE, sw=D(s))
    g.end()
    glint(g, 18, 14, 3)


def _magnet(g, s):
    red = "#c83a30"
    g.path("M14 40 L14 24 A18 18 0 0 1 50 24 L50 40 L38 40 L38 24 A6 6 0 0 0 26 24 L26 40 Z", fill=g.shade(red),
           stroke=OUTLINE, sw=W(s))
    g.rect(14, 40, 12, 12, fill=g.shade(STEEL), stroke=OUTLINE, sw=W(s))
    g.rect(38, 40, 12, 12, fill=g.shade(STEEL), stroke=OUTLINE, sw=W(s))
    g.path("M18 24 A14 14 0 0 1 30 11", fill="none", stroke=HIGHLIGHT, sw=1.8 / s, opacity=0.5)


def _photo(g, s):
    g.group(32, 32, 1, -8)
    g.rect(-24, -20, 48, 40, fill="#f4efe2", stroke=OUTLINE, sw=W(s), rx=1)
    g.rect(-19, -15, 38, 26, fill=g.shade("#9c7a52", 0.25), stroke=OUTLINE, sw=D(s))
    g.circle(-2, -6, 5, fill="#5a4330")
    g.path("M-12 11 C-12 0 8 0 8 11 Z", fill="#5a4330")
    g.circle(11, -7, 6, fill="none", stroke="#5a4330", sw=1.4 / s)
    g.end()


ITEM_DRAW = {1: _segment, 2: _hands, 3: _movement, 4: _hammer, 5: _pendulum, 6: _small_key, 7: _tin_box,
             8: _matches, 9: _cog, 10: _winding_key, 12: _file, 13: _crowbar, 14: _music_box, 15: _dividers,
             16: _screwdriver, 17: _door_handle, 18: _valve_wheel, 19: _watch_case, 20: _tweezers, 21: _weight,
             22: _folded_note, 23: _oil_can, 24: _cutters, 25: _chisel, 26: _clock_hand, 27: _cuckoo, 28: _lever,
             29: _lantern, 30: _door_key, 31: _magnet, 32: _photo}

# id -> (file name, player-facing name, what it is in the world)
ITEMS = {
    1: ("segment", "black dial segments", "quarters of the black clock face (scene 2)"),
    2: ("hands", "a pair of watch hands", "the hands for the empty watch case"),
    3: ("movement", "a watch movement", "the works for the empty watch case"),
    4: ("hammer", "a small hammer", "a tool for the shadow board"),
    5: ("pendulum", "a brass pendulum", "hangs in the great clock movement"),
    6: ("small-key", "a small brass key", "opens the wall cupboard and the drawer (scene 2)"),
    7: ("tin-box", "a screwed tin box", "looked at: a screwdriver opens it"),
    8: ("matches", "a box of matches", "lights the candle in the dark niche"),
    9: ("cog", "a brass cog", "fits the empty arbor in the glass case"),
    10: ("winding-key", "a winding key", "winds the wall clock, the cuckoo clock, the music box and the great clock"),
    11: ("", "", "never held"),
    12: ("file", "a steel file", "a tool for the shadow board"),
    13: ("crowbar", "a crowbar", "prises the nailed crate open"),
    14: ("music-box", "a music box", "looked at: the winding key makes it play and open"),
    15: ("dividers", "a pair of dividers", "a tool for the shadow board"),
    16: ("screwdriver", "a screwdriver", "opens the tin box; sets the great clock's regulator"),
    17: ("handle", "a door handle", "the handle of the cellar door"),
    18: ("valve-wheel", "a valve wheel", "fits the bare valve of the water pipe"),
    19: ("watch-case", "an empty watch case", "looked at: takes the movement, then the hands"),
    20: ("tweezers", "a pair of tweezers", "a tool for the shadow board"),
    21: ("weight", "an iron clock weight", "hangs on the chain of the great clock"),
    22: ("note", "a folded note", "looked at: unfolded twice it shows five digits"),
    23: ("oil-can", "an oil can", "oils the glass case's gears, the rusty cupboard and the stuck flywheel"),
    24: ("cutters", "a pair of wire cutters", "cut the wire round the bound box"),
    25: ("chisel", "a chisel", "chisels the loose brick out"),
    26: ("clock-hand", "a large clock hand", "the missing hand of the big wall clock"),
    27: ("cuckoo", "a carved cuckoo", "the bird of the cuckoo clock"),
    28: ("lever", "a lever handle", "fits the lever box beside the two-button panel"),
    29: ("lantern", "a brass lantern", "looked at: its knob lights it, and the dark alcove with it"),
    30: ("door-key", "an iron door key", "the key of the cellar door"),
    31: ("magnet", "a horseshoe magnet", "fishes the clock hand out of the floor grate"),
    32: ("photo", "an old photograph", "looked at: four digits written on it"),
}
# Items whose page opens when pressed (the inspect panel's items): marked in the strip with a magnifier.
INSPECTED = (7, 14, 29, 19, 22, 32)
ITEM_BOX = 64


def item_name(k):
    return ITEMS[k][1]


def item_picture(k):
    """The content path of item k's picture (None for the never-held item 11)."""
    return "art/game2/items/%s.svg" % ITEMS[k][0] if ITEMS[k][0] else None


def item_shapes(k, size):
    """Item k on a tile of `size` centred on the origin, as content shapes: its picture, and the
    magnifier when its page opens (the never-held item 11 shows nothing)."""
    from art_kit import picture
    path = item_picture(k)
    if not path:
        return []
    shapes = [picture(path, -size * 0.42, -size * 0.42, size * 0.84, size * 0.84)]
    if k in INSPECTED:
        m = size * 0.4
        shapes.append(picture("art/game2/magnifier.svg", size / 2 - m, size / 2 - m, m, m))
    return shapes


def side_view_placements():
    """The walls of the controller's frames "f6" and "f8", which hold no scene (game2-scenes.json)."""
    return [{"symbol": "G2SideF6", "frames": 10}, {"symbol": "G2SideF8", "frames": 11}]


def draw_item(svg, k, x, y, size):
    """Item k drawn into another picture with its 64-unit box at (x, y), `size` units wide."""
    s = size / ITEM_BOX
    svg.group(x, y, s)
    ITEM_DRAW[k](svg, s)
    svg.end()


def magnifier(svg, x, y, size):
    """The small magnifier that marks an item whose page opens."""
    s = size / 24
    svg.group(x, y, s)
    svg.circle(12, 12, 11.5, fill="#1d2733", opacity=0.85)
    svg.line([(14, 14), (20, 20)], stroke=OUTLINE, sw=4.5)
    svg.line([(14, 14), (20, 20)], stroke=GOLD, sw=2.6)
    svg.circle(10, 10, 6, fill=GLASS, stroke=GOLD, sw=2)
    svg.path("M7 9 A3.5 3.5 0 0 1 10 6", fill="none", stroke="#ffffff", sw=1.2)
    svg.end()


def write_items():
    for k in ITEMS:
        if not ITEMS[k][0]:
            continue
        svg = Pic(ITEM_BOX, ITEM_BOX)
        ITEM_DRAW[k](svg, 1)
        save(svg, "items/%s.svg" % ITEMS[k][0])
    svg = Pic(24, 24)
    magnifier(svg, 0, 0, 24)
    save(svg, "magnifier.svg")


# --- the cellar: walls and floors ---------------------------------------------------------------------
# Scene pictures cover the scene view (VIEW) and are drawn in stage coordinates.

VIEW = (62, 104, 676, 372)
FLOOR_Y = 392


def _rng(seed):
    import random
    return random.Random(seed)


def stone_wall(g, x0, y0, x1, y1, seed, row=34, tint=None):
    """Courses of dressed stone blocks, lit from the top left, kept inside (x0, y0)-(x1, y1)."""
    r = _rng(seed)
    base = dark(tint or STONE, 0.18)
    g.rect(x0, y0, x1 - x0, y1 - y0, fill=dark(MORTAR, 0.25))
    y = y0 - r.randint(0, row // 2)
    while y < y1:
        x = x0 - r.randint(10, 60)
        while x < x1:
            w = r.randint(58, 112)
            c = mix(base, r.choice([STONE_D, dark(STONE, 0.3), base, STONE, "#6a7280"]), r.random() * 0.6)
            bx, by = max(x, x0) + 1.5, max(y, y0) + 1.5
            bw, bh = min(x + w, x1) - 1.5 - bx, min(y + row, y1) - 1.5 - by
            if bw > 4 and bh > 4:
                g.rect(bx, by, bw, bh, fill=c, rx=3)
            x += w
        y += row


def flag_floor(g, x0, y0, x1, y1, vx=400, seed=3):
    """Flagstones seen in perspective, lines running to a vanishing point above the scene."""
    g.rect(x0, y0, x1 - x0, y1 - y0, fill=g.linear([(0, FLOOR_D), (1, FLOOR_L)]))
    h = y1 - y0
    for t in (0.16, 0.4, 0.74):
        yy = y0 + h * t
        g.line([(x0, yy), (x1, yy)], stroke=dark(FLOOR, 0.35), sw=1.5, opacity=0.8)
    vy = y0 - 260
    for xb in range(-400, 1300, 110):
        xt = vx + (xb - vx) * 0.0
        # from the vanishing point down to the bottom edge, clipped to the floor band
        t0 = (y0 - vy) / (y1 - vy)
        g.line([(vx + (xb - vx) * t0, y0), (xb, y1)], stroke=dark(FLOOR, 0.35), sw=1.5, opacity=0.8)
    g.line([(x0, y0), (x1, y0)], stroke=OUTLINE, sw=2.5)
    g.rect(x0, y0, x1 - x0, 5, fill=SHADOW, opacity=0.25)


def light_pool(g, cx, cy, rx, ry, op=0.45, colour=LIGHT):
    g.ellipse(cx, cy, rx, ry, fill=g.glow(colour, op))


def vignette(g):
    x, y, w, h = VIEW
    g.rect(x, y, w, h, fill=g.radial([(0, SHADOW, 0), (0.6, SHADOW, 0.1), (1, SHADOW, 0.55)], 0.5, 0.45, 0.72))


def candle(g, x, y, s=1, lit=True):
    """A candle standing at (x, y) (its foot), with its flame and glow."""
    g.group(x, y, s)
    if lit:
        g.circle(0, -34, 26, fill=g.glow(LIGHT, 0.5))
    g.rect(-5, -26, 10, 26, fill=g.shade(CREAM, 0.15), stroke=OUTLINE, sw=D(s), rx=2)
    g.path("M-5 -24 C-3 -20 -1 -22 0 -26", fill="none", stroke="#d8ccae", sw=1.5 / s)
    g.line([(0, -26), (0, -30)], stroke=OUTLINE, sw=1.2 / s)
    if lit:
        g.path("M0 -44 C5 -36 4 -31 0 -30 C-4 -31 -5 -36 0 -44 Z", fill="#ffd36b", stroke="#e08a2a", sw=1 / s)
        g.ellipse(0, -33, 1.5, 3, fill="#ffffff")
    g.end()


def sconce(g, x, y, s=1, lit=True):
    """An iron wall bracket with a candle; (x, y) is the foot of the candle."""
    g.group(x, y, s)
    g.path("M-14 4 L14 4 L10 10 L-10 10 Z", fill=IRON, stroke=OUTLINE, sw=D(s))
    g.path("M0 10 C0 20 -8 24 -8 32", fill="none", stroke=OUTLINE, sw=3 / s)
    g.rect(-12, 30, 10, 8, fill=IRON_D, stroke=OUTLINE, sw=D(s))
    g.end()
    candle(g, x, y + 4 * s, s, lit)


def cellar_window(g, x, y, w, h):
    """A small barred window high in the wall with cold light behind it."""
    g.rect(x - 6, y - 6, w + 12, h + 12, fill=g.shade(STONE_L, 0.2), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    g.rect(x, y, w, h, fill=g.linear([(0, "#9fc3d8"), (1, "#4d6f86")]), stroke=OUTLINE, sw=DETAIL_W)
    for i in range(1, 5):
        xx = x + w * i / 5
        g.line([(xx, y), (xx, y + h)], stroke=IRON_D, sw=3)
    g.polygon([(x, y + h), (x + w, y + h), (x + w + 30, y + h + 90), (x - 10, y + h + 90)], fill="#cfe6f2",
              opacity=0.08)


def arch_top(g):
    """The vault of the cellar: a shallow arch of stone ribs, the corners above it in shade."""
    x, y, w, h = VIEW
    g.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % (x, y, x, y + 64, x + w / 2, y - 24, x + w, y + 64, x + w, y),
           fill=SHADOW, opacity=0.4)
    g.path("M%s %s Q%s %s %s %s" % (x, y + 64, x + w / 2, y - 24, x + w, y + 64), fill="none", stroke=OUTLINE, sw=9)
    g.path("M%s %s Q%s %s %s %s" % (x, y + 64, x + w / 2, y - 24, x + w, y + 64), fill="none", stroke=STONE_D, sw=5)


def shelf(g, x, y, w):
    g.rect(x, y, w, 8, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W)
    for bx in (x + 10, x + w - 18):
        g.polygon([(bx, y + 8), (bx + 8, y + 8), (bx + 8, y + 26)], fill=IRON_D, stroke=OUTLINE, sw=DETAIL_W)


def barrel(g, x, y, w, h):
    g.rect(x, y, w, h, fill=g.linear([(0, dark(OAK, 0.2)), (0.4, lite(OAK, 0.15)), (1, dark(OAK, 0.4))], 0, 0, 1, 0),
           stroke=OUTLINE, sw=OUTLINE_W, rx=w * 0.18)
    for t in (0.18, 0.82):
        g.rect(x - 1, y + h * t - 3, w + 2, 6, fill=IRON_D, stroke=OUTLINE, sw=DETAIL_W, rx=2)
    for i in range(1, 4):
        g.line([(x + w * i / 4, y + 4), (x + w * i / 4, y + h - 4)], stroke=OAK_D, sw=1.2)


def cobweb(g, x, y, r, flip=1):
    for a in range(0, 91, 30):
        t = math.radians(a)
        g.line([(x, y), (x + flip * r * math.cos(t), y + r * math.sin(t))], stroke="#dfe6ec", sw=0.8, opacity=0.35)
    for rr in (r * 0.4, r * 0.7, r):
        pts = [(x + flip * rr * math.cos(math.radians(a)), y + rr * math.sin(math.radians(a))) for a in range(0, 91, 30)]
        g.line(pts, stroke="#dfe6ec", sw=0.8, opacity=0.3)


def plaque(g, x, y, w, h, colour, rx=4):
    """A painted plate of a lock's colour: the clues are written on these."""
    g.rect(x, y, w, h, fill=g.shade(colour, 0.2), stroke=OUTLINE, sw=OUTLINE_W, rx=rx)
    g.rect(x + 3, y + 3, w - 6, h - 6, fill="none", stroke=lite(colour, 0.4), sw=1.2, rx=rx - 1)


# --- fixtures -----------------------------------------------------------------------------------------
# Each draws in its own box (0, 0)-(w, h) of the picture it is given; the scene and the close-up call
# the same function at their sizes. `state` names the look: "closed", "open", "done" and the like.

def rivets(g, pts, r=2.2):
    for x, y in pts:
        g.circle(x, y, r, fill=IRON_L, stroke=OUTLINE, sw=1)


def iron_box(g, w, h, rx=6, base=IRON):
    g.rect(0, 0, w, h, fill=g.shade(base, 0.25), stroke=OUTLINE, sw=OUTLINE_W, rx=rx)
    g.line([(rx, 2.5), (w - rx, 2.5)], stroke=HIGHLIGHT, sw=1.5, opacity=0.3)
    g.line([(2.5, rx), (2.5, h - rx)], stroke=HIGHLIGHT, sw=1.5, opacity=0.25)


def drum_window(g, x, y, w, h, drums, colour):
    """The plate of a drum lock with its row of blank drums (the close-up shows their digits)."""
    plaque(g, x, y, w, h, colour, rx=min(6, h / 4))
    dw = (w - 8) / drums
    for i in range(drums):
        g.rect(x + 4 + i * dw + 1, y + h * 0.22, dw - 2, h * 0.56, fill=g.linear([(0, "#4a4a4a"), (0.5, CREAM),
                                                                                    (1, "#4a4a4a")]),
               stroke=OUTLINE, sw=1)


def interior(g, x, y, w, h):
    g.rect(x, y, w, h, fill=g.linear([(0, "#14100c"), (1, "#2c241c")]), stroke=OUTLINE, sw=DETAIL_W)
    g.rect(x, y, w, h * 0.12, fill=SHADOW, opacity=0.4)


def door_leaf(g, w, h, base, knob=True, rx=4):
    g.rect(0, 0, w, h, fill=g.shade(base, 0.25), stroke=OUTLINE, sw=OUTLINE_W, rx=rx)
    g.rect(w * 0.1, h * 0.08, w * 0.8, h * 0.84, fill="none", stroke=dark(base, 0.35), sw=DETAIL_W, rx=rx)
    if knob:
        g.circle(w * 0.85, h * 0.5, max(2.5, w * 0.05), fill=BRASS, stroke=OUTLINE, sw=1)


def open_leaf(g, x, y, w, h, base, side="left"):
    """A door swung open towards the viewer, seen edge-on as a narrow slanted panel."""
    lw = max(8, w * 0.16)
    if side == "left":
        pts = [(x, y), (x - lw, y - h * 0.06), (x - lw, y + h * 1.06), (x, y + h)]
    else:
        pts = [(x + w, y), (x + w + lw, y - h * 0.06), (x + w + lw, y + h * 1.06), (x + w, y + h)]
    g.polygon(pts, fill=g.shade(dark(base, 0.15), 0.25), stroke=OUTLINE, sw=OUTLINE_W)


def strongbox(g, w, h, state, colour):
    """An iron strongbox standing on the floor; its lid opens upwards."""
    shadow(g, w * 0.5, h - 2, w * 0.52, 6)
    body_y = h * 0.3
    iron_box(g, w, h - body_y, 5)
    g.group(0, body_y)
    iron_box(g, w, h - body_y - 2, 5)
    rivets(g, [(8, 8), (w - 8, 8), (8, h - body_y - 12), (w - 8, h - body_y - 12)])
    g.end()
    if state == "open":
        interior(g, 6, body_y - 2, w - 12, (h - body_y) * 0.3)
        g.polygon([(0, body_y), (w, body_y), (w - w * 0.06, body_y - h * 0.28), (w * 0.06, body_y - h * 0.28)],
                  fill=g.shade(IRON, 0.2), stroke=OUTLINE, sw=OUTLINE_W)
    else:
        g.rect(0, 0, w, body_y + 4, fill=g.shade(IRON_L, 0.2), stroke=OUTLINE, sw=OUTLINE_W, rx=5)
        g.rect(w * 0.42, body_y - 4, w * 0.16, 12, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W, rx=2)
    drum_window(g, w * 0.2, body_y + (h - body_y) * 0.3, w * 0.6, (h - body_y) * 0.32, 4, colour)


def wall_safe(g, w, h, state, colour):
    """A safe set into the stone wall; its door swings to the left."""
    g.rect(0, 0, w, h, fill=dark(STONE, 0.3), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    f = 7
    if state == "open":
        interior(g, f, f, w - 2 * f, h - 2 * f)
        g.rect(f, h * 0.62, w - 2 * f, 5, fill=IRON_D)
        open_leaf(g, f, f, w - 2 * f, h - 2 * f, IRON, "left")
        return
    g.group(f, f)
    iron_box(g, w - 2 * f, h - 2 * f, 4)
    g.end()
    rivets(g, [(f + 6, f + 6), (w - f - 6, f + 6), (f + 6, h - f - 6), (w - f - 6, h - f - 6)])
    drum_window(g, w * 0.18, h * 0.24, w * 0.64, h * 0.22, 4, colour)
    cx, cy, r = w * 0.5, h * 0.68, min(w, h) * 0.13
    g.circle(cx, cy, r, fill=g.shade(STEEL), stroke=OUTLINE, sw=DETAIL_W)
    for a in (0, 60, 120):
        t = math.radians(a)
        g.line([(cx - r * 1.5 * math.cos(t), cy - r * 1.5 * math.sin(t)), (cx + r * 1.5 * math.cos(t), cy + r * 1.5 * math.sin(t))],
               stroke=OUTLINE, sw=4)
        g.line([(cx - r * 1.5 * math.cos(t), cy - r * 1.5 * math.sin(t)), (cx + r * 1.5 * math.cos(t), cy + r * 1.5 * math.sin(t))],
               stroke=STEEL, sw=2)


def locker(g, w, h, state, colour, drums=4):
    """A wooden locker on legs with an iron-bound door and a drum lock."""
    shadow(g, w * 0.5, h - 2, w * 0.5, 5)
    g.rect(w * 0.08, h - 14, 8, 14, fill=WOOD_D, stroke=OUTLINE, sw=DETAIL_W)
    g.rect(w * 0.92 - 8, h - 14, 8, 14, fill=WOOD_D, stroke=OUTLINE, sw=DETAIL_W)
    g.rect(0, 0, w, h - 12, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    f = 7
    if state == "open":
        interior(g, f, f, w - 2 * f, h - 12 - 2 * f)
        g.rect(f, (h - 12) * 0.6, w - 2 * f, 5, fill=WOOD_D)
        open_leaf(g, f, f, w - 2 * f, h - 12 - 2 * f, WOOD, "left")
        return
    g.group(f, f)
    door_leaf(g, w - 2 * f, h - 12 - 2 * f, WOOD_L, knob=False)
    g.end()
    for yy in (h * 0.16, h * 0.72):
        g.rect(f, yy, w - 2 * f, 6, fill=IRON_D, stroke=OUTLINE, sw=1)
    drum_window(g, w * 0.14, h * 0.36, w * 0.72, h * 0.2, drums, colour)


def note_sheet(g, w, h, state=None):
    """An almanac sheet pinned to the wall; "small": its runs of symbols as seen from across the room."""
    g.polygon([(3, 4), (w - 2, 0), (w, h - 4), (0, h)], fill=g.shade(PAPER, 0.12), stroke=OUTLINE, sw=OUTLINE_W)
    g.polygon([(w - 16, h - 3.5), (w, h - 4), (w - 2, h - 18)], fill=dark(PAPER, 0.15), stroke=OUTLINE, sw=DETAIL_W)
    g.circle(w / 2, 7, 3.5, fill="#b5433a", stroke=OUTLINE, sw=1)
    if state == "small":
        clue_symbols(g, w * 0.14, h * 0.2, w * 0.72, h * 0.6, CLICK3_RUNS, w * 0.055)


SUN, MOON, STAR = "#e2a12a", "#7e9fc9", "#d8d2c0"
CIRCLE_C, TRIANGLE_C = "#c8483c", "#3f8c58"


def symbol(g, kind, cx, cy, r, sw=1.5):
    """The symbols of the two button panels and their clues: sun, moon, star; circle, triangle."""
    if kind == "sun":
        for i in range(8):
            t = math.radians(i * 45)
            g.line([(cx + r * 0.62 * math.cos(t), cy + r * 0.62 * math.sin(t)), (cx + r * math.cos(t), cy + r * math.sin(t))],
                   stroke=SUN, sw=max(1.5, r * 0.16))
        g.circle(cx, cy, r * 0.48, fill=SUN, stroke=OUTLINE, sw=sw)
    elif kind == "moon":
        g.path("M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 1 %s %s Z" % (
            n(cx + r * 0.3), n(cy - r * 0.85), n(r * 0.9), n(r * 0.9), n(cx + r * 0.3), n(cy + r * 0.85),
            n(r * 0.68), n(r * 0.68), n(cx + r * 0.3), n(cy - r * 0.85)), fill=MOON, stroke=OUTLINE, sw=sw)
    elif kind == "star":
        pts = []
        for i in range(10):
            t = math.radians(-90 + i * 36)
            rr = r if i % 2 == 0 else r * 0.42
            pts.append((cx + rr * math.cos(t), cy + rr * math.sin(t)))
        g.polygon(pts, fill=STAR, stroke=OUTLINE, sw=sw)
    elif kind == "circle":
        g.circle(cx, cy, r * 0.8, fill=CIRCLE_C, stroke=OUTLINE, sw=sw)
    elif kind == "triangle":
        g.polygon([(cx, cy - r * 0.9), (cx + r * 0.9, cy + r * 0.7), (cx - r * 0.9, cy + r * 0.7)], fill=TRIANGLE_C,
                  stroke=OUTLINE, sw=sw)


CLICK3_SYMBOLS = ("sun", "moon", "star")      # buttons m1, m2, m3 of the three-button panel
CLICK3_RUNS = [("sun", 3), ("moon", 4), ("star", 1)]   # its clue, on the almanac sheet of scene 1
CLICK2_SYMBOLS = ("circle", "triangle")       # buttons m1, m2 of the two-button panel


def clue_symbols(g, x, y, w, h, groups, r):
    """Runs of symbols, one run a row: each group (kind, count), read top to bottom."""
    for row, (kind, c) in enumerate(groups):
        for i in range(c):
            symbol(g, kind, x + r * 1.2 + i * 2.5 * r, y + r * 1.2 + row * 2.6 * r, r)


def symbol_panel(g, w, h, state, kinds, cover=True, buttons=True):
    """A brass wall panel with round buttons, each carrying its symbol; open: its little door is open.
    buttons False: only their sockets (the close-up places the buttons)."""
    g.rect(0, 0, w, h, fill=g.shade(BRASS, 0.3), stroke=OUTLINE, sw=OUTLINE_W, rx=6)
    g.rect(5, 5, w - 10, h - 10, fill="none", stroke=BRASS_D, sw=DETAIL_W, rx=4)
    rivets(g, [(9, 9), (w - 9, 9), (9, h - 9), (w - 9, h - 9)], 2)
    nb = len(kinds)
    bw = (w - 16) / nb
    r = min(bw * 0.36, h * 0.16)
    by = h * 0.3
    for i, kind in enumerate(kinds):
        cx = 8 + bw * (i + 0.5)
        g.circle(cx, by, r * 1.25, fill=dark(BRASS, 0.45), stroke=OUTLINE, sw=DETAIL_W)
        if buttons:
            g.circle(cx, by, r * 1.05, fill=g.shade(IRON_L, 0.3), stroke=OUTLINE, sw=DETAIL_W)
            symbol(g, kind, cx, by, r * 0.75, sw=1)
    dx, dy, dw, dh = w * 0.22, h * 0.56, w * 0.56, h * 0.32
    if state == "open":
        interior(g, dx, dy, dw, dh)
        open_leaf(g, dx, dy, dw, dh, BRASS, "left")
    elif cover:
        g.rect(dx, dy, dw, dh, fill=g.shade(BRASS_D, 0.25), stroke=OUTLINE, sw=DETAIL_W, rx=3)
        g.circle(dx + dw - 7, dy + dh / 2, 2.5, fill=IRON_D)


def symbol_button(g, size, kind):
    """One round button of a symbol panel, as the close-up shows it."""
    r = size / 2 - 2
    g.circle(size / 2, size / 2, r, fill=g.shade(IRON_L, 0.3), stroke=OUTLINE, sw=OUTLINE_W)
    g.circle(size / 2, size / 2, r * 0.86, fill="none", stroke=HIGHLIGHT, sw=1.2, opacity=0.35)
    symbol(g, kind, size / 2, size / 2, r * 0.72, sw=2)


def lamp_bulb(g, cx, cy, r, lit):
    if lit:
        g.circle(cx, cy, r * 3, fill=g.glow("#ffe08a", 0.5))
    g.circle(cx, cy, r, fill="#ffe08a" if lit else "#5a5240", stroke=OUTLINE, sw=DETAIL_W)
    g.ellipse(cx - r * 0.3, cy - r * 0.35, r * 0.3, r * 0.2, fill="#ffffff", opacity=0.6)


def vitrine(g, w, h, state=None, parts=True):
    """A glass display case on a wooden stand: a cog arbor on the left, rusty gears behind glass on the right."""
    shadow(g, w * 0.5, h - 2, w * 0.5, 6)
    legs = h * 0.22
    for x in (w * 0.08, w * 0.92 - 8):
        g.rect(x, h - legs, 8, legs, fill=g.shade(WOOD_D), stroke=OUTLINE, sw=DETAIL_W)
    g.rect(0, h - legs - 10, w, 12, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    top = h * 0.08
    g.rect(4, top, w - 8, h - legs - top - 8, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    ix, iy, iw, ih = 10, top + 6, w - 20, h - legs - top - 20
    interior(g, ix, iy, iw, ih)
    g.rect(0, 0, w, top + 2, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    # left half: an empty arbor (the cog's place drawn faintly) and a tray
    (ax, ay, ar), gears, cup = vitrine_parts(w, h)
    g.circle(ax, ay, ar * 0.35, fill=g.shade(BRASS_D), stroke=OUTLINE, sw=DETAIL_W)
    g.path(gear_path(ax, ay, ar, 10), fill="none", stroke=BRASS, sw=1.2, opacity=0.5)
    g.rect(ix + 3, iy + ih * 0.75, iw * 0.45, max(6, ih * 0.04), fill=g.shade(WOOD_L), stroke=OUTLINE, sw=DETAIL_W)
    # right half: rusty gears with an oil cup
    if parts:
        for cx, cy, r, teeth in gears:
            g.path(gear_path(cx, cy, r, teeth), fill=RUST, stroke=OUTLINE, sw=DETAIL_W)
    x, y, cw = cup
    g.rect(x, y, cw, cw, fill=g.shade(BRASS), stroke=OUTLINE, sw=1)
    g.line([(ix + iw / 2, iy), (ix + iw / 2, iy + ih)], stroke=OUTLINE, sw=DETAIL_W)
    glass_pane(g, ix + iw / 2, iy, iw / 2, ih)


def vitrine_parts(w, h):
    """The glass case's arbor (x, y, r), its two gears [(x, y, r, teeth)] and its oil cup (x, y, size)."""
    legs, top = h * 0.22, h * 0.08
    ix, iy, iw, ih = 10, top + 6, w - 20, h - legs - top - 20
    rx0 = ix + iw * 0.72
    return ((ix + iw * 0.25, iy + ih * 0.38, min(iw * 0.12, ih * 0.3)),
            [(rx0, iy + ih * 0.3, min(iw * 0.1, ih * 0.22), 9), (rx0 - iw * 0.04, iy + ih * 0.66, min(iw * 0.08, ih * 0.18), 8)],
            (rx0 + iw * 0.11, iy + ih * 0.45, iw * 0.06))


def glass_pane(g, x, y, w, h):
    """A pane of glass: a pale tint, a bright edge and two streaks of reflected light."""
    g.rect(x, y, w, h, fill=g.linear([(0, GLASS, 0.32), (1, GLASS, 0.12)], 0, 0, 1, 1), stroke="#e8f6fb", sw=1.5)
    g.polygon([(x + w * 0.15, y + h), (x + w * 0.45, y), (x + w * 0.6, y), (x + w * 0.3, y + h)], fill="#ffffff",
              opacity=0.16)
    g.polygon([(x + w * 0.55, y + h), (x + w * 0.8, y), (x + w * 0.86, y), (x + w * 0.61, y + h)], fill="#ffffff",
              opacity=0.12)


def scene1(g):
    x, y, w, h = VIEW
    _room(g, 11, (302, 186), (206, 132, 84, 34))
    shelf(g, 636, 330, 90)
    sconce(g, 302, 200)
    barrel(g, 640, 352, 44, 44)
    cobweb(g, x, y, 46)
    vignette(g)


def dial_plate(g, w, h, state, filled=0):
    """A clock face on the wall whose black enamel is missing in four quarters (the segments fit there).
    filled: how many quarters are in; "complete": all four in; "done": the face swung open."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    g.circle(cx, cy, r, fill=g.shade(BRASS, 0.3), stroke=OUTLINE, sw=OUTLINE_W)
    ri = r * 0.84
    if state == "done":
        g.circle(cx, cy, ri, fill=g.linear([(0, "#14100c"), (1, "#2c241c")]), stroke=OUTLINE, sw=DETAIL_W)
        g.ellipse(cx - ri - r * 0.06, cy, ri * 0.2, ri, fill=g.shade(BLACK_PC, 0.2), stroke=OUTLINE, sw=OUTLINE_W)
        return
    g.circle(cx, cy, ri, fill="#2a241d", stroke=OUTLINE, sw=DETAIL_W)
    for q in range(4):
        if q < filled or state == "complete":
            quarter(g, cx, cy, ri, q)
        else:
            a0 = -90 + q * 90
            p0 = (cx + ri * 0.94 * math.cos(math.radians(a0 + 4)), cy + ri * 0.94 * math.sin(math.radians(a0 + 4)))
            p1 = (cx + ri * 0.94 * math.cos(math.radians(a0 + 86)), cy + ri * 0.94 * math.sin(math.radians(a0 + 86)))
            c = (cx + ri * 0.06 * math.cos(math.radians(a0 + 45)), cy + ri * 0.06 * math.sin(math.radians(a0 + 45)))
            g.path("M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (n(c[0]), n(c[1]), n(p0[0]), n(p0[1]), n(ri * 0.94), n(ri * 0.94),
                                                          n(p1[0]), n(p1[1])), fill="#3b3228", stroke="#6a5a44", sw=1.5)
    g.circle(cx, cy, r * 0.08, fill=BRASS, stroke=OUTLINE, sw=DETAIL_W)


def quarter(g, cx, cy, ri, q):
    """One black enamel segment in quarter q (0 = top right, clockwise) of a face of radius ri."""
    a0 = -90 + q * 90
    p0 = (cx + ri * math.cos(math.radians(a0)), cy + ri * math.sin(math.radians(a0)))
    p1 = (cx + ri * math.cos(math.radians(a0 + 90)), cy + ri * math.sin(math.radians(a0 + 90)))
    g.path("M%s %s L%s %s A%s %s 0 0 1 %s %s Z" % (n(cx), n(cy), n(p0[0]), n(p0[1]), n(ri), n(ri), n(p1[0]), n(p1[1])),
           fill=g.shade(BLACK_PC, 0.25), stroke=OUTLINE, sw=DETAIL_W)
    for k in range(1, 3):
        t = math.radians(a0 + 30 * k)
        g.line([(cx + ri * 0.78 * math.cos(t), cy + ri * 0.78 * math.sin(t)), (cx + ri * 0.92 * math.cos(t), cy + ri * 0.92 * math.sin(t))],
               stroke=CREAM, sw=max(1.5, ri * 0.025))
    t = math.radians(a0 + 90)
    g.line([(cx + ri * 0.72 * math.cos(t), cy + ri * 0.72 * math.sin(t)), (cx + ri * 0.94 * math.cos(t), cy + ri * 0.94 * math.sin(t))],
           stroke=BRASS, sw=max(2, ri * 0.04))


BOARD_TOOLS = (20, 12, 15, 4)   # the shadow board's places s1..s4, left to right


def board_places(w, h):
    """Where each tool of the shadow board hangs: (item, x, y, size) in the board's box."""
    size = min(w / 4.6, h * 0.7)
    return [(it, w * (0.14 + 0.24 * i) - size / 2 + w * 0.03, h * 0.14, size) for i, it in enumerate(BOARD_TOOLS)]


def tool_board(g, w, h, state, filled=()):
    """A pegboard with the painted outlines of four tools; done: full, its drawer out."""
    g.rect(0, 0, w, h, fill=g.shade("#4f6b5a", 0.2), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    g.rect(4, 4, w - 8, h - 8, fill="none", stroke=WOOD_D, sw=3, rx=3)
    for it, x, y, size in board_places(w, h):
        g.group(x, y, size / ITEM_BOX)
        _outline_of(g, it, size / ITEM_BOX)
        g.end()
        if it in filled or state == "done":
            draw_item(g, it, x, y, size)
    dy = h * 0.84
    if state == "done":
        g.rect(w * 0.3, dy - 2, w * 0.4, h * 0.22, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=2)
        interior(g, w * 0.33, dy, w * 0.34, h * 0.1)
    else:
        g.rect(w * 0.3, dy - 4, w * 0.4, h * 0.12, fill=g.shade(WOOD), stroke=OUTLINE, sw=DETAIL_W, rx=2)
        g.circle(w * 0.5, dy + 2, 2.5, fill=BRASS)


def _outline_of(g, item, s):
    """The pale painted silhouette of an item on the shadow board (the item's own shapes, flattened)."""
    pic = Pic(ITEM_BOX, ITEM_BOX)
    ITEM_DRAW[item](pic, s)
    import re
    for el in pic.body:
        if el.startswith("<g") or el.startswith("</g"):
            g.body.append(el)
            continue
        el = re.sub(r'fill="[^"]*"', 'fill="#dfe8dc"', el)
        el = re.sub(r'stroke="[^"]*"', 'stroke="#dfe8dc"', el)
        el = re.sub(r' opacity="[^"]*"', "", el)
        if 'fill="none"' not in el and "<polyline" not in el:
            el = el.replace("/>", ' opacity="0.35"/>')
        else:
            el = el.replace("/>", ' opacity="0.35"/>')
        g.body.append(el)


def wall_cupboard(g, w, h, state, reward=None):
    """A small wooden cupboard hung on the wall, its door with a brass keyhole."""
    g.rect(0, 0, w, h, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    g.rect(-4, -6, w + 8, 10, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=OUTLINE_W, rx=2)
    f = 6
    if state == "open":
        interior(g, f, f, w - 2 * f, h - 2 * f)
        g.rect(f, h * 0.62, w - 2 * f, 4, fill=WOOD_D)
        open_leaf(g, w - f - (w - 2 * f), f, w - 2 * f, h - 2 * f, WOOD_L, "right")
        return
    g.group(f, f)
    door_leaf(g, w - 2 * f, h - 2 * f, WOOD_L, knob=False)
    g.end()
    keyhole(g, w * 0.72, h * 0.5, max(3, w * 0.05))


def keyhole(g, x, y, r, plate=True):
    if plate:
        g.rect(x - r * 1.7, y - r * 2.4, r * 3.4, r * 5.4, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W, rx=r)
    g.circle(x, y - r * 0.4, r * 0.7, fill=OUTLINE)
    g.polygon([(x - r * 0.45, y), (x + r * 0.45, y), (x + r * 0.7, y + r * 1.7), (x - r * 0.7, y + r * 1.7)], fill=OUTLINE)


def drawer_chest(g, w, h, state=None):
    """A low chest of three drawers; the top one has a keyhole."""
    shadow(g, w / 2, h - 2, w * 0.5, 5)
    g.rect(0, 0, w, h - 8, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    g.rect(-4, -4, w + 8, 10, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=OUTLINE_W, rx=2)
    dh = (h - 22) / 3
    for i in range(3):
        y = 10 + i * dh
        if i == 0 and state == "open":
            interior(g, 6, y, w - 12, dh - 4)
            g.rect(0, y + dh * 0.35, w, dh * 0.9, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=OUTLINE_W, rx=2)
            continue
        g.rect(6, y, w - 12, dh - 4, fill=g.shade(WOOD_L, 0.2), stroke=OUTLINE, sw=DETAIL_W, rx=2)
        if i == 0:
            keyhole(g, w / 2, y + dh * 0.4, max(2.5, w * 0.025))
        else:
            g.rect(w / 2 - 10, y + dh * 0.35, 20, 5, fill=BRASS, stroke=OUTLINE, sw=1, rx=2)
    for x in (6, w - 14):
        g.rect(x, h - 10, 8, 10, fill=WOOD_D, stroke=OUTLINE, sw=DETAIL_W)


def water_pipe(g, w, h, state):
    """A water pipe down the wall with a bare valve stem; done: a red wheel on it and no more drip."""
    px, pr = w * 0.42, w * 0.15
    g.rect(px - pr, 0, 2 * pr, h, fill=g.linear([(0, dark(COPPER, 0.3)), (0.4, lite(COPPER, 0.2)), (1, dark(COPPER, 0.4))],
                                              0, 0, 1, 0), stroke=OUTLINE, sw=OUTLINE_W)
    for y in (h * 0.1, h * 0.9):
        g.rect(px - pr * 1.4, y - pr * 0.55, pr * 2.8, pr * 1.1, fill=g.shade(IRON), stroke=OUTLINE, sw=DETAIL_W, rx=2)
    vy = h * 0.42
    g.rect(px - pr * 1.8, vy - pr * 1.3, pr * 3.6, pr * 2.6, fill=g.shade(BRASS), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    g.rect(px + pr * 1.8, vy - pr * 0.45, pr * 1.2, pr * 0.9, fill=g.shade(STEEL), stroke=OUTLINE, sw=DETAIL_W)
    if state == "done":
        draw_item(g, 18, px + pr * 3 - w * 0.25, vy - w * 0.25, w * 0.5)
    elif state != "bare":
        for y in (h * 0.6, h * 0.74):
            g.path("M%s %s C%s %s %s %s %s %s Z" % (n(px + pr * 0.6), n(y - pr * 0.6), n(px + pr), n(y), n(px + pr * 0.9),
                                                   n(y + pr * 0.45), n(px + pr * 0.6), n(y + pr * 0.45)), fill=GLASS,
                   opacity=0.85)
        g.ellipse(px + pr, h - 4, pr * 1.3, 3, fill=GLASS, opacity=0.35)


PIPE_STEM = (0.42 + 0.15 * 2.4, 0.42)   # the bare valve stem of the water pipe, in fractions of its box (x of w, y of h)


def clock_dial(g, cx, cy, r, hour, minute):
    """A cream clock dial with its twelve marks and two hands, each hand given by its tip's offset."""
    g.circle(cx, cy, r, fill=CREAM, stroke=OUTLINE, sw=OUTLINE_W)
    for i in range(12):
        t = math.radians(i * 30)
        g.line([(cx + r * 0.8 * math.cos(t), cy + r * 0.8 * math.sin(t)), (cx + r * 0.93 * math.cos(t), cy + r * 0.93 * math.sin(t))],
               stroke=OUTLINE, sw=1.5)
    g.line([(cx, cy), (cx + hour[0], cy + hour[1])], stroke=OUTLINE, sw=2.5)
    g.line([(cx, cy), (cx + minute[0], cy + minute[1])], stroke=OUTLINE, sw=1.8)


def cuckoo_clock(g, w, h, state):
    """A carved cuckoo clock: its bird door empty; done: the bird out and its drawer open."""
    g.polygon([(w * 0.5, 0), (w, h * 0.25), (w * 0.92, h * 0.25), (w * 0.92, h * 0.78), (w * 0.08, h * 0.78),
               (w * 0.08, h * 0.25), (0, h * 0.25)], fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W)
    g.polygon([(w * 0.5, h * 0.02), (w * 0.96, h * 0.24), (w * 0.5, h * 0.14), (w * 0.04, h * 0.24)], fill=WOOD_D,
              stroke=OUTLINE, sw=DETAIL_W)
    dx, dy, dw, dh = w * 0.38, h * 0.15, w * 0.24, h * 0.13
    if state == "done":
        interior(g, dx, dy, dw, dh)
        draw_item(g, 27, w * 0.3, h * 0.06, w * 0.42)
    else:
        interior(g, dx, dy, dw, dh)
        g.rect(dx - 2, dy - 2, dw + 4, dh + 4, fill="none", stroke=WOOD_L, sw=2)
    fx, fy, fr = w * 0.5, h * 0.47, w * 0.26
    clock_dial(g, fx, fy, fr, (fr * 0.5, -fr * 0.3), (-fr * 0.1, -fr * 0.75))
    g.circle(fx + fr * 0.55, fy + fr * 0.45, max(1.5, fr * 0.08), fill=OUTLINE)   # the winding hole
    # the little drawer under the face
    yy = h * 0.66
    if state == "done":
        interior(g, w * 0.3, yy, w * 0.4, h * 0.08)
        g.rect(w * 0.26, yy + h * 0.05, w * 0.48, h * 0.07, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=DETAIL_W)
    else:
        g.rect(w * 0.3, yy, w * 0.4, h * 0.08, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=DETAIL_W)
        g.circle(w * 0.5, yy + h * 0.04, 2, fill=BRASS)
    # chains and pine-cone weights
    for x, l in ((w * 0.36, 0.93), (w * 0.64, 0.99)):
        g.line([(x, h * 0.78), (x, h * l - h * 0.09)], stroke=BRASS_D, sw=1.5)
        g.ellipse(x, h * l - h * 0.05, w * 0.05, h * 0.05, fill=WOOD_D, stroke=OUTLINE, sw=DETAIL_W)


def lever_box(g, w, h, state, angle=None):
    """An iron box on the wall with a square socket; done: a lever in it, pulled down."""
    g.rect(0, 0, w, h, fill=g.shade(IRON, 0.25), stroke=OUTLINE, sw=OUTLINE_W, rx=5)
    rivets(g, [(7, 7), (w - 7, 7), (7, h - 7), (w - 7, h - 7)], 2)
    g.rect(w * 0.5 - 3, h * 0.16, 6, h * 0.62, fill=dark(IRON, 0.5), rx=3)
    cx, cy = w * 0.5, h * 0.34
    if state == "done" or angle is not None:
        a = 20 if angle is None else angle
        L = h * 0.55
        g.group(cx, cy, 1, a)
        g.rect(-4, -2, 8, L, fill=g.shade(IRON_L), stroke=OUTLINE, sw=OUTLINE_W)
        g.circle(0, L + 4, w * 0.11, fill=g.shade("#2c2f36", 0.3), stroke=OUTLINE, sw=OUTLINE_W)
        g.end()
    g.circle(cx, cy, w * 0.12, fill=g.shade(STEEL), stroke=OUTLINE, sw=DETAIL_W)
    g.rect(cx - w * 0.05, cy - w * 0.05, w * 0.1, w * 0.1, fill=OUTLINE)
    g.line([(w * 0.2, h * 0.86), (w * 0.8, h * 0.86)], stroke="#c8b040", sw=3)
    g.line([(cx, h * 0.8), (w * 0.3, h * 0.92)], stroke=OUTLINE, sw=2)


def niche(g, w, h, state):
    """An arched niche in the wall with a candle: dark, or lit by it."""
    g.path("M0 %s L0 %s A%s %s 0 0 1 %s %s L%s %s Z" % (n(h), n(w / 2), n(w / 2), n(w / 2), n(w), n(w / 2), n(w), n(h)),
           fill=dark(STONE, 0.25), stroke=OUTLINE, sw=OUTLINE_W)
    m = 9
    inner = "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z" % (n(m), n(h - m), n(m), n(w / 2), n(w / 2 - m), n(w / 2 - m),
                                                         n(w - m), n(w / 2), n(w - m), n(h - m))
    g.path(inner, fill="#0d0c0b" if state != "done" else "#5a4326", stroke=OUTLINE, sw=DETAIL_W)
    if state == "done":
        g.path(inner, fill=g.radial([(0, "#ffd88a", 0.85), (1, "#ffd88a", 0)], 0.5, 0.55, 0.6))
    candle(g, w * 0.32, h - m - 2, w / 90, lit=state == "done")


def crate(g, w, h, state):
    """A wooden crate with its lid nailed down; done: the lid off, leaning beside it."""
    shadow(g, w / 2, h - 2, w * 0.52, 5)
    top = h * 0.22
    g.rect(0, top, w, h - top - 2, fill=g.shade(WOOD_L, 0.25), stroke=OUTLINE, sw=OUTLINE_W, rx=2)
    for i in range(1, 3):
        y = top + (h - top) * i / 3
        g.line([(2, y), (w - 2, y)], stroke=WOOD_D, sw=DETAIL_W)
    g.line([(4, top + 4), (w - 4, h - 6)], stroke=WOOD_D, sw=5)
    g.line([(4, top + 4), (w - 4, h - 6)], stroke=WOOD, sw=3)
    if state == "done":
        interior(g, 6, top - 4, w - 12, 10)
        g.polygon([(w * 0.92, top - 30), (w * 1.02, top - 26), (w * 0.98, h), (w * 0.88, h)], fill=g.shade(WOOD),
                  stroke=OUTLINE, sw=OUTLINE_W)
    else:
        g.rect(-3, top - 10, w + 6, 14, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=2)
        for x in (10, w / 2, w - 10):
            g.circle(x, top - 3, 2.2, fill=IRON_L, stroke=OUTLINE, sw=1)


def rusty_cupboard(g, w, h, state):
    """An old iron cupboard with rusted hinges; done: its door open (oiled)."""
    g.rect(0, 0, w, h, fill=g.shade(IRON_D, 0.25), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    f = 7
    if state == "done":
        interior(g, f, f, w - 2 * f, h - 2 * f)
        g.rect(f, h * 0.5, w - 2 * f, 5, fill=IRON_D)
        open_leaf(g, f, f, w - 2 * f, h - 2 * f, "#6b6f6c", "left")
        return
    g.group(f, f)
    door_leaf(g, w - 2 * f, h - 2 * f, "#6b6f6c", knob=False)
    g.end()
    u = w / 130
    for y in (h * 0.18, h * 0.78):
        g.rect(f - 4 * u, y - 8 * u, 10 * u, 16 * u, fill=RUST, stroke=OUTLINE, sw=DETAIL_W, rx=2)
        g.circle(f + 6 * u, y + 6 * u, 5 * u, fill=RUST, opacity=0.6)
    g.rect(w - f - 16 * u, h * 0.45, 8 * u, 20 * u, fill=IRON_L, stroke=OUTLINE, sw=DETAIL_W, rx=3)
    for x, y in ((w * 0.4, h * 0.3), (w * 0.6, h * 0.62), (w * 0.3, h * 0.7)):
        g.ellipse(x, y, 7 * u, 4 * u, fill=RUST, opacity=0.45)


def clock_face(g, w, h, state, hand_angle=None):
    """A big wall clock face with one hand; done (or hand_angle): the large hand on it too."""
    cx, cy, r = w / 2, h / 2, min(w, h) / 2 - 3
    g.circle(cx, cy, r, fill=g.shade(WOOD_D, 0.3), stroke=OUTLINE, sw=OUTLINE_W)
    g.circle(cx, cy, r * 0.86, fill=CREAM, stroke=OUTLINE, sw=DETAIL_W)
    for i in range(12):
        t = math.radians(i * 30)
        big = i % 3 == 0
        g.line([(cx + r * (0.66 if big else 0.72) * math.cos(t), cy + r * (0.66 if big else 0.72) * math.sin(t)),
                (cx + r * 0.8 * math.cos(t), cy + r * 0.8 * math.sin(t))], stroke=OUTLINE, sw=3 if big else 1.5)
    g.group(cx, cy, 1, 120)
    g.polygon([(-2, 0), (2, 0), (1.2, -r * 0.5), (0, -r * 0.58), (-1.2, -r * 0.5)], fill="#2d2f36", stroke=OUTLINE, sw=1)
    g.end()
    if state == "done" or hand_angle is not None:
        g.group(cx, cy, 1, 10 if hand_angle is None else hand_angle)
        g.path("M%s 0 L%s %s C%s %s %s %s 0 %s C%s %s %s %s %s %s L%s 0 Z" % (
            n(-r * 0.05), n(-r * 0.04), n(-r * 0.5), n(-r * 0.16), n(-r * 0.52), n(-r * 0.12), n(-r * 0.7), n(-r * 0.8),
            n(r * 0.12), n(-r * 0.7), n(r * 0.16), n(-r * 0.52), n(r * 0.04), n(-r * 0.5), n(r * 0.05)),
            fill="#2d2f36", stroke=OUTLINE, sw=DETAIL_W)
        g.end()
    g.circle(cx, cy, r * 0.08, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)


def exit_door(g, w, h, state):
    """The cellar's heavy oak door in a stone arch: a big keyhole, a bare handle spindle.
    state: "closed", "open" (seen only by a continued game), "frame" (the arch and the bright stairs
    behind the door) or "leaf" (the door alone, for its swing)."""
    m = 12
    inner = "M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z" % (n(m), n(h), n(m), n(w / 2), n(w / 2 - m), n((w / 2 - m) * 0.7),
                                                         n(w - m), n(w / 2), n(w - m), n(h))
    if state != "leaf":
        g.path("M0 %s L0 %s A%s %s 0 0 1 %s %s L%s %s Z" % (n(h), n(w / 2), n(w / 2), n(w / 2 * 0.7), n(w), n(w / 2), n(w),
                                                           n(h)), fill=g.shade(STONE_L, 0.2), stroke=OUTLINE, sw=OUTLINE_W)
    if state in ("open", "frame"):
        g.path(inner, fill=g.linear([(0, "#fff6d0"), (1, "#ffd27a")]), stroke=OUTLINE, sw=DETAIL_W)
        for i in range(5):
            y = h - 14 - i * (h * 0.07)
            g.rect(m + 10 + i * w * 0.04, y, w - 2 * m - 20 - i * w * 0.08, h * 0.05, fill="#ecd39a", stroke="#b89a5a",
                   sw=1)
        if state == "open":
            open_leaf(g, m, w / 2 * 0.6, w - 2 * m, h - w / 2 * 0.6, OAK, "left")
        return
    g.path(inner, fill=g.shade(OAK, 0.2), stroke=OUTLINE, sw=DETAIL_W)
    for i in range(1, 4):
        x = m + (w - 2 * m) * i / 4
        g.line([(x, w / 2 * 0.5 + 6), (x, h - 2)], stroke=OAK_D, sw=DETAIL_W)
    for y in (h * 0.32, h * 0.78):
        g.rect(m, y, w - 2 * m, 12, fill=IRON_D, stroke=OUTLINE, sw=DETAIL_W)
        rivets(g, [(m + 10, y + 6), (w / 2, y + 6), (w - m - 10, y + 6)], 2.2)
    kx, ky = EXIT_KEYHOLE
    keyhole(g, w * kx, h * ky, max(3, w * 0.03))
    sx, sy = EXIT_SPINDLE
    g.circle(w * sx, h * sy, max(5, w * 0.05), fill=g.shade(IRON), stroke=OUTLINE, sw=DETAIL_W)
    g.rect(w * sx - 3, h * sy - 3, 6, 6, fill=IRON_L, stroke=OUTLINE, sw=1)


EXIT_KEYHOLE = (0.78, 0.62)   # where the exit door's keyhole and handle spindle are, in fractions of its box
EXIT_SPINDLE = (0.78, 0.5)


def wall_clock(g, w, h, state, swing=0):
    """A stopped wall clock with a drawer in its base; done: its pendulum swinging and the drawer out."""
    g.rect(w * 0.1, h * 0.1, w * 0.8, h * 0.86, fill=g.shade(WOOD_D, 0.3), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    g.path("M%s %s Q%s %s %s %s Z" % (n(w * 0.05), n(h * 0.12), n(w * 0.5), n(-h * 0.06), n(w * 0.95), n(h * 0.12)),
           fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W)
    fx, fy, fr = w * 0.5, h * 0.27, w * 0.3
    clock_dial(g, fx, fy, fr, (fr * 0.4, fr * 0.3), (-fr * 0.2, -fr * 0.7))
    g.circle(fx - fr * 0.45, fy + fr * 0.35, max(1.5, fr * 0.09), fill=OUTLINE)   # winding hole
    px, py, pw, ph = w * 0.22, h * 0.47, w * 0.56, h * 0.32
    interior(g, px, py, pw, ph)
    g.group(w * 0.5, py + 2, 1, swing if state != "done" else 8)
    g.line([(0, 0), (0, ph * 0.7)], stroke=BRASS_D, sw=2)
    g.circle(0, ph * 0.72, pw * 0.16, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)
    g.end()
    glass_pane(g, px, py, pw, ph)
    dy = h * 0.82
    if state == "done":
        interior(g, w * 0.2, dy, w * 0.6, h * 0.1)
        g.rect(w * 0.14, dy + h * 0.07, w * 0.72, h * 0.1, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=DETAIL_W, rx=2)
    else:
        g.rect(w * 0.2, dy, w * 0.6, h * 0.1, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=DETAIL_W, rx=2)
        g.circle(w * 0.5, dy + h * 0.05, 2.2, fill=BRASS)


def wire_box(g, w, h, state):
    """A small wooden box tied shut with wire; done: the wire cut, the lid open."""
    shadow(g, w / 2, h - 2, w * 0.5, 5)
    top = h * 0.3
    g.rect(0, top, w, h - top - 3, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    if state == "done":
        g.polygon([(4, top + 2), (w - 4, top + 2), (w - 10, top - h * 0.28), (10, top - h * 0.28)], fill=g.shade(WOOD_L),
                  stroke=OUTLINE, sw=OUTLINE_W)
        g.rect(0, top, w, h - top - 3, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
        interior(g, w * 0.05, top + 3, w * 0.9, (h - top) * 0.3)
        g.path("M%s %s C%s %s %s %s %s %s" % (n(w * 0.3), n(top), n(w * 0.2), n(top + 20), n(w * 0.1), n(h - 8), n(w * 0.02), n(h - 4)),
               fill="none", stroke=STEEL, sw=2)
        return
    g.rect(-2, top - 10, w + 4, 14, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    for x in (w * 0.3, w * 0.7):
        g.line([(x, top - 12), (x, h - 3)], stroke=OUTLINE, sw=4)
        g.line([(x, top - 12), (x, h - 3)], stroke=STEEL, sw=2)
    g.line([(-2, top + (h - top) * 0.5), (w + 2, top + (h - top) * 0.5)], stroke=OUTLINE, sw=4)
    g.line([(-2, top + (h - top) * 0.5), (w + 2, top + (h - top) * 0.5)], stroke=STEEL, sw=2)
    g.path("M%s %s c4 -8 10 -8 8 0 c-2 6 -8 4 -6 -2" % (n(w * 0.3 - 4), n(top - 12)), fill="none", stroke=STEEL, sw=2)


def machine_gears(w, h):
    """The great clock's three gears: (cx, cy, r, teeth, colour, turning rate)."""
    return [(w * 0.36, h * 0.32, h * 0.17, 24, BRASS, 1), (w * 0.62, h * 0.26, h * 0.1, 14, lite(BRASS, 0.15), -1.7),
            (w * 0.6, h * 0.48, h * 0.09, 12, BRASS_D, 2)]


def gear(g, r, teeth, col):
    """A spoked gear centred on (0, 0)."""
    g.path(gear_path(0, 0, r, teeth), fill=g.shade(col, 0.25), stroke=OUTLINE, sw=DETAIL_W)
    g.circle(0, 0, r * 0.62, fill="none", stroke=dark(col, 0.3), sw=1.2)
    for a in range(0, 360, 90):
        t = math.radians(a)
        g.line([(0, 0), (r * 0.62 * math.cos(t), r * 0.62 * math.sin(t))], stroke=dark(col, 0.3), sw=2)
    g.circle(0, 0, r * 0.12, fill=IRON_D, stroke=OUTLINE, sw=1)


def machine(g, w, h, state, turn=0, gears=True):
    """The great clock movement: an iron frame of gears with a pendulum hook, a winding arbor, a
    regulator screw and a chain hook. state: "idle", "wound" (pendulum on, wound), "done" (weight on,
    its strike box open)."""
    g.rect(0, h * 0.04, w, h * 0.06, fill=g.shade(OAK), stroke=OUTLINE, sw=OUTLINE_W)
    g.rect(w * 0.06, h * 0.1, w * 0.88, h * 0.52, fill=g.shade(IRON_D, 0.2), stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    for x in (w * 0.12, w * 0.88):
        g.rect(x - 4, h * 0.1, 8, h * 0.52, fill=IRON, stroke=OUTLINE, sw=DETAIL_W)
    if gears:
        for cx, cy, r, teeth, col, sgn in machine_gears(w, h):
            g.group(cx, cy, 1, turn * sgn)
            gear(g, r, teeth, col)
            g.end()
    # the winding arbor (square) and the regulator screw
    ax, ay = w * 0.22, h * 0.52
    g.circle(ax, ay, h * 0.035, fill=g.shade(STEEL), stroke=OUTLINE, sw=DETAIL_W)
    g.rect(ax - h * 0.014, ay - h * 0.014, h * 0.028, h * 0.028, fill=OUTLINE)
    sx, sy = w * 0.8, h * 0.52
    screw(g, sx, sy, h * 0.03)
    # the pendulum hook under the frame, the chain on the right
    g.rect(w * 0.5 - 3, h * 0.62, 6, h * 0.05, fill=IRON, stroke=OUTLINE, sw=DETAIL_W)
    if state in ("wound", "done"):
        pendulum(g, w * 0.5, h * 0.66, h * 0.25, h * 0.05)
    elif state != "bare":
        g.path("M%s %s q0 8 -6 8" % (n(w * 0.5), n(h * 0.67)), fill="none", stroke=OUTLINE, sw=2)
    cx = w * 0.84
    for i in range(7):
        g.ellipse(cx, h * 0.64 + i * h * 0.035, 2.5, 4, fill="none", stroke=IRON_L, sw=1.5)
    if state == "done":
        g.rect(cx - h * 0.04, h * 0.88, h * 0.08, h * 0.12, fill=g.shade(IRON, 0.35), stroke=OUTLINE, sw=DETAIL_W, rx=2)
    elif state != "bare":
        g.path("M%s %s q6 0 6 6 q0 6 -6 6" % (n(cx), n(h * 0.885)), fill="none", stroke=OUTLINE, sw=2.5)
    # the strike box on the left with its bell
    bx, by, bw, bh = w * 0.02, h * 0.7, w * 0.26, h * 0.24
    g.rect(bx, by, bw, bh, fill=g.shade(OAK), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    if state == "done":
        interior(g, bx + 5, by + 5, bw - 10, bh - 10)
        open_leaf(g, bx + 5, by + 5, bw - 10, bh - 10, OAK, "left")
    else:
        g.rect(bx + 5, by + 5, bw - 10, bh - 10, fill=g.shade(OAK_D, 0.2), stroke=OUTLINE, sw=DETAIL_W, rx=2)
        g.circle(bx + bw - 10, by + bh / 2, 2.5, fill=BRASS)
    g.path("M%s %s C%s %s %s %s %s %s Z" % (n(w * 0.5 - 14), n(h * 0.1), n(w * 0.5 - 14), n(h * 0.0), n(w * 0.5 + 14), n(h * 0.0),
                                           n(w * 0.5 + 14), n(h * 0.1)), fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)


def pendulum(g, x, y, length, r):
    """A pendulum hanging from (x, y): its rod and bob."""
    g.line([(x, y), (x, y + length - r)], stroke=OUTLINE, sw=4.5)
    g.line([(x, y), (x, y + length - r)], stroke=BRASS_D, sw=2.5)
    g.circle(x, y + length, r, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)


MACHINE = dict(pendulum=(0.5, 0.66), arbor=(0.22, 0.52), screw=(0.8, 0.52), hook=(0.84, 0.9), box=(0.02, 0.7, 0.26, 0.24))

RING_FACES = {1: ("circle", "#c8483c"), 2: ("triangle", "#e08a2a"), 3: ("square", "#d8c040"),
              4: ("diamond", "#3f8c58"), 5: ("star", "#3d6fb4"), 6: ("cross", "#8a55b0")}


def ring_symbol(g, face, cx, cy, r, sw=1.5):
    kind, col = RING_FACES[face]
    if kind == "circle":
        g.circle(cx, cy, r * 0.8, fill=col, stroke=OUTLINE, sw=sw)
    elif kind == "triangle":
        g.polygon([(cx, cy - r), (cx + r * 0.95, cy + r * 0.7), (cx - r * 0.95, cy + r * 0.7)], fill=col, stroke=OUTLINE,
                  sw=sw)
    elif kind == "square":
        g.rect(cx - r * 0.72, cy - r * 0.72, r * 1.44, r * 1.44, fill=col, stroke=OUTLINE, sw=sw)
    elif kind == "diamond":
        g.polygon([(cx, cy - r), (cx + r * 0.8, cy), (cx, cy + r), (cx - r * 0.8, cy)], fill=col, stroke=OUTLINE, sw=sw)
    elif kind == "star":
        symbol(g, "star", cx, cy, r * 1.05, sw)
        g.body[-1] = g.body[-1].replace('fill="%s"' % STAR, 'fill="%s"' % col)
    else:
        t = r * 0.3
        g.polygon([(cx - t, cy - r), (cx + t, cy - r), (cx + t, cy - t), (cx + r, cy - t), (cx + r, cy + t), (cx + t, cy + t),
                   (cx + t, cy + r), (cx - t, cy + r), (cx - t, cy + t), (cx - r, cy + t), (cx - r, cy - t), (cx - t, cy - t)],
                  fill=col, stroke=OUTLINE, sw=sw)


def alcove(g, w, h, state):
    """A dark alcove with a round brass plate on its back wall: the ring of six pieces."""
    g.path("M0 %s L0 %s A%s %s 0 0 1 %s %s L%s %s Z" % (n(h), n(w / 2), n(w / 2), n(w / 2 * 0.8), n(w), n(w / 2), n(w), n(h)),
           fill=dark(STONE, 0.2), stroke=OUTLINE, sw=OUTLINE_W)
    m = 9
    g.path("M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %s Z" % (n(m), n(h), n(m), n(w / 2), n(w / 2 - m), n((w / 2 - m) * 0.8),
                                                         n(w - m), n(w / 2), n(w - m), n(h)), fill="#0c0b0a",
           stroke=OUTLINE, sw=DETAIL_W)
    cx, cy, r = w / 2, h * 0.48, w * 0.3
    g.circle(cx, cy, r, fill=dark(BRASS, 0.55), stroke=OUTLINE, sw=DETAIL_W)
    for i in range(6):
        t = math.radians(-90 + i * 60)
        g.circle(cx + r * 0.66 * math.cos(t), cy + r * 0.66 * math.sin(t), r * 0.2, fill=dark(CREAM, 0.55), stroke=OUTLINE,
                 sw=1)
    if state == "done":
        g.circle(cx, cy, r * 0.32, fill="#000000", stroke=OUTLINE, sw=1)
    else:
        g.circle(cx, cy, r * 0.3, fill=dark(BRASS, 0.65), stroke=OUTLINE, sw=1)
    g.rect(m, h - 16, w - 2 * m, 16, fill=dark(STONE, 0.45), stroke=OUTLINE, sw=DETAIL_W)


def loose_brick(g, w, h, state):
    """A stone block whose mortar has cracked away, among its neighbours; done: the block out, a hollow
    behind it."""
    g.rect(0, 0, w, h, fill=dark(MORTAR, 0.3), rx=2)
    m = max(3, w * 0.03)
    bx, by, bw, bh = w * 0.18, h * 0.2, w * 0.64, h * 0.6
    for x, y, ww, hh in ((m, m, w * 0.55 - m, by - 2 * m), (w * 0.55 + m, m, w * 0.45 - 2 * m, by - 2 * m),
                         (m, by, bx - 2 * m, bh), (bx + bw + m, by, w - bx - bw - 2 * m, bh),
                         (m, by + bh + m, w * 0.4 - m, h - by - bh - 2 * m), (w * 0.4 + m, by + bh + m, w * 0.6 - 2 * m, h - by - bh - 2 * m)):
        if ww > 2 and hh > 2:
            g.rect(x, y, ww, hh, fill=dark(STONE, 0.15), stroke=OUTLINE, sw=DETAIL_W, rx=2)
    if state == "done":
        interior(g, bx, by, bw, bh)
        return
    g.rect(bx - m * 0.6, by - m * 0.6, bw + m * 1.2, bh + m * 1.2, fill="#0c0b0a", rx=2)
    g.rect(bx + m * 0.4, by + m * 0.4, bw, bh, fill=SHADOW, opacity=0.35, rx=3)
    g.rect(bx, by, bw, bh, fill=g.shade(mix(STONE, STONE_L, 0.35), 0.2), stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    g.line([(bx + bw * 0.1, by + bh * 0.2), (bx + bw * 0.25, by + bh * 0.45), (bx + bw * 0.18, by + bh * 0.8)], stroke=OUTLINE,
           sw=1.2, opacity=0.6)
    g.line([(bx + bw * 0.8, by + bh * 0.1), (bx + bw * 0.7, by + bh * 0.4)], stroke=OUTLINE, sw=1.2, opacity=0.6)


def flywheel(g, w, h, state, turn=0):
    """A heavy flywheel on a bracket, rusted stuck, with an oil cup on its hub; done: clean and turning."""
    cx, cy, r = w / 2, h * 0.46, min(w, h) * 0.42
    g.rect(cx - 8, cy, 16, h - cy, fill=g.shade(IRON), stroke=OUTLINE, sw=OUTLINE_W)
    g.rect(cx - w * 0.3, h - 10, w * 0.6, 10, fill=g.shade(IRON_D), stroke=OUTLINE, sw=DETAIL_W, rx=2)
    col = IRON_L if state == "done" else mix(IRON, RUST, 0.55)
    g.group(cx, cy, 1, turn)
    g.circle(0, 0, r, fill="none", stroke=OUTLINE, sw=r * 0.2 + 3)
    g.circle(0, 0, r, fill="none", stroke=col, sw=r * 0.2)
    for a in range(0, 360, 60):
        t = math.radians(a)
        g.line([(0, 0), (r * math.cos(t), r * math.sin(t))], stroke=OUTLINE, sw=7)
        g.line([(0, 0), (r * math.cos(t), r * math.sin(t))], stroke=col, sw=4)
    g.end()
    if state != "done":
        for a in (30, 150, 250):
            t = math.radians(a)
            g.ellipse(cx + r * math.cos(t), cy + r * math.sin(t), 6, 4, fill=RUST, opacity=0.8)
    else:
        g.path("M%s %s A%s %s 0 0 1 %s %s" % (n(cx - r * 0.8), n(cy - r * 0.5), n(r), n(r), n(cx - r * 0.2), n(cy - r * 0.95)),
               fill="none", stroke=HIGHLIGHT, sw=2, opacity=0.6)
    g.circle(cx, cy, r * 0.2, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)
    g.rect(cx - r * 0.1, cy - r * 0.42, r * 0.2, r * 0.2, fill=g.shade(BRASS), stroke=OUTLINE, sw=1)


def grate(g, w, h, state):
    """An iron grate over a hole in the floor; something glints below (the clock hand) until it is fished out."""
    g.ellipse(w / 2, h / 2, w / 2, h / 2, fill=dark(FLOOR, 0.3), stroke=OUTLINE, sw=OUTLINE_W)
    g.ellipse(w / 2, h / 2, w / 2 - 6, h / 2 - 4, fill="#0a0908", stroke=OUTLINE, sw=DETAIL_W)
    if state != "done":
        g.line([(w * 0.35, h * 0.62), (w * 0.62, h * 0.4)], stroke="#3a3c44", sw=4)
        glint(g, w * 0.55, h * 0.45, 4)
    for i in range(1, 6):
        x = w * i / 6
        half = h / 2 * math.sqrt(max(0, 1 - ((x - w / 2) / (w / 2)) ** 2))
        g.line([(x, h / 2 - half + 3), (x, h / 2 + half - 3)], stroke=OUTLINE, sw=5)
        g.line([(x, h / 2 - half + 3), (x, h / 2 + half - 3)], stroke=IRON_L, sw=2.5)


# --- the six walls and the two side views ---------------------------------------------------------------

def room(g):
    """The cellar's wall and floor, one picture under every scene's own things."""
    x, y, w, h = VIEW
    stone_wall(g, x, y, x + w, FLOOR_Y, 11)
    arch_top(g)
    flag_floor(g, x, FLOOR_Y, x + w, y + h, 400, 1)


def _room(g, seed, light_at, window=None, vx=400):
    if window:
        cellar_window(g, *window)
    lx, ly = light_at
    light_pool(g, lx, ly + 10, 230, 170, 0.4)


def pipe_run(g, x0, y, x1):
    g.rect(x0, y - 6, x1 - x0, 12, fill=g.linear([(0, lite(IRON, 0.2)), (1, dark(IRON, 0.4))]), stroke=OUTLINE,
           sw=DETAIL_W)
    for x in range(int(x0) + 40, int(x1), 120):
        g.rect(x - 4, y - 9, 8, 18, fill=IRON_D, stroke=OUTLINE, sw=1)


def scene2(g):
    _room(g, 22, (380, 270))
    pipe_run(g, 62, 118, 690)
    sconce(g, 380, 286)
    barrel(g, 600, 330, 46, 62)
    vignette(g)


def scene3(g):
    _room(g, 33, (258, 160), (470, 128, 70, 28))
    shelf(g, 270, 360, 130)
    sconce(g, 258, 170)
    g.rect(560, 330, 130, 10, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W)   # a low bench
    for bx in (570, 672):
        g.rect(bx, 340, 8, 52, fill=WOOD_D, stroke=OUTLINE, sw=DETAIL_W)
    cobweb(g, 738, 104, 50, -1)
    vignette(g)


def scene4(g):
    _room(g, 44, (470, 150))
    # a timber beam across the wall, where four digits are carved
    g.rect(62, 126, 676, 22, fill=g.shade(OAK, 0.2), stroke=OUTLINE, sw=OUTLINE_W)
    for x in range(100, 738, 150):
        g.line([(x, 128), (x + 60, 146)], stroke=OAK_D, sw=1)
    sconce(g, 470, 170)
    # a workbench under the candle
    g.rect(300, 318, 210, 12, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W)
    for bx in (312, 488):
        g.rect(bx, 330, 10, 62, fill=WOOD_D, stroke=OUTLINE, sw=DETAIL_W)
    g.rect(322, 300, 60, 18, fill=g.shade(IRON), stroke=OUTLINE, sw=DETAIL_W, rx=2)   # a vice
    g.rect(346, 290, 12, 10, fill=IRON_D, stroke=OUTLINE, sw=1)
    barrel(g, 690, 336, 40, 56)
    vignette(g)


def scene5(g):
    _room(g, 55, (245, 150))
    sconce(g, 245, 170)
    g.rect(470, 392, 90, 6, fill=SHADOW, opacity=0.2)
    vignette(g)


def scene6(g):
    _room(g, 66, (560, 150))
    sconce(g, 560, 168)
    pipe_run(g, 470, 118, 738)
    g.rect(230, 392, 240, 6, fill=SHADOW, opacity=0.2)
    vignette(g)


def side_stairs(g):
    """"f6": the stone stairs up to the barred hatch of the cellar."""
    x, y, w, h = VIEW
    steps = 7
    for i in range(steps):
        sx = 250 + i * 26
        sy = FLOOR_Y - (i + 1) * 38
        g.rect(sx, sy, 300 - i * 26 * 2 + 120, 38, fill=g.shade(mix(STONE, STONE_L, 0.2 + i * 0.03), 0.2), stroke=OUTLINE,
               sw=OUTLINE_W, rx=2)
        g.rect(sx, sy, 300 - i * 26 * 2 + 120, 6, fill=HIGHLIGHT, opacity=0.12)
    g.rect(380, 112, 120, 22, fill=g.shade(OAK), stroke=OUTLINE, sw=OUTLINE_W)
    for bx in range(392, 500, 22):
        g.line([(bx, 112), (bx, 134)], stroke=IRON_D, sw=4)
    # An iron hand rail on posts above the steps' edges (a lone line across the steps read as a crack).
    rail = lambda px: 314 - (px - 256) * 190 / 130
    for i in (0, 2, 4):
        px = 258 + i * 26
        g.line([(px, FLOOR_Y - (i + 1) * 38), (px, rail(px))], stroke=IRON_D, sw=3)
    g.line([(256, rail(256)), (386, rail(386))], stroke=IRON_D, sw=4)
    light_pool(g, 200, 200, 200, 150, 0.35)
    sconce(g, 180, 210)
    barrel(g, 620, 330, 50, 62)
    barrel(g, 676, 340, 46, 52)
    cobweb(g, x, y, 50)
    vignette(g)


def side_shelves(g):
    """"f8": a corner of shelves with old clocks waiting for repair."""
    x, y, w, h = VIEW
    light_pool(g, 120, 220, 260, 180, 0.38)
    for sy in (190, 280, 370):
        shelf(g, 130, sy, 540)
    r = _rng(8)
    for sy in (190, 280, 370):
        xx = 150
        while xx < 640:
            kind = r.choice(["mantel", "face", "box"])
            if kind == "mantel":
                g.rect(xx, sy - 54, 56, 54, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=6)
                g.circle(xx + 28, sy - 30, 17, fill=CREAM, stroke=OUTLINE, sw=DETAIL_W)
                g.line([(xx + 28, sy - 30), (xx + 28, sy - 42)], stroke=OUTLINE, sw=2)
                g.line([(xx + 28, sy - 30), (xx + 36, sy - 26)], stroke=OUTLINE, sw=2)
                xx += 72
            elif kind == "face":
                g.circle(xx + 24, sy - 26, 24, fill=g.shade(BRASS), stroke=OUTLINE, sw=OUTLINE_W)
                g.circle(xx + 24, sy - 26, 18, fill=CREAM, stroke=OUTLINE, sw=DETAIL_W)
                g.line([(xx + 24, sy - 26), (xx + 16, sy - 36)], stroke=OUTLINE, sw=2)
                xx += 62
            else:
                g.rect(xx, sy - 30, 44, 30, fill=g.shade(OAK), stroke=OUTLINE, sw=OUTLINE_W, rx=2)
                g.path(gear_path(xx + 22, sy - 34, 12, 10), fill=BRASS_D, stroke=OUTLINE, sw=1)
                xx += 58
    sconce(g, 96, 230)
    vignette(g)


SCENE_DRAW = {1: scene1, 2: scene2, 3: scene3, 4: scene4, 5: scene5, 6: scene6, "f6": side_stairs, "f8": side_shelves}


# --- where everything stands ------------------------------------------------------------------------------
# (scene, close-up) -> the fixture the hotspot is: its drawing, its box in stage coordinates, the
# arguments of its closed and done looks, and where the reward's picture lies in the done look.

def F(draw, box, closed, done=None, reward_at=None, hit="rect"):
    return dict(draw=draw, box=box, closed=closed, done=done, reward_at=reward_at, hit=hit)


C = LOCK_COLOURS
FIXTURES = {
    (1, 1): F(note_sheet, (100, 150, 80, 100), ("small",)),
    (1, 2): F(strongbox, (190, 306, 136, 104), ("closed", C["lock9"]), ("open", C["lock9"])),
    (1, 3): F(wall_safe, (556, 158, 124, 124), ("closed", C["lock1"]), ("open", C["lock1"]), (594, 202, 48)),
    (1, 4): F(vitrine, (352, 150, 160, 250), ()),
    (2, 1): F(symbol_panel, (92, 150, 116, 124), ("closed", CLICK3_SYMBOLS), ("open", CLICK3_SYMBOLS), (128, 222, 40)),
    (2, 2): F(dial_plate, (236, 140, 124, 124), ("closed",), ("done",), None, "ellipse"),
    (2, 3): F(tool_board, (392, 140, 160, 116), ("closed",), ("done",), (456, 236, 32)),
    (2, 4): F(wall_cupboard, (566, 156, 84, 104), ("closed",), ("open",), (586, 188, 44)),
    (2, 5): F(drawer_chest, (420, 296, 160, 104), (), ("open",)),
    (2, 6): F(water_pipe, (660, 124, 60, 268), ("closed",), ("done",)),
    (3, 1): F(cuckoo_clock, (100, 130, 120, 190), ("closed",), ("done",), (140, 250, 40)),
    (3, 2): F(lever_box, (300, 170, 80, 120), ("closed",), ("done",)),
    (3, 3): F(symbol_panel, (420, 170, 116, 104), ("closed", CLICK2_SYMBOLS), ("open", CLICK2_SYMBOLS), (458, 228, 40)),
    (3, 4): F(niche, (600, 140, 100, 150), ("closed",), ("done",), (636, 244, 40)),
    (4, 1): F(locker, (96, 192, 150, 200), ("closed", C["lock2"], 5), ("open", C["lock2"], 5), (146, 240, 48)),
    (4, 2): F(rusty_cupboard, (560, 160, 130, 150), ("closed",), ("done",)),
    (4, 3): F(crate, (540, 318, 150, 90), ("closed",), ("done",)),
    (5, 1): F(clock_face, (92, 126, 120, 120), ("closed",), ("done",), None, "ellipse"),
    (5, 2): F(exit_door, (300, 112, 180, 280), ("closed",), ("open",)),
    (5, 3): F(wall_clock, (516, 124, 84, 170), ("closed",), ("done",)),
    (5, 4): F(wire_box, (110, 318, 110, 80), ("closed",), ("done",), (144, 314, 44)),
    (5, 5): F(locker, (630, 210, 96, 182), ("closed", C["lock3"]), ("open", C["lock3"]), (654, 250, 48)),
    (6, 1): F(machine, (240, 116, 220, 230), ("idle",), ("done",), (250, 290, 40)),
    (6, 2): F(alcove, (80, 140, 140, 190), ("closed",), ("done",), (128, 210, 44)),
    (6, 3): F(strongbox, (490, 298, 120, 94), ("closed", C["lock4"]), ("open", C["lock4"]), (530, 292, 40)),
    (6, 4): F(loose_brick, (630, 150, 76, 44), ("closed",), ("done",), (648, 152, 40)),
    (6, 5): F(flywheel, (624, 222, 100, 120), ("closed",), ("done",)),
    (6, 6): F(grate, (250, 380, 150, 40), ("closed",), ("done",), (300, 370, 44), "ellipse"),
}
# The three-stage machine's closed looks: idle (frame 1), wound with the pendulum (frame 3), done (frame 4).
MACHINE_LOOKS = {1: ("idle",), 3: ("wound",), 4: ("done",)}

# Pickups lying in the scenes: item -> (scene, x, y, size) with (x, y) the centre.
PICKUPS = {5: (2, 290, 404, 44), 6: (3, 320, 348, 36), 7: (3, 612, 312, 40), 8: (4, 440, 302, 34),
           9: (4, 400, 404, 38), 21: (4, 470, 366, 38), 10: (5, 262, 404, 40), 13: (5, 590, 382, 48),
           12: (6, 140, 404, 44), 19: (6, 438, 370, 38)}

# Clues drawn in the scenes (not tied to any flag): scene -> [(kind, box, what)]; the digits are text.
SCENE_CLUES = {
    2: [("plate", (236, 298, 120, 40), "lock3", "2 5 4 3")],
    3: [("chalk", (424, 290, 150, 44), CLICK2_SYMBOLS, (2, 3, 2, 1))],
    4: [("plate", (300, 120, 112, 34), "lock1", "4 5 2 7")],
    5: [("plate", (500, 318, 104, 40), "pieces", "3 2 1 4")],
    6: [("plate", (484, 236, 110, 36), "lock4", "2 5 4 3")],
}


def draw_fixture(g, key, args, x=None, y=None, w=None, h=None):
    f = FIXTURES[key]
    bx, by, bw, bh = f["box"]
    x, y = (bx, by) if x is None else (x, y)
    w, h = (bw, bh) if w is None else (w, h)
    g.group(x, y)
    f["draw"](g, w, h, *args)
    g.end()


def chalk_run(g, box, kinds, runs):
    """A chalk tally: runs of symbols alternating between the two kinds, starting with the second."""
    x, y, w, h = box
    seq = []
    for i, c in enumerate(runs):
        seq += [kinds[1 - i % 2]] * c
    r = min(h * 0.32, w / (len(seq) * 2.3))
    for i, kind in enumerate(seq):
        cx = x + r * 1.2 + i * (w - 2.4 * r) / max(1, len(seq) - 1)
        symbol(g, kind, cx, y + h / 2, r, sw=1.2)
        g.body[-1] = g.body[-1].replace('stroke="%s"' % OUTLINE, 'stroke="#f4f0e6"')
        g.body[-1] = g.body[-1].replace('fill="%s"' % (CIRCLE_C if kind == "circle" else TRIANGLE_C), 'fill="none"')


def write_room():
    x, y, w, h = VIEW
    g = Pic(w, h)
    g.group(-x, -y)
    room(g)
    g.end()
    return save(g, "room.svg")


def write_scene(s):
    """What stands on the scene's wall (over the room), with the clues painted or chalked on it."""
    x, y, w, h = VIEW
    g = Pic(w, h)
    g.group(-x, -y)
    SCENE_DRAW[s](g)
    for clue in SCENE_CLUES.get(s, ()):
        if clue[0] == "plate":
            plaque(g, *clue[1], LOCK_COLOURS[clue[2]])
        else:
            chalk_run(g, clue[1], clue[2], clue[3])
    if s == 1:
        pass
    g.end()
    return save(g, "scene-%s.svg" % s)


def write_fixture(key, look, args):
    """One look of a fixture as a picture of its box (with a margin for shadows and open doors)."""
    f = FIXTURES[key]
    bx, by, bw, bh = f["box"]
    m = 24
    g = Pic(bw + 2 * m, bh + 2 * m)
    draw_fixture(g, key, args, m, m)
    return save(g, "s%d-%d-%s.svg" % (key[0], key[1], look)), (bx - m, by - m, bw + 2 * m, bh + 2 * m)


# --- pictures for the close-ups and pages ---------------------------------------------------------------

def write_pic(rel, w, h, draw):
    g = Pic(w, h)
    draw(g)
    return save(g, rel)


def drum(g, w, h):
    """A number drum seen from the front: dark at its top and bottom edge, bright where it faces us."""
    g.rect(1, 1, w - 2, h - 2, fill=g.linear([(0, "#2a241c"), (0.22, "#bfb397"), (0.5, "#f6eedb"), (0.78, "#bfb397"),
                                            (1, "#2a241c")]), stroke=OUTLINE, sw=OUTLINE_W, rx=6)
    for y in (h * 0.26, h * 0.74):
        g.line([(4, y), (w - 4, y)], stroke="#7a6c52", sw=1, opacity=0.6)
    g.rect(3, h * 0.3, 4, h * 0.4, fill=HIGHLIGHT, opacity=0.35)


def drum_plate(g, w, h, colour, drums, step, dw, dh):
    plaque(g, 2, 2, w - 4, h - 4, colour, rx=12)
    x0 = w / 2 - step * (drums - 1) / 2
    for i in range(drums):
        g.rect(x0 + i * step - dw / 2 - 5, h / 2 - dh / 2 - 5, dw + 10, dh + 10, fill="#15120e", stroke=OUTLINE, sw=DETAIL_W,
               rx=8)
    rivets(g, [(12, 12), (w - 12, 12), (12, h - 12), (w - 12, h - 12)], 3)


def write_glint():
    g = Pic(12, 12)
    glint(g, 6, 6, 5.5)
    return save(g, "glint.svg")


def lever_arm(g, length, r):
    """The lever handle on its pivot (0, 0), pointing down."""
    g.rect(-r * 0.45, -r * 0.5, r * 0.9, length, fill=g.shade(IRON_L), stroke=OUTLINE, sw=OUTLINE_W)
    g.circle(0, length + r * 0.3, r, fill=g.shade("#2c2f36", 0.3), stroke=OUTLINE, sw=OUTLINE_W)
    g.circle(0, 0, r * 0.75, fill=g.shade(STEEL), stroke=OUTLINE, sw=DETAIL_W)


def big_hand(g, r):
    """The large clock hand on its pivot (0, 0), pointing up, r long."""
    g.path("M%s 0 L%s %s C%s %s %s %s 0 %s C%s %s %s %s %s %s L%s 0 Z" % (
        n(-r * 0.05), n(-r * 0.04), n(-r * 0.6), n(-r * 0.2), n(-r * 0.62), n(-r * 0.14), n(-r * 0.84), n(-r),
        n(r * 0.14), n(-r * 0.84), n(r * 0.2), n(-r * 0.62), n(r * 0.04), n(-r * 0.6), n(r * 0.05)),
        fill="#2d2f36", stroke=OUTLINE, sw=DETAIL_W)
    g.circle(0, 0, r * 0.1, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)


def tin_box_big(g, w, h, state):
    """The screwed tin box, large: four screws in its lid; open: the lid up and a folded note inside."""
    body = "#5e7f8e"
    top = h * 0.3
    g.rect(0, top, w, h - top, fill=g.shade(body), stroke=OUTLINE, sw=OUTLINE_W, rx=8)
    if state == "open":
        g.polygon([(w * 0.04, top + 2), (w * 0.96, top + 2), (w * 0.92, 2), (w * 0.08, 2)], fill=g.shade(dark(body, 0.15)),
                  stroke=OUTLINE, sw=OUTLINE_W)
        g.rect(0, top, w, h - top, fill=g.shade(body), stroke=OUTLINE, sw=OUTLINE_W, rx=8)
        g.rect(w * 0.06, top + h * 0.04, w * 0.88, h * 0.26, fill="#1d2428", stroke=OUTLINE, sw=DETAIL_W, rx=4)
        g.rect(w * 0.25, top + h * 0.38, w * 0.5, h * 0.2, fill="none", stroke=BRASS, sw=3, rx=6)
        return
    g.rect(-4, top - h * 0.12, w + 8, h * 0.22, fill=g.shade(lite(body, 0.15)), stroke=OUTLINE, sw=OUTLINE_W, rx=6)
    g.rect(w * 0.25, top + h * 0.28, w * 0.5, h * 0.3, fill="none", stroke=BRASS, sw=3, rx=6)
    g.circle(w / 2, top + h * 0.43, h * 0.06, fill=BRASS)


TIN_SCREWS = ((0.06, 0.28), (0.94, 0.28), (0.06, 0.92), (0.94, 0.92))


def music_box_big(g, w, h, state):
    """The music box, large, with its winding hole on the side; open: the lid up, the comb and drum inside."""
    top = h * 0.36
    g.rect(0, top, w * 0.9, h - top, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=6)
    g.ellipse(w * 0.45, top + (h - top) * 0.5, w * 0.16, h * 0.12, fill="none", stroke=BRASS, sw=3)
    g.circle(w * 0.9 + w * 0.04, top + (h - top) * 0.45, w * 0.04, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)
    g.rect(w * 0.9 + w * 0.03, top + (h - top) * 0.45 - w * 0.012, w * 0.02, w * 0.024, fill=OUTLINE)
    if state == "open":
        g.polygon([(w * 0.03, top + 2), (w * 0.87, top + 2), (w * 0.83, 2), (w * 0.07, 2)], fill=g.shade(WOOD_L),
                  stroke=OUTLINE, sw=OUTLINE_W)
        g.rect(w * 0.2, top * 0.3, w * 0.5, top * 0.4, fill=dark(WOOD_L, 0.2), stroke=OUTLINE, sw=DETAIL_W, rx=3)
        g.rect(0, top, w * 0.9, h - top, fill=g.shade(WOOD), stroke=OUTLINE, sw=OUTLINE_W, rx=6)
        g.rect(w * 0.05, top + h * 0.04, w * 0.8, h * 0.3, fill="#2a1d12", stroke=OUTLINE, sw=DETAIL_W, rx=4)
        g.rect(w * 0.62, top + h * 0.08, w * 0.18, h * 0.1, fill=g.shade(BRASS), stroke=OUTLINE, sw=1, rx=3)
        for i in range(6):
            g.line([(w * 0.64 + i * w * 0.026, top + h * 0.19), (w * 0.64 + i * w * 0.026, top + h * 0.3)], stroke=STEEL, sw=2)
        g.ellipse(w * 0.45, top + (h - top) * 0.7, w * 0.16, h * 0.08, fill="none", stroke=BRASS, sw=3)
        g.circle(w * 0.9 + w * 0.04, top + (h - top) * 0.45, w * 0.04, fill=g.shade(BRASS), stroke=OUTLINE, sw=DETAIL_W)
        return
    g.rect(-4, top - h * 0.14, w * 0.9 + 8, h * 0.18, fill=g.shade(WOOD_L), stroke=OUTLINE, sw=OUTLINE_W, rx=6)
    g.rect(w * 0.33, top - h * 0.1, w * 0.24, h * 0.08, fill=BRASS, stroke=OUTLINE, sw=DETAIL_W, rx=2)


MUSIC_HOLE = (0.94, 0.36 + 0.64 * 0.45)


def lantern_big(g, w, h, lit):
    s = min(w, h) / ITEM_BOX
    if lit:
        g.circle(w / 2, h * 0.56, min(w, h) * 0.5, fill=g.glow("#ffe08a", 0.7))
    g.group(w / 2 - ITEM_BOX * s / 2, h / 2 - ITEM_BOX * s / 2, s)
    _lantern(g, s, lit)
    g.end()


LANTERN_KNOB = (0.5 + (46 - 32) / 64, 0.5 + (52 - 32) / 64)   # its knob, in fractions of a square box


def watch_big(g, w, h, state):
    """The empty pocket-watch case, large and open: its inside waits for the movement, then the hands."""
    gold = "#d8a93c"
    cx, cy, r = w / 2, h * 0.55, min(w, h * 0.8) * 0.42
    g.circle(cx, cy - r - 10, 9, fill="none", stroke=OUTLINE, sw=7)
    g.circle(cx, cy - r - 10, 9, fill="none", stroke=gold, sw=4)
    g.ellipse(cx - r * 1.7, cy, r * 0.45, r, fill=g.shade(gold), stroke=OUTLINE, sw=OUTLINE_W)   # the open lid
    g.ellipse(cx - r * 1.7, cy, r * 0.32, r * 0.82, fill="none", stroke=dark(gold, 0.3), sw=2)
    g.circle(cx, cy, r, fill=g.shade(gold), stroke=OUTLINE, sw=OUTLINE_W)
    g.circle(cx, cy, r * 0.82, fill="#4a3c2e", stroke=dark(gold, 0.35), sw=3)
    g.circle(cx, cy, r * 0.1, fill=dark(gold, 0.2), stroke=OUTLINE, sw=DETAIL_W)
    glint(g, cx - r * 0.6, cy - r * 0.6, 5)


def dial_face(g, r):
    """A watch dial centred on (0, 0) (the movement as it shows through the case)."""
    g.circle(0, 0, r, fill=CREAM, stroke=OUTLINE, sw=DETAIL_W)
    for i in range(12):
        t = math.radians(i * 30)
        g.line([(r * 0.8 * math.cos(t), r * 0.8 * math.sin(t)), (r * 0.92 * math.cos(t), r * 0.92 * math.sin(t))],
               stroke=OUTLINE, sw=2 if i % 3 == 0 else 1)
    g.circle(0, r * 0.45, r * 0.18, fill="none", stroke="#8a7a5a", sw=1)


def watch_hands(g, r):
    blue = "#2c4d7d"
    g.group(0, 0, 1, 300)
    g.polygon([(-2, 4), (2, 4), (1.5, -r * 0.5), (5, -r * 0.55), (0, -r * 0.7), (-5, -r * 0.55), (-1.5, -r * 0.5)],
              fill=blue, stroke=OUTLINE, sw=1)
    g.end()
    g.group(0, 0, 1, 60)
    g.polygon([(-1.5, 5), (1.5, 5), (1, -r * 0.74), (4, -r * 0.78), (0, -r * 0.9), (-4, -r * 0.78), (-1, -r * 0.74)],
              fill=blue, stroke=OUTLINE, sw=1)
    g.end()
    g.circle(0, 0, 4, fill=BRASS, stroke=OUTLINE, sw=1)


def note_big(g, w, h, state):
    """The folded note: "folded", "half" (one fold open) or "open" (flat, its digits written by the page)."""
    fold = "#d9c9a0"
    if state == "folded":
        g.polygon([(w * 0.32, h * 0.2), (w * 0.68, h * 0.18), (w * 0.7, h * 0.8), (w * 0.34, h * 0.82)], fill=g.shade(PAPER, 0.1),
                  stroke=OUTLINE, sw=OUTLINE_W)
        g.line([(w * 0.33, h * 0.5), (w * 0.69, h * 0.49)], stroke=fold, sw=2)
        g.circle(w * 0.5, h * 0.5, h * 0.05, fill="#9b2d2a", stroke=OUTLINE, sw=DETAIL_W)
    elif state == "half":
        g.polygon([(w * 0.14, h * 0.2), (w * 0.68, h * 0.18), (w * 0.7, h * 0.8), (w * 0.16, h * 0.82)], fill=g.shade(PAPER, 0.1),
                  stroke=OUTLINE, sw=OUTLINE_W)
        g.line([(w * 0.42, h * 0.19), (w * 0.43, h * 0.81)], stroke=fold, sw=2)
        g.line([(w * 0.15, h * 0.5), (w * 0.69, h * 0.49)], stroke=fold, sw=2)
        g.polygon([(w * 0.68, h * 0.18), (w * 0.86, h * 0.26), (w * 0.88, h * 0.74), (w * 0.7, h * 0.8)], fill=dark(PAPER, 0.12),
                  stroke=OUTLINE, sw=DETAIL_W)
    else:
        g.polygon([(w * 0.04, h * 0.08), (w * 0.96, h * 0.06), (w * 0.97, h * 0.94), (w * 0.05, h * 0.96)], fill=g.shade(PAPER, 0.1),
                  stroke=OUTLINE, sw=OUTLINE_W)
        for x in (w * 0.35, w * 0.66):
            g.line([(x, h * 0.07), (x + w * 0.005, h * 0.95)], stroke=fold, sw=2)
        g.line([(w * 0.05, h * 0.5), (w * 0.96, h * 0.49)], stroke=fold, sw=2)


def photo_big(g, w, h):
    """An old photograph: the clockmaker before his great clock, on a white border for writing."""
    g.rect(4, 4, w - 8, h - 8, fill="#f4efe2", stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    px, py, pw, ph = w * 0.08, h * 0.07, w * 0.84, h * 0.6
    g.rect(px, py, pw, ph, fill=g.shade("#a4825a", 0.25), stroke=OUTLINE, sw=DETAIL_W)
    g.circle(px + pw * 0.7, py + ph * 0.42, ph * 0.3, fill="#8a6a46", stroke="#5a4330", sw=2)
    g.circle(px + pw * 0.7, py + ph * 0.42, ph * 0.22, fill="#c7ad82")
    g.line([(px + pw * 0.7, py + ph * 0.42), (px + pw * 0.7, py + ph * 0.26)], stroke="#5a4330", sw=2)
    g.line([(px + pw * 0.7, py + ph * 0.42), (px + pw * 0.78, py + ph * 0.48)], stroke="#5a4330", sw=2)
    g.circle(px + pw * 0.3, py + ph * 0.35, ph * 0.12, fill="#5a4330")
    g.path("M%s %s C%s %s %s %s %s %s Z" % (n(px + pw * 0.12), n(py + ph), n(px + pw * 0.12), n(py + ph * 0.5),
                                           n(px + pw * 0.48), n(py + ph * 0.5), n(px + pw * 0.48), n(py + ph)), fill="#5a4330")
    g.rect(px, py, pw, ph, fill=g.radial([(0, SHADOW, 0), (1, SHADOW, 0.35)], 0.5, 0.5, 0.75))


def clue_sheet(g, w, h):
    """The almanac sheet, large: the three symbols of the button panel in runs (its clue)."""
    note_sheet(g, w, h)
    g.rect(w * 0.12, h * 0.1, w * 0.76, h * 0.2, fill="none", stroke="#b8a47a", sw=1.5, rx=4)
    for i, kind in enumerate(CLICK3_SYMBOLS):
        symbol(g, kind, w * (0.3 + 0.2 * i), h * 0.2, h * 0.06)


def ring_plate(g, w, h, r, done=False):
    """The ring's brass plate: a groove for the six pieces, a pointer window at the top and a centre boss."""
    cx, cy = w / 2, h / 2
    g.circle(cx, cy, r * 1.42, fill=g.shade(BRASS, 0.3), stroke=OUTLINE, sw=OUTLINE_W)
    g.circle(cx, cy, r * 1.3, fill="none", stroke=BRASS_D, sw=2)
    g.circle(cx, cy, r, fill="none", stroke=dark(BRASS, 0.5), sw=r * 0.62)
    g.circle(cx, cy, r, fill="none", stroke=dark(BRASS, 0.3), sw=1.5)
    if done:
        g.circle(cx, cy, r * 0.5, fill="#0d0b09", stroke=OUTLINE, sw=OUTLINE_W)
    else:
        g.circle(cx, cy, r * 0.5, fill=g.shade(BRASS_L, 0.3), stroke=OUTLINE, sw=OUTLINE_W)
        for a in range(0, 360, 60):
            t = math.radians(a)
            g.line([(cx + r * 0.2 * math.cos(t), cy + r * 0.2 * math.sin(t)), (cx + r * 0.42 * math.cos(t), cy + r * 0.42 * math.sin(t))],
                   stroke=BRASS_D, sw=2)


def ring_button(g, w, h, face, lit):
    g.rect(2, 2, w - 4, h - 4, fill=g.shade(IRON_L if not lit else "#f2d27a", 0.3), stroke=OUTLINE, sw=OUTLINE_W, rx=10)
    g.rect(6, 6, w - 12, h - 12, fill="none", stroke=HIGHLIGHT, sw=1, opacity=0.3, rx=7)
    ring_symbol(g, face, w / 2, h / 2, min(w, h) * 0.3)


def ring_light(g, r, lit):
    if lit:
        g.circle(r * 2, r * 2, r * 2, fill=g.glow("#8fe37a", 0.7))
    g.circle(r * 2, r * 2, r, fill="#6fdc5a" if lit else "#2c3a2a", stroke=OUTLINE, sw=DETAIL_W)
    g.circle(r * 1.7, r * 1.65, r * 0.35, fill="#ffffff", opacity=0.5 if lit else 0.15)


def marker(g, w, h, bright):
    g.polygon([(2, 2), (w - 2, 2), (w / 2, h - 2)], fill=GOLD if bright else dark(GOLD, 0.25), stroke=OUTLINE, sw=OUTLINE_W)


def light_burst(g, w, h):
    """The daylight that floods in as the door opens."""
    g.rect(0, 0, w, h, fill=g.radial([(0, "#fff4cf", 0.95), (0.5, "#ffe4a0", 0.6), (1, "#ffd27a", 0.15)], 0.5, 0.45, 0.7))
