"""The shell's pictures and the interface pieces every game shares (docs/art.md): the app's emblem, the
backdrops, the three room pictures, the padlock, the icons, the buttons with their pressed looks, the
scene arrows and the strip. Used by tools/gen_shell_content.py and tools/gen_controller_content.py.

Pictures are written to content/art/shell/ in stage units; content shapes come from the small builders
at the end (button(), pill(), ...), each drawn centred or at its box as its docstring says.
"""
import math

import art_game1
import content_kit
from art_kit import DETAIL_W, GOLD, HIGHLIGHT, INK, OUTLINE, OUTLINE_W, PALETTES, PAPER, SHADOW, Svg, n, picture, \
    scaled, shade

NIGHT = PALETTES["shell"]["shade"]      # the shell's backdrop
NIGHT_HI = PALETTES["shell"]["wall"]
PANEL = "#2e3d4f"                       # dialogs, secondary buttons, the strip
PANEL_EDGE = "#8fa3bf"                  # the light outline of a secondary button or a panel
TILE = "#3d4f66"                        # an item's tile in the strip
TEXT = "#ffffff"
MUTED = "#c9d3e0"                       # second lines, labels of a value
DIM = "#0b0f1acc"                       # the veil behind a dialog
CARD = "#24324a"

# How each room is named on its card, on its title page and in its captions (docs/art.md).
ROOMS = {1: "The Workshop", 2: "The Clock Cellar", 3: "The Town House"}

SIZES = dict(title=32, heading=22, body=18, small=16, least=13)


def room_label(game):
    return "Room %d" % game


# --- content shapes ---------------------------------------------------------------------------------

def rrect(x, y, w, h, fill=None, outline=None, width=1.5, radius=8, hit=False):
    """A rounded rectangle in the house style's weight and corner."""
    return content_kit.rect(x, y, w, h, fill=fill, outline=outline, width=width, hit=hit, radius=radius)


def words(t, x, y, w, h, size=SIZES["body"], color=TEXT, align="center"):
    """A text shape at the house style's body size."""
    return content_kit.text(t, x, y, w, h, size=size, color=color, align=align)


def shifted(shape, dy):
    """The shape moved dy units down."""
    s = dict(shape)
    for key in ("rect", "roundrect", "ellipse", "box"):
        if key in s:
            b = list(s[key])
            b[1] += dy
            s[key] = b
    for key in ("line", "polygon"):
        if key in s:
            s[key] = [[p[0], p[1] + dy] for p in s[key]]
    return s


def pressed(shape):
    """The held look of a shape: 2 units lower and its fill darker; a shadow (no hit, marked by its
    colour) stays where it is."""
    if shape.get("shadow"):
        return {k: v for k, v in shape.items() if k != "shadow"}
    s = shifted(shape, 2)
    if "fill" in s and "image" not in s:
        s["fill"] = shade(s["fill"], 0.78)
    return s


def spans_with_down(spans):
    """Look spans followed by their held looks (docs/content-format.md, `down`)."""
    out = []
    for span in spans:
        out.append({"frames": span["frames"], "shapes": [strip_marks(s) for s in span["shapes"]]}
                   if "frames" in span else {"shapes": [strip_marks(s) for s in span["shapes"]]})
    for span in spans:
        d = {"down": True, "shapes": [pressed(s) for s in span["shapes"]]}
        if "frames" in span:
            d = {"frames": span["frames"], "down": True, "shapes": d["shapes"]}
        out.append(d)
    return out


def strip_marks(shape):
    return {k: v for k, v in shape.items() if k != "shadow"}


def shadow(x, y, w, h, radius):
    s = rrect(x + 1, y + 3, w, h, fill="#00000066", radius=radius)
    s["shadow"] = True
    return s


BUTTON_STYLES = {
    # fill, text colour, outline
    "primary": (GOLD, INK, shade(GOLD, 0.62)),
    "secondary": (PANEL, TEXT, PANEL_EDGE),
    "disabled": ("#2e3d4f66", "#ffffff66", "#8fa3bf66"),
}


def button_shapes(label, x, y, w, h, style="primary", size=SIZES["body"], icon=None, radius=None):
    """A labelled button in its box, optionally with an icon picture (art/shell/NAME.svg) before the label."""
    fill, ink, edge = BUTTON_STYLES[style]
    r = radius if radius is not None else min(12, h / 2)
    shapes = []
    if style != "disabled":
        shapes.append(shadow(x, y, w, h, r))
    shapes.append(rrect(x, y, w, h, fill=fill, outline=edge, width=1.5, radius=r, hit=True))
    if style != "disabled":
        shapes.append(rrect(x + 3, y + 2, w - 6, h * 0.42, fill="#ffffff%s" % ("38" if style == "primary" else "14"),
                            radius=max(2, r - 3)))
    tx, tw = x, w
    if icon:
        s = min(28, h - 16)
        shapes.append(picture("shell/%s.svg" % icon, x + 14, y + (h - s) / 2, s, s))
        tx, tw = x + 14 + s, w - 14 - s - 8
    shapes.append(words(label, tx, y, tw, h, size=size, color=ink))
    return shapes


