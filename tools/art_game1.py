"""Game 1's pictures (docs/art.md, "Game 1"): a timber workshop in five rooms. The item table with each
item's player-facing name and picture, the room backgrounds, every object of the rooms in its looks,
the close-ups, the puzzles' pieces and the inspect pages. Used by tools/gen_game1_content.py (the
scenes) and tools/gen_controller_content.py (strip icons, pickup flight and description line).

Every function that draws writes its SVG under content/art/game1/ (only when it changed) and returns
the content path. Sizes are stage units; a picture is shown in a box of its own size.
"""
import math
import re

from art_kit import DETAIL_W, HIGHLIGHT, INK, OUTLINE, OUTLINE_W, PALETTES, PAPER, SHADOW, Svg, n, n4

PAL = PALETTES["game1"]
WALL, WALL_D, FLOOR, FLOOR_D, TRIM, LIGHT = (PAL[k] for k in ("wall", "shade", "floor", "shade", "trim", "light"))
FLOOR_D = "#47311f"

# Materials of the workshop.
OAK = "#b27a45"
OAK_D = "#7d5130"
PINE = "#d6a566"
PINE_D = "#a77a43"
DARK_WOOD = "#6b4528"
IRON = "#6c7680"
IRON_D = "#3f464e"
STEEL = "#c3ccd4"
BRASS = "#d4a94a"
BRASS_D = "#8f6d24"
RUST = "#b5622e"
ROPE = "#d2b37a"
ROPE_D = "#9a7d48"
LEATHER = "#8a5431"
CLOTH = "#c9b083"
RED = "#b8432f"
WATER = "#4aa3d8"
WATER_L = "#9fd6f2"
GLASS = "#bfe3ef"
SKY = "#a9d2ea"


def tint(colour, k):
    """#rrggbb with each channel times k (k < 1 darker, k > 1 lighter)."""
    c = colour.lstrip("#")
    return "#" + "".join("%02x" % min(255, max(0, int(round(int(c[i:i + 2], 16) * k)))) for i in (0, 2, 4))


_ROUND = ' stroke-linejoin="round" stroke-linecap="round"'


def save(svg, name):
    """Writes content/art/game1/<name>.svg; the round joins and caps every stroke has are said once."""
    svg.body = ['<g%s>' % _ROUND] + [line.replace(_ROUND, "") for line in svg.body] + ["</g>"]
    return svg.save("game1/%s.svg" % name)


# --- drawing helpers (local coordinates of one Svg) ---------------------------------------------------

def _gradient(svg, key, make):
    """One gradient per picture for each set of stops (pictures reuse their fills)."""
    cache = svg.__dict__.setdefault("_fills", {})
    if key not in cache:
        cache[key] = make()
    return cache[key]


def lit(svg, base, k1=1.18, k2=0.78):
    """A fill lit from the top left."""
    return _gradient(svg, ("d", base, k1, k2), lambda: svg.linear([(0, tint(base, k1)), (1, tint(base, k2))], 0, 0, 1, 1))


def vlit(svg, base, k1=1.15, k2=0.8):
    """A fill lit from above."""
    return _gradient(svg, ("v", base, k1, k2), lambda: svg.linear([(0, tint(base, k1)), (1, tint(base, k2))]))


def strokes(svg, segments, stroke=OUTLINE, sw=DETAIL_W, opacity=None):
    """Many straight strokes of one kind as one path: segments are lists of points."""
    d = "".join("M" + "L".join("%s %s" % (n(x), n(y)) for x, y in seg) for seg in segments)
    svg.path(d, stroke=stroke, sw=sw, opacity=opacity)


def edge_light(svg, x, y, w, h, inset=3, opacity=0.3):
    """The light edge on the top and left faces of a box."""
    svg.line([(x + inset, y + h - inset), (x + inset, y + inset), (x + w - inset, y + inset)], stroke=HIGHLIGHT,
             sw=2, opacity=opacity)


def floor_shadow(svg, cx, cy, rx, ry=6, opacity=0.3):
    svg.ellipse(cx + rx * 0.12, cy, rx, ry, fill=SHADOW, opacity=opacity)


def board(svg, x, y, w, h, base=OAK, rx=3, grain=2, light=True, stroke=OUTLINE, sw=OUTLINE_W):
    """A wooden board or box face: lit fill, outline, a few grain lines, the light edge."""
    svg.rect(x, y, w, h, fill=lit(svg, base), stroke=stroke, sw=sw, rx=rx)
    for i in range(grain):
        if w >= h:
            gy = y + h * (i + 1) / (grain + 1)
            svg.path("M%s %sq%s %s %s 0" % (n(x + w * 0.1), n(gy), n(w * 0.4), n(h * 0.08), n(w * 0.8)),
                     stroke=tint(base, 0.7), sw=1, opacity=0.6)
        else:
            gx = x + w * (i + 1) / (grain + 1)
            svg.path("M%s %sq%s %s 0 %s" % (n(gx), n(y + h * 0.1), n(w * 0.08), n(h * 0.4), n(h * 0.8)),
                     stroke=tint(base, 0.7), sw=1, opacity=0.6)
    if light:
        edge_light(svg, x, y, w, h)


def metal(svg, x, y, w, h, base=IRON, rx=3, light=True):
    svg.rect(x, y, w, h, fill=lit(svg, base, 1.3, 0.75), stroke=OUTLINE, rx=rx)
    if light:
        edge_light(svg, x, y, w, h, opacity=0.35)


def bolt(svg, cx, cy, r=3.5, base=STEEL):
    svg.circle(cx, cy, r, fill=lit(svg, base), stroke=OUTLINE, sw=1.2)
    svg.line([(cx - r * 0.6, cy), (cx + r * 0.6, cy)], stroke=OUTLINE, sw=1)


def glint(svg, x, y, s=1.0):
    """The tiny white glint of a pickup."""
    svg.path("M%s %sl%s %s %s %s %s %s z" % (n(x), n(y - 5 * s), n(1.4 * s), n(3.6 * s), n(3.6 * s), n(1.4 * s),
                                              n(-3.6 * s), n(1.4 * s)), fill="#ffffff", opacity=0.95)
    svg.path("M%s %sl%s %s %s %s %s %s z" % (n(x), n(y + 5 * s), n(-1.4 * s), n(-3.6 * s), n(-3.6 * s),
                                              n(-1.4 * s), n(3.6 * s), n(-1.4 * s)), fill="#ffffff", opacity=0.95)


def rope_line(svg, pts, sw=5):
    svg.line(pts, stroke=ROPE_D, sw=sw + 2)
    svg.line(pts, stroke=ROPE, sw=sw)


# --- items: id -> (player-facing name, picture) --------------------------------------------------------
# Each picture is drawn in a 64 x 64 box; the strip, the pickup flight, the scenes and the close-ups
# show the same SVG at their own sizes.

ITEM_BOX = 64


def _knife(s):
    s.polygon([(10, 50), (36, 24), (44, 18), (46, 20), (40, 28), (16, 54)], fill=lit(s, STEEL, 1.1, 0.8),
              stroke=OUTLINE)
    s.line([(14, 50), (40, 24)], stroke=HIGHLIGHT, sw=1.5, opacity=0.6)
    s.path("M40 28l14 -14a4 4 0 0 0 -6 -6l-14 14z", fill=lit(s, DARK_WOOD, 1.4), stroke=OUTLINE)
    s.circle(47, 15, 1.5, fill=BRASS)


def _belt(s):
    s.path("M12 40c0 -16 40 -20 42 -4c1 10 -16 14 -30 12", fill="none", stroke=OUTLINE, sw=11)
    s.path("M12 40c0 -16 40 -20 42 -4c1 10 -16 14 -30 12", fill="none", stroke=LEATHER, sw=7.5)
    for x in (30, 36, 42):
        s.circle(x, 50, 1.2, fill=OUTLINE)
    s.rect(6, 34, 14, 14, fill="none", stroke=OUTLINE, sw=6, rx=2)
    s.rect(6, 34, 14, 14, fill="none", stroke=BRASS, sw=3, rx=2)


def _lever(s):
    s.polygon([(14, 54), (46, 14), (52, 19), (20, 58)], fill=lit(s, IRON, 1.3), stroke=OUTLINE)
    s.circle(49, 15, 7, fill=lit(s, RED, 1.3), stroke=OUTLINE)
    s.rect(9, 50, 14, 10, fill=lit(s, IRON_D, 1.4), stroke=OUTLINE, rx=2)
    s.line([(18, 52), (47, 16)], stroke=HIGHLIGHT, sw=1.5, opacity=0.45)


def _peg(s):
    s.path("M22 22h20l-3 34a6 3 0 0 1 -14 0z", fill=lit(s, PINE), stroke=OUTLINE)
    s.ellipse(32, 20, 14, 7, fill=lit(s, PINE, 1.2), stroke=OUTLINE)
    s.ellipse(32, 20, 7, 3, fill="none", stroke=PINE_D, sw=1)


def _stone(s):
    s.path("M12 42c-4 -14 10 -26 24 -24c14 2 22 12 18 24c-3 9 -14 12 -24 11c-9 -1 -16 -4 -18 -11z",
           fill=s.radial([(0, "#b4b0a8"), (1, "#6d6a64")], 0.35, 0.3, 0.8), stroke=OUTLINE)
    s.path("M20 30c4 -5 10 -7 14 -6", stroke=HIGHLIGHT, sw=2, opacity=0.5)
    s.path("M34 44l6 -3", stroke=OUTLINE, sw=1, opacity=0.5)


def _magnifier(s):
    s.polygon([(38, 40), (44, 36), (58, 54), (52, 58)], fill=lit(s, DARK_WOOD, 1.4), stroke=OUTLINE)
    s.circle(28, 26, 18, fill=lit(s, BRASS), stroke=OUTLINE)
    s.circle(28, 26, 13, fill=s.radial([(0, "#e8f7fc"), (1, GLASS)], 0.35, 0.35, 0.7), stroke=OUTLINE, sw=1.5)
    s.path("M20 22a9 9 0 0 1 7 -7", stroke="#ffffff", sw=2.5, opacity=0.8)


def _fuse(s):
    s.rect(18, 20, 28, 26, fill=lit(s, "#ece4d2"), stroke=OUTLINE, rx=4)
    for x in (12, 46):
        s.rect(x, 22, 6, 22, fill=lit(s, BRASS), stroke=OUTLINE, rx=1.5)
    s.rect(6, 29, 6, 8, fill=lit(s, STEEL), stroke=OUTLINE, sw=1.5)
    s.rect(52, 29, 6, 8, fill=lit(s, STEEL), stroke=OUTLINE, sw=1.5)
    s.path("M24 33h6l2 -4 2 8 2 -4h4", stroke=RED, sw=1.8)


def _axe_head(s):
    s.path("M16 20h18c8 0 16 -6 20 -10c4 12 4 34 0 44c-4 -4 -12 -10 -20 -10h-18z", fill=lit(s, IRON, 1.35),
           stroke=OUTLINE)
    s.path("M50 14c3 10 3 30 0 38", stroke=STEEL, sw=3)
    s.ellipse(25, 32, 4, 7, fill="#2a2420", stroke=OUTLINE, sw=1.5)


def _handle(s):
    s.path("M12 56c10 -10 24 -30 38 -46l6 4c-12 18 -26 36 -38 46z", fill=lit(s, PINE), stroke=OUTLINE)
    s.path("M18 54c10 -10 22 -26 34 -40", stroke=PINE_D, sw=1, opacity=0.7)


def _axe(s):
    s.path("M12 58c10 -12 22 -28 34 -44l6 4c-12 16 -24 32 -34 44z", fill=lit(s, PINE), stroke=OUTLINE)
    s.path("M34 18l10 -12c4 2 10 8 14 14l-12 10c-2 -4 -8 -10 -12 -12z", fill=lit(s, IRON, 1.35), stroke=OUTLINE)
    s.path("M46 6c4 2 10 8 12 14", stroke=STEEL, sw=2.5)


def _crowbar(s):
    s.path("M14 56l34 -40c3 -4 8 -4 10 0c1 2 0 4 -2 5", fill="none", stroke=OUTLINE, sw=9)
    s.path("M14 56l34 -40c3 -4 8 -4 10 0c1 2 0 4 -2 5", fill="none", stroke=RED, sw=5.5)
    s.path("M10 58l6 -3", stroke=OUTLINE, sw=7)
    s.path("M10 58l6 -3", stroke=STEEL, sw=3.5)


def _box(s, x=8, y=14, w=48, h=38, straps=True):
    s.rect(x, y, w, h, fill=lit(s, OAK), stroke=OUTLINE, rx=3)
    s.line([(x, y + 9), (x + w, y + 9)], stroke=OUTLINE, sw=DETAIL_W)
    for i in range(3):
        s.circle(x + w * (0.25 + 0.25 * i), y + h * 0.62, w * 0.075, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.2)
    if straps:
        for sx in (x + w * 0.12, x + w * 0.8):
            s.rect(sx, y - 1, w * 0.08, h + 2, fill=LEATHER, stroke=OUTLINE, sw=1.2)
    edge_light(s, x, y, w, h)


def _strapped_box(s):
    _box(s)


def _cutters(s):
    s.path("M30 34l-18 20", stroke=OUTLINE, sw=8)
    s.path("M30 34l-18 20", stroke=RED, sw=5)
    s.path("M34 34l0 24", stroke=OUTLINE, sw=8)
    s.path("M34 34l0 24", stroke=RED, sw=5)
    s.path("M28 36l8 -26l6 2l-8 26z", fill=lit(s, STEEL), stroke=OUTLINE, sw=1.8)
    s.path("M34 36l16 -22l5 4l-16 22z", fill=lit(s, STEEL, 1.0), stroke=OUTLINE, sw=1.8)
    s.circle(32, 35, 3, fill=IRON_D, stroke=OUTLINE, sw=1)


def _crank(s):
    s.path("M12 16h20v32h20", fill="none", stroke=OUTLINE, sw=8, )
    s.path("M12 16h20v32h20", fill="none", stroke=IRON, sw=4.5)
    s.rect(6, 10, 10, 12, fill=lit(s, IRON_D, 1.5), stroke=OUTLINE, rx=2)
    s.rect(44, 40, 16, 16, fill=lit(s, DARK_WOOD, 1.5), stroke=OUTLINE, rx=6)


