"""Game 3's rooms (docs/art.md, "Game 3"): the six walls of the town house at night, the things on them
that a player acts on, in each of their looks, and the props. Each thing is one drawing in its own design
units with a state ("shut", "open", ...), drawn small where it stands in its scene and large in its
close-up.
"""
import math

from art_kit import DETAIL_W, GOLD, INK, OUTLINE, PAPER, SHADOW
from art_game3 import (BLUE, BRASS, BRASS_DARK, FLOOR, GLASS, GREEN, IRON, IRON_DARK, IVORY, IVORY_SHADE, LAMP,
                       LOCK_COLOURS, NIGHT, RED, STEEL, TRIM, WALL, WALL_SHADE, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT,
                       Pen, Svg3 as Svg, draw_item)

# The scene view on the stage: the strip lies left of it, the top bar above, the banner below.
VIEW = (84, 46, 716, 384)
FLOOR_Y = 322   # where the wall meets the floor, in stage units


# --- pieces shared by the drawings -----------------------------------------------------------------

def panel_door(p, x, y, w, h, fill=WOOD, inset=8):
    """A wooden door or drawer front with a sunk panel."""
    p.rect(x, y, w, h, fill=p.grad(WOOD_LIGHT, fill), rx=3)
    p.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, fill=None, stroke=WOOD_DARK, sw=DETAIL_W, rx=2)
    p.lit(x + 3, y + 3, w - 6, 4, rx=2)


def interior(p, x, y, w, h):
    """The dark inside of an opened box or cupboard."""
    p.rect(x, y, w, h, fill=p.grad("#1a1424", "#2e2438"), rx=2)


def open_lid(p, x, y, w, lid, inner, depth=10, lid_h=34):
    """A box's lid tipped back on its hinges (its inside seen) behind the open top (y: the box's rim)."""
    p.poly([(x + 4, y - depth), (x + w - 4, y - depth), (x + w + 2, y - depth - lid_h), (x - 2, y - depth - lid_h)],
           fill=p.grad(lid, inner))
    p.line([(x + 6, y - depth - lid_h + 5), (x + w - 6, y - depth - lid_h + 5)], stroke=WHITE, sw=1.5, opacity=0.3)
    p.poly([(x, y), (x + w, y), (x + w - 4, y - depth), (x + 4, y - depth)], fill="#1a1424")


def open_leaf(p, x, y, w, h, side="left", fill=WOOD):
    """A door swung open towards the viewer: a narrow leaf beside its opening."""
    lw = max(w * 0.22, 6)
    if side == "left":
        pts = [(x - lw, y - 6), (x, y), (x, y + h), (x - lw, y + h + 6)]
    else:
        pts = [(x + w, y), (x + w + lw, y - 6), (x + w + lw, y + h + 6), (x + w, y + h)]
    p.poly(pts, fill=p.grad(WOOD_LIGHT, fill, horizontal=True))


def screw(p, x, y, r=4, out=False):
    p.circle(x, y, r, fill=STEEL, sw=DETAIL_W)
    if not out:
        p.line([(x - r * 0.7, y - r * 0.7), (x + r * 0.7, y + r * 0.7)], sw=1.2)


def flame(p, x, y, s=1.0):
    """A small flame standing on (x, y) with its glow."""
    p.circle(x, y - 8 * s, 30 * s, fill=p.glow(LAMP, 0.7), stroke=None)
    p.path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x, y, x + 7 * s, y - 8 * s, x, y - 20 * s,
                                                      x - 7 * s, y - 8 * s, x, y), fill="#ffb340", sw=1)
    p.path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" % (x, y - 2 * s, x + 3 * s, y - 7 * s, x, y - 13 * s,
                                                      x - 3 * s, y - 7 * s, x, y - 2 * s), fill="#fff2b0",
           stroke=None)


def keyhole(p, x, y, s=1.0, plate=BRASS):
    p.ellipse(x, y + 2 * s, 7 * s, 10 * s, fill=plate, sw=DETAIL_W)
    p.circle(x, y, 2.6 * s, fill=OUTLINE, stroke=None)
    p.poly([(x - 1.6 * s, y), (x + 1.6 * s, y), (x + 2.4 * s, y + 7 * s), (x - 2.4 * s, y + 7 * s)], fill=OUTLINE,
           stroke=None)


def small_drums(p, cx, cy, count, colour, w=8, h=11):
    """A dial plate as it looks from across the room: a coloured plate with little drums."""
    step = w + 3
    pw = count * step + 8
    p.rect(cx - pw / 2, cy - h / 2 - 5, pw, h + 10, fill=colour, sw=DETAIL_W, rx=3)
    for i in range(count):
        x = cx - (count - 1) * step / 2 + i * step
        p.rect(x - w / 2, cy - h / 2, w, h, fill=IVORY, sw=1, rx=1)


def handwriting(p, x, y, w, lines, gap=12, colour="#4a5a86"):
    """Lines of handwriting as a player sees them on a page (strokes, not words)."""
    for i in range(lines):
        yy = y + i * gap
        ww = w * (0.92 if i < lines - 1 else 0.55)
        pts = []
        steps = int(ww / 7)
        for j in range(steps + 1):
            pts.append((x + j * ww / steps, yy + (2.2 if j % 2 else -1.6) + (j % 3 == 0) * 1.2))
        p.line(pts, stroke=colour, sw=1.4)


# --- the things a player acts on ---------------------------------------------------------------------
# Each: a drawing in a W x H design box, called with a state.

def d_lamp(p, state):
    """Parlour: an oil lamp on a wall bracket. Lit, its glass shade shows four digits in a green band."""
    lit = state == "lit"
    if lit:
        p.circle(30, 44, 46, fill=p.glow(LAMP, 0.55), stroke=None)
    p.rect(4, 60, 8, 30, fill=BRASS, sw=DETAIL_W, rx=2)
    p.path("M 8 70 Q 22 72 30 80", stroke=BRASS_DARK, sw=3.5 * p.k)
    p.ellipse(30, 84, 16, 7, fill=BRASS)
    p.path("M 16 82 Q 14 66 30 64 Q 46 66 44 82 Z", fill=p.grad("#e8c06a", BRASS_DARK))
    p.rect(24, 56, 12, 9, fill=BRASS_DARK, sw=DETAIL_W)
    if lit:
        flame(p, 30, 52, 0.8)
    else:
        p.rect(28, 48, 4, 8, fill="#e8dcc0", sw=1)
    p.path("M 22 56 Q 18 40 24 26 L 36 26 Q 42 40 38 56 Z", fill=WHITE, opacity=0.35 if not lit else 0.5, sw=1.5)
    shade = p.svg.linear([(0, "#fff4d0" if lit else "#c9c0b0"), (1, "#f2c86a" if lit else "#8a8278")])
    p.path("M 8 28 L 18 6 L 42 6 L 52 28 Z", fill=shade)
    band = GREEN if lit else "#5d6a60"
    p.rect(12, 14, 36, 10, fill=band, sw=1, rx=1)
    for i in range(4):
        p.rect(14.5 + i * 8.6, 15.5, 6.5, 7, fill="#fff8e0" if lit else "#9d9688", sw=0.8, rx=1)
    if lit:
        p.lit(12, 8, 10, 16)


LAMP_DIGITS = [(17.75 + i * 8.6, 19) for i in range(4)]   # where the shade's digits stand