def button(label, x, y, w, h, style="primary", size=SIZES["body"], icon=None, frames=None):
    """A button symbol whose box is (x, y, w, h) in its own coordinates, with its pressed look."""
    span = {"shapes": button_shapes(label, x, y, w, h, style, size, icon)}
    if frames is not None:
        span["frames"] = frames
    spans = [span]
    sym = {"kind": "button", "looks": spans_with_down(spans) if style != "disabled" else
           [{"shapes": [strip_marks(s) for s in span["shapes"]]}]}
    return sym


def icon_button_shapes(icon, cx, cy, r=20):
    """A round button centred on (cx, cy) holding an icon picture."""
    return [shadow(cx - r, cy - r, 2 * r, 2 * r, r),
            {"ellipse": [cx - r, cy - r, 2 * r, 2 * r], "fill": PANEL, "outline": PANEL_EDGE, "width": 1.5,
             "hit": True},
            {"ellipse": [cx - r + 4, cy - r + 2, 2 * r - 8, r * 0.9], "fill": "#ffffff14"},
            picture("shell/%s.svg" % icon, cx - 12, cy - 12, 24, 24)]


def veil(hit=True):
    s = {"rect": [0, 0, 800, 480], "fill": DIM}
    if hit:
        s["hit"] = True
    return s


def panel_shapes(x, y, w, h, edge=GOLD):
    return [shadow(x, y, w, h, 16),
            rrect(x, y, w, h, fill=PANEL, outline=edge, width=2, radius=16, hit=True),
            rrect(x + 4, y + 4, w - 8, 40, fill="#ffffff0c", radius=12)]


# --- pictures ---------------------------------------------------------------------------------------

def _stars(svg, box, count, seed, r=1.2):
    x0, y0, w, h = box
    for i in range(count):
        a = (seed * 7919 + i * 104729) % 1000 / 1000
        b = (seed * 31 + i * 15485863) % 997 / 997
        svg.circle(x0 + a * w, y0 + b * h, r * (0.6 + (i % 3) * 0.3), fill="#ffffff", opacity=0.35 + (i % 4) * 0.15)


def backdrop():
    """The night-blue backdrop of the loading, title and level-select pages: a soft light from the top left."""
    svg = Svg(800, 480)
    sky = svg.linear([(0, NIGHT_HI), (1, NIGHT)])
    svg.rect(0, 0, 800, 480, fill=sky)
    glow = svg.radial([(0, "#3b4a72", 0.9), (1, "#3b4a72", 0)], cx=0.2, cy=0.1, r=0.7)
    svg.rect(0, 0, 800, 480, fill=glow)
    _stars(svg, (0, 0, 800, 300), 40, 3)
    floor = svg.linear([(0, "#000000", 0), (1, "#000000", 0.45)])
    svg.rect(0, 330, 800, 150, fill=floor)
    return svg.save("shell/backdrop.svg")


def emblem(size=160):
    """The app's emblem: a gold medallion with a keyhole that lets out warm light."""
    svg = Svg(160, 160)
    c = 80
    svg.circle(c + 3, c + 5, 74, fill=SHADOW, opacity=0.3)
    ring = svg.linear([(0, "#ffe08a"), (0.5, GOLD), (1, "#b87a1c")], x2=1, y2=1)
    svg.circle(c, c, 74, fill=ring, stroke=OUTLINE, sw=OUTLINE_W)
    inner = svg.radial([(0, "#34467a"), (1, "#141b2e")], cx=0.4, cy=0.35, r=0.7)
    svg.circle(c, c, 58, fill=inner, stroke=OUTLINE, sw=DETAIL_W)
    for i in range(12):  # notches of the ring
        a = i * math.pi / 6
        svg.line([(c + 64 * math.cos(a), c + 64 * math.sin(a)), (c + 71 * math.cos(a), c + 71 * math.sin(a))],
                 stroke="#8a5a12", sw=DETAIL_W)
    light = svg.radial([(0, "#fff2c4", 0.95), (1, "#ffd98a", 0)], r=0.5)
    svg.circle(c, c + 6, 44, fill=light)
    key = svg.linear([(0, "#fff6d8"), (1, GOLD)])
    svg.path("M%s %s a17 17 0 1 1 14 0 l9 38 h-32 z" % (n(c - 7), n(c - 2)), fill=key, stroke=OUTLINE, sw=OUTLINE_W)
    svg.circle(c, c - 16, 6, fill="#141b2e")
    svg.polygon([(c - 4, c - 12), (c + 4, c - 12), (c + 7, c + 26), (c - 7, c + 26)], fill="#141b2e")
    svg.path("M%s %s a66 66 0 0 1 78 -38" % (n(c - 56), n(c - 14)), stroke=HIGHLIGHT, sw=3, opacity=0.35)
    out = svg if size == 160 else scaled(svg, size, size)
    return out.save("shell/emblem.svg" if size == 160 else "shell/emblem-%d.svg" % size)


