"""Game 3's close-up mechanisms and inspected items (docs/art.md, "Game 3"): the dial plates and drums,
the arrow plate, the jewel box lid, the chessboard, the drain, the exit lock, the dumbwaiter's shaft and
car, and the items a page shows large (parcel, egg, piggy bank, casket, notepad, letter, slide viewer).
Each is saved at the size it is shown in stage units.
"""
import math

from art_kit import DETAIL_W, GOLD, OUTLINE, PAPER
from art_game3 import (BLUE, BRASS, BRASS_DARK, GREEN, IRON, IRON_DARK, IVORY, IVORY_SHADE, LAMP, LOCK_COLOURS,
                       NIGHT, RED, STEEL, WALL_SHADE, WHITE, WOOD, WOOD_DARK, WOOD_LIGHT, Pen, draw_item, drawing)
from art_game3_rooms import handwriting, interior, keyhole, open_lid, slot_outline

DRUM_W, DRUM_H, DRUM_GAP = 58, 84, 16


def drum_centres(count):
    step = DRUM_W + DRUM_GAP
    return [(-(count - 1) * step / 2 + i * step, 0) for i in range(count)]


def dial_plate(name, count, colour):
    """A lock's dial plate as the player sees it up close: the coloured plate, screws and one window a
    drum (the drums are the dials, drawn over it). Returns (path, box) centred on (0, 0)."""
    step = DRUM_W + DRUM_GAP
    w, h = count * step + 40, DRUM_H + 60

    def draw(p):
        p.rect(4, 4, w - 8, h - 8, fill=p.svg.linear([(0, colour), (1, _darker(colour))]), rx=14)
        p.lit(10, 9, w - 20, 6, rx=3)
        for x in (18, w - 18):
            for y in (18, h - 18):
                p.circle(x, y, 5, fill=BRASS, sw=DETAIL_W)
                p.line([(x - 3, y), (x + 3, y)], sw=1)
        for cx, _ in drum_centres(count):
            x = w / 2 + cx
            p.rect(x - DRUM_W / 2 - 6, h / 2 - DRUM_H / 2 - 6, DRUM_W + 12, DRUM_H + 12, fill=IRON_DARK, rx=6)
        p.poly([(w / 2 - 10, 10), (w / 2 + 10, 10), (w / 2, 22)], fill=GOLD, sw=DETAIL_W)
    return drawing("plate-%s" % name, w, h, draw), (-w / 2, -h / 2, w, h)


def _darker(hex_colour, f=0.7):
    r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % (int(r * f), int(g * f), int(b * f))


def drum_face():
    """One drum, a cylinder turning behind its window; its digit is a text shape of the dial."""
    def draw(p):
        p.rect(1, 1, DRUM_W - 2, DRUM_H - 2, fill=p.svg.linear([(0, "#8d7f64"), (0.22, IVORY), (0.62, IVORY),
                                                                 (1, "#7d6f54")]), sw=DETAIL_W, rx=4)
        for y in (12, DRUM_H - 12):
            p.line([(6, y), (DRUM_W - 6, y)], stroke=IVORY_SHADE, sw=1.5)
        p.rect(4, 4, DRUM_W - 8, 5, fill=WHITE, stroke=None, rx=2, opacity=0.3)
    return drawing("drum", DRUM_W, DRUM_H, draw)


def clue_drums(name, count, colour, w=36, h=48, gap=8):
    """A clue written in its lock's form: a small plate of the lock's colour with count drums, whose
    digits are text shapes placed by the content. Returns (path, box, centres) around (0, 0)."""
    step = w + gap
    pw, ph = count * step + 20, h + 24

    def draw(p):
        p.rect(3, 3, pw - 6, ph - 6, fill=colour, rx=8)
        p.lit(7, 6, pw - 14, 4, rx=2)
        for i in range(count):
            x = 10 + gap / 2 + i * step
            p.rect(x, 12, w, h, fill=p.svg.linear([(0, "#b9ab8e"), (0.3, IVORY), (0.7, IVORY), (1, "#a99b7e")]),
                   sw=DETAIL_W, rx=3)
    centres = [(-pw / 2 + 10 + gap / 2 + i * step + w / 2, -ph / 2 + 12 + h / 2) for i in range(count)]
    return drawing("clue-%s" % name, pw, ph, draw), (-pw / 2, -ph / 2, pw, ph), centres