def d_clock(p, state):
    """Parlour: a mantel clock with a winding hole in its face and a little door below."""
    p.shadow(34, 70, 30, 3)
    p.path("M 4 68 L 4 30 Q 4 4 32 4 Q 60 4 60 30 L 60 68 Z", fill=p.grad(WOOD_LIGHT, WOOD_DARK))
    p.rect(0, 64, 64, 6, fill=WOOD_DARK, rx=1)
    p.circle(32, 28, 18, fill=p.grad(WHITE, IVORY), sw=2)
    for i in range(12):
        a = i * math.pi / 6
        p.line([(32 + 14 * math.sin(a), 28 - 14 * math.cos(a)), (32 + 16 * math.sin(a), 28 - 16 * math.cos(a))],
               sw=1)
    p.line([(32, 28), (32, 16)], sw=1.8)
    p.line([(32, 28), (41, 31)], sw=1.8)
    p.circle(32, 36, 2.4, fill=OUTLINE, stroke=None)    # the winding hole
    if state == "open":
        interior(p, 20, 50, 24, 12)
        p.poly([(44, 50), (52, 47), (52, 65), (44, 62)], fill=WOOD_LIGHT, sw=DETAIL_W)
    else:
        p.rect(20, 50, 24, 12, fill=WOOD, sw=DETAIL_W, rx=1)
        p.circle(40, 56, 1.2, fill=BRASS, stroke=None)
    p.lit(10, 10, 14, 4, rx=2)


def d_wall_safe(p, state):
    """Parlour: a steel safe let into the wall, its red dial plate beside the handle."""
    p.rect(0, 0, 96, 84, fill=WALL_SHADE, sw=DETAIL_W, rx=3)
    if state == "open":
        interior(p, 8, 8, 80, 68)
        p.rect(8, 62, 80, 14, fill="#3a3046", stroke=None)
        p.poly([(8, 8), (-10, 2), (-10, 82), (8, 76)], fill=p.grad(STEEL, IRON, horizontal=True))
        return
    p.rect(8, 8, 80, 68, fill=p.grad(STEEL, IRON), rx=2)
    p.lit(10, 10, 76, 4)
    small_drums(p, 40, 32, 4, LOCK_COLOURS["parlour safe"])
    p.circle(72, 56, 8, fill=IRON_DARK, sw=DETAIL_W)
    p.line([(66, 56), (78, 56)], stroke=STEEL, sw=2.5)
    for x, y in ((14, 14), (82, 14), (14, 70), (82, 70)):
        p.circle(x, y, 1.6, fill=IRON_DARK, stroke=None)


def d_sideboard(p, state):
    """Parlour: a sideboard; its right door has a keyhole."""
    p.shadow(96, 104, 88, 4)
    p.rect(0, 14, 180, 8, fill=WOOD_DARK, rx=2)
    p.rect(6, 22, 168, 74, fill=p.grad(WOOD, WOOD_DARK), rx=2)
    for x in (14, 166):
        p.rect(x - 4, 96, 8, 8, fill=WOOD_DARK, sw=DETAIL_W)
    panel_door(p, 14, 28, 74, 62)
    if state == "open":
        interior(p, 92, 28, 74, 62)
        p.rect(92, 58, 74, 4, fill=WOOD_DARK, stroke=None)
        open_leaf(p, 92, 28, 74, 62, side="right")
    else:
        panel_door(p, 92, 28, 74, 62)
        keyhole(p, 100, 56, 0.8)
    p.rect(54, 56, 10, 4, fill=BRASS, sw=1, rx=1)
    # a vase on top
    p.path("M 140 14 Q 130 0 138 -10 L 150 -10 Q 158 0 148 14 Z", fill=BLUE)
    p.lit(8, 15, 60, 3)


def d_wall_cupboard(p, state):
    """Kitchen: a wall cupboard whose knob is missing (a pale round mark and a screw hole)."""
    p.shadow(58, 122, 50, 4)
    p.rect(0, 0, 110, 120, fill=p.grad("#7fa0a8", "#5a7a84"), rx=3)
    if state == "open":
        interior(p, 8, 8, 94, 104)
        p.rect(8, 56, 94, 4, fill="#4a6a74", stroke=None)
        open_leaf(p, 8, 8, 94, 104, side="left", fill="#6a8c96")
        return
    p.rect(8, 8, 94, 104, fill=p.grad("#9cbcc4", "#6a8c96"), rx=2)
    p.rect(16, 16, 78, 88, fill=None, stroke="#4a6a74", sw=DETAIL_W, rx=2)
    p.circle(86, 60, 7, fill="#c8dade", stroke="#4a6a74", sw=1)
    p.circle(86, 60, 1.8, fill=OUTLINE, stroke=None)
    p.lit(10, 10, 90, 4)


def d_tool_box(p, state):
    """Kitchen: a tin tool box on the wall, its lid held by four screws."""
    p.rect(0, 0, 96, 76, fill=p.grad("#c4473e", "#8a2a24"), rx=3)
    if state == "open":
        interior(p, 6, 6, 84, 64)
        p.poly([(-6, 70), (14, 76), (18, 80), (-2, 78)], fill="#c4473e", sw=DETAIL_W)
        return
    p.rect(6, 6, 84, 64, fill=p.grad("#d85a50", "#a8342c"), rx=2)
    for x, y in ((12, 12), (84, 12), (12, 64), (84, 64)):
        screw(p, x, y, 4)
    p.rect(38, 30, 20, 14, fill=STEEL, sw=DETAIL_W, rx=2)
    p.lit(8, 8, 80, 4)


TOOL_SCREWS = [(12, 12), (84, 12), (12, 64), (84, 64)]


def d_gas_meter(p, state):
    """Kitchen: a coin-fed gas meter with its slot on top and a cash door below."""
    p.rect(14, 86, 10, 10, fill=BRASS, sw=DETAIL_W)
    p.rect(60, 86, 10, 10, fill=BRASS, sw=DETAIL_W)
    p.rect(0, 0, 84, 88, fill=p.grad("#8c96a2", "#5a626e"), rx=4)
    p.rect(26, 6, 32, 6, fill=OUTLINE, stroke="#c9d4e0", sw=1, rx=2)    # coin slot
    p.rect(10, 18, 64, 24, fill=IVORY, sw=DETAIL_W, rx=2)
    for i in range(4):
        p.circle(20 + i * 15, 30, 6, fill=WHITE, sw=1)
        p.line([(20 + i * 15, 30), (20 + i * 15 + 3, 26)], sw=1)
    if state == "open":
        interior(p, 16, 52, 52, 28)
        p.poly([(16, 80), (68, 80), (72, 92), (12, 92)], fill="#8c96a2", sw=DETAIL_W)
    else:
        p.rect(16, 52, 52, 28, fill="#6c7480", sw=DETAIL_W, rx=2)
        keyhole(p, 42, 64, 0.5, plate=STEEL)
    p.lit(4, 4, 76, 3)


def d_sink(p, state):
    """Kitchen: a deep sink on its cupboard, a tap above; the drain grate in the bowl."""
    p.shadow(88, 120, 84, 4)
    p.rect(4, 48, 162, 72, fill=p.grad("#b5a58c", "#7a6a52"), rx=2)
    panel_door(p, 12, 60, 70, 54, fill="#8a7a62")
    panel_door(p, 88, 60, 70, 54, fill="#8a7a62")
    p.path("M 0 20 L 170 20 L 164 50 L 6 50 Z", fill=p.grad(WHITE, "#cfd8de"))
    p.path("M 16 24 L 154 24 L 148 42 L 22 42 Z", fill="#aab8c2", sw=DETAIL_W)
    if state == "open":
        p.ellipse(85, 36, 9, 3, fill=OUTLINE, stroke=None)
        p.ellipse(104, 38, 9, 3, fill=STEEL, sw=1)
    else:
        p.ellipse(85, 36, 9, 3, fill=STEEL, sw=1)
    p.path("M 84 22 L 84 2 Q 84 -6 96 -6 L 104 -6 L 104 2", stroke=STEEL, sw=5 * p.k)
    p.circle(74, 12, 5, fill=STEEL, sw=DETAIL_W)
    p.lit(8, 21, 100, 3)