def title_door():
    """The title page's picture: a heavy door in a stone arch, ajar, warm light falling out of it."""
    svg = Svg(300, 330)
    svg.ellipse(150, 268, 150, 30, fill=SHADOW, opacity=0.35)
    spill = svg.radial([(0, "#ffd98a", 0.55), (1, "#ffd98a", 0)], cx=0.5, cy=0.2, r=0.6)
    svg.polygon([(118, 258), (196, 258), (290, 330), (40, 330)], fill=spill)
    stone = svg.linear([(0, "#59627a"), (1, "#363d52")])
    svg.path("M40 262 V110 a110 110 0 0 1 220 0 V262 z", fill=stone, stroke=OUTLINE, sw=OUTLINE_W)
    for y in (140, 180, 220):  # courses of the stone
        svg.line([(40, y), (78, y)], stroke=OUTLINE, opacity=0.6)
        svg.line([(222, y), (260, y)], stroke=OUTLINE, opacity=0.6)
    for a in range(0, 181, 30):
        t = math.radians(180 + a)
        svg.line([(150 + 72 * math.cos(t), 110 + 72 * math.sin(t)), (150 + 110 * math.cos(t), 110 + 110 * math.sin(t))],
                 stroke=OUTLINE, opacity=0.6)
    glow = svg.linear([(0, "#fff4cf"), (1, "#ffc861")])
    svg.path("M78 262 V112 a72 72 0 0 1 144 0 V262 z", fill=glow, stroke=OUTLINE, sw=DETAIL_W)
    wood = svg.linear([(0, "#8a5a35"), (1, "#5a3820")], x2=1, y2=0)
    svg.polygon([(78, 262), (78, 100), (150, 50), (176, 64), (176, 262)], fill=wood, stroke=OUTLINE, sw=OUTLINE_W)
    for x in (102, 128, 152):
        svg.line([(x, 262), (x, 72 - (x - 78) * 0.3 + 20)], stroke=OUTLINE, sw=DETAIL_W, opacity=0.7)
    svg.rect(82, 120, 92, 10, fill="#2c2c34", stroke=OUTLINE, sw=DETAIL_W)
    svg.rect(82, 210, 92, 10, fill="#2c2c34", stroke=OUTLINE, sw=DETAIL_W)
    svg.circle(164, 176, 6, fill=GOLD, stroke=OUTLINE, sw=DETAIL_W)
    svg.path("M40 262 V110 a110 110 0 0 1 110 -110", stroke=HIGHLIGHT, sw=3, opacity=0.25)
    return svg.save("shell/title-door.svg")


def _floor(svg, w, h, top, fill, lines=6, colour=OUTLINE):
    svg.rect(0, top, w, h - top, fill=fill)
    for i in range(lines + 1):
        x = w * i / lines
        svg.line([(w / 2 + (x - w / 2) * 0.55, top), (x + (x - w / 2) * 0.4, h)], stroke=colour, sw=1, opacity=0.35)
    svg.rect(0, top, w, 3, fill=SHADOW, opacity=0.3)


def _vignette(svg, w, h):
    v = svg.radial([(0.55, "#000000", 0), (1, "#000000", 0.45)], cx=0.45, cy=0.4, r=0.75)
    svg.rect(0, 0, w, h, fill=v)


def room1(w=204, h=116):
    """Game 1: the workshop's first room as the game itself draws it (tools/art_game1.py)."""
    return art_game1.workshop_picture(w, h)


def room2():
    """Game 2: a clockmaker's stone cellar by candle light: stone blocks, an arch, a big clock face,
    a bench of gears."""
    p = PALETTES["game2"]
    W, H = 204, 116
    svg = Svg(W, H)
    wall = svg.linear([(0, p["wall"]), (1, p["shade"])])
    svg.rect(0, 0, W, 86, fill=wall)
    for row in range(6):
        y = row * 14.5
        off = 0 if row % 2 == 0 else 14
        for x in range(-14 + off, W, 28):
            svg.rect(x + 1, y + 1, 26, 12.5, fill="#7d8894" if (x + row) % 3 else "#6a7480", stroke=OUTLINE, sw=0.8,
                     rx=2, opacity=0.9)
    candle = svg.radial([(0, "#ffc46b", 0.7), (1, "#ffc46b", 0)], cx=0.16, cy=0.45, r=0.55)
    svg.rect(0, 0, W, 86, fill=candle)
    # arch doorway on the right
    svg.path("M150 86 V44 a22 22 0 0 1 44 0 V86 z", fill="#2a2622", stroke=OUTLINE, sw=2)
    svg.path("M150 86 V44 a22 22 0 0 1 44 0", stroke="#9aa4ae", sw=3, opacity=0.6)
    _floor(svg, W, H, 86, p["floor"], lines=7)
    # clock face
    face = svg.radial([(0, "#fbf2dc"), (1, "#d8c9a4")])
    svg.circle(96, 36, 24, fill="#6b4a2a", stroke=OUTLINE, sw=2)
    svg.circle(96, 36, 19, fill=face, stroke=OUTLINE, sw=1.2)
    for i in range(12):
        a = i * math.pi / 6
        svg.line([(96 + 15 * math.cos(a), 36 + 15 * math.sin(a)), (96 + 18 * math.cos(a), 36 + 18 * math.sin(a))],
                 stroke=INK, sw=1.2)
    svg.line([(96, 36), (96, 24)], stroke=INK, sw=2)
    svg.line([(96, 36), (105, 40)], stroke=INK, sw=1.6)
    svg.line([(96, 60), (96, 78)], stroke="#b0884a", sw=1.5)
    svg.circle(96, 80, 4, fill=GOLD, stroke=OUTLINE, sw=1)
    # candle on a ledge
    svg.rect(18, 56, 34, 5, fill="#4a4038", stroke=OUTLINE, sw=1.2)
    svg.rect(30, 42, 7, 14, fill="#f1e6c8", stroke=OUTLINE, sw=1)
    svg.ellipse(33.5, 38, 3, 5, fill="#ffcf5a", stroke="#c0701c", sw=0.8)
    # bench with gears
    svg.rect(54, 72, 70, 7, fill="#6b4a2a", stroke=OUTLINE, sw=1.5)
    svg.rect(58, 79, 5, 22, fill="#4e3520", stroke=OUTLINE, sw=1)
    svg.rect(115, 79, 5, 22, fill="#4e3520", stroke=OUTLINE, sw=1)
    for cx, cy, r in ((72, 66, 6), (86, 68, 4)):
        svg.circle(cx, cy, r, fill="#c9a24a", stroke=OUTLINE, sw=1)
        svg.circle(cx, cy, r * 0.35, fill="#4a4038")
    svg.ellipse(90, 104, 40, 4, fill=SHADOW, opacity=0.25)
    _vignette(svg, W, H)
    return svg