def _paper(s):
    s.polygon([(12, 14), (46, 10), (52, 50), (18, 56)], fill=PAPER, stroke=OUTLINE)
    s.polygon([(46, 10), (52, 50), (44, 42)], fill=tint(PAPER, 0.85), stroke=OUTLINE, sw=1.5)
    for i in range(4):
        s.line([(18 + i * 0.8, 22 + i * 8), (40 + i * 0.8, 19 + i * 8)], stroke=INK, sw=1.5, opacity=0.6)


def _spanner(s):
    s.path("M16 50l26 -26", stroke=OUTLINE, sw=10)
    s.path("M16 50l26 -26", stroke=STEEL, sw=6.5)
    s.path("M38 14a12 12 0 1 0 12 12l-6 0l-6 -6z", fill=lit(s, STEEL), stroke=OUTLINE, sw=2)
    s.circle(14, 52, 6, fill=lit(s, STEEL), stroke=OUTLINE, sw=2)
    s.circle(14, 52, 2.5, fill="#2a2420")


def _coil(s, cx=32, cy=34):
    """A hank of rope: loops side by side, bound at the top."""
    for i in range(4):
        x = cx - 12 + i * 8
        s.ellipse(x, cy, 10, 20, fill="none", stroke=ROPE_D, sw=6)
        s.ellipse(x, cy, 10, 20, fill="none", stroke=ROPE, sw=3.5)
    for i in range(4):
        x = cx - 12 + i * 8
        for dy in (-12, 0, 12):
            s.line([(x - 11.5, cy + dy - 2), (x - 8.5, cy + dy + 2)], stroke=ROPE_D, sw=1)
    s.rect(cx - 16, cy - 24, 32, 7, fill=lit(s, ROPE), stroke=OUTLINE, sw=1.8, rx=3)


def _rope(s):
    _coil(s)


def _screwdriver(s):
    s.path("M34 30l18 -18", stroke=OUTLINE, sw=5)
    s.path("M34 30l18 -18", stroke=STEEL, sw=2.5)
    s.path("M12 52l6 6l18 -18l-6 -6z", fill=lit(s, "#e0b028"), stroke=OUTLINE)
    s.line([(18, 48), (30, 36)], stroke=OUTLINE, sw=1, opacity=0.5)


def _magnet(s):
    s.path("M14 14v18a18 18 0 0 0 36 0v-18h-10v18a8 8 0 0 1 -16 0v-18z", fill=lit(s, RED, 1.25), stroke=OUTLINE)
    s.rect(14, 10, 10, 8, fill=lit(s, STEEL), stroke=OUTLINE, sw=1.8)
    s.rect(40, 10, 10, 8, fill=lit(s, STEEL), stroke=OUTLINE, sw=1.8)


def _magnet_rope(s):
    rope_line(s, [(32, 2), (32, 10), (26, 16), (32, 22)], sw=4)
    s.path("M16 22v14a16 16 0 0 0 32 0v-14h-9v14a7 7 0 0 1 -14 0v-14z", fill=lit(s, RED, 1.25), stroke=OUTLINE)
    s.rect(16, 18, 9, 7, fill=lit(s, STEEL), stroke=OUTLINE, sw=1.6)
    s.rect(39, 18, 9, 7, fill=lit(s, STEEL), stroke=OUTLINE, sw=1.6)


def _key(s):
    s.circle(18, 22, 11, fill=lit(s, RUST, 1.3), stroke=OUTLINE)
    s.circle(18, 22, 4.5, fill="#2a2420", stroke=OUTLINE, sw=1.2)
    s.path("M26 30l24 24", stroke=OUTLINE, sw=8)
    s.path("M26 30l24 24", stroke=RUST, sw=4.5)
    s.path("M42 46l-6 6l4 4l6 -6M48 52l-4 4", stroke=OUTLINE, sw=6)
    s.path("M42 46l-6 6l4 4l6 -6", stroke=RUST, sw=3)
    s.circle(24, 16, 2, fill="#e08a50", opacity=0.8)


def _weight(s):
    s.path("M24 18a8 8 0 0 1 16 0", fill="none", stroke=OUTLINE, sw=6)
    s.path("M24 18a8 8 0 0 1 16 0", fill="none", stroke=IRON, sw=3)
    s.path("M18 22h28l8 32h-44z", fill=lit(s, "#3e4146", 1.6, 0.9), stroke=OUTLINE)
    s.line([(21, 26), (15, 50)], stroke=HIGHLIGHT, sw=2, opacity=0.3)


def _chain(s):
    for i, (x, y) in enumerate(((14, 48), (24, 38), (34, 28), (44, 18))):
        if i % 2:
            s.ellipse(x, y, 5, 8, fill="none", stroke=OUTLINE, sw=6.5)
            s.ellipse(x, y, 5, 8, fill="none", stroke=STEEL, sw=3)
        else:
            s.ellipse(x, y, 8, 5, fill="none", stroke=OUTLINE, sw=6.5)
            s.ellipse(x, y, 8, 5, fill="none", stroke=STEEL, sw=3)


def _sandbag(s):
    s.path("M16 56c-6 -12 -2 -30 10 -36h12c12 6 16 24 10 36z", fill=lit(s, CLOTH), stroke=OUTLINE)
    s.path("M26 20l-4 -8h20l-4 8", fill=lit(s, CLOTH), stroke=OUTLINE, sw=2)
    s.path("M24 20h16", stroke=ROPE_D, sw=3)
    s.path("M22 36c6 4 14 4 20 0", stroke=tint(CLOTH, 0.7), sw=1.5)


def tile_picture(s, x, y, w, h):
    """The picture of the tile puzzle (a pine wood by a lake at sunrise), drawn into the box x, y, w, h."""
    s.rect(x, y, w, h, fill=s.linear([(0, "#f6c77a"), (0.55, "#bfe0ef")]))
    s.circle(x + w * 0.7, y + h * 0.28, w * 0.13, fill="#fff1b8", stroke=OUTLINE, sw=1.5)
    s.polygon([(x, y + h * 0.62), (x + w * 0.3, y + h * 0.42), (x + w * 0.55, y + h * 0.58), (x + w * 0.8, y + h * 0.4),
               (x + w, y + h * 0.55), (x + w, y + h * 0.7), (x, y + h * 0.7)], fill="#7fa3b8", stroke=OUTLINE, sw=1.5)
    s.rect(x, y + h * 0.7, w, h * 0.3, fill=s.linear([(0, "#4a8fbf"), (1, "#2f6a94")]))
    for i in range(3):
        ly = y + h * (0.76 + 0.07 * i)
        s.line([(x + w * (0.15 + 0.2 * i), ly), (x + w * (0.35 + 0.2 * i), ly)], stroke="#d6eefa", sw=1.5,
               opacity=0.7)
    for tx, th in ((0.12, 0.34), (0.26, 0.26), (0.86, 0.3)):
        bx, by = x + w * tx, y + h * 0.72
        s.rect(bx - 2, by - 8, 4, 10, fill=DARK_WOOD)
        s.polygon([(bx, by - h * th - 6), (bx - w * 0.09, by - 6), (bx + w * 0.09, by - 6)], fill="#2f6b3a",
                  stroke=OUTLINE, sw=1.5)


def _tile(s):
    # The piece that is missing from the picture frame: the picture's top right, with the sun.
    s.body.append('<g transform="translate(-64 0)">')
    tile_picture(s, 0, 0, 128, 192)
    s.body.append("</g>")
    s.rect(1.5, 1.5, 61, 61, fill="none", stroke=OUTLINE, rx=2)
    edge_light(s, 1.5, 1.5, 61, 61)


def _plank(s):
    s.polygon([(6, 44), (50, 8), (58, 16), (14, 52)], fill=lit(s, PINE), stroke=OUTLINE)
    s.line([(12, 44), (50, 14)], stroke=PINE_D, sw=1, opacity=0.7)
    s.line([(6, 44), (14, 52)], stroke=OUTLINE, sw=DETAIL_W)


def _ring(s):
    s.rect(24, 10, 16, 14, fill=lit(s, BRASS), stroke=OUTLINE, rx=3)
    s.circle(32, 38, 15, fill="none", stroke=OUTLINE, sw=8)
    s.circle(32, 38, 15, fill="none", stroke=BRASS, sw=4.5)
    s.path("M22 30a13 13 0 0 1 10 -6", stroke="#fff3c4", sw=1.5, opacity=0.8)


def _bottle(s):
    s.path("M26 8h12v10c8 4 10 10 10 16v20a4 4 0 0 1 -4 4h-24a4 4 0 0 1 -4 -4v-20c0 -6 2 -12 10 -16z",
           fill=lit(s, "#3f7d4c", 1.4, 0.8), stroke=OUTLINE)
    s.rect(27, 4, 10, 9, fill=lit(s, "#c49a62"), stroke=OUTLINE, sw=1.8, rx=1.5)
    s.rect(20, 32, 24, 14, fill=PAPER, stroke=OUTLINE, sw=1.2)
    s.line([(21, 26), (21, 52)], stroke=HIGHLIGHT, sw=2.5, opacity=0.35)


def _cork(s):
    s.path("M22 18h20l-3 30h-14z", fill=lit(s, "#c49a62"), stroke=OUTLINE)
    s.ellipse(32, 18, 10, 4, fill=lit(s, "#d8b07a", 1.2), stroke=OUTLINE, sw=1.8)
    for x, y in ((28, 30), (35, 36), (30, 42)):
        s.circle(x, y, 1.2, fill=tint("#c49a62", 0.6))


def _tap_handle(s):
    for a in range(4):
        ang = math.radians(a * 90 + 45)
        x2, y2 = 32 + 22 * math.cos(ang), 32 + 22 * math.sin(ang)
        s.line([(32, 32), (x2, y2)], stroke=OUTLINE, sw=9)
        s.line([(32, 32), (x2, y2)], stroke=RED, sw=5.5)
        s.circle(x2, y2, 5, fill=lit(s, RED, 1.3), stroke=OUTLINE, sw=1.8)
    s.circle(32, 32, 8, fill=lit(s, STEEL), stroke=OUTLINE, sw=2)
    s.rect(29, 29, 6, 6, fill="#2a2420")


def _hammer(s):
    s.path("M14 58l26 -30l5 4l-26 30z", fill=lit(s, PINE), stroke=OUTLINE)
    s.path("M30 16l12 -10l18 20l-8 7l-6 -5l-6 5z", fill=lit(s, IRON, 1.35), stroke=OUTLINE)
    s.line([(52, 24), (58, 30)], stroke=STEEL, sw=2)


def _rail(s, base=PINE):
    s.polygon([(8, 52), (50, 6), (56, 12), (14, 58)], fill=lit(s, base), stroke=OUTLINE)
    for i in range(4):
        t = 0.2 + 0.2 * i
        x, y = 11 + (53 - 11) * t, 55 + (9 - 55) * t
        s.circle(x, y, 2.2, fill="#2a2420")


def _rail1(s):
    _rail(s)


def _rail2(s):
    _rail(s, OAK)


def _rungs(s):
    for x1, y1, x2, y2 in ((10, 44, 50, 20), (14, 54, 54, 30)):
        s.line([(x1, y1), (x2, y2)], stroke=OUTLINE, sw=10)
        s.line([(x1, y1), (x2, y2)], stroke=PINE, sw=6.5)
        s.ellipse(x2, y2, 3, 4, fill=tint(PINE, 1.15), stroke=OUTLINE, sw=1.5)


def ladder(s, x, y, w, h, rungs=5, base=PINE):
    for rx in (x, x + w - w * 0.16):
        s.rect(rx, y, w * 0.16, h, fill=lit(s, base), stroke=OUTLINE, rx=2)
    for i in range(rungs):
        ry = y + h * (i + 0.7) / (rungs + 0.4)
        s.rect(x + w * 0.16, ry, w * 0.68, h * 0.05, fill=lit(s, tint(base, 0.9)), stroke=OUTLINE, sw=1.5)


def _ladder(s):
    s.body.append('<g transform="rotate(20 32 32)">')
    ladder(s, 18, 4, 28, 56, 4)
    s.body.append("</g>")


class Item:
    def __init__(self, name, draw):
        self.name, self._draw = name, draw

    @property
    def picture(self):
        s = Svg(ITEM_BOX, ITEM_BOX)
        self._draw(s)
        return save(s, "item-" + self._draw.__name__.strip("_").replace("_", "-"))


# Player-facing names: the strip's description line, the pages' titles and docs/art.md use these.
GAME1_ITEMS = {
    1: Item("a knife", _knife), 2: Item("a leather belt", _belt), 3: Item("a lever", _lever),
    4: Item("a wooden peg", _peg), 5: Item("a stone", _stone), 6: Item("a magnifying glass", _magnifier),
    7: Item("a fuse", _fuse), 8: Item("an axe head", _axe_head), 9: Item("a wooden handle", _handle),
    10: Item("an axe", _axe), 11: Item("a crowbar", _crowbar), 12: Item("a strapped box", _strapped_box),
    13: Item("wire cutters", _cutters), 14: Item("a crank", _crank), 15: Item("a folded paper", _paper),
    16: Item("a spanner", _spanner), 17: Item("a rope", _rope), 18: Item("a screwdriver", _screwdriver),
    19: Item("a magnet", _magnet), 20: Item("a magnet on a rope", _magnet_rope), 21: Item("a rusty key", _key),
    22: Item("an iron weight", _weight), 23: Item("a chain", _chain), 24: Item("a sandbag", _sandbag),
    25: Item("a picture tile", _tile), 26: Item("a plank", _plank), 27: Item("a brass ring", _ring),
    28: Item("a corked bottle", _bottle), 29: Item("a cork", _cork), 30: Item("a tap handle", _tap_handle),
    31: Item("a hammer", _hammer), 32: Item("a ladder rail", _rail1), 33: Item("a second ladder rail", _rail2),
    34: Item("wooden rungs", _rungs), 35: Item("a ladder", _ladder),
}


def item_name(k):
    return GAME1_ITEMS[k].name


def item_big(k, size):
    """Item k's picture drawn at `size` units (a close-up's reward, an inspect page)."""
    it = GAME1_ITEMS[k]
    return _enlarge("item-" + it._draw.__name__.strip("_").replace("_", "-"), ITEM_BOX, ITEM_BOX,
                    lambda s, w, h: it._draw(s), size / ITEM_BOX)


def item_picture(k):
    return GAME1_ITEMS[k].picture


# --- rooms ------------------------------------------------------------------------------------------
# A room fills the view below the strip: stage y 104..480, drawn as an Svg of 800 x 376 placed at
# (0, 104). Stage coordinates of the objects are given in the content; the room's own y is stage - 104.