def d_cabinet(p, state):
    """Kitchen: a low cabinet whose door carries a green four-dial plate."""
    p.shadow(66, 108, 60, 4)
    p.rect(0, 0, 130, 8, fill="#6a5a48", rx=2)
    p.rect(4, 8, 122, 96, fill=p.grad(WOOD, WOOD_DARK), rx=2)
    if state == "open":
        interior(p, 12, 14, 106, 84)
        p.rect(12, 56, 106, 4, fill=WOOD_DARK, stroke=None)
        open_leaf(p, 12, 14, 106, 84, side="left")
        return
    panel_door(p, 12, 14, 106, 84)
    small_drums(p, 65, 54, 4, LOCK_COLOURS["kitchen cabinet"])
    p.rect(100, 50, 6, 10, fill=BRASS, sw=1, rx=1)


def d_chest(p, state):
    """Kitchen: a flour chest, its hasp shut with a blue four-dial padlock."""
    p.shadow(64, 100, 60, 4)
    p.rect(4, 30, 116, 68, fill=p.grad("#a88a5e", "#6e5636"), rx=3)
    for y in (46, 64, 82):
        p.line([(8, y), (116, y)], stroke="#5a4428", sw=1)
    if state == "open":
        open_lid(p, 0, 32, 124, "#8a6e46", "#d8bc8c", depth=12, lid_h=16)
        p.rect(56, 40, 12, 16, fill=STEEL, sw=DETAIL_W)
        p.path("M 78 60 A 10 10 0 0 1 98 60", stroke=IRON, sw=4 * p.k)
        p.rect(76, 60, 24, 24, fill=LOCK_COLOURS["pantry padlock"], rx=4)
        return
    p.rect(0, 18, 124, 16, fill=p.grad("#c4a474", "#8a6e46"), rx=3)
    p.rect(56, 28, 12, 22, fill=STEEL, sw=DETAIL_W)
    p.path("M 50 52 A 12 12 0 0 1 74 52", stroke=IRON, sw=4 * p.k)
    p.rect(44, 50, 36, 30, fill=LOCK_COLOURS["pantry padlock"], rx=5)
    for i in range(4):
        p.rect(48 + i * 7.5, 60, 5.5, 10, fill=IVORY, sw=0.8, rx=1)
    p.lit(6, 20, 60, 3)


def d_bookcase(p, state):
    """Study: a tall bookcase; one shelf has a gap the shape of a red book."""
    p.shadow(70, 264, 64, 4)
    p.rect(0, 0, 130, 264, fill=p.grad(WOOD, WOOD_DARK), rx=2)
    colours = ["#3f6fc0", "#3f9a5a", "#c9a23a", "#7a4aa0", "#2e6e6a", "#b06a2a", "#4a5a86"]
    for shelf in range(4):
        top = 10 + shelf * 62
        interior(p, 8, top, 114, 54)
        p.rect(6, top + 54, 118, 6, fill=WOOD_LIGHT, sw=DETAIL_W)
        x = 12
        i = shelf * 3
        while x < 114:
            w = 9 + (i * 7) % 6
            h = 36 + (i * 11) % 14
            gap = shelf == 1 and 52 <= x < 68
            if gap:
                if state != "shut":
                    p.rect(x, top + 54 - 44, 14, 44, fill=RED, sw=DETAIL_W, rx=1)
                else:
                    p.rect(x, top + 54 - 44, 14, 44, fill=None, stroke="#6a5a7a", sw=1, rx=1)
                x += 16
                continue
            p.rect(x, top + 54 - h, w, h, fill=colours[i % len(colours)], sw=DETAIL_W, rx=1)
            x += w + 1
            i += 1
    if state == "open":
        interior(p, 30, 200, 70, 40)
        p.poly([(30, 240), (100, 240), (108, 252), (22, 252)], fill=WOOD_LIGHT, sw=DETAIL_W)
    p.lit(2, 2, 126, 3)


BOOK_GAP = (52, 82, 14, 44)   # x, y, w, h of the gap on the second shelf


def d_compass_box(p, state):
    """Study: a brass-lidded box with four little arrow dials on its lid."""
    p.shadow(52, 60, 48, 3)
    p.rect(4, 24, 92, 34, fill=p.grad(WOOD_LIGHT, WOOD_DARK), rx=3)
    if state == "open":
        open_lid(p, 2, 26, 96, BRASS_DARK, "#f0cf78", depth=10, lid_h=15)
        return
    p.poly([(0, 24), (100, 24), (92, 6), (8, 6)], fill=p.grad("#f0cf78", BRASS_DARK))
    for i, a in enumerate((-90, 180, 90, 270)):
        cx, cy = 22 + i * 19, 15
        p.ellipse(cx, cy, 7, 4.5, fill=IVORY, sw=1)
        r = math.radians(a)
        p.line([(cx, cy), (cx + 5 * math.sin(r), cy - 3 * math.cos(r))], stroke=RED, sw=1.5)
    p.rect(44, 36, 12, 10, fill=BRASS, sw=1, rx=1)


def d_carved_cabinet(p, state):
    """Study: a small wall cabinet carved as a night sky, with a moon hollow and a star hollow."""
    p.shadow(58, 112, 50, 3)
    p.rect(0, 0, 110, 110, fill=p.grad(WOOD, WOOD_DARK), rx=4)
    if state == "open":
        interior(p, 8, 8, 94, 94)
        p.rect(8, 66, 94, 4, fill=WOOD_DARK, stroke=None)
        p.poly([(8, 8), (-14, 0), (-14, 110), (8, 102)], fill=p.grad("#3a3c70", NIGHT, horizontal=True))
        return
    p.rect(8, 8, 94, 94, fill=p.grad("#3a3c70", NIGHT), rx=3)
    for x, y in ((24, 22), (86, 30), (70, 84), (30, 86), (52, 16)):
        p.circle(x, y, 1.6, fill="#f4e6b0", stroke=None)
    slot_outline(p, 23, "moon" if state == "shut" else "filled", MOON_AT)
    slot_outline(p, 31, "star" if state == "shut" else "filled", STAR_AT)
    p.lit(10, 10, 90, 4)


MOON_AT = (38, 56, 34)   # centre x, y and size of the moon hollow on the cabinet door
STAR_AT = (74, 56, 32)


def slot_outline(p, item, state, at):
    """A hollow the shape of item (a sunken dark copy of its drawing), or the item sitting in it."""
    cx, cy, size = at
    q = p.at(cx - size / 2, cy - size / 2, size / 100)
    if state == "filled":
        draw_item(q, item)
        return
    # The hollow: the item's shape drawn dark, inset.
    hollow = Pen(_Hollow(p.svg), q.ox, q.oy, q.k, 1.2)
    draw_item(hollow, item)


class _Hollow:
    """An Svg stand-in that draws every shape of a drawing as a dark sunk hollow."""

    def __init__(self, svg):
        self.svg = svg

    def __getattr__(self, name):
        fn = getattr(self.svg, name)
        if name in ("linear", "radial"):
            return lambda *a, **k: "#141020"
        if name in ("rect", "ellipse", "polygon", "path"):
            def draw(*a, fill=None, stroke=None, sw=None, opacity=None, **k):
                if opacity is not None and opacity < 0.6:
                    return
                return fn(*a, fill="#141020" if fill else None, stroke="#8a86b0" if stroke else None,
                          sw=1.2 if stroke else 0, opacity=0.9, **k)
            return draw
        if name == "line":
            return lambda *a, **k: None
        return fn