def room3():
    """Game 3: a town house at night: deep violet walls, a tall window with the moon, a warm lamp,
    a framed picture, an armchair."""
    p = PALETTES["game3"]
    W, H = 204, 116
    svg = Svg(W, H)
    wall = svg.linear([(0, p["wall"]), (1, p["shade"])])
    svg.rect(0, 0, W, 84, fill=wall)
    for x in range(6, W, 14):
        svg.line([(x, 8), (x, 70)], stroke="#4d4872", sw=3, opacity=0.5)
    svg.rect(0, 70, W, 14, fill="#2f2b48")
    svg.line([(0, 70), (W, 70)], stroke=OUTLINE, sw=1.2)
    # window with the night outside
    night = svg.linear([(0, "#0d1533"), (1, "#283a6e")])
    svg.rect(22, 10, 44, 56, fill=night, stroke=OUTLINE, sw=2.5)
    svg.circle(54, 22, 6, fill="#f4f0d8")
    svg.circle(57, 20, 5, fill="#0d1533")
    for sx, sy in ((30, 18), (40, 30), (32, 44), (58, 40), (46, 52)):
        svg.circle(sx, sy, 0.9, fill="#ffffff")
    svg.line([(44, 10), (44, 66)], stroke="#3a2a22", sw=2.5)
    svg.line([(22, 38), (66, 38)], stroke="#3a2a22", sw=2.5)
    _floor(svg, W, H, 84, p["floor"], lines=7)
    # lamp and its warm light
    lamp = svg.radial([(0, p["light"], 0.6), (1, p["light"], 0)], cx=0.72, cy=0.5, r=0.45)
    svg.rect(0, 0, W, H, fill=lamp)
    svg.rect(138, 66, 28, 4, fill="#5a3a2a", stroke=OUTLINE, sw=1.2)
    svg.rect(142, 70, 3, 26, fill="#4a2e20")
    svg.rect(159, 70, 3, 26, fill="#4a2e20")
    svg.line([(152, 66), (152, 50)], stroke="#c9a24a", sw=2)
    shade_ = svg.linear([(0, "#ffe6a8"), (1, "#e0a040")])
    svg.polygon([(143, 50), (161, 50), (156, 36), (148, 36)], fill=shade_, stroke=OUTLINE, sw=1.2)
    # picture on the wall
    svg.rect(92, 16, 30, 22, fill="#8a6a3a", stroke=OUTLINE, sw=1.5)
    svg.rect(96, 20, 22, 14, fill="#4a6a5a")
    svg.polygon([(96, 34), (104, 25), (110, 30), (118, 22), (118, 34)], fill="#2e4a3e")
    # armchair
    chair = svg.linear([(0, "#8a3a4a"), (1, "#5a2030")])
    svg.rect(84, 62, 40, 24, fill=chair, stroke=OUTLINE, sw=2, rx=4)
    svg.rect(80, 70, 8, 22, fill=chair, stroke=OUTLINE, sw=1.5, rx=3)
    svg.rect(120, 70, 8, 22, fill=chair, stroke=OUTLINE, sw=1.5, rx=3)
    svg.rect(88, 80, 32, 10, fill="#6e2a3a", stroke=OUTLINE, sw=1.2, rx=2)
    svg.ellipse(104, 100, 30, 4, fill=SHADOW, opacity=0.3)
    _vignette(svg, W, H)
    return svg


ROOM_PICTURES = {1: room1, 2: room2, 3: room3}


def room_card_picture(game):
    return ROOM_PICTURES[game]().save("shell/room%d.svg" % game)


def room_title_picture(game):
    """The room drawn over a whole title page (a little wider than the stage, centred)."""
    pic = room1(844, 480) if game == 1 else scaled(ROOM_PICTURES[game](), 844, 480)
    return pic.save("shell/room%d-page.svg" % game)