VIEW_Y = 104
VIEW_H = 376
FLOOR_Y = 380          # stage y where the back wall meets the floor


def _wall(s, base, plank=46, seed=0):
    top, bottom = 0, FLOOR_Y - VIEW_Y
    s.rect(0, top, 800, bottom, fill=vlit(s, base, 1.08, 0.88))
    xs = [i * plank for i in range(0, 800 // plank + 1)]
    for i, x in enumerate(xs):
        k = (0.94, 1.03, 0.98, 1.06, 0.96)[(i + seed) % 5]
        if k != 1:
            s.rect(x, top, plank, bottom, fill=tint(base, k), opacity=0.55)
        if (i * 7 + seed) % 4 == 0:
            ky = 40 + ((i * 53 + seed * 31) % 200)
            s.ellipse(x + plank * 0.5, ky, 4, 7, fill=tint(base, 0.7), stroke=tint(base, 0.6), sw=1, opacity=0.8)
    strokes(s, [[(x, top), (x, bottom)] for x in xs], opacity=0.55)
    strokes(s, [[(x + 2, top), (x + 2, bottom)] for x in xs], stroke=HIGHLIGHT, sw=1, opacity=0.12)
    # The beam under the ceiling and the skirting board.
    s.rect(0, 0, 800, 16, fill=vlit(s, TRIM, 1.3, 0.9), stroke=OUTLINE, sw=DETAIL_W)
    s.rect(0, bottom - 10, 800, 10, fill=vlit(s, TRIM, 1.4, 1.0), stroke=OUTLINE, sw=DETAIL_W)


def _floor(s, base=FLOOR):
    top = FLOOR_Y - VIEW_Y
    s.rect(0, top, 800, VIEW_H - top, fill=s.linear([(0, tint(base, 1.15)), (1, tint(base, 0.75))]))
    strokes(s, [[(400 + i * 60, top), (400 + i * 114, VIEW_H)] for i in range(-8, 9)], sw=1.2, opacity=0.45)
    strokes(s, [[(0, y), (800, y)] for y in (top + 22, top + 52)], sw=1, opacity=0.25)
    s.line([(0, top + 1), (800, top + 1)], stroke=HIGHLIGHT, sw=1.5, opacity=0.15)


def _light(s, cx, cy, r=420, opacity=0.35):
    """The room's light: a soft warm glow around its source (top left), and the corners in shade."""
    s.circle(cx, cy, r, fill=s.radial([(0, LIGHT, opacity), (1, LIGHT, 0)]))
    s.rect(0, 0, 800, VIEW_H, fill=s.radial([(0.55, SHADOW, 0), (1, SHADOW, 0.45)], 0.5, 0.45, 0.75))


def _window(s, x, y, w, h, sky=SKY, night=False):
    s.rect(x - 8, y - 8, w + 16, h + 16, fill=vlit(s, TRIM, 1.4), stroke=OUTLINE)
    s.rect(x, y, w, h, fill=s.linear([(0, tint(sky, 0.85)), (1, tint(sky, 1.15))]), stroke=OUTLINE, sw=DETAIL_W)
    if night:
        s.circle(x + w * 0.7, y + h * 0.3, 9, fill="#f4f0d0")
    else:
        s.path("M%s %sq%s %s %s 0q%s %s %s 0z" % (n(x + w * 0.1), n(y + h * 0.75), n(w * 0.2), n(-h * 0.2),
                                                   n(w * 0.4), n(w * 0.2), n(-h * 0.3), n(w * 0.5)),
               fill="#8fb67a", opacity=0.9)
    s.line([(x + w / 2, y), (x + w / 2, y + h)], stroke=TRIM, sw=5)
    s.line([(x, y + h / 2), (x + w, y + h / 2)], stroke=TRIM, sw=5)
    s.line([(x + 6, y + h / 2 - 8), (x + w / 2 - 10, y + 8)], stroke="#ffffff", sw=3, opacity=0.35)
    s.rect(x - 14, y + h + 6, w + 28, 8, fill=vlit(s, PINE, 1.1), stroke=OUTLINE, sw=DETAIL_W)


def _lamp(s, x, y, cord=30, on=True):
    s.line([(x, 0), (x, y - 10)], stroke=OUTLINE, sw=2)
    if on:
        s.circle(x, y + 8, 70, fill=s.radial([(0, LIGHT, 0.55), (1, LIGHT, 0)]))
        s.circle(x, y + 6, 7, fill="#fff6d0")
    s.path("M%s %sh%s l%s %s h%s z" % (n(x - 8), n(y - 10), n(16), n(14), n(18), n(-44)), fill=vlit(s, "#3f5a4a", 1.4),
           stroke=OUTLINE, sw=2)


def _saw(s, x, y):
    """A hand saw hanging on the wall (a prop)."""
    s.path("M%s %sl110 -6l-4 30l-100 8z" % (n(x), n(y)), fill=lit(s, STEEL), stroke=OUTLINE, sw=2)
    for i in range(12):
        s.line([(x + 6 + i * 8.5, y + 30 - i * 0.7), (x + 10 + i * 8.5, y + 35 - i * 0.7)], stroke=OUTLINE, sw=1)
    s.path("M%s %sh-30a8 8 0 0 0 -8 8v16a8 8 0 0 0 8 8h26z" % (n(x + 2), n(y - 4)), fill=lit(s, OAK), stroke=OUTLINE,
           sw=2)
    s.rect(x - 28, y + 4, 16, 14, fill=tint(WALL, 0.9), stroke=OUTLINE, sw=1.5, rx=4)


def _workbench(s, x, y, w, h):
    """A bench standing on the floor (local coordinates of its top left)."""
    floor_shadow(s, x + w / 2, y + h, w / 2 + 10, 7)
    for lx in (x + 8, x + w - 22):
        s.rect(lx, y + 10, 14, h - 10, fill=lit(s, OAK_D, 1.3), stroke=OUTLINE, sw=2)
    s.rect(x + 8, y + h - 26, w - 16, 8, fill=lit(s, OAK_D, 1.2), stroke=OUTLINE, sw=1.5)
    board(s, x - 6, y, w + 12, 14, OAK, rx=2, grain=1)
    s.rect(x + 22, y + 14, w - 44, 36, fill=lit(s, OAK_D, 1.25), stroke=OUTLINE, sw=2)


def _planks_stack(s, x, y):
    for i in range(5):
        board(s, x + i * 3, y - i * 9, 150, 9, (PINE, OAK, PINE_D, PINE, OAK)[i], rx=1, grain=0)


def _logs(s, x, y, rows=3):
    for r in range(rows):
        for c in range(rows - r):
            cx, cy = x + c * 34 + r * 17, y - r * 28
            s.circle(cx, cy, 16, fill=lit(s, "#8b6a48"), stroke=OUTLINE, sw=2)
            s.circle(cx, cy, 11, fill=tint(PINE, 1.05), stroke=OUTLINE, sw=1)
            s.circle(cx, cy, 5, fill="none", stroke=PINE_D, sw=1)


def _barrel(s, x, y):
    floor_shadow(s, x + 30, y + 80, 36, 7)
    s.path("M%s %sq-8 40 0 80h56q8 -40 0 -80z" % (n(x + 2), n(y)), fill=lit(s, OAK), stroke=OUTLINE)
    for dy in (14, 66):
        s.line([(x - 2, y + dy), (x + 62, y + dy)], stroke=IRON_D, sw=5)
    for dx in (16, 30, 44):
        s.line([(x + dx, y + 2), (x + dx, y + 78)], stroke=OAK_D, sw=1, opacity=0.7)
    s.ellipse(x + 30, y, 28, 6, fill=lit(s, OAK_D, 1.2), stroke=OUTLINE, sw=2)


def _tins(s, x, y):
    """A wall shelf of varnish tins and brushes (a prop)."""
    board(s, x, y, 130, 10, OAK, rx=1, grain=0)
    for i, c in enumerate(("#8a4a2e", "#4a6a8a", "#b08a3a", "#5a7a4a")):
        tx = x + 8 + i * 30
        s.rect(tx, y - 26, 22, 26, fill=lit(s, c, 1.3), stroke=OUTLINE, sw=2, rx=2)
        s.rect(tx + 3, y - 18, 16, 9, fill=PAPER, opacity=0.8)
    s.line([(x + 20, y + 10), (x + 14, y + 30)], stroke=OUTLINE, sw=1.5)
    s.line([(x + 110, y + 10), (x + 116, y + 30)], stroke=OUTLINE, sw=1.5)


def _hay(s, x, y):
    floor_shadow(s, x + 60, y + 50, 64, 7)
    s.rect(x, y, 120, 50, fill=lit(s, "#d8b85a"), stroke=OUTLINE, rx=6)
    for i in range(9):
        s.line([(x + 8 + i * 13, y + 6), (x + 4 + i * 13, y + 44)], stroke="#a88a3a", sw=1.2, opacity=0.8)
    for dx in (30, 90):
        s.line([(x + dx, y), (x + dx, y + 50)], stroke=ROPE_D, sw=3)


def _doorway(s, x, y, w, h):
    """An opening to the next room: a lit passage, seen through a frame."""
    s.rect(x - 10, y - 10, w + 20, h + 10, fill=vlit(s, TRIM, 1.4), stroke=OUTLINE)
    s.rect(x, y, w, h, fill=s.linear([(0, "#e8c890"), (1, "#9a7040")]), stroke=OUTLINE, sw=DETAIL_W)
    s.polygon([(x, y + h), (x + w * 0.25, y + h * 0.6), (x + w * 0.75, y + h * 0.6), (x + w, y + h)],
              fill="#7a5a38", opacity=0.8)
    s.rect(x + w * 0.25, y + h * 0.1, w * 0.5, h * 0.5, fill="#f6e2b0", stroke=OUTLINE, sw=1)
    s.line([(x, y), (x + w * 0.25, y + h * 0.1)], stroke=OUTLINE, sw=1)
    s.line([(x + w, y), (x + w * 0.75, y + h * 0.1)], stroke=OUTLINE, sw=1)


def room(scene):
    """The background of scene 1..5: wall, floor, light, window or door and the props nobody acts on."""
    s = Svg(800, VIEW_H)
    draw_room(s, scene)
    return save(s, "room%d" % scene)


def draw_room(s, scene):
    y = lambda v: v - VIEW_Y  # noqa: E731 (stage y to the room's own)
    if scene == 1:
        _wall(s, WALL, seed=1)
        _window(s, 300, y(128), 112, 92)
        s.path("M565 %sv8a4 4 0 0 1 -6 2" % n(y(226)), stroke=IRON_D, sw=2.5)  # the rope's hook
        _floor(s)
        _workbench(s, 350, y(292), 220, 108)
        _light(s, 340, y(150))
    elif scene == 2:
        _wall(s, tint(WALL, 0.95), seed=3)
        _doorway(s, 580, y(160), 130, y(380) - y(160))
        _floor(s)
        # The winch's cable runs from its drum over a pulley to the shutter above the doorway.
        s.line([(480, y(190)), (480, y(150)), (600, y(150))], stroke=IRON_D, sw=2.5)
        s.circle(480, y(150), 7, fill=lit(s, IRON), stroke=OUTLINE, sw=2)
        _planks_stack(s, 390, y(420))
        _lamp(s, 300, y(140))
        _light(s, 300, y(150))
    elif scene == 3:
        _wall(s, tint(WALL, 1.04), seed=2)
        _window(s, 260, y(132), 96, 80)
        _tins(s, 60, y(300))
        _floor(s)
        s.rect(655, 0, 70, FLOOR_Y - VIEW_Y, fill=vlit(s, OAK_D, 1.2), stroke=OUTLINE)  # the post
        s.rect(380, y(306), 160, 10, fill=vlit(s, OAK, 1.1), stroke=OUTLINE, sw=2)  # the scale's shelf
        _logs(s, 420, y(404))
        _light(s, 280, y(150))
    elif scene == 4:
        _wall(s, tint(WALL, 0.9), seed=4)
        _window(s, 280, y(136), 90, 76)
        _floor(s, tint(FLOOR, 0.95))
        _barrel(s, 538, y(316))
        _saw(s, 460, y(250))
        _light(s, 300, y(150))
    else:
        _wall(s, tint(WALL, 0.88), seed=0)
        _window(s, 700, y(150), 60, 60, sky="#24344f", night=True)
        _floor(s, tint(FLOOR, 0.9))
        _hay(s, 40, y(350))
        # The basin's rope runs up over two pulleys to the bar of the exit door; the box's rope from
        # its cleat over a pulley of its own.
        s.line([(655, y(300)), (655, y(122)), (450, y(122)), (450, y(215))], stroke=ROPE_D, sw=3)
        s.line([(209, y(250)), (209, y(122)), (300, y(122))], stroke=ROPE_D, sw=3)
        for px in (655, 450, 209, 300):
            s.circle(px, y(122), 6, fill=lit(s, IRON), stroke=OUTLINE, sw=1.5)
        _lamp(s, 350, y(130))
        _light(s, 350, y(150), opacity=0.3)


def workshop_picture(w, h):
    """Scene 1 as the player first finds it, its objects in their places and the lever on the shelf,
    scaled to the height h and cut at the sides to w: the shell's room card and room title page."""
    k = h / VIEW_H
    out = Svg(w, h)
    out.body.append('<g%s transform="translate(%s 0) scale(%s)">' % (_ROUND, n((w - 800 * k) / 2), n4(k)))
    draw_room(out, 1)
    for shape in (cupboard_tied(), safe(), pipe_box(), shelf(), shelf_jars(), drawer(), sack()):
        _, ow, oh, draw = _DRAWN[shape["image"]]
        x, y = shape["box"][:2]
        out.body.append('<g transform="translate(%s %s)">' % (n(x), n(y - VIEW_Y)))
        draw(out, ow, oh)
        out.body.append("</g>")
    out.body.append('<g transform="translate(452 %s) scale(%s)">' % (n(160 - VIEW_Y), n4(46 / ITEM_BOX)))
    _lever(out)
    out.body.append("</g></g>")
    out.body = [line.replace(_ROUND, "") if i else line for i, line in enumerate(out.body)]
    return out


# --- objects in the rooms -----------------------------------------------------------------------------
# obj() draws one object into an Svg the size of its box and returns the content shape that shows it
# there (stage coordinates).

_DRAWN = {}  # picture path -> (name, w, h, draw), for enlarged()


def obj(name, box, draw):
    x, y, w, h = box
    s = Svg(w, h)
    draw(s, w, h)
    path = save(s, name)
    _DRAWN[path] = (name, w, h, draw)
    return {"image": path, "box": [x, y, w, h]}


def _enlarge(name, w, h, draw, k):
    """draw() at k times its size, its strokes kept at about the house weights."""
    s = Svg(round(w * k), round(h * k))
    s.body.append('<g transform="scale(%s)">' % n(k))
    draw(s, w, h)
    s.body.append("</g>")
    # Outlines keep about their weight; strokes that are material (rope, belts, pipes) grow with the object.
    s.body = [re.sub(r'stroke-width="([\d.]+)"', lambda m: 'stroke-width="%s"' % n(float(m.group(1)) * 1.3 / k), line)
              if 'stroke="%s"' % OUTLINE in line else line for line in s.body]
    return save(s, "%s-x%d" % (name, round(k * 10)))


def enlarged(shape, cx, cy, k):
    """The object of `shape` drawn k times larger, centred on (cx, cy), for a close-up."""
    name, w, h, draw = _DRAWN[shape["image"]]
    path = _enlarge(name, w, h, draw, k)
    return {"image": path, "box": [round(cx - w * k / 2, 1), round(cy - h * k / 2, 1), round(w * k), round(h * k)]}


def _doors(s, x, y, w, h, base):
    """Two closed cupboard doors side by side."""
    for dx in (0, w / 2):
        board(s, x + dx, y, w / 2, h, base, rx=2, grain=1)
        s.rect(x + dx + 8, y + 10, w / 2 - 16, h - 20, fill="none", stroke=tint(base, 0.65), sw=DETAIL_W)
    for kx in (x + w / 2 - 8, x + w / 2 + 8):
        s.circle(kx, y + h / 2, 3.5, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.2)


def cupboard_tied(rope=True):
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2 - 4, 6)
        board(s, 4, 4, w - 8, h - 12, OAK_D, rx=3, grain=0)
        _doors(s, 12, 14, w - 24, h - 40, OAK)
        if not rope:
            return
        for ry in (h * 0.35, h * 0.62):
            rope_line(s, [(6, ry - 4), (w - 6, ry + 4)], sw=5)
        # The bow that ties the two turns together over the doors' meeting edge.
        cx, cy = w / 2, h * 0.49
        rope_line(s, [(cx, h * 0.36), (cx, h * 0.62)], sw=5)
        for dx in (-1, 1):
            s.path("M%s %sc%s -14 %s -14 %s 0c%s 14 %s 14 %s 0z" % (n(cx), n(cy), n(dx * 6), n(dx * 20), n(dx * 20),
                                                                  n(-dx * 0), n(-dx * 14), n(-dx * 20)),
                   fill=ROPE, stroke=ROPE_D, sw=2)
            rope_line(s, [(cx, cy), (cx + dx * 8, cy + 20)], sw=4)
        s.circle(cx, cy, 5, fill=ROPE, stroke=ROPE_D, sw=2)
    return obj("s1-cupboard-tied" if rope else "s1-cupboard", (75, 140, 130, 260), draw)


def cupboard_open():
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2 - 4, 6)
        x0, bw = 24, w - 48
        board(s, x0, 4, bw, h - 12, OAK_D, rx=3, grain=0)
        s.rect(x0 + 8, 14, bw - 16, h - 40, fill=s.linear([(0, "#2c1d12"), (1, "#4a3220")]), stroke=OUTLINE,
               sw=DETAIL_W)
        for sy in (h * 0.3, h * 0.55, h * 0.8):
            s.rect(x0 + 8, sy, bw - 16, 6, fill=vlit(s, OAK, 1.2), stroke=OUTLINE, sw=1.2)
        s.rect(x0 + 16, h * 0.3 - 22, 18, 22, fill=lit(s, "#6a8aa0"), stroke=OUTLINE, sw=1.5, rx=2)
        # The doors swung open, seen nearly edge on.
        s.polygon([(x0 + 8, 14), (2, 24), (2, h - 36), (x0 + 8, h - 26)], fill=lit(s, OAK), stroke=OUTLINE)
        s.polygon([(w - x0 - 8, 14), (w - 2, 24), (w - 2, h - 36), (w - x0 - 8, h - 26)], fill=lit(s, OAK, 1.0),
                  stroke=OUTLINE)
        rope_line(s, [(10, h - 8), (30, h - 12), (50, h - 6)], sw=4)
    return obj("s1-cupboard-open", (51, 140, 178, 260), draw)