def d_jewel_box(p, state):
    """Games room: a jewel box whose lid has three settings: round, square, triangular."""
    p.shadow(50, 60, 46, 3)
    p.rect(4, 28, 88, 30, fill=p.grad("#7a3a5a", "#4a1e36"), rx=3)
    p.rect(4, 40, 88, 3, fill=GOLD, stroke=None)
    if state == "open":
        open_lid(p, 2, 30, 92, "#5a2440", "#c0709a", depth=10, lid_h=16)
        p.rect(6, 28, 84, 4, fill=GOLD, stroke=None)
        return
    p.poly([(0, 28), (96, 28), (90, 8), (6, 8)], fill=p.grad("#9a4a72", "#5a2440"))
    for i, item in enumerate((10, 13, 14)):
        cx = 26 + i * 22
        p.ellipse(cx, 18, 8, 5, fill=GOLD, sw=1)
        if state == "filled":
            p.ellipse(cx, 18, 5, 3, fill=(RED, GREEN, BLUE)[i], stroke=None)
        else:
            p.ellipse(cx, 18, 5, 3, fill="#2a1424", stroke=None)


def d_chess_table(p, state):
    """Games room: a chess table; six squares of the board show the outline of the piece that stands there.
    Done, every piece stands and the drawer under the board is out with a card."""
    p.shadow(106, 134, 96, 5)
    for x in (24, 186):
        p.rect(x - 5, 70, 10, 62, fill=WOOD_DARK, sw=DETAIL_W)
    p.rect(8, 56, 194, 18, fill=p.grad(WOOD, WOOD_DARK), rx=2)
    # the board in perspective
    p.poly([(20, 56), (190, 56), (168, 6), (42, 6)], fill="#e8dcc0")
    def xa(y, cc):
        left, right = 42 - (y - 6) * 22 / 50, 168 + (y - 6) * 22 / 50
        return left + (right - left) * cc / 8
    dark = []
    for r in range(4):
        for c in range(8):
            if (r + c) % 2 == 0:
                y0, y1 = 6 + r * 12.5, 6 + (r + 1) * 12.5
                dark.append([(xa(y0, c), y0), (xa(y0, c + 1), y0), (xa(y1, c + 1), y1), (xa(y1, c), y1)])
    p.polys(dark, fill="#6a4a34")
    p.poly([(20, 56), (190, 56), (168, 6), (42, 6)], fill=None)
    if state in ("filled", "open"):
        for i, item in enumerate(CHESS_ORDER):
            q = p.at(46 + i * 22, 14, 0.26)
            draw_item(q, item)
    if state == "open":
        p.rect(70, 68, 70, 20, fill=p.grad(WOOD_LIGHT, WOOD), rx=2)
        p.rect(78, 62, 54, 10, fill=PAPER, sw=1)
    else:
        p.rect(94, 62, 22, 6, fill=BRASS, sw=1, rx=2)


CHESS_ORDER = (29, 3, 1, 27, 18, 7)   # the six places, left to right: slots s1 ... s6


def d_crate(p, state):
    """Games room: a wooden crate with its lid nailed down."""
    p.shadow(68, 96, 64, 4)
    p.rect(4, 20, 122, 74, fill=p.grad(WOOD_LIGHT, WOOD), rx=2)
    for y in (40, 58, 76):
        p.line([(6, y), (124, y)], stroke=WOOD_DARK, sw=1)
    p.line([(8, 24), (122, 90)], stroke=WOOD_DARK, sw=3)
    if state == "open":
        interior(p, 8, 14, 114, 10)
        p.poly([(90, 20), (140, 0), (146, 10), (96, 30)], fill=WOOD_LIGHT, sw=DETAIL_W)
        return
    p.rect(0, 10, 130, 14, fill=p.grad("#caa070", WOOD_LIGHT), rx=2)
    for x in (10, 46, 84, 120):
        p.circle(x, 17, 2.4, fill=IRON_DARK, sw=1)
    p.lit(6, 12, 60, 3)


def d_grate(p, state):
    """Scullery: a coal chute's iron grate, low on the wall (nothing opens it)."""
    p.rect(0, 0, 80, 36, fill=IRON_DARK, rx=3)
    for x in range(10, 76, 10):
        p.line([(x, 4), (x, 32)], stroke=IRON, sw=3)


def d_niche(p, state):
    """Scullery: an arched niche in the wall with a candle; lit, the light shows what lies inside."""
    p.path("M 0 110 L 0 36 Q 0 0 40 0 Q 80 0 80 36 L 80 110 Z", fill="#8a7a6a")
    p.path("M 8 104 L 8 38 Q 8 8 40 8 Q 72 8 72 38 L 72 104 Z",
           fill=p.grad("#4a3c40", "#2a2028") if state == "lit" else p.grad("#1a1418", "#100c10"))
    p.rect(4, 100, 72, 8, fill="#a89a88", sw=DETAIL_W)
    p.rect(14, 86, 16, 14, fill=BRASS, sw=DETAIL_W, rx=2)
    p.rect(17, 64, 10, 22, fill=IVORY, sw=DETAIL_W, rx=1)
    if state == "lit":
        flame(p, 22, 64, 0.8)
    else:
        p.line([(22, 64), (22, 58)], sw=1.2)


NICHE_WICK = (22, 60)


def d_hatch(p, state):
    """Scullery: the dumbwaiter's hatch, a sliding wooden door with a call lamp above."""
    p.rect(0, 0, 110, 110, fill="#6e5a48", rx=3)
    p.rect(8, 18, 94, 84, fill=p.grad(WOOD, WOOD_DARK), rx=2)
    for y in (38, 58, 78):
        p.line([(12, y), (98, y)], stroke=WOOD_DARK, sw=DETAIL_W)
    p.rect(44, 84, 22, 6, fill=BRASS, sw=1, rx=2)
    p.circle(55, 9, 5, fill="#5a5060", sw=DETAIL_W)


def d_fuse_box(p, state):
    """Scullery: a fuse box with its door open: one holder empty; a power lamp on top."""
    p.rect(0, 10, 70, 86, fill=p.grad("#9aa2ac", "#5e666e"), rx=3)
    p.rect(6, 18, 58, 70, fill="#2e3440", sw=DETAIL_W, rx=2)
    for y in (28, 48):
        p.rect(14, y, 42, 12, fill="#d9d2c4", sw=1, rx=2)
    p.rect(14, 68, 42, 12, fill="#141820", stroke=BRASS, sw=1.5, rx=2)   # the empty holder
    if state == "on":
        p.rect(16, 68, 38, 12, fill=WHITE, sw=1, rx=3)
        p.rect(12, 70, 6, 8, fill=BRASS, sw=0.8)
        p.rect(52, 70, 6, 8, fill=BRASS, sw=0.8)
        p.circle(35, 6, 18, fill=p.glow("#ff6a4a", 0.8), stroke=None)
    p.circle(35, 6, 5, fill="#ff6a4a" if state == "on" else "#5a4048", sw=DETAIL_W)


FUSE_HOLDER = (35, 74)