def arrow_plate():
    """The compass box's lid up close: a brass plate with four dial faces, a gold notch at the top of each
    (where its arrow has to point)."""
    w, h = 460, 170

    def draw(p):
        p.rect(4, 4, w - 8, h - 8, fill=p.svg.linear([(0, "#f0cf78"), (1, BRASS_DARK)]), rx=16)
        p.lit(12, 10, w - 24, 6, rx=3)
        for i in range(4):
            cx, cy = w / 2 + ARROW_X[i], h / 2
            p.circle(cx, cy, 48, fill=p.svg.radial([(0, WHITE), (1, IVORY_SHADE)], cx=0.4, cy=0.35, r=0.7))
            for t in range(12):
                a = t * math.pi / 6
                p.line([(cx + 40 * math.sin(a), cy - 40 * math.cos(a)), (cx + 45 * math.sin(a), cy - 45 * math.cos(a))],
                       sw=1.5 if t else 0.1)
            p.poly([(cx - 9, cy - 60), (cx + 9, cy - 60), (cx, cy - 47)], fill=GOLD, sw=DETAIL_W)
    return drawing("arrow-plate", w, h, draw), (-w / 2, -h / 2, w, h)


ARROW_X = (-165, -55, 55, 165)


def arrow_piece():
    """One turning arrow (it points up at 0 degrees), drawn about its own centre."""
    s = 84

    def draw(p):
        c = s / 2
        p.circle(c, c, 9, fill=IRON_DARK, sw=DETAIL_W)
        p.poly([(c, 4), (c + 13, c - 12), (c + 5, c - 12), (c + 5, c + 28), (c - 5, c + 28), (c - 5, c - 12),
                (c - 13, c - 12)], fill=RED)
        p.circle(c, c, 4, fill=BRASS, stroke=None)
    return drawing("arrow", s, s, draw), (-s / 2, -s / 2, s, s)


def jewel_lid():
    """The jewel box's lid up close: three gold settings, each the shape of the gem that fits it."""
    w, h = 420, 200

    def draw(p):
        p.rect(4, 4, w - 8, h - 8, fill=p.svg.linear([(0, "#9a4a72"), (1, "#5a2440")]), rx=18)
        p.rect(18, 18, w - 36, h - 36, fill=None, stroke=GOLD, sw=2, rx=10)
        for i, item in enumerate(JEWELS):
            cx = w / 2 + JEWEL_X[i]
            p.circle(cx, h / 2, 50, fill=GOLD, sw=DETAIL_W)
            p.circle(cx, h / 2, 44, fill="#3a1428", sw=1)
            slot_outline(p, item, "hollow", (cx, h / 2, 78))
    return drawing("jewel-lid", w, h, draw), (-w / 2, -h / 2, w, h)


JEWELS = (10, 13, 14)
JEWEL_X = (-130, 0, 130)


def chess_board(done=False):
    """The chess table's board from above: six squares carry the outline of the piece that belongs there;
    done, the drawer below is out with a card."""
    w, h = 600, 260

    def draw(p):
        p.rect(0, 0, w, 200, fill=p.grad(WOOD_LIGHT, WOOD_DARK), rx=10)
        p.rect(12, 28, 576, 144, fill="#e8dcc0", stroke=None)
        p.rects([(12 + c * 48, 28 + r * 48, 48, 48) for c in range(12) for r in range(3) if (r + c) % 2], fill="#6a4a34")
        p.rect(12, 28, 576, 144, fill=None, sw=DETAIL_W)
        for i, item in enumerate(CHESS):
            cx = w / 2 + CHESS_X[i]
            p.rect(cx - 40, 60, 80, 80, fill="#e8dcc0", stroke=GOLD, sw=2.5, rx=4)
            if not done:
                slot_outline(p, item, "hollow", (cx, 100, 72))
            else:
                slot_outline(p, item, "filled", (cx, 100, 72))
        if done:
            p.rect(180, 196, 240, 60, fill=p.grad(WOOD_LIGHT, WOOD), rx=4)
            p.rect(196, 186, 208, 56, fill=PAPER, sw=DETAIL_W, rx=2)
    return drawing("chess-board-%s" % ("done" if done else "open"), w, h, draw), (-w / 2, -h / 2 - 20, w, h)