def safe(open_=False):
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2, 6)
        metal(s, 4, 4, w - 8, h - 14, "#4f5a52", rx=5)
        if not open_:
            s.rect(14, 14, w - 28, h - 34, fill=lit(s, "#5d6b61", 1.25), stroke=OUTLINE, sw=2, rx=3)
            for i in range(4):
                s.rect(20 + i * 18, 28, 14, 20, fill=lit(s, "#e8e0cc"), stroke=OUTLINE, sw=1.5, rx=2)
            s.circle(w / 2, h * 0.66, 9, fill=lit(s, STEEL), stroke=OUTLINE, sw=2)
            s.line([(w / 2 - 6, h * 0.66), (w / 2 + 6, h * 0.66)], stroke=OUTLINE, sw=2)
        else:
            s.rect(14, 14, w - 28, h - 34, fill=s.linear([(0, "#1d211e"), (1, "#3a403b")]), stroke=OUTLINE, sw=2)
            s.polygon([(14, 14), (0, 6), (0, h - 16), (14, h - 20)], fill=lit(s, "#5d6b61", 1.2), stroke=OUTLINE,
                      sw=2)
        for fx in (12, w - 22):
            s.rect(fx, h - 12, 10, 8, fill=IRON_D, stroke=OUTLINE, sw=1.5)
    return obj("s1-safe-open" if open_ else "s1-safe", (225, 300, 110, 110), draw)


PIPE_PATH = [(14, 30), (40, 30), (40, 70), (70, 70), (70, 30), (96, 30), (96, 86), (112, 86)]


def pipe_box(done=False):
    def draw(s, w, h):
        board(s, 2, 2, w - 4, h - 4, DARK_WOOD, rx=4, grain=0)
        s.rect(10, 10, w - 20, h - 20, fill=tint(WALL, 0.8), stroke=OUTLINE, sw=DETAIL_W)
        s.line(PIPE_PATH, stroke=OUTLINE, sw=12)
        s.line(PIPE_PATH, stroke=WATER if done else IRON, sw=7)
        if done:
            s.line(PIPE_PATH, stroke=WATER_L, sw=2, opacity=0.8)
        for x, y in PIPE_PATH[1:-1]:
            s.circle(x, y, 7, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.8)
        s.rect(82, 92, 28, 18, fill="#2a1d14" if done else lit(s, OAK), stroke=OUTLINE, sw=2, rx=2)
    return obj("s1-pipes-done" if done else "s1-pipes", (600, 130, 120, 120), draw)


def shelf():
    def draw(s, w, h):
        s.path("M12 14l10 22M%s 14l-10 22" % n(w - 12), stroke=OUTLINE, sw=3)
        board(s, 0, 4, w, 12, OAK, rx=1, grain=0)
    return obj("s1-shelf", (430, 196, 150, 40), draw)


def shelf_jars():
    def draw(s, w, h):
        for i, c in enumerate(("#6a8aa0", "#b08a3a")):
            s.rect(6 + i * 24, h - 30, 18, 30, fill=lit(s, c, 1.3), stroke=OUTLINE, sw=1.8, rx=3)
            s.rect(4 + i * 24, h - 34, 22, 6, fill=lit(s, DARK_WOOD, 1.3), stroke=OUTLINE, sw=1.5)
    return obj("s1-jars", (530, 166, 50, 34), draw)


def drawer(out=False):
    def draw(s, w, h):
        if out:
            s.polygon([(4, 4), (w - 4, 4), (w, h - 22), (0, h - 22)], fill="#2a1d14", stroke=OUTLINE, sw=2)
            board(s, 0, h - 24, w, 24, OAK, rx=2, grain=0)
            s.circle(w / 2, h - 12, 4, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.2)
        else:
            board(s, 0, 0, w, h, OAK, rx=2, grain=0)
            s.circle(w / 2, h / 2, 4, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.2)
    return obj("s1-drawer-out" if out else "s1-drawer", (410, 308, 100, 50) if out else (410, 310, 100, 28), draw)


def sack(cut=False):
    """A burlap sack slumped on the floor, its neck gathered and tied."""
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 6, w / 2 - 2, 7)
        s.path("M10 %sc-8 -22 -4 -52 16 -66c6 -4 10 -10 12 -16h34c2 6 6 12 12 16c20 14 24 44 16 66z" % n(h - 8),
               fill=lit(s, CLOTH), stroke=OUTLINE)
        # The gathered neck, its folds and the string round it.
        s.path("M36 %sl-6 -16l10 6l4 -10l6 10l6 -12l6 12l4 -8l6 10l-4 10z" % n(h - 90), fill=lit(s, CLOTH, 1.1),
               stroke=OUTLINE, sw=2)
        rope_line(s, [(36, h - 88), (74, h - 88)], sw=4)
        strokes(s, [[(30 + i * 12, h - 72), (26 + i * 13, h - 16)] for i in range(5)], stroke=tint(CLOTH, 0.72),
                sw=1, opacity=0.8)
        s.rect(62, h - 50, 20, 16, fill=tint(CLOTH, 0.85), stroke=tint(CLOTH, 0.6), sw=1, rx=2)
        if cut:
            s.path("M26 %sq28 -20 56 0q-28 18 -56 0z" % n(h - 58), fill="#2a1d14", stroke=OUTLINE, sw=2)
    return obj("s1-sack-cut" if cut else "s1-sack", (600, 300, 110, 120), draw)


# Scene 2: the saw room with the shutter door.

def pegboard(knife=False):
    def draw(s, w, h):
        board(s, 2, 2, w - 4, h - 4, PINE_D, rx=3, grain=0)
        for r in range(4):
            for c in range(6):
                s.circle(14 + c * 18, 16 + r * 22, 1.8, fill="#3a2a1c")
        s.path("M20 24v20M32 24v20", stroke=IRON_D, sw=2)
        s.path("M86 28c0 20 -16 30 -10 50", stroke=IRON_D, sw=2)
    return obj("s2-pegboard", (85, 140, 120, 100), draw)


def chest(open_=False, drums=8):
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2, 6)
        if open_:
            s.polygon([(6, 34), (w - 6, 34), (w - 14, 4), (14, 4)], fill=lit(s, OAK_D, 1.3), stroke=OUTLINE)
            s.rect(10, 30, w - 20, 14, fill="#24180f", stroke=OUTLINE, sw=2)
        else:
            s.path("M6 40v-18a16 16 0 0 1 16 -16h%sa16 16 0 0 1 16 16v18z" % n(w - 44), fill=lit(s, OAK_D, 1.3),
                   stroke=OUTLINE)
        board(s, 6, 40, w - 12, h - 50, OAK, rx=3, grain=0)
        for bx in (14, w - 22):
            s.rect(bx, 6 if not open_ else 40, 8, h - (16 if not open_ else 50), fill=lit(s, IRON), stroke=OUTLINE,
                   sw=1.5)
        s.rect(28, 52, w - 56, 26, fill=lit(s, IRON_D, 1.4), stroke=OUTLINE, sw=2, rx=2)
        for i in range(drums):
            s.rect(32 + i * (w - 64) / drums, 56, (w - 64) / drums - 2, 18, fill="#ece4d0", stroke=OUTLINE, sw=1)
        s.circle(w - 12, 66, 6, fill="#2a2420", stroke=OUTLINE, sw=1.5)
    return obj("s2-chest-open" if open_ else "s2-chest", (240, 316, 130, 104), draw)


def shutter_leaf():
    """The shutter of the doorway, drawn from its top edge down (the door's animation squeezes it up)."""
    s = Svg(150, 228)
    s.rect(0, 0, 150, 228, fill=vlit(s, "#8a8f94", 1.15, 0.85), stroke=OUTLINE)
    for i in range(1, 19):
        y = i * 12
        s.line([(2, y), (148, y)], stroke=OUTLINE, sw=1.2, opacity=0.7)
        s.line([(2, y + 2), (148, y + 2)], stroke=HIGHLIGHT, sw=1, opacity=0.2)
    s.rect(55, 206, 40, 10, fill=lit(s, IRON_D), stroke=OUTLINE, sw=1.5, rx=2)
    return save(s, "s2-shutter")


def shutter_box():
    s = Svg(170, 26)
    metal(s, 2, 2, 166, 22, IRON, rx=4)
    return save(s, "s2-shutter-box")


def screw_plate(open_=False):
    def draw(s, w, h):
        metal(s, 2, 2, w - 4, h - 4, "#7a8288", rx=3)
        if open_:
            s.rect(10, 10, w - 20, h - 20, fill="#20242a", stroke=OUTLINE, sw=2)
            s.circle(w / 2, h / 2, 6, fill=IRON_D)
        else:
            for bx, by in ((9, 9), (w - 9, 9), (9, h - 9), (w - 9, h - 9)):
                bolt(s, bx, by, 3.5)
            s.line([(16, h / 2), (w - 16, h / 2)], stroke=OUTLINE, sw=1, opacity=0.5)
    return obj("s2-plate-open" if open_ else "s2-plate", (590, 322, 60, 64), draw)


def winch(belt=False, lever=False):
    def draw(s, w, h):
        metal(s, 10, 44, w - 20, h - 54, IRON, rx=4)
        s.circle(38, 70, 20, fill=lit(s, IRON_D, 1.5), stroke=OUTLINE)
        s.circle(38, 70, 6, fill=STEEL, stroke=OUTLINE, sw=1.5)
        s.circle(60, 20, 12, fill=lit(s, IRON_D, 1.5), stroke=OUTLINE)
        s.circle(60, 20, 4, fill=STEEL, stroke=OUTLINE, sw=1.2)
        if belt:
            s.path("M26 62l24 -48M50 78l20 -54", stroke=OUTLINE, sw=6)
            s.path("M26 62l24 -48M50 78l20 -54", stroke=LEATHER, sw=3.5)
        s.rect(82, 62, 18, 18, fill="#2a2420", stroke=OUTLINE, sw=2, rx=2)
        if lever:
            _lever_arm(s, 91, 71)
    return obj("s2-winch" + ("-belt" if belt else "") + ("-lever" if lever else ""), (420, 160, 124, 140), draw)