def d_gramophone(p, state):
    """Scullery: a gramophone on its cabinet. Two things are missing: the crank in the side socket and a
    record on the turntable. Done, the cabinet door below stands open."""
    p.shadow(70, 198, 60, 4)
    p.rect(14, 110, 104, 86, fill=p.grad(WOOD, WOOD_DARK), rx=2)
    if state == "open":
        interior(p, 24, 120, 84, 66)
        p.rect(24, 160, 84, 4, fill=WOOD_DARK, stroke=None)
        open_leaf(p, 24, 120, 84, 66, side="left")
    else:
        panel_door(p, 24, 120, 84, 66)
        p.circle(98, 154, 2.5, fill=BRASS, stroke=None)
    p.rect(8, 84, 116, 26, fill=p.grad(WOOD_LIGHT, WOOD), rx=3)
    p.lit(12, 86, 60, 4, rx=2)
    p.ellipse(62, 84, 48, 9, fill="#3a2a22")
    p.circle(62, 83, 2, fill=STEEL, stroke=None)
    if state in ("record", "open"):
        p.ellipse(62, 83, 42, 7.5, fill="#23202a", sw=DETAIL_W)
        p.ellipse(62, 83, 12, 2.4, fill=RED, stroke=None)
    p.circle(124, 97, 4.5, fill=IRON_DARK, sw=DETAIL_W)   # the crank socket
    if state in ("crank", "record", "open"):
        p.path("M 124 97 L 136 97 L 136 110", stroke=IRON_DARK, sw=4.5 * p.k)
        p.rect(131, 106, 10, 16, fill=WOOD_LIGHT, sw=DETAIL_W, rx=4)
    # the tone arm rising into the horn
    p.path("M 104 80 L 104 62 L 92 52", stroke=BRASS_DARK, sw=5 * p.k)
    p.path("M 94 48 Q 70 44 46 50 L 14 30 Q 22 -2 54 6 L 98 56 Z", fill=p.svg.linear(
        [(0, "#f0cf78"), (0.6, BRASS), (1, BRASS_DARK)]))
    p.ellipse(32, 20, 14, 22, fill=p.svg.linear([(0, "#5a3a10"), (1, "#2a1a08")]), sw=DETAIL_W)
    p.path("M 52 12 Q 76 30 92 50", stroke=WHITE, sw=2, opacity=0.35)


GRAMO_CRANK = (124, 97)
GRAMO_PLATTER = (62, 83)


def d_strongbox(p, state):
    """Scullery: a squat steel strongbox with an orange four-dial plate."""
    p.shadow(58, 88, 54, 4)
    p.rect(4, 24, 102, 62, fill=p.grad(IRON, IRON_DARK), rx=3)
    if state == "open":
        open_lid(p, 2, 26, 106, IRON, STEEL, depth=10, lid_h=14)
    else:
        p.rect(0, 12, 110, 16, fill=p.grad(STEEL, IRON), rx=3)
    small_drums(p, 55, 52, 4, LOCK_COLOURS["strongbox"])
    for x in (10, 100):
        for y in (34, 78):
            p.circle(x, y, 2, fill=STEEL, stroke=None)
    p.lit(4, 14, 60, 3)


def d_boiler(p, state):
    """Scullery: a tall copper boiler; its inspection hatch is held by one big nut."""
    p.rect(20, 0, 8, 30, fill="#b06a3a", sw=DETAIL_W)
    p.rect(44, 0, 8, 30, fill="#b06a3a", sw=DETAIL_W)
    p.rect(4, 26, 64, 232, fill=p.svg.linear([(0, "#e0955a"), (0.4, "#c4743a"), (1, "#7a4020")], x2=1, y2=0), rx=30)
    for y in (60, 220):
        p.line([(8, y), (64, y)], stroke="#7a4020", sw=2)
    p.rect(24, 200, 24, 6, fill=IRON_DARK, sw=1, rx=2)
    if state == "open":
        p.rect(14, 110, 44, 60, fill=p.grad("#1a1424", "#2e2438"), rx=6)
        p.poly([(14, 110), (-10, 104), (-10, 176), (14, 170)], fill="#b06a3a", sw=DETAIL_W)
        return
    p.rect(14, 110, 44, 60, fill="#a85e30", rx=6)
    p.poly(_hexagon(36, 140, 9), fill=STEEL, sw=DETAIL_W)
    p.circle(36, 140, 3, fill=IRON, stroke=None)
    p.rect(26, 80, 20, 14, fill=IVORY, sw=1, rx=7)
    p.line([(36, 87), (41, 83)], sw=1)


BOILER_NUT = (36, 140)


def _hexagon(cx, cy, r):
    return [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in [i * math.pi / 3 for i in range(6)]]


def d_front_door(p, state):
    """Hall: the front door with its fanlight, a big brass lock plate and keyhole."""
    p.rect(0, 0, 140, 266, fill="#5a4a6a", rx=2)
    p.path("M 10 52 L 10 40 Q 70 -4 130 40 L 130 52 Z", fill=p.grad("#3a4a80", NIGHT))
    for a in (30, 60, 90, 120, 150):
        r = math.radians(a)
        p.line([(70, 52), (70 - 56 * math.cos(r), 52 - 40 * math.sin(r))], stroke="#c9b6e0", sw=1.5)
    if state == "open":
        p.rect(10, 56, 120, 206, fill=p.svg.linear([(0, "#2a3a70"), (1, "#ffe2a0")], x2=0, y2=1))
        p.circle(100, 90, 10, fill="#fff6d0", stroke=None)
        p.poly([(10, 56), (40, 48), (40, 270), (10, 262)], fill=p.grad("#2e6e4a", "#1e4a32", horizontal=True))
        return
    p.rect(10, 56, 120, 206, fill=p.grad("#2e6e4a", "#1e4a32"), rx=2)
    for x, y, w, h in ((22, 68, 40, 80), (78, 68, 40, 80), (22, 164, 40, 84), (78, 164, 40, 84)):
        p.rect(x, y, w, h, fill=None, stroke="#163a28", sw=2, rx=2)
        p.lit(x + 2, y + 2, w - 4, 3)
    p.rect(104, 138, 16, 34, fill=BRASS, sw=DETAIL_W, rx=3)
    keyhole(p, 112, 160, 0.8)
    p.circle(108, 150, 4, fill=BRASS_DARK, sw=1)
    p.rect(56, 112, 28, 6, fill=BRASS, sw=1, rx=2)   # letter box


DOOR_KEYHOLE = (112, 160)


def d_small_safe(p, state):
    """Hall: a small safe with a violet three-dial plate, on the hall table."""
    p.shadow(44, 64, 40, 3)
    p.rect(2, 2, 80, 60, fill=p.grad(IRON, IRON_DARK), rx=4)
    if state == "open":
        interior(p, 8, 8, 68, 48)
        p.poly([(8, 8), (-8, 2), (-8, 62), (8, 56)], fill=p.grad(STEEL, IRON, horizontal=True))
        return
    p.rect(8, 8, 68, 48, fill=p.grad(STEEL, IRON), rx=2)
    small_drums(p, 36, 30, 3, LOCK_COLOURS["small safe"])
    p.circle(66, 46, 4, fill=IRON_DARK, sw=1)
    p.lit(10, 10, 64, 3)


def d_wall_panel(p, state):
    """Hall: a painted wall panel under the stairs, held by four screws."""
    p.rect(0, 0, 90, 76, fill="#4a4670", rx=2)
    if state == "open":
        interior(p, 6, 6, 78, 64)
        p.poly([(78, 80), (100, 60), (104, 66), (84, 86)], fill="#6a6698", sw=DETAIL_W)
        return
    p.rect(6, 6, 78, 64, fill=p.grad("#7a76a8", "#5a5688"), rx=2)
    for x, y in PANEL_SCREWS:
        screw(p, x, y, 3.5)
    p.lit(8, 8, 74, 3)


PANEL_SCREWS = [(12, 12), (78, 12), (12, 64), (78, 64)]