def padlock(open_=False):
    svg = Svg(56, 64)
    svg.ellipse(30, 61, 20, 3, fill=SHADOW, opacity=0.35)
    # Closed: both legs in the body; open: the left leg lifted out of it.
    shackle = "M42 30 V14 a14 14 0 0 0 -28 0 V20" if open_ else "M14 30 V18 a14 14 0 0 1 28 0 V30"
    svg.path(shackle, stroke=OUTLINE, sw=9)
    svg.path(shackle, stroke="#c9ccd4", sw=5.5)
    svg.path(shackle, stroke=HIGHLIGHT, sw=1.5, opacity=0.5)
    body = svg.linear([(0, "#ffd56a"), (1, "#c98a1c")])
    svg.rect(6, 28, 44, 32, fill=body, stroke=OUTLINE, sw=OUTLINE_W, rx=6)
    svg.rect(9, 31, 38, 8, fill=HIGHLIGHT, opacity=0.25, rx=3)
    svg.circle(28, 42, 4.5, fill=INK)
    svg.polygon([(26, 44), (30, 44), (31.5, 53), (24.5, 53)], fill=INK)
    return svg.save("shell/padlock-open.svg" if open_ else "shell/padlock.svg")


# --- icons: 24 x 24, white on a dark button -------------------------------------------------------

def _icon(name, draw, colour=TEXT):
    svg = Svg(24, 24)
    draw(svg, colour)
    return svg.save("shell/%s.svg" % name)


def _home(svg, c):
    svg.polygon([(3, 12), (12, 3.5), (21, 12)], fill=c, stroke=c, sw=1.5)
    svg.rect(6, 11, 12, 10, fill=c)
    svg.rect(10.2, 14.5, 3.6, 6.5, fill=PANEL)


def _speaker(svg, c, waves=True, cross=False):
    svg.polygon([(3, 9), (7, 9), (12.5, 4.5), (12.5, 19.5), (7, 15), (3, 15)], fill=c, stroke=c, sw=1.2)
    if waves:
        svg.path("M15.5 9 a4.5 4.5 0 0 1 0 6", stroke=c, sw=2)
        svg.path("M17.8 6 a9 9 0 0 1 0 12", stroke=c, sw=2)
    if cross:
        svg.line([(15.5, 9), (21, 15)], stroke="#ff7a6b", sw=2.4)
        svg.line([(21, 9), (15.5, 15)], stroke="#ff7a6b", sw=2.4)


def _note(svg, c, cross=False):
    svg.ellipse(7.5, 18, 3.6, 2.8, fill=c)
    svg.ellipse(17.5, 16, 3.6, 2.8, fill=c)
    svg.line([(10.8, 18), (10.8, 5.5), (20.8, 3.5), (20.8, 16)], stroke=c, sw=2)
    svg.line([(10.8, 8.5), (20.8, 6.5)], stroke=c, sw=2.6)
    if cross:
        svg.line([(3, 3), (21, 21)], stroke="#ff7a6b", sw=2.6)


def _bell(svg, c, cross=False):
    svg.path("M5 17 c2 -2 2 -4 2 -7 a5 5 0 0 1 10 0 c0 3 0 5 2 7 z", fill=c, stroke=c, sw=1.2)
    svg.circle(12, 19.5, 2.2, fill=c)
    svg.circle(12, 4.3, 1.4, fill=c)
    if cross:
        svg.line([(3, 3), (21, 21)], stroke="#ff7a6b", sw=2.6)


def _question(svg, c):
    svg.path("M7.5 8.5 a4.5 4.5 0 1 1 6.8 3.9 c-1.6 1 -2.3 1.8 -2.3 3.6", stroke=c, sw=2.8)
    svg.circle(12, 19.6, 1.8, fill=c)


def _clock(svg, c):
    svg.circle(12, 12, 9, stroke=c, sw=2)
    svg.line([(12, 12), (12, 6.5)], stroke=c, sw=2)
    svg.line([(12, 12), (16, 14)], stroke=c, sw=2)


def _hourglass(svg, c):
    svg.line([(6, 3.5), (18, 3.5)], stroke=c, sw=2)
    svg.line([(6, 20.5), (18, 20.5)], stroke=c, sw=2)
    svg.path("M7.5 3.5 c0 5 4.5 6 4.5 8.5 c0 2.5 -4.5 3.5 -4.5 8.5 M16.5 3.5 c0 5 -4.5 6 -4.5 8.5 c0 2.5 4.5 3.5 4.5 8.5",
             stroke=c, sw=1.8)
    svg.polygon([(9, 19), (15, 19), (12, 15)], fill=GOLD)


def _wifi_off(svg, c):
    svg.path("M2.5 9.5 q9.5 -8.5 19 0", stroke=c, sw=2.2)
    svg.path("M6 13.2 q6 -5.4 12 0", stroke=c, sw=2.2)
    svg.path("M9.4 16.6 q2.6 -2.3 5.2 0", stroke=c, sw=2.2)
    svg.circle(12, 19.5, 1.6, fill=c)
    svg.line([(3.5, 3.5), (20.5, 20.5)], stroke="#ff7a6b", sw=2.6)


def _door(svg, c):
    svg.rect(5, 3, 12, 18, stroke=c, sw=2)
    svg.polygon([(5, 3), (13, 5.5), (13, 22.5), (5, 21)], fill=c)
    svg.line([(17, 12), (21.5, 12)], stroke=c, sw=2)
    svg.polygon([(19, 9), (22.5, 12), (19, 15)], fill=c)


def _star(svg, c):
    pts = []
    for i in range(10):
        r = 9.5 if i % 2 == 0 else 4
        a = -math.pi / 2 + i * math.pi / 5
        pts.append((12 + r * math.cos(a), 12.5 + r * math.sin(a)))
    svg.polygon(pts, fill=c)