def _lever_arm(s, px, py):
    """The winch's lever standing up from its pivot at (px, py)."""
    s.polygon([(px - 4, py + 2), (px + 16, py - 38), (px + 22, py - 35), (px + 4, py + 4)], fill=lit(s, IRON),
              stroke=OUTLINE, sw=2)
    s.circle(px + 19, py - 38, 7, fill=lit(s, RED, 1.3), stroke=OUTLINE, sw=2)
    s.circle(px, py, 4, fill=STEEL, stroke=OUTLINE, sw=1.2)


def lever_arm(k):
    """The lever alone at k times the winch's size, its pivot at (10k, 50k) of the picture."""
    return _enlarge("s2-lever", 40, 60, lambda s, w, h: _lever_arm(s, 10, 50), k)


def wheel_picture():
    """A framed drawing of the box with its three wheels, each showing the same mark (the clue)."""
    def draw(s, w, h):
        s.rect(2, 2, w - 4, h - 4, fill=lit(s, DARK_WOOD, 1.4), stroke=OUTLINE, rx=2)
        s.rect(10, 10, w - 20, h - 20, fill=PAPER, stroke=OUTLINE, sw=DETAIL_W)
        s.rect(20, 24, w - 40, h - 44, fill="none", stroke=INK, sw=1.5)
        for i in range(3):
            s.circle(w * (0.3 + 0.2 * i), h * 0.5, 10, fill="none", stroke=INK, sw=1.5)
    return obj("s2-wheel-picture", (250, 140, 100, 86), draw)


# Scene 3: the finishing room.

def glass_case(broken=False):
    def draw(s, w, h):
        board(s, 2, 2, w - 4, h - 4, OAK_D, rx=3, grain=0)
        s.rect(12, 12, w - 24, h - 30, fill="#2f2418", stroke=OUTLINE, sw=2)
        s.rect(16, h - 32, w - 32, 6, fill=vlit(s, OAK, 1.2), stroke=OUTLINE, sw=1)
        if broken:
            s.polygon([(12, 12), (40, 12), (26, 40), (12, 30)], fill=GLASS, opacity=0.5, stroke=OUTLINE, sw=1)
            s.polygon([(w - 12, h - 18), (w - 40, h - 18), (w - 20, h - 44)], fill=GLASS, opacity=0.5, stroke=OUTLINE,
                      sw=1)
    return obj("s3-case-broken" if broken else "s3-case", (80, 140, 110, 120), draw)


def drum_cabinet(open_=False):
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2, 6)
        board(s, 4, 4, w - 8, h - 14, OAK_D, rx=3, grain=0)
        if open_:
            s.rect(14, 14, w - 28, h - 34, fill="#24180f", stroke=OUTLINE, sw=2)
            s.polygon([(14, 14), (0, 8), (0, h - 14), (14, h - 20)], fill=lit(s, OAK), stroke=OUTLINE, sw=2)
        else:
            board(s, 14, 14, w - 28, h - 34, OAK, rx=2, grain=0)
            for r in range(3):
                for c in range(11):
                    s.rect(22 + c * 10.5, 24 + r * 16, 8, 11, fill="#ece4d0", stroke=OUTLINE, sw=0.8)
            s.circle(w / 2, h - 34, 5, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.2)
    return obj("s3-cabinet-open" if open_ else "s3-cabinet", (210, 290, 160, 120), draw)


def bolted_box(open_=False):
    def draw(s, w, h):
        metal(s, 2, 2, w - 4, h - 4, "#6a7278", rx=3)
        if open_:
            s.rect(14, 14, w - 28, h - 28, fill="#1d2024", stroke=OUTLINE, sw=2)
            s.circle(w / 2, h / 2, 9, fill="#0e1012")
        else:
            s.rect(12, 12, w - 24, h - 24, fill=lit(s, "#7d868c", 1.2), stroke=OUTLINE, sw=2, rx=2)
            for bx, by in ((8, 8), (w - 8, 8), (8, h - 8), (w - 8, h - 8)):
                s.path("M%s %sl3 -2l3 2v4l-3 2l-3 -2z" % (n(bx - 3), n(by - 2)), fill=lit(s, STEEL), stroke=OUTLINE,
                       sw=1.2)
            s.circle(w / 2, h / 2, 7, fill="#2a2420", stroke=OUTLINE, sw=1.5)
    return obj("s3-bolted-open" if open_ else "s3-bolted", (395, 126, 90, 84), draw)


TILE = 72  # a tile of the picture puzzle, in the close-up
# The tiles stand 90 apart (their placements), so the gaps between them show a selected tile's glow.


def tile_piece(i):
    """Face i (1..6) of the picture puzzle: the sixth of the picture in column (i-1) % 2, row (i-1) // 2.
    Each piece is its own picture, so the canvas crops it."""
    c, r = (i - 1) % 2, (i - 1) // 2
    s = Svg(TILE, TILE)
    s.body.append('<g transform="translate(%d %d)">' % (-c * TILE, -r * TILE))
    tile_picture(s, 0, 0, 2 * TILE, 3 * TILE)
    s.body.append("</g>")
    s.rect(0.75, 0.75, TILE - 1.5, TILE - 1.5, fill="none", stroke=OUTLINE, sw=1.5)
    edge_light(s, 0, 0, TILE, TILE, inset=2.5, opacity=0.25)
    return save(s, "tile%d" % i)


FRAME_BOX = (530, 130, 100, 130)


def picture_frame(solved=False):
    """The frame on the wall: solved, the whole picture; otherwise its pieces out of order and the
    top right one missing (a list of shapes)."""
    x, y, w, h = FRAME_BOX
    pw, ph = w - 20, h - 20

    def draw(s, w, h):
        s.rect(2, 2, w - 4, h - 4, fill=lit(s, BRASS, 1.1, 0.7), stroke=OUTLINE, rx=2)
        s.rect(10, 10, pw, ph, fill="#2a1d14", stroke=OUTLINE, sw=DETAIL_W)
        if solved:
            s.body.append('<g transform="translate(10 10)">')
            tile_picture(s, 0, 0, pw, ph)
            s.body.append("</g>")
            s.rect(10, 10, pw, ph, fill="none", stroke=OUTLINE, sw=DETAIL_W)
    shapes = [obj("s3-frame-solved" if solved else "s3-frame", FRAME_BOX, draw)]
    if not solved:
        cw, chh = pw / 2, ph / 3
        for slot, piece in enumerate((5, 0, 3, 4, 1, 6)):
            if piece:
                c, r = slot % 2, slot // 2
                shapes.append({"image": tile_piece(piece), "box": [x + 10 + c * cw, y + 10 + r * chh, cw, chh]})
    return shapes


def post_marks():
    """The tiny scratches on the post: too small to read without the magnifying glass."""
    def draw(s, w, h):
        s.rect(6, 10, w - 12, 34, fill=tint(OAK_D, 1.25), stroke=OUTLINE, sw=1, opacity=0.9)
        for i in range(10):
            s.line([(10 + i * 3.2, 18), (10 + i * 3.2, 22)], stroke=OUTLINE, sw=1)
            s.line([(10 + i * 3.2, 30), (10 + i * 3.2, 34)], stroke=OUTLINE, sw=1)
    return obj("s3-marks", (662, 200, 56, 54), draw)


def scale(state="lying"):
    """The balance: lying on its shelf under its hook; hung level with the sandbag in its left pan; tipped
    by the iron weight in its right pan."""
    def pan(s, px, py, load=None):
        s.line([(px, py), (px - 14, py + 36)], stroke=OUTLINE, sw=1.2)
        s.line([(px, py), (px + 14, py + 36)], stroke=OUTLINE, sw=1.2)
        if load == "bag":
            s.path("M%s %sc-3 -8 0 -16 8 -18h8c8 2 11 10 8 18z" % (n(px - 12), n(py + 36)), fill=lit(s, CLOTH),
                   stroke=OUTLINE, sw=1.5)
        if load == "weight":
            s.path("M%s %sh16l4 -16h-24z" % (n(px - 8), n(py + 36)), fill=lit(s, "#3e4146", 1.6), stroke=OUTLINE,
                   sw=1.5)
        s.path("M%s %sh32a16 7 0 0 1 -32 0z" % (n(px - 16), n(py + 36)), fill=lit(s, BRASS), stroke=OUTLINE, sw=2)

    def draw(s, w, h):
        s.circle(w / 2, 6, 4, fill="none", stroke=IRON_D, sw=2.5)
        if state == "lying":
            s.polygon([(8, h - 22), (w - 8, h - 22), (w - 8, h - 16), (8, h - 16)], fill=lit(s, BRASS), stroke=OUTLINE,
                      sw=2)
            for px in (30, w - 30):
                s.path("M%s %sh36a18 7 0 0 1 -36 0z" % (n(px - 18), n(h - 12)), fill=lit(s, BRASS), stroke=OUTLINE,
                       sw=2)
            return
        s.line([(w / 2, 10), (w / 2, 28)], stroke=STEEL, sw=3)
        tilt = 0 if state == "level" else 12
        lx, ly, rx, ry = 14, 32 - tilt, w - 14, 32 + tilt
        s.polygon([(lx, ly - 3), (rx, ry - 3), (rx, ry + 3), (lx, ly + 3)], fill=lit(s, BRASS), stroke=OUTLINE, sw=2)
        s.circle(w / 2, 32, 4, fill=STEEL, stroke=OUTLINE, sw=1.2)
        pan(s, lx, ly, "bag" if state == "level" else None)
        pan(s, rx, ry, "weight" if state == "tipped" else None)
    return obj("s3-scale-" + state, (400, 222, 120, 90), draw)


def fuse_box(fuse=False, on=False):
    def draw(s, w, h):
        metal(s, 2, 2, w - 4, h - 4, "#8a9296", rx=4)
        s.rect(12, 12, 24, 40, fill="#2a2420", stroke=OUTLINE, sw=2, rx=2)
        if fuse:
            s.rect(16, 16, 16, 32, fill=lit(s, "#ece4d2"), stroke=OUTLINE, sw=1.5, rx=2)
            s.rect(16, 14, 16, 5, fill=lit(s, BRASS), stroke=OUTLINE, sw=1)
            s.rect(16, 45, 16, 5, fill=lit(s, BRASS), stroke=OUTLINE, sw=1)
        s.rect(w - 26, 14, 12, 50, fill="#2a2420", stroke=OUTLINE, sw=1.5, rx=3)
        ky = 52 if on else 22
        s.line([(w - 20, 38), (w - 20 + (6 if on else -6), ky)], stroke=OUTLINE, sw=6)
        s.circle(w - 20 + (6 if on else -6), ky, 6, fill=lit(s, RED, 1.3), stroke=OUTLINE, sw=1.5)
        s.circle(24, h - 14, 5, fill="#7cd66a" if on else "#3a4a3a", stroke=OUTLINE, sw=1.5)
        if on:
            s.circle(24, h - 14, 10, fill=s.radial([(0, "#b8ff9a", 0.7), (1, "#b8ff9a", 0)]))
    return obj("s3-fusebox" + ("-fuse" if fuse else "") + ("-on" if on else ""), (560, 290, 80, 90), draw)


# Scene 4: the store room.

def peg_cabinet(open_=False):
    def draw(s, w, h):
        board(s, 2, 2, w - 4, h - 4, OAK_D, rx=3, grain=0)
        if open_:
            s.rect(12, 12, w - 24, h - 24, fill="#24180f", stroke=OUTLINE, sw=2)
            s.rect(12, h * 0.6, w - 24, 6, fill=vlit(s, OAK, 1.2), stroke=OUTLINE, sw=1)
            s.polygon([(12, 12), (0, 4), (0, h - 4), (12, h - 12)], fill=lit(s, OAK), stroke=OUTLINE, sw=2)
        else:
            board(s, 12, 12, w - 24, h - 24, PINE, rx=2, grain=0)
            for r in range(4):
                for c in range(5):
                    s.circle(28 + c * 19, 34 + r * 24, 4.5, fill="#2a1d14", stroke=OUTLINE, sw=1)
    return obj("s4-pegs-open" if open_ else "s4-pegs", (80, 140, 130, 150), draw)


def crate(broken=False):
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2, 6)
        if broken:
            for x, y, a in ((10, h - 22, -8), (40, h - 30, 12), (64, h - 20, -4)):
                s.body.append('<g transform="rotate(%d %d %d)">' % (a, x + 25, y + 6))
                board(s, x, y, 54, 12, PINE, rx=1, grain=0)
                s.body.append("</g>")
            board(s, 6, h - 60, w - 12, 36, PINE_D, rx=2, grain=0)
        else:
            board(s, 6, 8, w - 12, h - 18, PINE, rx=2, grain=0)
            s.line([(10, 12), (w - 10, h - 14)], stroke=PINE_D, sw=8)
            s.line([(10, 12), (w - 10, h - 14)], stroke=OUTLINE, sw=1, opacity=0.6)
            for x, y in ((14, 16), (w - 14, 16), (14, h - 18), (w - 14, h - 18)):
                s.circle(x, y, 2, fill=IRON_D)
    return obj("s4-crate-broken" if broken else "s4-crate", (230, 310, 120, 110), draw)


def small_chest(open_=False):
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2, 6)
        if open_:
            s.polygon([(6, 34), (w - 6, 34), (w - 12, 2), (12, 2)], fill=lit(s, RED, 1.0), stroke=OUTLINE)
            s.rect(10, 30, w - 20, 12, fill="#24180f", stroke=OUTLINE, sw=2)
        else:
            s.path("M6 38v-14a18 18 0 0 1 18 -18h%sa18 18 0 0 1 18 18v14z" % n(w - 48), fill=lit(s, RED, 1.1),
                   stroke=OUTLINE)
        board(s, 6, 38, w - 12, h - 48, tint(RED, 0.9), rx=3, grain=0)
        s.rect(w / 2 - 10, 32, 20, 22, fill=lit(s, BRASS), stroke=OUTLINE, sw=2, rx=2)
        s.path("M%s 40v8" % n(w / 2), stroke=OUTLINE, sw=3)
        s.circle(w / 2, 40, 2.5, fill=OUTLINE)
    return obj("s4-chest-open" if open_ else "s4-chest", (410, 320, 120, 96), draw)