def d_big_safe(p, state):
    """Hall: a big floor safe with a teal five-dial plate."""
    p.shadow(62, 118, 60, 4)
    p.rect(2, 2, 116, 112, fill=p.grad(IRON, IRON_DARK), rx=4)
    for x in (12, 108):
        p.rect(x - 6, 112, 12, 6, fill=IRON_DARK, sw=DETAIL_W)
    if state == "open":
        interior(p, 10, 10, 100, 94)
        p.rect(10, 58, 100, 4, fill="#3a3046", stroke=None)
        p.poly([(10, 10), (-12, 2), (-12, 114), (10, 104)], fill=p.grad(STEEL, IRON, horizontal=True))
        return
    p.rect(10, 10, 100, 94, fill=p.grad(STEEL, IRON), rx=3)
    small_drums(p, 60, 42, 5, LOCK_COLOURS["hall safe"])
    p.circle(90, 80, 8, fill=IRON_DARK, sw=DETAIL_W)
    p.line([(84, 80), (96, 80)], stroke=STEEL, sw=2.5)
    p.lit(12, 12, 96, 4)


def d_coat_stand(p, state=None):
    """Hall: a coat stand with a hat and a scarf (a prop)."""
    p.shadow(26, 150, 20, 3)
    p.rect(22, 10, 6, 136, fill=WOOD_DARK, sw=DETAIL_W)
    p.path("M 10 148 L 25 136 L 40 148", stroke=WOOD_DARK, sw=4 * p.k)
    p.path("M 4 22 L 46 22", stroke=WOOD_DARK, sw=3 * p.k)
    p.ellipse(25, 14, 20, 4, fill="#2a2a3a")
    p.path("M 14 14 Q 14 0 25 0 Q 36 0 36 14 Z", fill="#2a2a3a")
    p.path("M 40 24 Q 44 50 38 80 L 32 80 Q 36 52 34 24 Z", fill=RED, sw=DETAIL_W)


# --- the scenes ------------------------------------------------------------------------------------------

class Thing:
    """A drawn thing of a scene: its drawing, its design size and its box on the stage."""

    def __init__(self, name, draw, w, h, box):
        self.name, self.draw, self.w, self.h = name, draw, w, h
        self.box = box                       # x, y, w, h on the stage (same aspect as the design)

    @property
    def k(self):
        return self.box[2] / self.w

    def art(self, state, k):
        """The picture of one state at scale k (design units to stage units)."""
        w, h = math.ceil(self.w * k), math.ceil(self.h * k)
        m = self.margin(k)
        svg = Svg(w + 2 * m, h + 2 * m)
        self.draw(Pen(svg, m, m, k), state)
        return svg.save("game3/%s-%s-%d.svg" % (self.name, state, w))

    def margin(self, k):
        """Room around the design box for shadows, open doors and glows, in stage units."""
        return math.ceil(12 + 0.2 * max(self.w, self.h) * k)

    def scene_shape(self, state, dx=0, dy=0):
        """The state's picture where the thing stands in its scene (dx, dy: the parent's origin)."""
        x, y, w, h = self.box
        k = self.k
        m = self.margin(k)
        rel = self.art(state, k)
        return {"image": rel, "box": [round(x - m - dx, 1), round(y - m - dy, 1), math.ceil(self.w * k) + 2 * m,
                                      math.ceil(self.h * k) + 2 * m]}

    def big_k(self, w=520, h=300):
        return min(w / self.w, h / self.h)

    def big_shape(self, state, k, cx=0, cy=0):
        """The state's picture in a close-up, its design box centred on (cx, cy)."""
        m = self.margin(k)
        rel = self.art(state, k)
        w, h = math.ceil(self.w * k), math.ceil(self.h * k)
        return {"image": rel, "box": [round(cx - w / 2 - m, 1), round(cy - h / 2 - m, 1), w + 2 * m, h + 2 * m]}

    def big_point(self, x, y, k, cx=0, cy=0):
        """A design point of the thing in close-up coordinates."""
        return (round(cx + (x - self.w / 2) * k, 1), round(cy + (y - self.h / 2) * k, 1))

    def scene_point(self, x, y):
        bx, by = self.box[0], self.box[1]
        return (round(bx + x * self.k, 1), round(by + y * self.k, 1))


def T(name, draw, w, h, x, y, sw):
    """A thing whose design is w x h, standing at (x, y) on the stage, sw stage units wide."""
    return Thing(name, draw, w, h, (x, y, sw, round(h * sw / w, 1)))


THINGS = {
    (1, 1): T("lamp", d_lamp, 60, 100, 174, 84, 72),
    (1, 2): T("sideboard", d_sideboard, 180, 104, 548, 222, 180),
    (1, 3): T("wall-safe", d_wall_safe, 96, 84, 552, 86, 96),
    (1, 4): T("clock", d_clock, 64, 70, 360, 128, 64),
    (2, 1): T("wall-cupboard", d_wall_cupboard, 110, 120, 160, 66, 110),
    (2, 2): T("tool-box", d_tool_box, 96, 76, 296, 84, 96),
    (2, 3): T("gas-meter", d_gas_meter, 84, 96, 420, 76, 84),
    (2, 4): T("sink", d_sink, 170, 120, 540, 208, 170),
    (2, 5): T("cabinet", d_cabinet, 130, 108, 160, 222, 130),
    (2, 6): T("chest", d_chest, 124, 100, 330, 228, 124),
    (3, 1): T("bookcase", d_bookcase, 130, 264, 150, 62, 130),
    (3, 2): T("compass-box", d_compass_box, 100, 60, 606, 216, 100),
    (3, 3): T("carved-cabinet", d_carved_cabinet, 110, 110, 596, 70, 110),
    (4, 1): T("jewel-box", d_jewel_box, 96, 60, 176, 216, 96),
    (4, 2): T("chess-table", d_chess_table, 210, 134, 326, 196, 210),
    (4, 3): T("crate", d_crate, 130, 96, 588, 236, 130),
    (5, 1): T("grate", d_grate, 80, 36, 154, 284, 80),
    (5, 2): T("hatch", d_hatch, 110, 110, 286, 90, 110),
    (5, 3): T("gramophone", d_gramophone, 140, 200, 522, 146, 126),
    (5, 4): T("niche", d_niche, 80, 110, 170, 96, 80),
    (5, 5): T("strongbox", d_strongbox, 110, 88, 296, 240, 110),
    (5, 6): T("boiler", d_boiler, 72, 260, 666, 66, 72),
    (6, 1): T("small-safe", d_small_safe, 84, 64, 188, 228, 84),
    (6, 2): T("front-door", d_front_door, 140, 266, 372, 58, 140),
    (6, 3): T("wall-panel", d_wall_panel, 90, 76, 556, 92, 90),
    (6, 4): T("big-safe", d_big_safe, 120, 118, 600, 212, 120),
}
FUSE_BOX = T("fuse-box", d_fuse_box, 70, 96, 420, 96, 70)
COAT_STAND = T("coat-stand", d_coat_stand, 50, 150, 534, 178, 50)

# Where each plain pickup lies on its scene (centre, stage units).
PICKUPS = {1: (300, 386), 2: (470, 398), 3: (470, 386), 4: (398, 220), 5: (478, 224), 6: (304, 390),
           7: (300, 392), 8: (520, 384), 9: (456, 392), 34: (306, 276)}

# The study's desk lamp: its light falls on the notepad.
LAMP_GLOW = (396, 214)