def _rooms(svg, c):
    for x, y in ((3, 3), (13, 3), (3, 13), (13, 13)):
        svg.rect(x, y, 8, 8, fill=c, rx=1.5)


def _replay(svg, c):
    svg.path("M19 12 a7 7 0 1 1 -2.1 -5", stroke=c, sw=2.4)
    svg.polygon([(14, 3.5), (20.5, 4.5), (18, 10.5)], fill=c)


ICONS = {
    "home": _home, "sound": _speaker, "sound-off": lambda s, c: _speaker(s, c, waves=False, cross=True),
    "music": _note, "music-off": lambda s, c: _note(s, c, cross=True), "effects": _bell,
    "effects-off": lambda s, c: _bell(s, c, cross=True), "help": _question, "clock": _clock,
    "hourglass": _hourglass, "no-network": _wifi_off, "door": _door, "star": _star, "rooms": _rooms,
    "replay": _replay,
}


def icons():
    for name, draw in ICONS.items():
        _icon(name, draw)
    _icon("door-ink", _door, INK)
    _icon("replay-ink", _replay, INK)


# --- the celebration ------------------------------------------------------------------------------

def rays():
    """Soft gold rays around a centre, for the celebration and the final page."""
    svg = Svg(480, 480)
    c = 240
    fan = svg.radial([(0, "#fff0b8", 0.8), (1, GOLD, 0)], r=0.5)
    for i in range(16):
        a = i * math.pi / 8
        b = a + math.pi / 20
        svg.polygon([(c, c), (c + 240 * math.cos(a), c + 240 * math.sin(a)), (c + 240 * math.cos(b), c + 240 * math.sin(b))],
                    fill=fan)
    return svg.save("shell/rays.svg")


def glow():
    """A soft round gold light."""
    svg = Svg(300, 300)
    svg.circle(150, 150, 150, fill=svg.radial([(0, "#fff0b8", 0.9), (0.5, GOLD, 0.45), (1, GOLD, 0)]))
    return svg.save("shell/glow.svg")


CONFETTI = ["#f2b134", "#ff7a6b", "#6bd1ff", "#8be07a", "#ffffff", "#c08cff"]


def confetti_piece(colour, w=10, h=16):
    return {"looks": [{"shapes": [{"rect": [-w / 2, -h / 2, w, h], "fill": colour},
                                  {"rect": [-w / 2, -h / 2, w, h / 3], "fill": "#ffffff40"}]}]}


# --- the sheet of the house style (docs/art-sheet.svg) --------------------------------------------

def _sheet_button(svg, x, y, w, h, style, down=False):
    fill, ink, edge = BUTTON_STYLES[style]
    op = 0.4 if style == "disabled" else None
    f = fill[:7]
    if style != "disabled":
        svg.rect(x + 1, y + 3, w, h, fill="#000000", rx=10, opacity=0.4)
    dy = 2 if down else 0
    svg.rect(x, y + dy, w, h, fill=shade(f, 0.78) if down else f, stroke=edge[:7], sw=1.5, rx=10, opacity=op)
    if style != "disabled":
        svg.rect(x + 3, y + 2 + dy, w - 6, h * 0.42, fill="#ffffff", rx=7, opacity=0.22 if style == "primary" else 0.08)
    bar = INK if style == "primary" else TEXT
    svg.rect(x + w * 0.3, y + h / 2 - 2 + dy, w * 0.4, 4, fill=bar, rx=2, opacity=op)