def hatch(open_=False):
    def draw(s, w, h):
        if open_:
            s.polygon([(8, 10), (w - 8, 10), (w, h - 4), (0, h - 4)], fill="#120c08", stroke=OUTLINE)
            s.polygon([(8, 10), (w - 8, 10), (w - 20, -30 + 40), (20, -30 + 40)], fill=lit(s, OAK_D), stroke=OUTLINE)
        else:
            s.polygon([(8, 8), (w - 8, 8), (w, h - 4), (0, h - 4)], fill=lit(s, OAK_D, 1.2), stroke=OUTLINE)
            for i in range(1, 4):
                s.line([(8 + i * (w - 16) / 4, 8), (i * w / 4, h - 4)], stroke=OUTLINE, sw=1.2)
            s.ellipse(w / 2, h / 2 + 2, 10, 5, fill="#2a1d14", stroke=OUTLINE, sw=1.5)
    return obj("s4-hatch-open" if open_ else "s4-hatch", (566, 396, 130, 44), draw)


def seesaw(down=False):
    """A plank on a log: its high end holds a cup out of reach; weighed down, the cup comes to the floor."""
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 6, w / 2, 6)
        s.circle(w / 2, h - 22, 16, fill=lit(s, "#8b6a48"), stroke=OUTLINE, sw=2)
        s.circle(w / 2, h - 22, 10, fill=tint(PINE, 1.05), stroke=OUTLINE, sw=1)
        hi, lo = (18, h - 14)
        ly, ry = (lo, hi) if down else (hi, lo)
        s.polygon([(4, ly - 6), (w - 4, ry - 6), (w - 4, ry + 4), (4, ly + 4)], fill=lit(s, PINE), stroke=OUTLINE,
                  sw=2)
        s.path("M6 %sh30l-4 -16h-22z" % n(ly - 6), fill=lit(s, OAK_D, 1.3), stroke=OUTLINE, sw=2)
    return obj("s4-seesaw-down" if down else "s4-seesaw", (600, 270, 140, 120), draw)


# Scene 5: the loft with the exit door.

def note():
    def draw(s, w, h):
        s.polygon([(4, 6), (w - 6, 2), (w - 2, h - 4), (8, h - 2)], fill=PAPER, stroke=OUTLINE)
        s.circle(w / 2, 9, 4, fill=RED, stroke=OUTLINE, sw=1.2)
        for i in range(4):
            s.rect(10 + i * 13, 26, 10, 14, fill="none", stroke=INK, sw=1.2)
    return obj("s5-note", (85, 150, 70, 70), draw)


def cleat(state="pinned"):
    """The cleat that holds the box's rope: the rope wound on it with a rusty pin through its turns,
    wound, or let go."""
    def draw(s, w, h):
        metal(s, 26, 10, 22, 70, IRON, rx=4)
        for y in (16, 74):
            bolt(s, 37, y, 3)
        s.path("M6 40q0 -8 10 -8h42q10 0 10 8q-6 -2 -12 0v6h-38v-6q-6 -2 -12 0z", fill=lit(s, IRON_D, 1.6),
               stroke=OUTLINE, sw=2)
        if state == "free":
            rope_line(s, [(37, 0), (37, 30)], sw=6)
            s.path("M37 30c-20 6 -22 30 -4 40c14 8 24 -6 12 -14", stroke=ROPE_D, sw=8)
            s.path("M37 30c-20 6 -22 30 -4 40c14 8 24 -6 12 -14", stroke=ROPE, sw=6)
            return
        rope_line(s, [(37, 0), (37, 34)], sw=6)
        for a, b in (((16, 30), (58, 48)), ((58, 30), (16, 48)), ((14, 38), (60, 38))):
            rope_line(s, [a, b], sw=6)
        if state == "pinned":
            s.rect(2, 52, 70, 7, fill=lit(s, RUST, 1.2), stroke=OUTLINE, sw=1.5, rx=2)
            s.circle(70, 55.5, 6, fill="none", stroke=OUTLINE, sw=4)
            s.circle(70, 55.5, 6, fill="none", stroke=RUST, sw=2)
    return obj("s5-cleat-" + state, (172, 250, 74, 84), draw)


def tap(handle=False):
    def draw(s, w, h):
        s.rect(w / 2 - 6, 0, 12, 26, fill=lit(s, STEEL), stroke=OUTLINE, sw=2)
        s.path("M%s 24h34v14h-10v10h-14v-10h-10z" % n(w / 2 - 17), fill=lit(s, STEEL), stroke=OUTLINE, sw=2)
        if handle:
            s.rect(w / 2 - 2, 48, 4, h - 48, fill=WATER, opacity=0.85)
            for a in range(4):
                ang = math.radians(a * 90 + 45)
                x2, y2 = w / 2 + 13 * math.cos(ang), 15 + 13 * math.sin(ang)
                s.line([(w / 2, 15), (x2, y2)], stroke=OUTLINE, sw=6)
                s.line([(w / 2, 15), (x2, y2)], stroke=RED, sw=3.5)
                s.circle(x2, y2, 3, fill=lit(s, RED, 1.3), stroke=OUTLINE, sw=1.2)
            s.circle(w / 2, 15, 4.5, fill=lit(s, STEEL), stroke=OUTLINE, sw=1.5)
        else:
            s.rect(w / 2 - 3, 8, 6, 10, fill="#2a2420")
    return obj("s5-tap-on" if handle else "s5-tap", (575, 190, 60, 112), draw)


def basin():
    def draw(s, w, h):
        floor_shadow(s, w / 2, h - 5, w / 2, 7)
        s.path("M6 24l12 %sh%sl12 -%sz" % (n(h - 34), n(w - 48), n(h - 34)), fill=lit(s, OAK), stroke=OUTLINE)
        for dy in (20, h - 30):
            s.line([(12, dy + 10), (w - 12, dy + 10)], stroke=IRON_D, sw=4)
        s.ellipse(w / 2, 24, w / 2 - 6, 12, fill="#2a1d14", stroke=OUTLINE)
        s.line([(w / 2 + 36, 24), (w / 2 + 40, 0)], stroke=ROPE_D, sw=3)
    return obj("s5-basin", (540, 300, 150, 96), draw)


def exit_door_small():
    def draw(s, w, h):
        s.rect(0, 0, w, h - 20, fill=vlit(s, TRIM, 1.4), stroke=OUTLINE)
        board(s, 10, 10, w - 20, h - 40, OAK_D, rx=2, grain=0)
        for i in range(1, 4):
            s.line([(10 + i * (w - 20) / 4, 10), (10 + i * (w - 20) / 4, h - 30)], stroke=OUTLINE, sw=1.2, opacity=0.7)
        s.circle(w - 26, h * 0.5, 5, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.5)
        # The landing under the door, one board of it missing.
        s.rect(-2, h - 22, 50, 10, fill=lit(s, PINE_D), stroke=OUTLINE, sw=2)
        s.rect(w - 48, h - 22, 50, 10, fill=lit(s, PINE_D), stroke=OUTLINE, sw=2)
        s.line([(10, h - 12), (4, h)], stroke=OUTLINE, sw=3)
        s.line([(w - 10, h - 12), (w - 4, h)], stroke=OUTLINE, sw=3)
    return obj("s5-exit", (380, 130, 140, 200), draw)


def door_bar(lifted=False):
    """The beam across the exit door; lifted by the basin's rope, it stands up beside the door."""
    def draw(s, w, h):
        if lifted:
            board(s, 4, 2, w - 8, h - 4, OAK_D, rx=2, grain=0)
            s.circle(w / 2, 10, 3, fill=lit(s, IRON), stroke=OUTLINE, sw=1.2)
        else:
            board(s, 2, h / 2 - 8, w - 4, 16, OAK_D, rx=2, grain=0)
            for x in (10, w - 18):
                s.rect(x, h / 2 - 12, 8, 24, fill=lit(s, IRON), stroke=OUTLINE, sw=1.5)
    return obj("s5-bar-up" if lifted else "s5-bar", (356, 132, 24, 150) if lifted else (372, 200, 156, 60), draw)


def darkness():
    """Scene 5 before its light is switched on: the room in the dark, the moon in its window."""
    s = Svg(800, VIEW_H)
    s.rect(0, 0, 800, VIEW_H, fill="#07090f", opacity=0.94)
    s.rect(652, 38, 80, 80, fill="#24344f", opacity=0.5)
    s.circle(692, 64, 40, fill=s.radial([(0, "#9fb6d8", 0.25), (1, "#9fb6d8", 0)]))
    return save(s, "s5-dark")


# --- close-ups ------------------------------------------------------------------------------------------
# A close-up covers the view: the room darkened, then a panel of the room's wall seen close, on which
# the object is drawn large. Scene pictures are reused there at a larger box where their detail holds.

CLOSE = (90, 112, 620, 308)   # the close-up's panel (stage); its back controls lie below it


def resized(shape, box):
    """The same picture shown in another box."""
    return {"image": shape["image"], "box": list(box)}


def centred(shape, cx, cy, k):
    """The same picture k times its size, centred on (cx, cy)."""
    w, h = shape["box"][2] * k, shape["box"][3] * k
    return resized(shape, (round(cx - w / 2, 1), round(cy - h / 2, 1), round(w, 1), round(h, 1)))