CHESS = (29, 3, 1, 27, 18, 7)
CHESS_X = (-225, -135, -45, 45, 135, 225)
CHESS_Y = -50            # the six squares' centre line, in close-up units
CHESS_CARD = (0, 64)     # the card's centre on the done board


def drain(state):
    """The sink seen from above: the drain grate, the front-door key glinting under it; open, the grate
    lies aside."""
    w, h = 440, 300

    def draw(p):
        p.rect(0, 0, w, h, fill=p.svg.linear([(0, WHITE), (1, "#c9d4dc")]), rx=40)
        p.rect(30, 30, w - 60, h - 60, fill=p.svg.radial([(0, "#eef2f4"), (1, "#aab8c2")]), sw=DETAIL_W, rx=30)
        p.circle(w / 2, h / 2, 70, fill="#2a2430", sw=2)
        if state == "shut":
            q = p.at(w / 2 - 46, h / 2 - 46, 0.92)
            draw_item(q, 24)
            for i in range(-3, 4):
                p.line([(w / 2 + i * 18, h / 2 - 62 + abs(i) * 6), (w / 2 + i * 18, h / 2 + 62 - abs(i) * 6)],
                       stroke=STEEL, sw=7)
            p.circle(w / 2, h / 2, 68, fill=None, stroke=STEEL, sw=6)
        else:
            p.circle(w / 2 + 120, h / 2 + 70, 50, fill=None, stroke=STEEL, sw=5)
            for i in range(-2, 3):
                p.line([(w / 2 + 120 + i * 16, h / 2 + 30), (w / 2 + 120 + i * 16, h / 2 + 110)], stroke=STEEL, sw=5)
    return drawing("drain-%s" % state, w, h, draw), (-w / 2, -h / 2, w, h)


DRAIN_KEY = (0, 0)


def exit_lock():
    """The front door's lock up close: a brass mortise plate with a big keyhole."""
    w, h = 150, 260

    def draw(p):
        p.rect(4, 4, w - 8, h - 8, fill=p.svg.linear([(0, "#f0cf78"), (0.5, BRASS), (1, BRASS_DARK)], x2=1, y2=0),
               rx=18)
        p.lit(12, 12, 30, h - 24, rx=8)
        for y in (24, h - 24):
            p.circle(w / 2, y, 7, fill=BRASS_DARK, sw=DETAIL_W)
            p.line([(w / 2 - 4, y), (w / 2 + 4, y)], sw=1.2)
        p.circle(w / 2, 86, 22, fill=BRASS_DARK, sw=DETAIL_W)
        p.circle(w / 2, 86, 10, fill=OUTLINE, stroke=None)
        p.circle(w / 2, 160, 30, fill=BRASS_DARK, sw=DETAIL_W)
        p.circle(w / 2, 150, 11, fill=OUTLINE, stroke=None)
        p.poly([(w / 2 - 7, 150), (w / 2 + 7, 150), (w / 2 + 11, 184), (w / 2 - 11, 184)], fill=OUTLINE, stroke=None)
    return drawing("exit-lock", w, h, draw), (-w / 2, -h / 2, w, h)


EXIT_KEYHOLE = (0, 30)   # the keyhole's centre on the lock, in close-up units


def shaft():
    """Behind the dumbwaiter's hatch: the dark shaft with its guide rails."""
    w, h = 300, 280

    def draw(p):
        p.rect(0, 0, w, h, fill=p.svg.linear([(0, "#120e18"), (1, "#2a2230")]), rx=4)
        for x in (30, w - 30):
            p.rect(x - 5, 0, 10, h, fill=IRON_DARK, stroke=None)
        p.line([(w / 2, 0), (w / 2, 40)], stroke=STEEL, sw=2)
    return drawing("shaft", w, h, draw), (-w / 2, -h / 2, w, h)