def sheet():
    """A small picture of the house style: palettes, outlines and light, hotspot, pickup, done look,
    the strip's selection, the button states. Labels are in docs/art.md beside it."""
    svg = Svg(640, 360)
    svg.rect(0, 0, 640, 360, fill=NIGHT)
    # palettes, one row per area on the shared base
    base = [OUTLINE, INK, PAPER, GOLD, PANEL]
    for row, (area, pal) in enumerate(PALETTES.items()):
        y = 16 + row * 30
        for i, key in enumerate(("wall", "shade", "floor", "trim", "light")):
            svg.rect(16 + i * 30, y, 26, 24, fill=pal[key], stroke=OUTLINE, sw=1.5, rx=4)
    for i, c in enumerate(base):
        svg.rect(16 + i * 30, 140, 26, 24, fill=c, stroke="#8fa3bf", sw=1, rx=4)
    # light from the top left: a lit box with its shadow
    svg.polygon([(214, 100), (274, 100), (300, 126), (240, 126)], fill=SHADOW, opacity=0.3)
    cube = svg.linear([(0, "#b07a45"), (1, "#7a4f2a")])
    svg.rect(206, 40, 70, 70, fill=cube, stroke=OUTLINE, sw=OUTLINE_W, rx=4)
    svg.path("M209 106 V46 a4 4 0 0 1 4 -4 H272", stroke=HIGHLIGHT, sw=3, opacity=0.3)
    svg.line([(206, 75), (276, 75)], stroke=OUTLINE, sw=DETAIL_W)
    svg.path("M196 30 l-14 -14 M204 26 l-6 -18 M192 38 l-18 -6", stroke=GOLD, sw=2)
    # hotspot (a cupboard with a soft rim light), its done look (door ajar), a pickup with a glint
    wood = svg.linear([(0, "#a06a3c"), (1, "#6e4526")], x2=1, y2=0)
    svg.rect(330, 30, 64, 96, fill=wood, stroke="#ffe2a0", sw=5, rx=3, opacity=0.35)
    svg.rect(330, 30, 64, 96, fill=wood, stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    svg.line([(362, 30), (362, 126)], stroke=OUTLINE, sw=DETAIL_W)
    svg.circle(356, 78, 3, fill=GOLD, stroke=OUTLINE, sw=1)
    svg.circle(368, 78, 3, fill=GOLD, stroke=OUTLINE, sw=1)
    svg.rect(420, 30, 64, 96, fill="#2a1a10", stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    svg.rect(424, 60, 56, 4, fill="#6e4526")
    svg.polygon([(452, 30), (474, 20), (474, 136), (452, 126)], fill=wood, stroke=OUTLINE, sw=OUTLINE_W)
    svg.rect(432, 44, 12, 16, fill="#c9ccd2", stroke=OUTLINE, sw=1)
    key = svg.linear([(0, "#ffe08a"), (1, "#b87a1c")])
    svg.circle(530, 100, 9, fill=key, stroke=OUTLINE, sw=OUTLINE_W)
    svg.circle(530, 100, 3.5, fill=NIGHT)
    svg.rect(539, 97, 26, 6, fill=key, stroke=OUTLINE, sw=1.5)
    svg.rect(556, 103, 4, 6, fill=key, stroke=OUTLINE, sw=1)
    svg.path("M526 92 l2 -4 l2 4 l4 2 l-4 2 l-2 4 l-2 -4 l-4 -2 z", fill="#ffffff")
    # strip: tiles, one selected with the gold frame
    svg.rect(200, 170, 420, 64, fill=PANEL, stroke="#8fa3bf", sw=1.5, rx=8)
    for i in range(7):
        x = 212 + i * 58
        svg.rect(x, 177, 50, 50, fill=TILE, stroke=OUTLINE, sw=1.5, rx=6)
        svg.rect(x + 2, 179, 46, 14, fill=HIGHLIGHT, opacity=0.08, rx=5)
    svg.circle(237 + 58, 202, 9, fill=key, stroke=OUTLINE, sw=2)
    svg.rect(245 + 58, 199, 14, 5, fill=key, stroke=OUTLINE, sw=1.2)
    svg.rect(212 + 58 - 1, 176, 52, 52, stroke=GOLD, sw=3, rx=7)
    # buttons: primary, secondary, disabled, pressed
    for i, (style, down) in enumerate((("primary", False), ("secondary", False), ("disabled", False),
                                       ("primary", True))):
        _sheet_button(svg, 16 + i * 156, 262, 140, 44, style, down)
    # text sizes as bars: 32, 22, 18, 13
    for i, s in enumerate((32, 22, 18, 13)):
        svg.rect(16, 188 + i * 16, s * 4, s * 0.35, fill=TEXT, rx=2, opacity=0.8)
    svg.rect(16, 320, 608, 24, fill=PAPER, rx=4)
    svg.rect(24, 328, 200, 8, fill=INK, rx=3)
    return svg.markup()


# --- the second page: how to play, in three pictures ------------------------------------------------

def _howto_base(svg, wall):
    svg.rect(0, 0, 200, 110, fill=wall, rx=8)
    svg.path("M0 80 H200 V102 a8 8 0 0 1 -8 8 H8 a8 8 0 0 1 -8 -8 z", fill=SHADOW, opacity=0.3)


def howto_look():
    """A cupboard seen through a magnifying lens."""
    svg = Svg(200, 110)
    _howto_base(svg, "#5a4330")
    wood = svg.linear([(0, "#a06a3c"), (1, "#6e4526")], x2=1, y2=0)
    svg.rect(40, 16, 56, 80, fill=wood, stroke=OUTLINE, sw=OUTLINE_W, rx=3)
    svg.line([(68, 16), (68, 96)], stroke=OUTLINE, sw=DETAIL_W)
    svg.circle(63, 58, 2.5, fill=GOLD)
    svg.circle(73, 58, 2.5, fill=GOLD)
    lens = svg.radial([(0, "#ffffff", 0.35), (1, "#bfe3ff", 0.15)], cx=0.35, cy=0.35)
    svg.line([(150, 78), (176, 102)], stroke=OUTLINE, sw=11)
    svg.line([(150, 78), (176, 102)], stroke="#7a4f2a", sw=7)
    svg.circle(130, 56, 30, fill=lens, stroke=OUTLINE, sw=OUTLINE_W)
    svg.circle(130, 56, 26, stroke="#c9ccd4", sw=3)
    svg.path("M112 44 a22 22 0 0 1 14 -12", stroke=HIGHLIGHT, sw=3, opacity=0.7)
    return svg.save("shell/howto-look.svg")


def howto_take():
    """A key on the floor going up into a tile of the strip, which wears the gold frame."""
    svg = Svg(200, 110)
    _howto_base(svg, "#2c3a55")
    svg.rect(16, 8, 168, 40, fill=PANEL, stroke=PANEL_EDGE, sw=1.5, rx=6)
    for i in range(5):
        svg.rect(22 + i * 32, 12, 28, 32, fill=TILE, stroke=OUTLINE, sw=1.2, rx=4)
    svg.rect(21 + 64, 11, 30, 34, stroke=GOLD, sw=3, rx=5)
    key = svg.linear([(0, "#ffe08a"), (1, "#b87a1c")])

    def draw_key(x, y, k):
        svg.circle(x, y, 6 * k, fill=key, stroke=OUTLINE, sw=1.5)
        svg.circle(x, y, 2.2 * k, fill=TILE)
        svg.rect(x + 5 * k, y - 2 * k, 14 * k, 4 * k, fill=key, stroke=OUTLINE, sw=1)

    draw_key(94, 28, 0.8)
    draw_key(70, 92, 1)
    svg.path("M88 84 q10 -14 8 -32", stroke=GOLD, sw=2.5, opacity=0.9)
    svg.polygon([(91, 54), (96, 46), (101, 55)], fill=GOLD)
    svg.path("M64 82 l2 -4 l2 4 l4 2 l-4 2 l-2 4 l-2 -4 l-4 -2 z", fill="#ffffff")
    return svg.save("shell/howto-take.svg")


def howto_escape():
    """A door ajar with light coming through."""
    svg = Svg(200, 110)
    _howto_base(svg, "#3d3a5c")
    spill = svg.linear([(0, "#ffd98a", 0.7), (1, "#ffd98a", 0)])
    svg.polygon([(76, 96), (124, 96), (170, 110), (40, 110)], fill=spill)
    svg.rect(76, 14, 48, 82, fill="#fff0c0", stroke=OUTLINE, sw=OUTLINE_W)
    wood = svg.linear([(0, "#8a5a35"), (1, "#5a3820")], x2=1, y2=0)
    svg.polygon([(76, 14), (100, 6), (100, 104), (76, 96)], fill=wood, stroke=OUTLINE, sw=OUTLINE_W)
    svg.circle(95, 58, 2.5, fill=GOLD)
    for i in range(5):
        a = -math.pi / 2 + (i - 2) * 0.35
        svg.line([(100 + 40 * math.cos(a) * 1.4, 56 + 40 * math.sin(a)), (100 + 52 * math.cos(a) * 1.4, 56 + 52 * math.sin(a))],
                 stroke=GOLD, sw=2.5, opacity=0.8)
    return svg.save("shell/howto-escape.svg")


# --- the controllers' chrome, shared by the three games ------------------------------------------

def arrow_picture(right):
    """A scene arrow: a gold chevron on a dark translucent disc."""
    svg = Svg(56, 80)
    svg.ellipse(29, 42, 26, 36, fill=SHADOW, opacity=0.3)
    svg.ellipse(27, 40, 26, 36, fill=NIGHT, stroke=PANEL_EDGE, sw=1.5, opacity=0.75)
    pts = [(18, 18), (40, 40), (18, 62)] if right else [(38, 18), (16, 40), (38, 62)]
    svg.line(pts, stroke=OUTLINE, sw=12)
    svg.line(pts, stroke=GOLD, sw=7.5)
    svg.line(pts[:2], stroke=HIGHLIGHT, sw=2, opacity=0.45)
    return svg.save("shell/arrow-%s.svg" % ("right" if right else "left"))


def strip_row_picture(places, w=800, h=56, x0=15, step=56):
    """The strip of games 1 and 2: a dark shelf with its empty tiles."""
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, fill=PANEL)
    svg.rect(0, 0, w, 2, fill=HIGHLIGHT, opacity=0.12)
    svg.rect(0, h - 3, w, 3, fill=SHADOW, opacity=0.4)
    for i in range(places):
        _tile(svg, x0 + step * i, 3)
    return svg.save("shell/strip-row.svg")


def strip_column_picture(places=3, w=84, h=326, y0=3, step=120):
    """Game 3's strip: a column of three tiles a page."""
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, fill=PANEL)
    svg.rect(w - 3, 0, 3, h, fill=SHADOW, opacity=0.4)
    for i in range(places):
        _tile(svg, 17, y0 + step * i)
    return svg.save("shell/strip-column.svg")