def closeup_panel(floor=0.3):
    """The wall (and a band of floor, `floor` of its height) seen close."""
    w, h = CLOSE[2:]
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill=vlit(s, WALL, 1.1, 0.85), rx=10)
    for i in range(1, w // 62 + 1):
        s.line([(i * 62, 0), (i * 62, h * (1 - floor))], stroke=OUTLINE, sw=DETAIL_W, opacity=0.5)
    if floor:
        fy = h * (1 - floor)
        s.rect(0, fy, w, h - fy, fill=s.linear([(0, tint(FLOOR, 1.15)), (1, tint(FLOOR, 0.8))]))
        for i in range(-6, 7):
            s.line([(w / 2 + i * 70, fy), (w / 2 + i * 110, h)], stroke=OUTLINE, sw=1.2, opacity=0.4)
        s.rect(0, fy - 8, w, 8, fill=vlit(s, TRIM, 1.4), stroke=OUTLINE, sw=DETAIL_W)
    s.circle(w * 0.2, h * 0.1, w * 0.6, fill=s.radial([(0, LIGHT, 0.3), (1, LIGHT, 0)]))
    s.rect(1, 1, w - 2, h - 2, fill="none", stroke=OUTLINE, sw=OUTLINE_W, rx=10)
    return {"image": save(s, "closeup-floor" if floor else "closeup-wall"), "box": list(CLOSE)}


def drum_face():
    """A number drum of a dial lock, its digit window (digits are the content's text)."""
    s = Svg(44, 60)
    s.rect(2, 2, 40, 56, fill=s.linear([(0, "#8d8a80"), (0.3, "#f4eedc"), (0.7, "#f4eedc"), (1, "#8d8a80")]),
           stroke=OUTLINE, rx=5)
    s.line([(4, 16), (40, 16)], stroke=OUTLINE, sw=1, opacity=0.4)
    s.line([(4, 44), (40, 44)], stroke=OUTLINE, sw=1, opacity=0.4)
    s.line([(6, 6), (6, 54)], stroke=HIGHLIGHT, sw=2, opacity=0.4)
    return save(s, "drum")


def peg(up):
    """A peg of the peg board: in its hole, or pulled out."""
    s = Svg(40, 40)
    s.circle(20, 22, 15, fill=lit(s, PINE_D, 1.1), stroke=OUTLINE, sw=1.5)
    s.circle(20, 22, 9, fill="#1c120a", stroke=OUTLINE, sw=1.5)
    if up:
        s.ellipse(21, 24, 9, 4, fill=SHADOW, opacity=0.35)
        s.rect(14, 8, 12, 14, fill=lit(s, PINE, 1.2), stroke=OUTLINE, sw=1.5)
        s.ellipse(20, 8, 8, 5, fill=lit(s, tint(PINE, 1.15)), stroke=OUTLINE, sw=1.5)
    return save(s, "peg-up" if up else "peg-down")


def peg_clue():
    """The scratches on the post seen through the glass: the peg board's 4 x 5 places, a dot where a peg
    stands out, a ring where it stays in."""
    from_faces = [2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1]
    s = Svg(300, 250)
    s.circle(150, 125, 122, fill=lit(s, OAK_D, 1.35), stroke=OUTLINE)
    s.circle(150, 125, 122, fill=s.radial([(0, "#ffffff", 0.18), (1, "#ffffff", 0)], 0.35, 0.3, 0.6))
    for i, f in enumerate(from_faces):
        r, c = i // 5, i % 5
        x, y = 70 + c * 40, 65 + r * 40
        if f == 2:
            s.circle(x, y, 9, fill="#2a1a0e")
        else:
            s.circle(x, y, 9, fill="none", stroke="#2a1a0e", sw=2.5)
    s.circle(150, 125, 122, fill="none", stroke=BRASS, sw=8)
    s.circle(150, 125, 122, fill="none", stroke=OUTLINE, sw=1.5)
    return save(s, "s3-marks-clue")


def wheel_face():
    s = Svg(64, 64)
    s.circle(32, 32, 29, fill=lit(s, OAK, 1.2), stroke=OUTLINE)
    for a in range(8):
        ang = math.radians(a * 45)
        s.line([(32 + 22 * math.cos(ang), 32 + 22 * math.sin(ang)), (32 + 28 * math.cos(ang), 32 + 28 * math.sin(ang))],
               stroke=OUTLINE, sw=1.5)
    s.circle(32, 32, 18, fill=PAPER, stroke=OUTLINE, sw=1.5)
    return save(s, "wheel")


def knob():
    """The turning knob under a wheel of the box."""
    s = Svg(44, 44)
    s.circle(22, 22, 19, fill=lit(s, BRASS, 1.2), stroke=OUTLINE)
    s.path("M13 24a9 9 0 1 1 16 5", stroke=OUTLINE, sw=2.5)
    s.path("M27 31l3 -3l1 5z", fill=OUTLINE, stroke=OUTLINE, sw=1.5)
    return save(s, "knob")


# The pipe puzzle: a board of pipe pieces on a 4 x 2 grid; water comes in at the left of piece m2 and
# leaves under the fixed piece m8. Each piece is an elbow whose ends join its neighbours at 0 degrees.
PIPE_CELL = 104
PIPE_ORIGIN = (244, 196)       # centre of the top left cell (stage)
PIPE_CELLS = {2: (0, 0), 4: (0, 1), 3: (1, 1), 5: (1, 0), 6: (2, 0), 7: (2, 1), 8: (3, 1)}
# The two open ends of each piece at 0 degrees: l(eft), r(ight), u(p), d(own).
PIPE_ENDS = {2: "ld", 4: "ur", 3: "lu", 5: "dr", 6: "ld", 7: "ur", 8: "lr"}
_DIR = {"l": (-1, 0), "r": (1, 0), "u": (0, -1), "d": (0, 1)}


def pipe_cell(piece):
    cx, cy = PIPE_ORIGIN
    c, r = PIPE_CELLS[piece]
    return cx + c * PIPE_CELL, cy + r * PIPE_CELL


def _elbow(s, ends, colour, half, width):
    pts = []
    for e in ends:
        dx, dy = _DIR[e]
        pts.append((half + dx * half, half + dy * half))
    a, b = pts
    if a[0] != b[0] and a[1] != b[1]:
        s.path("M%s %sQ%s %s %s %s" % (n(a[0]), n(a[1]), n(half), n(half), n(b[0]), n(b[1])), stroke=OUTLINE,
               sw=width + 5)
        s.path("M%s %sQ%s %s %s %s" % (n(a[0]), n(a[1]), n(half), n(half), n(b[0]), n(b[1])), stroke=colour, sw=width)
    else:
        s.line([a, b], stroke=OUTLINE, sw=width + 5)
        s.line([a, b], stroke=colour, sw=width)


def pipe_piece(piece, fixed=False):
    """A pipe piece on its square plate, drawn centred (the puzzle turns it about its centre)."""
    size = PIPE_CELL - 8
    s = Svg(size, size)
    s.rect(2, 2, size - 4, size - 4, fill=lit(s, "#5a4632" if not fixed else "#4a3a2a", 1.2), stroke=OUTLINE, rx=8)
    for x, y in ((10, 10), (size - 10, 10), (10, size - 10), (size - 10, size - 10)):
        bolt(s, x, y, 3)
    _elbow(s, PIPE_ENDS[piece], IRON, size / 2, 18)
    s.circle(size / 2, size / 2, 10, fill=lit(s, BRASS), stroke=OUTLINE, sw=2)
    return save(s, "pipe-%s" % PIPE_ENDS[piece] + ("-fixed" if fixed else ""))


# The water pictures f1..f14: f1 the inlet; one per piece that the water has passed (its elbow and the
# join to the next piece), shown while every piece up to it stands right; the spills at a piece turned
# so that it sends the water out of the board.
WATER_THROUGH = {3: 2, 4: 4, 6: 3, 9: 5, 11: 6, 12: 7}
WATER_SPILL = {2: 2, 5: 4, 7: 4, 13: 3, 10: 6, 8: 7, 14: 7}


def _water_through(piece):
    s = Svg(PIPE_CELL + 16, PIPE_CELL + 16)
    _water_bend(s, piece)
    return save(s, "water-%s" % PIPE_ENDS[piece])


def _water_bend(s, piece):
    """The water through a piece's elbow and a little on into the next, in its cell drawn at (8, 8)."""
    size = PIPE_CELL
    s.body.append('<g transform="translate(8 8)">')
    a, b = PIPE_ENDS[piece]
    half = size / 2
    pts = [(half + _DIR[e][0] * half, half + _DIR[e][1] * half) for e in (a, b)]
    dx, dy = _DIR[b]
    out = (pts[1][0] + dx * 8, pts[1][1] + dy * 8)
    s.path("M%s %sQ%s %s %s %sL%s %s" % (n(pts[0][0]), n(pts[0][1]), n(half), n(half), n(pts[1][0]), n(pts[1][1]),
                                        n(out[0]), n(out[1])), stroke=WATER, sw=10)
    s.path("M%s %sQ%s %s %s %s" % (n(pts[0][0]), n(pts[0][1]), n(half), n(half), n(pts[1][0]), n(pts[1][1])),
           stroke=WATER_L, sw=3, opacity=0.8)
    s.body.append("</g>")


def _outlet(x0, y0):
    """The frame's outlet pipe from the fixed piece's right end down to the hatch, from (x0, y0)."""
    ox, oy = pipe_cell(8)[0] + PIPE_CELL / 2 - x0, pipe_cell(8)[1] - y0
    return [(ox - 4, oy), (ox + 20, oy), (ox + 20, 368 - y0)]


def _water_to_hatch(piece):
    """The water through the last turning piece, on through the fixed piece and the outlet to the hatch:
    it shows once every piece stands right."""
    x0, y0 = pipe_cell(piece)[0] - PIPE_CELL / 2 - 8, pipe_cell(piece)[1] - PIPE_CELL / 2 - 8
    size = PIPE_CELL
    s = Svg(2 * size + 48, size + 32)
    _water_bend(s, piece)
    half = size / 2
    # On through the fixed piece (its centre a cell to the right) and the outlet.
    fx, fy = pipe_cell(8)[0] - x0, pipe_cell(8)[1] - y0
    path = [(fx - half, fy)] + _outlet(x0, y0)[1:]
    s.line(path, stroke=WATER, sw=10)
    s.line([(fx - half, fy - 2)] + [(x - 2, y - 2) for x, y in path[1:-1]] + [(path[-1][0] - 2, path[-1][1])],
           stroke=WATER_L, sw=3, opacity=0.8)
    return save(s, "water-to-hatch"), (x0, y0, 2 * size + 48, size + 32)


def water_segments():
    """f -> (picture, stage box) for f1..f14."""
    seg = {}
    cx2, cy2 = pipe_cell(2)
    s = Svg(90, 16)
    s.rect(0, 3, 90, 10, fill=WATER, rx=4)
    s.line([(2, 6), (88, 6)], stroke=WATER_L, sw=3, opacity=0.8)
    seg[1] = (save(s, "water-inlet"), (cx2 - PIPE_CELL / 2 - 82, cy2 - 8, 90, 16))
    c8, r8 = PIPE_CELLS[8]
    last = next(f for f, piece in WATER_THROUGH.items() if PIPE_CELLS[piece] == (c8 - 1, r8))
    for f, piece in WATER_THROUGH.items():
        px, py = pipe_cell(piece)
        if f == last:
            seg[f] = _water_to_hatch(piece)
            continue
        seg[f] = (_water_through(piece), (px - PIPE_CELL / 2 - 8, py - PIPE_CELL / 2 - 8, PIPE_CELL + 16,
                                          PIPE_CELL + 16))
    for f, piece in WATER_SPILL.items():
        px, py = pipe_cell(piece)
        seg[f] = (water_spill(), (px + 6, py + 4, 46, 46))
    return seg


def water_spill():
    s = Svg(46, 46)
    s.path("M23 3c7 9 17 20 17 29a17 12 0 0 1 -34 0c0 -9 10 -20 17 -29z", fill=WATER, stroke=OUTLINE, sw=2)
    s.path("M16 30a8 7 0 0 0 5 8", stroke=WATER_L, sw=2.5)
    return save(s, "water-spill")


def pipes_solved():
    """The board as it stands solved, water in every pipe (frames after the last turn)."""
    x0, y0 = PIPE_ORIGIN[0] - PIPE_CELL / 2 - 80, PIPE_ORIGIN[1] - PIPE_CELL / 2 - 20
    w, h = PIPE_CELL * 4 + 120, PIPE_CELL * 2 + 40
    s = Svg(w, h)
    for piece in PIPE_CELLS:
        px, py = pipe_cell(piece)
        size = PIPE_CELL - 8
        s.body.append('<g transform="translate(%s %s)">' % (n(px - size / 2 - x0), n(py - size / 2 - y0)))
        s.rect(2, 2, size - 4, size - 4, fill=lit(s, "#5a4632", 1.2), stroke=OUTLINE, rx=8)
        _elbow(s, PIPE_ENDS[piece], WATER, size / 2, 18)
        s.circle(size / 2, size / 2, 10, fill=lit(s, BRASS), stroke=OUTLINE, sw=2)
        s.body.append("</g>")
    # The frame's inlet from the tank and its outlet down to the hatch run full as well.
    cx2, cy2 = pipe_cell(2)
    s.line([(cx2 - PIPE_CELL / 2 - 26 - x0, cy2 - y0), (cx2 - PIPE_CELL / 2 + 6 - x0, cy2 - y0)], stroke=WATER, sw=16)
    s.line(_outlet(x0, y0), stroke=WATER, sw=16)
    return {"image": save(s, "pipes-solved"), "box": [x0, y0, w, h]}


def pipe_frame():
    """The box around the pipe board: the tank on the left, the outlet and the reward's hatch under it."""
    x, y = 110, 118
    s = Svg(580, 296)
    board(s, 2, 2, 576, 292, DARK_WOOD, rx=8, grain=0)
    s.rect(14, 14, 552, 268, fill=tint(WALL, 0.75), stroke=OUTLINE, sw=DETAIL_W, rx=4)
    metal(s, 18, 40, 40, 90, "#5d7080", rx=6)
    s.rect(22, 70, 32, 56, fill=WATER, opacity=0.85)
    s.line([(58, 78), (80, 78)], stroke=OUTLINE, sw=21)
    s.line([(58, 78), (80, 78)], stroke=IRON, sw=16)
    s.line(_outlet(x, y), stroke=OUTLINE, sw=21)
    s.line(_outlet(x, y), stroke=IRON, sw=16)
    return {"image": save(s, "pipes-frame"), "box": [x, y, 580, 296]}


def hatch_in_pipes(open_):
    s = Svg(80, 50)
    if open_:
        s.rect(2, 2, 76, 46, fill="#1c140e", stroke=OUTLINE, rx=3)
    else:
        board(s, 2, 2, 76, 46, OAK, rx=3, grain=1)
        s.circle(40, 25, 4, fill=lit(s, BRASS), stroke=OUTLINE, sw=1.2)
    return save(s, "pipes-hatch-open" if open_ else "pipes-hatch")


def slit():
    s = Svg(120, 34)
    s.path("M4 17q56 -22 112 0q-56 18 -112 0z", fill="#2a1d14", stroke=OUTLINE, sw=2)
    return save(s, "slit")


def crack():
    s = Svg(120, 120)
    for a in range(0, 360, 45):
        ang = math.radians(a + 10)
        s.line([(60, 60), (60 + 50 * math.cos(ang), 60 + 50 * math.sin(ang)),
                (60 + 58 * math.cos(ang + 0.2), 60 + 58 * math.sin(ang + 0.2))], stroke="#ffffff", sw=2, opacity=0.9)
    s.circle(60, 60, 16, fill="none", stroke="#ffffff", sw=1.5, opacity=0.8)
    return save(s, "crack")


def shards():
    s = Svg(160, 60)
    for x, y, w in ((10, 40, 24), (44, 28, 30), (86, 44, 22), (120, 30, 28)):
        s.polygon([(x, y + 12), (x + w * 0.4, y), (x + w, y + 14)], fill=GLASS, stroke=OUTLINE, sw=1.2, opacity=0.85)
    return save(s, "shards")


def light_rays():
    s = Svg(300, 300)
    s.polygon([(120, 0), (180, 0), (300, 300), (0, 300)], fill=s.linear([(0, "#fff6d8", 0.9), (1, "#fff6d8", 0)]))
    return save(s, "rays")


def daylight():
    s = Svg(800, 376)
    s.rect(0, 0, 800, 376, fill=s.radial([(0, "#fffbe8"), (1, "#ffe2a0")], 0.5, 0.4, 0.8))
    return save(s, "daylight")


def ghost_ladder():
    """Where the ladder goes: its outline on the wall, dashed by short strokes."""
    s = Svg(90, 150)
    segs = [[(x + 4, y), (x + 4, y + 8)] for x in (6, 76) for y in range(0, 150, 14)]
    segs += [[(x, 18 + i * 28), (x + 8, 18 + i * 28)] for i in range(5) for x in range(12, 76, 14)]
    strokes(s, segs, stroke="#ffffff", sw=3, opacity=0.7)
    return save(s, "ladder-ghost")


def ghost_rail():
    s = Svg(300, 30)
    strokes(s, [[(x, 15), (x + 11, 15)] for x in range(0, 300, 20)], stroke="#ffffff", sw=4, opacity=0.75)
    return save(s, "rail-ghost")


def rung_slot(filled):
    s = Svg(40, 80)
    s.rect(12, 2, 16, 76, fill="none")
    if filled:
        s.rect(6, 4, 28, 72, fill=lit(s, PINE), stroke=OUTLINE, rx=6)
        s.line([(12, 10), (12, 70)], stroke=HIGHLIGHT, sw=2, opacity=0.3)
    else:
        strokes(s, [[(20, y), (20, y + 7)] for y in range(6, 76, 14)], stroke="#ffffff", sw=3, opacity=0.6)
    return save(s, "rung-in" if filled else "rung-slot")


def plain_rail(length=330, base=PINE):
    s = Svg(length, 30)
    s.rect(2, 2, length - 4, 26, fill=lit(s, base), stroke=OUTLINE, rx=5)
    s.line([(10, 8), (length - 10, 8)], stroke=HIGHLIGHT, sw=2, opacity=0.3)
    return save(s, "rail-%s" % ("pine" if base == PINE else "oak"))


def plate(name, w, h, base, recesses, handle=None):
    """A lock's front plate: recesses (x, y, w, h) where its drums or pegs sit."""
    s = Svg(w, h)
    metal(s, 2, 2, w - 4, h - 4, base, rx=10)
    for x in (14, w - 14):
        for y in (14, h - 14):
            bolt(s, x, y, 4)
    for rx, ry, rw, rh in recesses:
        s.rect(rx, ry, rw, rh, fill="#1c1a18", stroke=OUTLINE, sw=2, rx=5)
    if handle:
        hx, hy = handle
        s.circle(hx, hy, 20, fill=lit(s, STEEL), stroke=OUTLINE)
        s.line([(hx - 16, hy), (hx + 16, hy)], stroke=OUTLINE, sw=4)
    return save(s, name)


def crank_socket(fitted):
    s = Svg(70, 90)
    s.circle(35, 30, 22, fill=lit(s, IRON_D, 1.5), stroke=OUTLINE)
    s.rect(27, 22, 16, 16, fill="#0e0c0a", stroke=OUTLINE, sw=1.5)
    if fitted:
        s.path("M35 30v40h-22", stroke=OUTLINE, sw=10)
        s.path("M35 30v40h-22", stroke=IRON, sw=6)
        s.rect(2, 60, 16, 22, fill=lit(s, DARK_WOOD, 1.5), stroke=OUTLINE, rx=6)
        s.rect(28, 23, 14, 14, fill=lit(s, IRON), stroke=OUTLINE, sw=1.5)
    return save(s, "crank-in" if fitted else "crank-socket")


def exit_view(stage):
    """The exit door seen close: the door up high, its landing (a board missing; the plank laid with its
    nails standing; the landing nailed) and, once nailed, where a ladder must stand."""
    w, h = CLOSE[2:]
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill=vlit(s, tint(WALL, 0.9), 1.1, 0.8), rx=10)
    for i in range(1, w // 62 + 1):
        s.line([(i * 62, 0), (i * 62, h)], stroke=OUTLINE, sw=DETAIL_W, opacity=0.5)
    s.rect(0, h - 30, w, 30, fill=vlit(s, FLOOR, 1.1), rx=4)
    dx, dy, dw, dh = 230, 16, 160, 170
    s.rect(dx - 12, dy - 12, dw + 24, dh + 12, fill=vlit(s, TRIM, 1.4), stroke=OUTLINE)
    board(s, dx, dy, dw, dh, OAK_D, rx=2, grain=0)
    for i in range(1, 4):
        s.line([(dx + i * dw / 4, dy), (dx + i * dw / 4, dy + dh)], stroke=OUTLINE, sw=1.2, opacity=0.7)
    s.circle(dx + dw - 20, dy + dh / 2, 7, fill=lit(s, BRASS), stroke=OUTLINE, sw=2)
    s.line([(dx + 10, dy + 40), (dx + dw - 10, dy + 40)], stroke=IRON_D, sw=5)
    # The landing: joists, and three boards of which the middle one is missing.
    ly = dy + dh
    for jx in (dx - 30, dx + dw + 20):
        s.rect(jx, ly, 12, 60, fill=lit(s, DARK_WOOD, 1.3), stroke=OUTLINE, sw=2)
    board(s, dx - 40, ly, 80, 16, PINE_D, rx=2, grain=0)
    board(s, dx + dw - 40, ly, 80, 16, PINE_D, rx=2, grain=0)
    if stage == "gap":
        s.rect(dx + 40, ly + 2, dw - 80, 12, fill="#1c140e", stroke=OUTLINE, sw=1.5)
    else:
        board(s, dx + 40, ly, dw - 80, 16, PINE, rx=2, grain=0)
        for nx in (dx + 52, dx + dw - 52):
            if stage == "plank":
                s.line([(nx, ly + 4), (nx, ly - 12)], stroke=STEEL, sw=3)
                s.rect(nx - 4, ly - 15, 8, 3, fill=STEEL, stroke=OUTLINE, sw=1)
            else:
                s.circle(nx, ly + 8, 3, fill=STEEL, stroke=OUTLINE, sw=1)
    s.rect(1, 1, w - 2, h - 2, fill="none", stroke=OUTLINE, sw=OUTLINE_W, rx=10)
    return {"image": save(s, "exit-" + stage), "box": list(CLOSE)}


def door_leaf():
    """The exit door's leaf alone, hinged on its left edge (the escape swings it open)."""
    s = Svg(160, 170)
    board(s, 0, 0, 160, 170, OAK_D, rx=2, grain=0)
    for i in range(1, 4):
        s.line([(i * 40, 0), (i * 40, 170)], stroke=OUTLINE, sw=1.2, opacity=0.7)
    s.circle(140, 85, 7, fill=lit(s, BRASS), stroke=OUTLINE, sw=2)
    s.line([(10, 40), (150, 40)], stroke=IRON_D, sw=5)
    return save(s, "exit-leaf")


def doorway_light():
    s = Svg(160, 170)
    s.rect(0, 0, 160, 170, fill=s.linear([(0, "#fffbe8"), (1, "#ffd98a")]))
    s.path("M0 120q40 -30 80 -10q40 20 80 -6v66h-160z", fill="#9cc27a")
    s.circle(110, 46, 16, fill="#fff6c8")
    return save(s, "exit-daylight")


def paper_sheet(w, h, name, pin=False):
    s = Svg(w, h)
    s.polygon([(6, 8), (w - 4, 2), (w - 8, h - 4), (2, h - 8)], fill=PAPER, stroke=OUTLINE)
    s.polygon([(w - 4, 2), (w - 8, h - 4), (w - 30, h - 20)], fill=tint(PAPER, 0.9), opacity=0.7)
    for i in range(3):
        s.line([(20, h - 40 + i * 10), (w - 40, h - 42 + i * 10)], stroke=INK, sw=1, opacity=0.25)
    if pin:
        s.circle(w / 2, 14, 7, fill=lit(s, RED, 1.3), stroke=OUTLINE, sw=1.5)
    return save(s, name)


def digit_box(w=40, h=50):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, fill="none", stroke=INK, sw=2, rx=4)
    return save(s, "digit-box")