def lift_car():
    """The dumbwaiter's car, a wooden box on its rope carrying a slate (the slate's code is placed by the
    content in its lock's form)."""
    w, h = 260, 200

    def draw(p):
        p.line([(w / 2, 0), (w / 2, 30)], stroke=STEEL, sw=3)
        p.rect(4, 30, w - 8, h - 34, fill=p.grad(WOOD_LIGHT, WOOD_DARK), rx=4)
        interior(p, 18, 44, w - 36, h - 70)
        p.rect(40, 70, w - 80, 100, fill="#3a3a44", sw=DETAIL_W, rx=4)
        p.rect(44, 74, w - 88, 8, fill=WHITE, stroke=None, opacity=0.15)
    return drawing("lift-car", w, h, draw), (-w / 2, -h / 2, w, h)


def hatch_frame():
    """The hatch's frame and the wall around its opening, drawn over the car so that the car rises into
    the opening from below."""
    w, h = 360, 340

    def draw(p):
        p.rect(0, 0, w, 30, fill="#7a6a5a", stroke=None)
        p.rect(0, h - 30, w, 30, fill="#7a6a5a", stroke=None)
        p.rect(0, 0, 30, h, fill="#7a6a5a", stroke=None)
        p.rect(w - 30, 0, 30, h, fill="#7a6a5a", stroke=None)
        p.rect(26, 26, w - 52, h - 52, fill=None, sw=3, rx=3)
        p.rect(0, 0, w, h, fill=None, sw=3, rx=4)
        p.circle(w / 2, 14, 8, fill=p.glow("#ff6a4a", 0.9), stroke=None)
        p.circle(w / 2, 14, 6, fill="#ff6a4a", sw=DETAIL_W)
    return drawing("hatch-frame", w, h, draw), (-w / 2, -h / 2, w, h)


def hatch_door():
    """The hatch's sliding door (it rolls up into the frame)."""
    w, h = 300, 280

    def draw(p):
        p.rect(0, 0, w, h, fill=p.grad(WOOD, WOOD_DARK), stroke=None)
        for y in range(40, h, 40):
            p.line([(0, y), (w, y)], stroke=WOOD_DARK, sw=2)
        p.rect(w / 2 - 30, h - 34, 60, 14, fill=BRASS, sw=DETAIL_W, rx=4)
    return drawing("hatch-door", w, h, draw), (-w / 2, 0, w, h)


# --- inspected items, large on their page ------------------------------------------------------------------

def page_art(name, w, h, draw):
    return drawing("page-%s" % name, w, h, draw), (-w / 2, -h / 2, w, h)


def parcel(state):
    """The parcel on its page: tied with string; the string cut; unwrapped (the record inside)."""
    def draw(p):
        p.shadow(170, 250, 150, 10)
        if state == "open":
            p.poly([(10, 60), (170, 20), (330, 60), (300, 240), (40, 240)], fill="#c99a62")
            p.rect(60, 70, 220, 150, fill="#a87a44", rx=4)
            return
        p.rect(30, 40, 280, 200, fill=p.grad("#d4a86e", "#a87a44"), rx=6)
        p.lit(36, 46, 120, 8, rx=3)
        if state == "tied":
            p.line([(170, 40), (170, 240)], stroke="#efe2c0", sw=8)
            p.line([(30, 140), (310, 140)], stroke="#efe2c0", sw=8)
            p.path("M 170 140 Q 130 100 150 92 Q 170 100 170 140 Q 210 100 190 92 Q 170 100 170 140",
                   stroke="#efe2c0", sw=7)
            p.circle(170, 140, 9, fill="#e0d0a8", sw=DETAIL_W)
        else:
            for seg in ([(170, 40), (170, 120)], [(170, 160), (170, 240)], [(30, 140), (150, 140)],
                        [(190, 140), (310, 140)]):
                p.line(seg, stroke="#efe2c0", sw=8)
            p.line([(100, 60), (140, 110)], stroke="#8a5a2a", sw=3)
    return page_art("parcel-%s" % state, 340, 260, draw)