def room(p, wall_top, wall, shade, floor, floor2, skirting=WOOD_DARK, dado=None):
    """The wall seen from the front and the floor with a few lines of perspective (scene units)."""
    W, H = 716, 384
    fy = FLOOR_Y - VIEW[1]
    p.rect(0, 0, W, fy, fill=p.svg.linear([(0, wall_top), (0.6, wall), (1, shade)]), stroke=None)
    if dado:
        p.rect(0, dado[0], W, fy - dado[0], fill=dado[1], stroke=None)
        p.rect(0, dado[0] - 4, W, 6, fill=skirting, stroke=None)
    p.rect(0, fy, W, H - fy, fill=p.svg.linear([(0, floor2), (1, floor)]), stroke=None)
    for i in range(-6, 7):
        x0 = W / 2 + i * 60
        p.line([(x0, fy), (W / 2 + i * 150, H)], stroke=SHADOW, sw=1.2, opacity=0.25)
    p.line([(0, fy + 30), (W, fy + 30)], stroke=SHADOW, sw=1, opacity=0.18)
    p.line([(0, fy + 70), (W, fy + 70)], stroke=SHADOW, sw=1, opacity=0.18)
    p.rect(0, fy - 8, W, 10, fill=skirting, stroke=None)
    p.rect(0, fy - 8, W, 2, fill=WHITE, stroke=None, opacity=0.15)


def window(p, x, y, w, h, moon=True):
    p.rect(x - 6, y - 6, w + 12, h + 12, fill=TRIM, stroke=OUTLINE, rx=3)
    p.rect(x, y, w, h, fill=p.svg.linear([(0, "#101a3a"), (1, "#2a3a6a")]), stroke=OUTLINE, sw=DETAIL_W)
    if moon:
        p.circle(x + w * 0.7, y + h * 0.28, min(w, h) * 0.12, fill="#fff4c8", stroke=None)
        p.circle(x + w * 0.7, y + h * 0.28, min(w, h) * 0.3, fill=p.glow("#fff4c8", 0.35), stroke=None)
    # roofs across the street
    p.poly([(x, y + h), (x, y + h * 0.7), (x + w * 0.3, y + h * 0.6), (x + w * 0.5, y + h * 0.72),
            (x + w * 0.8, y + h * 0.62), (x + w, y + h * 0.7), (x + w, y + h)], fill="#0a0f24", stroke=None)
    p.rect(x + w * 0.2, y + h * 0.78, 5, 6, fill=LAMP, stroke=None)
    p.rect(x + w * 0.65, y + h * 0.8, 5, 6, fill=LAMP, stroke=None)
    p.line([(x + w / 2, y), (x + w / 2, y + h)], stroke=TRIM, sw=4)
    p.line([(x, y + h / 2), (x + w, y + h / 2)], stroke=TRIM, sw=4)
    p.rect(x - 10, y + h + 4, w + 20, 8, fill=TRIM, stroke=OUTLINE, sw=DETAIL_W, rx=2)


def picture_frame(p, x, y, w, h):
    p.rect(x, y, w, h, fill=BRASS, stroke=OUTLINE, rx=2)
    p.rect(x + 6, y + 6, w - 12, h - 12, fill=p.svg.linear([(0, "#2a3a6a"), (1, "#5a4a7a")]), stroke=OUTLINE,
           sw=DETAIL_W)
    p.poly([(x + 6, y + h - 6), (x + w * 0.4, y + h * 0.5), (x + w * 0.65, y + h * 0.7), (x + w - 6, y + h * 0.45),
            (x + w - 6, y + h - 6)], fill="#1a2a3a", stroke=None)
    p.circle(x + w * 0.3, y + h * 0.3, 5, fill="#fff4c8", stroke=None)


def S(x, y):
    """Stage to scene-picture units."""
    return x - VIEW[0], y - VIEW[1]


def bg_parlour(p):
    room(p, "#4a4670", WALL, WALL_SHADE, "#3a2a22", FLOOR, dado=(210, "#2f2c4a"))
    p.polys([[(x, 0), (x, 206)] for x in range(10, 716, 28)], stroke="#5a5688", sw=3, opacity=0.35)
    # fireplace with a low fire: the room's light
    fx, fy = S(290, 196)
    p.rect(fx - 16, fy - 6, 212, 12, fill="#d8cfc0", stroke=OUTLINE, rx=2)
    p.rect(fx, fy + 6, 180, 124, fill="#c9beac", stroke=OUTLINE)
    p.path("M %g %g L %g %g Q %g %g %g %g L %g %g Z" % (fx + 34, fy + 130, fx + 34, fy + 60, fx + 90, fy + 20,
                                                         fx + 146, fy + 60, fx + 146, fy + 130), fill="#1a1214",
           stroke=OUTLINE)
    p.circle(fx + 90, fy + 110, 60, fill=p.glow("#ff9a40", 0.6), stroke=None)
    for dx, s in ((70, 0.9), (90, 1.3), (110, 1.0)):
        flame(p, fx + dx, fy + 124, s)
    p.rect(fx + 56, fy + 120, 68, 8, fill=WOOD_DARK, stroke=OUTLINE, sw=DETAIL_W, rx=3)
    picture_frame(p, *S(262, 70), 70, 92)
    # an armchair and a rug
    ax, ay = S(156, 246)
    p.rect(ax, ay, 100, 70, fill="#7a3a4a", stroke=OUTLINE, rx=14)
    p.rect(ax + 10, ay + 30, 80, 30, fill="#8e4a5a", stroke=OUTLINE, sw=DETAIL_W, rx=8)
    p.rect(ax + 8, ay + 70, 8, 10, fill=WOOD_DARK, stroke=OUTLINE, sw=DETAIL_W)
    p.rect(ax + 84, ay + 70, 8, 10, fill=WOOD_DARK, stroke=OUTLINE, sw=DETAIL_W)
    rx, ry = S(230, 350)
    p.ellipse(rx + 160, ry + 30, 200, 34, fill="#6a3a3a", stroke=OUTLINE, sw=DETAIL_W)
    p.ellipse(rx + 160, ry + 30, 170, 24, fill=None, stroke="#c9a23a", sw=2, opacity=0.6)


def bg_kitchen(p):
    room(p, "#4a4670", WALL, WALL_SHADE, "#3a3440", "#5a5460", dado=(196, "#d8d4e0"))
    fy = FLOOR_Y - VIEW[1]
    p.polys([[(x, 196), (x, fy - 8)] for x in range(0, 716, 24)] + [[(0, y), (716, y)] for y in range(196, fy, 24)],
            stroke="#a8a4b8", sw=1)
    window(p, *S(560, 76), 120, 110)
    # a pan hanging from its hook
    p.line([S(520, 70), S(520, 100)], stroke=IRON_DARK, sw=2)
    p.circle(*S(520, 112), 14, fill=IRON_DARK, stroke=OUTLINE)