def box_front(straps):
    """The strapped box seen close, its three wheels' windows (the wheels are the content's)."""
    s = Svg(340, 200)
    floor_shadow(s, 170, 192, 160, 7)
    board(s, 6, 36, 328, 150, OAK, rx=6, grain=2)
    s.polygon([(6, 36), (26, 6), (314, 6), (334, 36)], fill=lit(s, OAK_D, 1.3), stroke=OUTLINE)
    for i in range(3):
        s.circle(90 + i * 80, 110, 38, fill="#241a10", stroke=OUTLINE)
    if straps:
        for sx in (46, 274):
            s.rect(sx, 4, 22, 184, fill=lit(s, LEATHER, 1.2), stroke=OUTLINE, rx=3)
            s.rect(sx - 3, 96, 28, 22, fill="none", stroke=BRASS, sw=4, rx=3)
    return save(s, "box-straps" if straps else "box-front")


def box_open():
    s = Svg(340, 200)
    floor_shadow(s, 170, 192, 160, 7)
    s.rect(14, 20, 312, 30, fill="#241a10", stroke=OUTLINE, rx=4)
    board(s, 6, 46, 328, 140, OAK, rx=6, grain=2)
    s.polygon([(14, 22), (40, -30 + 34), (300, 4), (326, 22)], fill=lit(s, OAK_D, 1.3), stroke=OUTLINE)
    return save(s, "box-open")


def basin_top():
    """The basin seen from above, its drain hole in the bottom and the tap's trickle running into it."""
    s = Svg(360, 250)
    s.ellipse(180, 130, 170, 110, fill=lit(s, OAK), stroke=OUTLINE)
    for a in range(0, 360, 30):
        ang = math.radians(a)
        s.line([(180 + 150 * math.cos(ang), 130 + 92 * math.sin(ang)), (180 + 170 * math.cos(ang),
                                                                        130 + 110 * math.sin(ang))],
               stroke=OUTLINE, sw=1.2, opacity=0.6)
    s.ellipse(180, 130, 150, 92, fill=s.radial([(0, "#3a2818"), (1, "#24180e")]), stroke=OUTLINE)
    s.ellipse(180, 140, 22, 14, fill="#0a0806", stroke=STEEL, sw=4)
    s.rect(256, 0, 6, 100, fill=WATER, opacity=0.85)
    s.ellipse(259, 104, 12, 5, fill=WATER_L, opacity=0.8)
    return save(s, "s5-basin-top")


def water_surface():
    s = Svg(300, 184)
    s.ellipse(150, 92, 148, 90, fill=s.radial([(0, WATER_L), (1, WATER)], 0.4, 0.35, 0.7), stroke=OUTLINE, sw=1.5,
              opacity=0.92)
    s.path("M70 80q30 -12 60 0M170 110q30 -12 60 0", stroke="#ffffff", sw=2, opacity=0.6)
    return save(s, "water-surface")


def post_close():
    """The post seen close: the scratches are there, too small to read."""
    s = Svg(200, 300)
    s.rect(30, 0, 140, 300, fill=vlit(s, OAK_D, 1.3, 0.9), stroke=OUTLINE)
    for x in (60, 100, 140):
        s.path("M%d 0q8 150 0 300" % x, stroke=tint(OAK_D, 0.75), sw=1, opacity=0.8)
    s.rect(78, 130, 44, 34, fill=tint(OAK_D, 1.35), stroke=OUTLINE, sw=1)
    for i in range(10):
        s.line([(82 + i * 4, 138), (82 + i * 4, 142)], stroke=OUTLINE, sw=1)
        s.line([(82 + i * 4, 152), (82 + i * 4, 156)], stroke=OUTLINE, sw=1)
    return save(s, "s3-post")


def rope_piece(length=100):
    s = Svg(8, length)
    s.rect(1, 0, 6, length, fill=ROPE, stroke=ROPE_D, sw=1.5)
    for y in range(4, length, 8):
        s.line([(1.5, y), (6.5, y + 3)], stroke=ROPE_D, sw=1)
    return save(s, "rope-%d" % length)


def standing_ladder():
    s = Svg(84, 124)
    ladder(s, 2, 2, 80, 120, 5)
    return save(s, "exit-ladder")


def _bottle_open(s):
    s.path("M26 8h12v10c8 4 10 10 10 16v20a4 4 0 0 1 -4 4h-24a4 4 0 0 1 -4 -4v-20c0 -6 2 -12 10 -16z",
           fill=lit(s, "#3f7d4c", 1.4, 0.8), stroke=OUTLINE)
    s.ellipse(32, 8, 6, 2, fill="#1c2a1e", stroke=OUTLINE, sw=1.2)
    s.rect(20, 32, 24, 14, fill=PAPER, stroke=OUTLINE, sw=1.2)
    s.line([(21, 26), (21, 52)], stroke=HIGHLIGHT, sw=2.5, opacity=0.35)


def drawing_big(name, draw, size):
    """A 64-unit drawing (an item's kind) at `size` units."""
    s = Svg(ITEM_BOX, ITEM_BOX)
    draw(s)
    save(s, name)
    return _enlarge(name, ITEM_BOX, ITEM_BOX, lambda s, w, h: draw(s), size / ITEM_BOX)


def bottle_open(size):
    return drawing_big("bottle-open", _bottle_open, size)


def hanging_box():
    s = Svg(70, 60)
    _box(s, 4, 10, 62, 46)
    s.line([(35, 0), (35, 10)], stroke=ROPE_D, sw=3)
    return save(s, "s5-box-hanging")


def sparkle():
    """The tiny white glint beside a pickup."""
    s = Svg(14, 14)
    glint(s, 7, 7, 1.2)
    return save(s, "glint")


def case_shapes():
    """The glass case with the magnifying glass behind its glass (closed look), and broken open."""
    closed = glass_case()
    lens = {"image": item_picture(6), "box": [113, 178, 44, 44]}
    glass = {"image": glass_front(), "box": [92, 152, 86, 90]}
    return [closed, lens, glass], glass_case(True)


def glass_front():
    s = Svg(86, 90)
    s.rect(0, 0, 86, 90, fill=GLASS, opacity=0.3)
    s.line([(10, 80), (38, 10)], stroke="#ffffff", sw=3, opacity=0.6)
    s.line([(24, 80), (50, 18)], stroke="#ffffff", sw=1.5, opacity=0.5)
    return save(s, "s3-glass")


def tiles_board():
    s = Svg(208, 298)
    board(s, 0, 0, 208, 298, BRASS_D, rx=4, grain=0)
    s.rect(12, 12, 184, 274, fill="#2a1d14", stroke=OUTLINE, sw=DETAIL_W)
    return {"image": save(s, "tiles-board"), "box": [296, 116, 208, 298]}


def tiles_solved():
    s = Svg(200, 290)
    s.rect(1, 1, 198, 288, fill=lit(s, BRASS, 1.1, 0.7), stroke=OUTLINE, rx=3)
    s.body.append('<g transform="translate(10 10)">')
    tile_picture(s, 0, 0, 180, 270)
    s.body.append("</g>")
    s.rect(10, 10, 180, 270, fill="none", stroke=OUTLINE, sw=DETAIL_W)
    return save(s, "tiles-solved")


def niche():
    s = Svg(200, 280)
    s.rect(0, 0, 200, 280, fill=vlit(s, WALL, 1.05, 0.85), rx=4)
    s.rect(30, 40, 140, 200, fill=s.linear([(0, "#1c130c"), (1, "#3a2818")]), stroke=OUTLINE, rx=4)
    s.rect(30, 200, 140, 10, fill=vlit(s, OAK, 1.2), stroke=OUTLINE, sw=1.5)
    return save(s, "niche")


def water_level():
    s = Svg(132, 22)
    s.ellipse(66, 11, 64, 10, fill=s.radial([(0, WATER_L), (1, WATER)], 0.4, 0.4, 0.7), stroke=OUTLINE, sw=1.5)
    s.path("M30 9q14 -5 28 0M74 13q14 -5 28 0", stroke="#ffffff", sw=1.5, opacity=0.6)
    return save(s, "water-level")


def strap_piece():
    s = Svg(30, 90)
    s.rect(4, 2, 22, 86, fill=lit(s, LEATHER, 1.2), stroke=OUTLINE, rx=3)
    return save(s, "strap")


def hatch_top(open_=False):
    """The floor hatch seen from above: its planks, hinges and the socket of its missing ring; open,
    the lid stands up and the hole shows."""
    s = Svg(320, 220)
    s.rect(0, 20, 320, 200, fill=s.linear([(0, tint(FLOOR, 1.2)), (1, tint(FLOOR, 0.9))]), rx=8)
    strokes(s, [[(0, 60 + i * 40), (320, 60 + i * 40)] for i in range(4)], sw=1.2, opacity=0.5)
    if open_:
        s.rect(40, 60, 240, 150, fill=s.linear([(0, "#0c0805"), (1, "#2a1d12")]), stroke=OUTLINE)
        board(s, 40, 0, 240, 64, OAK_D, rx=3, grain=1)
        strokes(s, [[(40 + i * 60, 2), (40 + i * 60, 62)] for i in range(1, 4)], sw=1.2)
    else:
        board(s, 40, 60, 240, 150, OAK_D, rx=3, grain=0)
        strokes(s, [[(40 + i * 60, 62), (40 + i * 60, 208)] for i in range(1, 4)], sw=1.2)
        for hx in (70, 220):
            s.rect(hx, 56, 30, 14, fill=lit(s, IRON), stroke=OUTLINE, sw=1.5, rx=2)
        s.circle(160, 136, 16, fill="#1c120a", stroke=OUTLINE, sw=2)
        s.circle(160, 136, 7, fill=lit(s, BRASS_D), stroke=OUTLINE, sw=1.2)
    return save(s, "s4-hatch-top-open" if open_ else "s4-hatch-top")