PARCEL_KNOT = (0, 10)


def egg_open():
    """The wooden egg opened in two, the coin in its lower half."""
    def draw(p):
        p.shadow(150, 232, 110, 10)
        p.path("M 40 140 Q 40 230 120 230 Q 200 230 200 140 L 184 150 L 168 138 L 152 150 L 136 138 L 120 150 "
               "L 104 138 L 88 150 L 72 138 L 56 150 Z", fill=p.svg.radial([(0, "#f0c58a"), (1, "#b4773c")]))
        p.ellipse(120, 146, 76, 16, fill="#6a4222", sw=DETAIL_W)
        p.path("M 190 110 Q 190 20 250 20 Q 300 20 300 100 L 286 110 L 272 98 L 258 110 L 244 98 L 230 110 "
               "L 216 98 L 202 110 Z", fill=p.svg.radial([(0, "#f0c58a"), (1, "#b4773c")], cx=0.35, cy=0.3))
        p.path("M 56 190 Q 120 210 184 190", stroke=RED, sw=5)
    return page_art("egg-open", 320, 250, draw)


EGG_COIN = (-40, 10)


def piggy(state):
    """The piggy bank on its page: whole; cracked; broken open."""
    def draw(p):
        if state == "broken":
            p.shadow(170, 236, 150, 10)
            for pts in ([(40, 230), (70, 150), (130, 170), (120, 232)], [(220, 232), (210, 160), (280, 150),
                                                                        (300, 230)],
                        [(140, 234), (150, 200), (190, 196), (200, 234)]):
                p.poly(pts, fill="#f2a0b4")
            p.ellipse(300, 120, 22, 28, fill="#f2a0b4")
            return
        q = p.at(10, -20, 3.2)
        draw_item(q, 19)
        if state == "cracked":
            p.line([(140, 80), (160, 120), (150, 150), (176, 190), (168, 220)], sw=3)
            p.line([(160, 120), (196, 128)], sw=2.5)
    return page_art("piggy-%s" % state, 340, 260, draw)


PIGGY_BODY = (-6, 0)


def casket(state):
    """The little casket on its page: shut with its keyhole; open (the fuse inside)."""
    def draw(p):
        p.shadow(170, 236, 150, 10)
        p.rect(30, 110, 280, 120, fill=p.grad(WOOD_LIGHT, WOOD_DARK), rx=8)
        for x in (36, 294):
            p.rect(x, 110, 10, 120, fill=BRASS, stroke=None)
        if state == "open":
            open_lid(p, 26, 114, 288, WOOD, "#d8a070", depth=30, lid_h=80)
            return
        p.path("M 30 116 L 30 86 Q 170 30 310 86 L 310 116 Z", fill=p.grad("#c88a58", WOOD))
        p.rect(140, 100, 60, 70, fill=BRASS, rx=6)
        keyhole(p, 170, 128, 2.0, plate=BRASS_DARK)
        p.lit(40, 84, 100, 6, rx=3)
    return page_art("casket-%s" % state, 340, 250, draw)


CASKET_KEYHOLE = (0, 10)


def notepad(state):
    """The notepad on its page. Blank, the top sheet keeps the faint dents of a code written on the sheet
    torn off above it; rubbed over with a pencil, the dents stand out white in the grey."""
    w, h = 300, 280

    def draw(p):
        p.shadow(160, 270, 130, 8)
        p.rect(20, 16, 260, 250, fill=PAPER, rx=6)
        p.line([(30, 18), (270, 18)], stroke=RED, sw=10)
        for x in range(36, 270, 22):
            p.circle(x, 16, 6, fill=STEEL, sw=1.2)
        if state == "rubbed":
            p.rect(34, 64, 232, 120, fill="#6a6a74", stroke=None, rx=4, opacity=0.9)
        for i in range(5):
            x = 44 + i * 44
            p.rect(x, 84, 36, 80, fill=None, stroke=WHITE if state == "rubbed" else "#e6dcc0", sw=2.5, rx=3)
        p.path("M 220 240 L 290 150", stroke="#e8c24a", sw=12)
        p.path("M 290 150 L 298 138", stroke="#3a3a40", sw=6)
    return page_art("notepad-%s" % state, w, h, draw)