def _tile(svg, x, y):
    svg.rect(x, y, 50, 50, fill="#1f2a3a", stroke=OUTLINE, sw=DETAIL_W, rx=6)
    svg.rect(x + 3, y + 3, 44, 44, fill=TILE, rx=5, opacity=0.5)


def tile_shapes(half=23, hit=True):
    """An item's tile centred on its origin (the icon's own look, over an empty place)."""
    return [rrect(-half, -half, 2 * half, 2 * half, fill=TILE, outline=OUTLINE, width=1.5, radius=6, hit=hit),
            rrect(-half + 2, -half + 2, 2 * half - 4, 12, fill="#ffffff18", radius=4)]


def selection_frame(half=26):
    """The gold frame of the selected item and of its place."""
    return rrect(-half, -half, 2 * half, 2 * half, outline=GOLD, width=3, radius=8)


def value_pill(label, icon, w, h=34, label_w=44, hit=True):
    """A labelled value: an icon and its label at the left of a pill centred on its origin; the
    value's own text field stands over the right part."""
    return [shadow(-w / 2, -h / 2, w, h, h / 2),
            rrect(-w / 2, -h / 2, w, h, fill=PANEL, outline=PANEL_EDGE, width=1.5, radius=h / 2, hit=hit),
            picture("shell/%s.svg" % icon, -w / 2 + 9, -10, 20, 20),
            words(label, -w / 2 + 32, -h / 2, label_w, h, size=SIZES["least"], color=MUTED, align="left")]