def bg_study(p):
    room(p, "#4a4670", WALL, WALL_SHADE, "#3a2a22", FLOOR, dado=(200, "#5a3a2a"))
    for x in range(0, 716, 56):
        p.rect(x + 6, 208, 44, 60, fill=None, stroke="#3e281c", sw=DETAIL_W, rx=2)
    window(p, *S(424, 70), 110, 110)
    # the desk with its lamp (the lamp's light is drawn by the scene)
    dx, dy = S(330, 232)
    p.rect(dx, dy, 230, 12, fill=WOOD_LIGHT, stroke=OUTLINE, rx=2)
    p.rect(dx + 6, dy + 12, 60, 76, fill=WOOD, stroke=OUTLINE)
    p.rect(dx + 164, dy + 12, 60, 76, fill=WOOD, stroke=OUTLINE)
    for yy in (dy + 22, dy + 48):
        p.rect(dx + 12, yy, 48, 20, fill=WOOD_LIGHT, stroke=OUTLINE, sw=DETAIL_W, rx=1)
        p.rect(dx + 32, yy + 8, 8, 4, fill=BRASS, stroke=None)
    lx, ly = S(350, 150)
    p.rect(lx + 2, ly + 74, 26, 8, fill=BRASS_DARK, stroke=OUTLINE, sw=DETAIL_W, rx=2)
    p.line([(lx + 15, ly + 74), (lx + 15, ly + 30)], stroke=BRASS_DARK, sw=4)
    p.path("M %g %g L %g %g L %g %g L %g %g Z" % (lx - 6, ly + 34, lx + 4, ly + 8, lx + 26, ly + 8, lx + 36, ly + 34),
           fill="#3f9a5a", stroke=OUTLINE)
    p.ellipse(lx + 15, ly + 34, 21, 4, fill="#fff2b0", stroke=None)
    # a side table for the compass box
    tx, ty = S(600, 276)
    p.rect(tx, ty, 112, 8, fill=WOOD_LIGHT, stroke=OUTLINE, rx=2)
    p.rect(tx + 50, ty + 8, 12, 38, fill=WOOD, stroke=OUTLINE, sw=DETAIL_W)
    p.rect(tx + 34, ty + 44, 44, 6, fill=WOOD_DARK, stroke=OUTLINE, sw=DETAIL_W, rx=2)


def bg_games(p):
    room(p, "#4a4670", WALL, WALL_SHADE, "#4a3424", "#6a4a30")
    window(p, *S(430, 74), 90, 100)
    # a side table under the jewel box, a floor lamp (the light)
    tx, ty = S(162, 274)
    p.rect(tx, ty, 124, 8, fill=WOOD_LIGHT, stroke=OUTLINE, rx=2)
    p.rect(tx + 10, ty + 8, 8, 40, fill=WOOD, stroke=OUTLINE, sw=DETAIL_W)
    p.rect(tx + 106, ty + 8, 8, 40, fill=WOOD, stroke=OUTLINE, sw=DETAIL_W)
    lx, ly = S(560, 110)
    p.circle(lx + 14, ly + 26, 70, fill=p.glow(LAMP, 0.35), stroke=None)
    p.rect(lx + 12, ly + 40, 4, 172, fill=BRASS_DARK, stroke=OUTLINE, sw=1)
    p.path("M %g %g L %g %g L %g %g L %g %g Z" % (lx - 4, ly + 42, lx + 4, ly + 12, lx + 24, ly + 12, lx + 32, ly + 42),
           fill="#fff0c0", stroke=OUTLINE)
    p.ellipse(lx + 14, ly + 212, 16, 4, fill=BRASS_DARK, stroke=OUTLINE, sw=1)
    # two portraits
    picture_frame(p, *S(232, 80), 64, 80)
    picture_frame(p, *S(316, 96), 50, 64)


def bg_scullery(p):
    room(p, "#5a5270", "#4a4466", "#33304a", "#3a3a40", "#55555c")
    # bare brick below, whitewash (in the night's violet) above
    p.rect(0, 140, 716, 136, fill="#4a3e56", stroke=None)
    p.rects([(x + 1, y + 1, 46, 18) for y in range(140, 270, 20) for x in range(-(0 if (y // 20) % 2 else 24), 716, 48)],
            fill="#6a5266", opacity=0.5)
    p.rect(0, 136, 716, 5, fill="#2a2438", stroke=None)
    bx, by = S(440, 56)
    p.rect(bx, by, 60, 30, fill="#101a3a", stroke=OUTLINE, sw=DETAIL_W)
    p.line([(bx + 30, by), (bx + 30, by + 30)], stroke=TRIM, sw=3)
    # a bare bulb: the light of the room
    lx, ly = S(240, 46)
    p.line([(lx, ly), (lx, ly + 24)], stroke=OUTLINE, sw=1.5)
    p.circle(lx, ly + 34, 60, fill=p.glow(LAMP, 0.35), stroke=None)
    p.circle(lx, ly + 32, 8, fill="#fff2b0", stroke=OUTLINE, sw=DETAIL_W)
    # pipes from the boiler
    p.line([S(666, 80), S(600, 80), S(600, 46)], stroke="#b06a3a", sw=6)
    p.line([S(738, 280), S(738, 46)], stroke="#b06a3a", sw=5)


def bg_hall(p):
    room(p, "#4a4670", WALL, WALL_SHADE, "#2a2a34", "#4a4a58", dado=(210, "#2f2c4a"))
    fy = FLOOR_Y - VIEW[1]
    tiles = []
    for i in range(12):
        for j in range(3):
            if (i + j) % 2 == 0:
                y0, y1 = fy + j * 20 + j * j * 6, fy + (j + 1) * 20 + (j + 1) * (j + 1) * 6
                tiles.append([(i * 64 - j * 10, y0), (i * 64 + 64 - j * 10, y0), (i * 64 + 64 - (j + 1) * 10, y1),
                              (i * 64 - (j + 1) * 10, y1)])
    p.polys(tiles, fill="#d8d4e0", opacity=0.35)
    # the stairs going up on the left, with their banister
    base = fy - 8
    for i in range(9):
        x1, y1 = 112 - i * 13, base - (i + 1) * 24
        p.rect(0, y1, x1, 24, fill="#6a4430" if i % 2 else "#5e3b2a", stroke=OUTLINE, sw=DETAIL_W)
        p.rect(0, y1, x1, 4, fill="#8a5a3a", stroke=None)
        p.line([(x1 - 6, y1), (x1 - 6, y1 - 40)], stroke=WOOD_LIGHT, sw=3)
    p.line([(118, base - 64), (0, base - 64 - 9 * 26)], stroke=WOOD_DARK, sw=7)
    p.line([(118, base - 64), (0, base - 64 - 9 * 26)], stroke=WOOD_LIGHT, sw=2.5)
    p.rect(108, base - 70, 16, 70, fill=WOOD, stroke=OUTLINE, rx=2)
    p.circle(116, base - 74, 8, fill=WOOD_LIGHT, stroke=OUTLINE, sw=DETAIL_W)
    # the hall table
    tx, ty = S(176, 290)
    p.rect(tx, ty, 160, 8, fill=WOOD_LIGHT, stroke=OUTLINE, rx=2)
    p.rect(tx + 8, ty + 8, 8, 36, fill=WOOD, stroke=OUTLINE, sw=DETAIL_W)
    p.rect(tx + 144, ty + 8, 8, 36, fill=WOOD, stroke=OUTLINE, sw=DETAIL_W)
    # a wall lamp beside the door: the light
    lx, ly = S(340, 120)
    p.circle(lx, ly, 50, fill=p.glow(LAMP, 0.45), stroke=None)
    p.rect(lx - 4, ly - 2, 8, 20, fill=BRASS, stroke=OUTLINE, sw=DETAIL_W)
    p.ellipse(lx, ly - 6, 10, 12, fill="#fff2b0", stroke=OUTLINE, sw=DETAIL_W)


BACKGROUNDS = {1: bg_parlour, 2: bg_kitchen, 3: bg_study, 4: bg_games, 5: bg_scullery, 6: bg_hall}
ROOM_NAMES = {1: "parlour", 2: "kitchen", 3: "study", 4: "games-room", 5: "scullery", 6: "hall"}


def scene_background(s):
    """The scene's wall, floor, light and props as one picture the size of the view."""
    svg = Svg(VIEW[2], VIEW[3])
    BACKGROUNDS[s](Pen(svg))
    return svg.save("game3/room-%s.svg" % ROOM_NAMES[s])