NOTEPAD_BOXES = [(-88 + i * 44, -16) for i in range(5)]   # centres of the dented boxes


def letter():
    """The letter on its page: a few lines of handwriting and a sketch of the parlour safe's red plate
    (the code written in its four drums)."""
    w, h = 340, 300

    def draw(p):
        p.shadow(180, 292, 150, 8)
        p.poly([(20, 20), (320, 10), (330, 284), (26, 292)], fill=PAPER)
        handwriting(p, 46, 46, 250, 4, gap=18)
        p.rect(70, 150, 200, 96, fill=None, stroke="#4a5a86", sw=2, rx=8)
        p.rect(90, 172, 160, 52, fill=LOCK_COLOURS["parlour safe"], sw=2, rx=6)
        for i in range(4):
            p.rect(98 + i * 38, 178, 30, 40, fill=IVORY, sw=1.5, rx=3)
        handwriting(p, 46, 262, 120, 1)
    return page_art("letter", w, h, draw)


LETTER_DRUMS = [(-170 + 113 + i * 38, -150 + 198) for i in range(4)]


def viewer(state):
    """The slide viewer on its page: its switch on top; dark, or lit with the slide showing the pantry
    padlock and its code."""
    w, h = 340, 280

    def draw(p):
        p.shadow(170, 270, 140, 8)
        p.rect(30, 60, 280, 200, fill=p.grad("#4a5878", "#2c3650"), rx=24)
        p.rect(130, 20, 80, 50, fill=IRON_DARK, rx=8)
        on = state == "on"
        p.rect(140 + (34 if on else 0), 28, 26, 34, fill=GOLD, sw=DETAIL_W, rx=4)
        p.rect(60, 86, 220, 150, fill="#1a1e2a" if not on else "#fff8e0", sw=3, rx=10)
        p.lit(40, 66, 120, 8, rx=4)
    return page_art("viewer-%s" % state, w, h, draw)


VIEWER_SWITCH = (0, -95)
VIEWER_SLIDE = (0, 21)


def slide(lit):
    """The slide in the viewer: dark, or lit showing the blue padlock with its four drums (the digits are
    the content's text shapes)."""
    w, h = 220, 150

    def draw(p):
        if not lit:
            p.rect(0, 0, w, h, fill="#141824", stroke=None, rx=10)
            return
        p.rect(0, 0, w, h, fill=p.svg.radial([(0, "#fffbe8"), (1, "#f2dfa0")]), stroke=None, rx=10)
        p.path("M 74 62 L 74 40 A 36 36 0 0 1 146 40 L 146 62", stroke=IRON_DARK, sw=10)
        p.rect(50, 58, 120, 80, fill=LOCK_COLOURS["pantry padlock"], rx=12)
        for i in range(4):
            p.rect(60 + i * 26, 80, 22, 38, fill=IVORY, sw=1.5, rx=3)
    return drawing("slide-%s" % ("lit" if lit else "dark"), w, h, draw), (-w / 2, -h / 2, w, h)


SLIDE_DRUMS = [(-110 + 71 + i * 26, -75 + 99) for i in range(4)]


def light_pool(name, w, h, colour=LAMP, strength=0.55):
    """A soft pool of light: a glow with no edge, that reads as light and not as a thing."""
    def draw(p):
        p.ellipse(w / 2, h / 2, w / 2, h / 2, fill=p.svg.radial([(0, colour, strength), (0.6, colour, strength * 0.35),
                                                                  (1, colour, 0)]), stroke=None)
    return drawing("light-%s" % name, w, h, draw), (-w / 2, -h / 2, w, h)
