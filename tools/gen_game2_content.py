#!/usr/bin/env python3
"""Writes content/game2-scenes.json and game 2's pictures (content/art/game2/): the six scene holders
(G2Scene1..6) with their views, hotspots, close-ups, pickups and content clips, the six inspect-panel
pages (G2Page1..6) and the two side views shown on "f6" and "f8" (G2SideF6, G2SideF8).

The world and its items are in tools/art_game2.py and docs/art.md ("Game 2").

Run from anywhere: python3 tools/gen_game2_content.py
"""
import math

import art_game2 as A
from art_kit import GOLD, INK, OUTLINE, PAPER, picture
from content_kit import PANEL, TEXT, look, rect, text, write_json

SYMBOLS = {}


def sym(name, frames=1, looks=None, children=None, cls=None, labels=None, kind=None, params=None):
    if params and "last" in params:
        assert params["last"] == frames, (name, "its facts' last frame is not the symbol's last frame")
    s = {"frames": frames}
    if kind:
        s["kind"] = kind
    if cls:
        s["class"] = cls
    if params:
        s["params"] = params
    if labels:
        s["labels"] = labels
    s["looks"] = looks or []
    if children:
        s["children"] = children
    assert name not in SYMBOLS, name
    SYMBOLS[name] = s
    return name


def put(name, symbol, frames, x=0, y=0, **extra):
    """A placement; an unnamed one (name None) is a picture nobody addresses."""
    p = {"name": name} if name else {}
    p.update({"symbol": symbol, "frames": frames, "x": round(x, 1), "y": round(y, 1)})
    for k, v in extra.items():
        p[k] = round(v, 2) if isinstance(v, float) else v
    return p


def pic(name, path, box, hit=False, frames=1, more=()):
    """A symbol showing one picture in `box` (its own coordinates), optionally taking input."""
    if name in SYMBOLS:
        return name
    return sym(name, frames, [look([picture(path, *box, hit=hit)] + list(more))])


def zone(name, box, shape="rect", hint=True):
    """An area that takes taps, with a faint rim of light as the only hint."""
    if name in SYMBOLS:
        return name
    x, y, w, h = box
    hit = {"ellipse" if shape == "ellipse" else "rect": [x, y, w, h], "hit": True}
    shapes = [hit]
    if hint and w * h <= 150 * 150:
        if shape == "ellipse":
            shapes.append({"ellipse": [x + 2, y + 2, w - 4, h - 4], "outline": RIM, "width": 2})
        else:
            shapes.append({"roundrect": [x + 2, y + 2, w - 4, h - 4], "radius": 8, "outline": RIM, "width": 2})
    return sym(name, 1, [look(shapes)])


RIM = "#ffd27a40"          # the soft rim light of things that take a tap
OVERLAY = "#07090cd8"      # the scene darkened behind an open close-up
VIEW = A.VIEW
BACK_AT = (130, 452)       # the holder's back button; the inner levels' own back buttons stand there too
CU = (400, 262)            # the centre of a close-up's object
CU_MAX = (470, 292)        # the largest object a close-up shows


# --- shared parts --------------------------------------------------------------------------------------

def back_button(name):
    if name in SYMBOLS:
        return name
    g = A.Pic(120, 36)
    g.rect(1, 1, 118, 34, fill=PANEL, stroke="#c9d3de", sw=1.5, rx=10)
    g.path("M14 18 L26 8 L26 14 L40 14 L40 22 L26 22 L26 28 Z", fill=GOLD, stroke=OUTLINE, sw=1.2)
    path = A.save(g, "back.svg")
    return sym(name, 1, [look([picture(path, -60, -18, 120, 36, hit=True), text("Back", -14, -18, 70, 36, 16, TEXT)])],
               kind="button")


def overlay():
    x, y, w, h = VIEW
    return rect(x, y, w, h, OVERLAY, hit=True)


def big_box(w, h, cx=CU[0], cy=CU[1], most=CU_MAX):
    s = min(most[0] / w, most[1] / h)
    return (cx - w * s / 2, cy - h * s / 2, w * s, h * s)


def fixture_pic(key, look_name, args, box=None, margin=24, **kw):
    """The picture of fixture `key` in one look, at scene size (box None) or in `box`; returns a
    symbol showing it."""
    f = A.FIXTURES[key]
    x, y, w, h = box or f["box"]
    tag = "s%d-%d-%s%s" % (key[0], key[1], "cu-" if box else "", look_name)

    def draw(g):
        g.group(margin, margin)
        f["draw"](g, w, h, *args, **kw)
        g.end()
    path = A.write_pic(tag + ".svg", w + 2 * margin, h + 2 * margin, draw)
    return pic("G2Pic" + tag.replace("-", "_"), path, (x - margin, y - margin, w + 2 * margin, h + 2 * margin))


def item_sym(item, size, hit=False, glint=True):
    """An item's picture centred on the origin (rewards and pickups take input)."""
    name = "G2Item%d_%d%s" % (item, size, "h" if hit else "")
    if name in SYMBOLS:
        return name
    shapes = [picture(A.item_picture(item), -size / 2, -size / 2, size, size, hit=hit)]
    if glint:
        shapes.append(picture("art/game2/glint.svg", size * 0.1, -size * 0.45, 12, 12))
    return sym(name, 1, [look(shapes)])


def reward(item, size=88):
    return item_sym(item, size, hit=True)


def anim(symbol, frames, x, y, to=None, **at):
    """A picture placed over a span of frames, moving to `to` (x, y, rotation, scale, alpha) on its last."""
    extra = dict(at)
    if to:
        extra["to"] = {k: round(v, 2) for k, v in to.items()}
    return put(None, symbol, frames, x, y, **extra)


def swing(symbol, first, last, x, y, amp, period=6, rest=0):
    """A picture rocking about its origin from frame first to last, between -amp and amp, ending at rest."""
    out, f, sign = [], first, 1
    while f < last:
        g = min(last, f + period // 2)
        a0 = rest if f == first else -sign * amp
        a1 = sign * amp if g < last else rest
        out.append(anim(symbol, [f, g - 1] if g - 1 >= f else f, x, y, {"rotation": a1}, rotation=a0))
        f, sign = g, -sign
    out.append(anim(symbol, last, x, y, rotation=rest))
    return out


def spin(symbol, first, last, x, y, turns=1.0, start=0):
    return [anim(symbol, [first, last], x, y, {"rotation": start + 360 * turns}, rotation=start)]


# --- dials ----------------------------------------------------------------------------------------------

DIAL_W, DIAL_H = 62, 96


def dial_symbol():
    """A number drum: a cylinder whose front shows the digit, the next ones above and below it."""
    name = "G2Drum"
    if name in SYMBOLS:
        return name
    path = A.write_pic("drum.svg", DIAL_W, DIAL_H, lambda g: A.drum(g, DIAL_W, DIAL_H))
    looks = []
    for f in range(1, 10):
        shapes = [picture(path, -DIAL_W / 2, -DIAL_H / 2, DIAL_W, DIAL_H, hit=True),
                  text(str(f), -DIAL_W / 2, -22, DIAL_W, 44, 36, INK)]
        if f > 1:
            shapes.append(text(str(f - 1), -DIAL_W / 2, -45, DIAL_W, 18, 13, "#e9dfc6"))
        if f < 9:
            shapes.append(text(str(f + 1), -DIAL_W / 2, 27, DIAL_W, 18, 13, "#e9dfc6"))
        looks.append(look(shapes, f))
    return sym(name, 9, looks)


def drum_plate(tag, colour, n, cx, cy):
    """The plate of a drum lock as the inner close-up shows it, with n drums on it: (looks, dial placements)."""
    step = DIAL_W + 16
    w, h = step * n + 40, DIAL_H + 50
    path = A.write_pic("plate-%s.svg" % tag, w, h, lambda g: A.drum_plate(g, w, h, colour, n, step, DIAL_W, DIAL_H))
    x0 = cx - step * (n - 1) / 2
    dials = [put("d%d" % (i + 1), dial_symbol(), 2, x0 + i * step, cy) for i in range(n)]
    return picture(path, cx - w / 2, cy - h / 2, w, h), dials


# --- close-up contents ---------------------------------------------------------------------------------

def target(name, key, socket, at=None, open_from=None, extra=(), **facts):
    """A single-stage item target (class ItemTarget) drawn as its fixture, large: the item goes into the
    socket (mc1), the fixture opens (its open look fades in over the closed one) and the reward lies in it.
    socket: (fx, fy, fw, fh) in fractions of the big box; at: the reward's centre in fractions.
    facts: its item, the record flag its use sets, how the item leaves the inventory (`use`), the frames
    `on` (input back) and `last`, and optionally the reward on `last` (an item, or a black `piece`), the
    hotspot it retires and the flag of a shared item's other use."""
    item, on, last = facts["item"], facts["on"], facts["last"]
    reward_item = facts.get("reward") or (1 if "piece" in facts else None)
    f = A.FIXTURES[key]
    box = key_box(key)
    bx, by, bw, bh = box
    closed = fixture_pic(key, "closed", f["closed"], box)
    opened = fixture_pic(key, "done", f["done"], box) if f["done"] else closed
    sx, sy, sw, sh = socket
    sock = (bx + bw * sx, by + bh * sy, bw * sw, bh * sh)
    kids = [put(None, closed, [1, last]),
            put("mc1", zone("G2Use_%s" % name, sock), 1)]
    a = open_from or min(on - 1, 2 + (on - 2) // 2)
    ix, iy = sock[0] + sock[2] / 2, sock[1] + sock[3] / 2
    kids.append(anim(item_sym(item, 52, glint=False), [2, max(2, a - 1)], ix, iy + 30, {"y": iy, "alpha": 1}, alpha=0))
    kids.append(anim(item_sym(item, 52, glint=False), [a, last], ix, iy))
    kids += list(extra)
    if opened != closed:
        kids.append(anim(opened, [a, on - 1], 0, 0, {"alpha": 1}, alpha=0))
        kids.append(put(None, opened, [on, last]))
    if reward_item:
        ax, ay = at
        kids.append(put("pt2", reward(reward_item), last,
                        bx + bw * ax, by + bh * ay))
    return sym(name, last, [], kids, "ItemTarget", params=facts)


# Close-ups that show part of a tall fixture larger than the whole would fit
CLOSEUP_BOX = {(2, 6): (300, 116, 200, 300)}


def key_box(key):
    return CLOSEUP_BOX.get(key) or big_box(*A.FIXTURES[key]["box"][2:])


def frac(box, fx, fy, fw=None, fh=None):
    x, y, w, h = box
    if fw is None:
        return (x + w * fx, y + h * fy)
    return (x + w * fx, y + h * fy, w * fw, h * fh)


def lock(name, key, rc, at, colour, **facts):
    """A drum lock (class DialLock) in its fixture: frame 1 the fixture (rc: its drum plate, tapped to go
    closer), frame 2 the plate with its drums and the inner back button, then the fixture opening and the
    reward. facts: the flag solving sets, the solution (faces of d1..dN), the flag that must hold as well,
    the frames, the reward (an item, or a black piece), and what solving does besides: an item spent, or
    a hotspot of another scene's view retired ([scene, hotspot])."""
    on, last, drums = facts["on"], facts["last"], len(facts["solution"])
    reward_item = facts.get("reward") or 1
    f = A.FIXTURES[key]
    box = key_box(key)
    closed = fixture_pic(key, "closed", f["closed"], box)
    opened = fixture_pic(key, "done", f["done"], box)
    plate, dials = drum_plate(name.lower(), colour, drums, 400, 262)
    kids = [put(None, closed, 1), put("rc", zone("G2Rc_" + name, frac(box, *rc)), 1),
            put(None, pic("G2Plate_" + name, plate["image"], plate["box"]), 2)] + dials
    kids.append(put("Down_btn", back_button("G2InnerBack"), 2, *BACK_AT))
    kids += [put(None, closed, [3, on - 1]), anim(opened, [3, on - 1], 0, 0, {"alpha": 1}, alpha=0),
             put(None, opened, [on, last]), put("pt2", reward(reward_item), last, *frac(box, *at))]
    return sym(name, last, [], kids, "DialLock", params=facts)


# The ring (class G2Ring): the start faces of m1..m6, the face m1 shows for each button press in order
# (each button shows its face), the flag solving sets and the one the buttons need (the lantern lit), the
# item solving spends, the frames and the reward.
RING = {"faces": [2, 1, 3, 4, 5, 6], "buttons": [1, 4, 2, 5], "solved": "PuzzleArr[8]", "needs": "openArr[10]",
        "spend": 29, "on": 19, "last": 20, "reward": 28, "retire": 2}


def ring():
    key = (6, 2)
    box = key_box(key)
    closed = fixture_pic(key, "closed", ("closed",), box)
    cx, cy, r = 292, 268, 98
    pw = ph = int(r * 3)
    plate = A.write_pic("ring-plate.svg", pw, ph, lambda g: A.ring_plate(g, pw, ph, r))
    hr = int(r * 0.56)
    hole = A.write_pic("ring-hole.svg", 2 * hr, 2 * hr, lambda g: g.circle(hr, hr, hr - 2, fill="#0d0b09", stroke=OUTLINE,
                                                                          sw=2.5))
    pbox = (cx - pw / 2, cy - ph / 2, pw, ph)
    # the pieces: content shapes, so the selection glow follows their round edge
    faces = []
    for f in range(1, 7):
        faces.append(look([{"ellipse": [-30, -30, 60, 60], "fill": "#efe3c6", "outline": OUTLINE, "width": 2.5, "hit": True},
                           {"ellipse": [-25, -25, 50, 50], "outline": "#c9b88f", "width": 1.5}] + ring_face_shapes(f), f))
    sym("G2RingPiece", 6, faces)
    mw, mh = 34, 26
    mk = [A.write_pic("ring-marker-%d.svg" % i, mw, mh, lambda g, i=i: A.marker(g, mw, mh, i == 2)) for i in (1, 2)]
    sym("G2RingMarker", 2, [look([picture(mk[0], -mw / 2, -mh / 2, mw, mh)], 1),
                            look([picture(mk[1], -mw / 2, -mh / 2, mw, mh)], 2)])
    lr = 11
    lights = [A.write_pic("ring-light-%s.svg" % s, lr * 4, lr * 4, lambda g, lit=lit: A.ring_light(g, lr, lit))
              for s, lit in (("off", False), ("on", True))]
    sym("G2RingLight", 2, [look([picture(lights[0], -2 * lr, -2 * lr, 4 * lr, 4 * lr)], 1),
                           look([picture(lights[1], -2 * lr, -2 * lr, 4 * lr, 4 * lr)], 2)])
    bw, bh = 64, 64
    for k, face in enumerate(RING["buttons"], start=1):
        up = A.write_pic("ring-button-%d.svg" % face, bw, bh, lambda g, face=face: A.ring_button(g, bw, bh, face, False))
        down = A.write_pic("ring-button-%d-on.svg" % face, bw, bh, lambda g, face=face: A.ring_button(g, bw, bh, face, True))
        sym("G2RingButton%d" % k, 2, [look([picture(up, -bw / 2, -bh / 2, bw, bh, hit=True)], 1),
                                      look([picture(down, -bw / 2, -bh / 2, bw, bh, hit=True)], 2)])
    kids = [put(None, closed, 1), put("rc", zone("G2Rc_ring", frac(box, 0.15, 0.2, 0.7, 0.6), "ellipse"), 1),
            put(None, pic("G2RingPlate", plate, pbox), [2, 20])]
    for i in range(1, 7):
        a = math.radians(-90 + (i - 1) * 60)
        kids.append(put("m%d" % i, "G2RingPiece", 2, cx + r * math.cos(a), cy + r * math.sin(a), rotation=(i - 1) * 60))
    kids.append(put("d1", "G2RingMarker", 2, cx, cy - r - 50))
    # the four buttons in a row, each with its lamp above it: the lamps light from left to right
    panel_path = A.write_pic("ring-panel.svg", 300, 150, lambda g: A.plaque(g, 2, 2, 296, 146, "#4b4f57", rx=12))
    kids.insert(3, put(None, pic("G2RingPanel", panel_path, (462, 186, 300, 150)), [2, 20]))
    for k in range(1, 5):
        x = 462 + 40 + (k - 1) * 73
        kids.append(put("r%d" % k, "G2RingButton%d" % k, 2, x, 290))
        kids.append(put("s%d" % k, "G2RingLight", 2, x, 222))
    kids.append(put("Down_btn", back_button("G2InnerBack"), 2, *BACK_AT))
    # solved: the pieces lock (blank), every lamp lit, and the boss in the middle opens
    sym("G2RingPieceBlank", 1, [look([{"ellipse": [-30, -30, 60, 60], "fill": "#e4d6b4", "outline": OUTLINE, "width": 2.5},
                                      {"ellipse": [-25, -25, 50, 50], "outline": "#c9b88f", "width": 1.5}])])
    for i in range(1, 7):
        a = math.radians(-90 + (i - 1) * 60)
        kids.append(put(None, "G2RingPieceBlank", [3, 20], cx + r * math.cos(a), cy + r * math.sin(a)))
    kids.append(put(None, pic("G2RingMarkerLit", mk[1], (-mw / 2, -mh / 2, mw, mh)), [3, 20], cx, cy - r - 50))
    for k, face in enumerate(RING["buttons"], start=1):
        x = 462 + 40 + (k - 1) * 73
        on = "art/game2/ring-button-%d-on.svg" % face
        kids.append(put(None, pic("G2RingButtonLit%d" % k, on, (-bw / 2, -bh / 2, bw, bh)), [3, 20], x, 290))
        kids.append(put(None, pic("G2RingLightLit", lights[1], (-2 * lr, -2 * lr, 4 * lr, 4 * lr)), [3, 20], x, 222))
    kids += [anim(pic("G2RingHole", hole, (-hr, -hr, 2 * hr, 2 * hr)), [3, 18], cx, cy, {"alpha": 1}, alpha=0),
             put(None, "G2RingHole", [19, 20], cx, cy), put("pt2", reward(RING["reward"], 64), 20, cx, cy)]
    return sym("G2RingPuzzle", 20, [], kids, "G2Ring", params=RING)


def ring_face_shapes(f):
    """The symbol of ring face f as content shapes (centred, r 17)."""
    kind, col = A.RING_FACES[f]
    r = 17
    if kind == "circle":
        return [{"ellipse": [-r * 0.8, -r * 0.8, r * 1.6, r * 1.6], "fill": col, "outline": OUTLINE, "width": 1.5}]
    if kind == "square":
        return [{"rect": [-r * 0.72, -r * 0.72, r * 1.44, r * 1.44], "fill": col, "outline": OUTLINE, "width": 1.5}]
    if kind == "triangle":
        pts = [[0, -r], [r * 0.95, r * 0.7], [-r * 0.95, r * 0.7]]
    elif kind == "diamond":
        pts = [[0, -r], [r * 0.8, 0], [0, r], [-r * 0.8, 0]]
    elif kind == "star":
        pts = [[round(r * (1 if i % 2 == 0 else 0.42) * math.cos(math.radians(-90 + i * 36)), 1),
                round(r * (1 if i % 2 == 0 else 0.42) * math.sin(math.radians(-90 + i * 36)), 1)] for i in range(10)]
    else:
        t = r * 0.3
        pts = [[-t, -r], [t, -r], [t, -t], [r, -t], [r, t], [t, t], [t, r], [-t, r], [-t, t], [-r, t], [-r, -t], [-t, -t]]
    return [{"polygon": [[round(x, 1), round(y, 1)] for x, y in pts], "fill": col, "outline": OUTLINE, "width": 1.5}]


def click_puzzle(name, key, kinds, **facts):
    """A panel of symbol buttons m1.. (their symbols are those of the clue; class G2ClickOrder): behind an
    inner level (rc, own back button) when `inner`. facts: the presses that solve it and its buttons,
    whether it is `inner`, its PuzzleArr entry, the flags that must hold, the hotspot solving retires and
    the scenes it retires in, whether input stays on at success, the delay and frame the opening plays
    from, the frames and the reward."""
    inner, on, last, reward_item = facts.get("inner", False), facts["on"], facts["last"], facts["reward"]
    assert facts["buttons"] == len(kinds), name
    f = A.FIXTURES[key]
    box = key_box(key)
    first = 2 if inner else 1
    closed = fixture_pic(key, "closed", ("closed", kinds), box)
    plate = fixture_pic(key, "plate", ("closed", kinds), box, buttons=False)
    opened = fixture_pic(key, "done", ("open", kinds), box)
    kids = []
    if inner:
        kids += [put(None, closed, 1), put("rc", zone("G2Rc_" + name, frac(box, 0.05, 0.05, 0.9, 0.5)), 1)]
    kids.append(put(None, plate, first))
    nb = len(kinds)
    bx, by, bw, bh = box
    step = (bw - 16) / nb
    br = min(step * 0.36, bh * 0.16) * 1.25
    for i, kind in enumerate(kinds):
        size = int(br * 2 + 4)
        path = A.write_pic("button-%s.svg" % kind, size, size, lambda g, kind=kind: A.symbol_button(g, size, kind))
        bsym = pic("G2Button_%s" % kind, path, (-size / 2, -size / 2, size, size), hit=True)
        kids.append(put("m%d" % (i + 1), bsym, first, bx + 8 + step * (i + 0.5), by + bh * 0.3))
    if inner:
        kids.append(put("Down_btn", back_button("G2InnerBack"), 2, *BACK_AT))
    kids += [put(None, closed, [first + 1, on]), anim(opened, [first + 1, on - 1], 0, 0, {"alpha": 1}, alpha=0),
             put(None, opened, [on, last]), put("pt2", reward(reward_item), last, *frac(box, 0.5, 0.72))]
    return sym(name, last, [], kids, "G2ClickOrder", params=facts)


def item_slots():
    """The board of scene 2 (class ItemSlot): four items fill their own slots; then it opens on item 25."""
    # behind an inner close-up, the slots s1..s4 and the items in slot order, the frames and the reward
    # with the hotspot taking it retires
    facts = {"form": "Animate", "prefix": "s", "items": [20, 12, 15, 4], "on": 15, "last": 16, "reward": 25,
             "retire": 3}
    key = (2, 3)
    box = key_box(key)
    bx, by, bw, bh = box
    closed = fixture_pic(key, "closed", ("closed",), box)
    opened = fixture_pic(key, "done", ("done",), box)
    kids = [put(None, closed, [1, 2]), put("rc", zone("G2Rc_board", frac(box, 0.02, 0.02, 0.96, 0.96)), 1),
            put("mc1", zone("G2Use_board", frac(box, 0.02, 0.02, 0.96, 0.8)), 2),
            put("Down_btn", back_button("G2InnerBack"), 2, *BACK_AT)]
    places = A.board_places(bw, bh)
    assert [p[0] for p in places] == facts["items"], "the board's pictures are not its slots' items"
    for i, (it, x, y, size) in enumerate(places):
        kids.append(put("s%d" % (i + 1), item_sym(it, int(size), glint=False), 2, bx + x + size / 2, by + y + size / 2))
    kids += [put(None, closed, [3, 14]), anim(opened, [3, 14], 0, 0, {"alpha": 1}, alpha=0), put(None, opened, [15, 16]),
             put("pt2", reward(facts["reward"]), 16, *frac(box, 0.5, 0.9))]
    return sym("G2ItemSlotPuzzle", 16, [], kids, "ItemSlot", params=facts)


def piece_slots():
    """The dial of scene 2 (class G2PieceSlot): the four black pieces fill it, then its dials open it."""
    # the black-piece slots in filling order, the dials' solution, the flag solving sets and the one it
    # needs, the hotspot solving retires and its scene, the frames and the reward with the hotspot taking
    # it retires
    facts = {"slots": [7, 8, 9, 10], "solution": [3, 2, 1, 4], "solved": "PuzzleArr[6]", "needs": "openArr[8]",
             "solvedRetires": 4, "inScene": 1, "on": 15, "last": 16, "reward": 29, "retire": 2}
    key = (2, 2)
    box = big_box(124, 124, most=(300, 300))
    bx, by, bw, bh = box
    closed = fixture_pic(key, "closed", ("closed",), box)
    complete = fixture_pic(key, "complete", ("complete",), box)
    opened = fixture_pic(key, "done", ("done",), box)
    cx, cy = bx + bw / 2, by + bh / 2
    ri = (min(bw, bh) / 2 - 3) * 0.84
    qsize = int(ri * 2 + 8)
    qpath = A.write_pic("segment-quarter.svg", qsize, qsize, lambda g: A.quarter(g, qsize / 2, qsize / 2, ri, 0))
    qsym = pic("G2Quarter", qpath, (-qsize / 2, -qsize / 2, qsize, qsize))
    kids = [put(None, closed, [1, 2]), put("rc", zone("G2Rc_dial", box, "ellipse"), 1),
            put("mc1", zone("G2Use_dial", box, "ellipse"), 2)]
    for q, slot in enumerate(facts["slots"]):
        kids.append(put("s%d" % slot, qsym, 2, cx, cy, rotation=90 * q))
    kids.append(put("Down_btn", back_button("G2InnerBack"), [2, 3]))
    kids[-1]["x"], kids[-1]["y"] = BACK_AT
    kids.append(put(None, complete, 3))
    step = 66
    n = len(facts["solution"])
    for i in range(n):
        kids.append(put("d%d" % (i + 1), dial_symbol(), 3, cx + (i - (n - 1) / 2) * step, cy))
    kids += [put(None, complete, [4, 14]), anim(opened, [4, 14], 0, 0, {"alpha": 1}, alpha=0), put(None, opened, [15, 16]),
             put("pt2", reward(facts["reward"], 80), 16, cx, cy)]
    return sym("G2PieceSlotPuzzle", 16, [], kids, "G2PieceSlot", params=facts)


# --- the glass case of scene 1: two targets, the right one behind glass ----------------------------------

VITRINE_BOX = (165, 112, 470, 300)


def vitrine_parts():
    bx, by, bw, bh = VITRINE_BOX
    (ax, ay, ar), gears, cup = A.vitrine_parts(bw, bh)
    return bx, by, (bx + ax, by + ay, ar), [(bx + x, by + y, r, t) for x, y, r, t in gears], (bx + cup[0], by + cup[1], cup[2])


def vitrine_base():
    bx, by, bw, bh = VITRINE_BOX
    path = A.write_pic("s1-4-cu.svg", bw, bh, lambda g: A.vitrine(g, bw, bh, parts=False))
    return pic("G2PicVitrine", path, VITRINE_BOX)


def gear_sym(name, r, teeth, colour):
    if name in SYMBOLS:
        return name
    size = int(r * 2 + 6)

    def draw(g):
        g.group(size / 2, size / 2)
        A.gear(g, r, teeth, colour)
        g.end()
    return pic(name, A.write_pic("%s.svg" % name.lower(), size, size, draw), (-size / 2, -size / 2, size, size))


def cog_target():
    """Item 9, the cog, on the empty arbor: it turns and the tray brings out the music box (item 14)."""
    facts = {"item": 9, "flag": "HitArr[9]", "use": "AtOnce", "on": 9, "last": 10, "reward": 14}
    bx, by, (ax, ay, ar), _, _ = vitrine_parts()
    cog = gear_sym("G2GearCog", ar, 10, A.BRASS)
    kids = [put("mc1", zone("G2Use_arbor", (ax - ar * 1.3, ay - ar * 1.3, ar * 2.6, ar * 2.6), "ellipse"), 1),
            anim(cog, [2, 4], ax, ay + 40, {"y": ay, "alpha": 1}, alpha=0)]
    kids += spin(cog, 5, 9, ax, ay, 1)
    kids.append(put(None, cog, 10, ax, ay))
    tray_y = by + 38 + (300 - 66 - 24 - 20) * 0.75 - 26
    box = item_sym(facts["reward"], 52, glint=False)
    kids.append(anim(box, [5, 9], ax - 70, tray_y, {"x": ax, "alpha": 1}, alpha=0))
    kids.append(put("pt2", reward(facts["reward"], 64), 10, ax, tray_y))
    return sym("G2Target9Clip", 10, [], kids, "ItemTarget", params=facts)


def oil_target():
    """Item 23, the oil can, at the oil cup behind the glass: the rusty gears turn free."""
    facts = {"item": 23, "flag": "openArr[8]", "use": "Frn", "on": 25, "last": 26}
    _, _, _, gears, (cx, cy, cs) = vitrine_parts()
    kids = [put("mc1", zone("G2Use_oilcup", (410, 150, 210, 175)), 1)]
    for i, (x, y, r, t) in enumerate(gears):
        rusty = gear_sym("G2GearRust%d" % i, r, t, A.RUST)
        clean = gear_sym("G2GearClean%d" % i, r, t, A.BRASS)
        sign = 1 if i == 0 else -1
        kids.append(put(None, rusty, [1, 11], x, y))
        kids += spin(rusty, 12, 24, x, y, 0.5 * sign)
        kids.append(anim(clean, [12, 24], x, y, {"rotation": 180 * sign, "alpha": 1}, alpha=0))
        kids.append(put(None, clean, [25, 26], x, y))
    can = item_sym(facts["item"], 60, glint=False)
    kids.append(anim(can, [2, 6], cx + 30, cy - 60, {"rotation": -40, "alpha": 1}, alpha=0))
    kids.append(anim(can, [7, 14], cx + 30, cy - 60, {"rotation": -40}, rotation=-40))
    kids.append(anim(can, [15, 18], cx + 30, cy - 60, {"alpha": 0}, rotation=-40))
    drop = sym("G2OilDrop", 1, [look([{"ellipse": [-3, -4, 6, 8], "fill": "#d8b24a", "outline": OUTLINE, "width": 1}])])
    for d in range(3):
        kids.append(anim(drop, [8 + d * 2, 11 + d * 2], cx + cs / 2, cy - 30, {"y": cy + cs / 2}))
    return sym("G2Target23aClip", 26, [], kids, "ItemTarget", params=facts)


def glass():
    bx, by, bw, bh = VITRINE_BOX
    legs, top = bh * 0.22, bh * 0.08
    ix, iy, iw, ih = 10, top + 6, bw - 20, bh - legs - top - 20
    gx, gy, gw, gh = bx + ix + iw / 2, by + iy, iw / 2, ih
    path = A.write_pic("glass-pane.svg", int(gw), int(gh), lambda g: A.glass_pane(g, 0, 0, gw, gh))
    return sym("G2ClickThrough", 1, [look([picture(path, gx, gy, gw, gh)])], None, "ClickThrough")


# --- staged targets ------------------------------------------------------------------------------------

def niche_target():
    """Item 8, the matches, at the candle of the dark niche: the light fades in and shows the screwdriver.
    A staged target (class G2StagedTarget) of one stage: its item and flag, the last frame and the reward."""
    facts = {"item1": 8, "flag1": "HitArr[8]", "last": 2, "reward": 16, "retire": 4}
    key = (3, 4)
    box = key_box(key)
    dark_pic = fixture_pic(key, "closed", ("closed",), box)
    lit_pic = fixture_pic(key, "done", ("done",), box)
    kids = [put(None, dark_pic, [1, 2]), put("mc1", zone("G2Use_candle", frac(box, 0.1, 0.35, 0.5, 0.6)), 1),
            put("d2", lit_pic, [1, 2]), put("pt2", reward(facts["reward"]), 2, *frac(box, 0.68, 0.78))]
    return sym("G2Target8Clip", 2, [], kids, "G2StagedTarget", params=facts)


def cuckoo_target():
    """Item 27, the carved cuckoo, into the bird door; then the winding key (10): the bird calls and the
    drawer springs open with black segment 2. A staged target (class G2StagedTarget): the first stage's
    item and flag; the second stage's item, flag and use; the frames and the reward."""
    facts = {"item1": 27, "flag1": "HitArr[27]", "item2": 10, "flag2": "openArr[5]", "use2": "Stn",
             "on": 21, "last": 22, "piece": 2, "retire": 1}
    key = (3, 1)
    box = key_box(key)
    bx, by, bw, bh = box
    closed = fixture_pic(key, "closed", ("closed",), box)
    opened = fixture_pic(key, "done", ("done",), box)
    bird = item_sym(facts["item1"], int(bw * 0.42), glint=False)
    door = frac(box, 0.36, 0.13, 0.28, 0.17)
    bird_at = frac(box, 0.51, 0.17)
    hole = frac(box, 0.5 + 0.26 * 0.55, 0.47 + 0.26 * 0.45 * bw / bh)
    kids = [put(None, closed, [1, 21]), put("mc1", zone("G2Use_birddoor", door), 1),
            put("d2", bird, [1, 22], *bird_at),
            put("mc2", zone("G2Use_winding", (hole[0] - 22, hole[1] - 22, 44, 44), "ellipse"), 2)]
    key_sym = item_sym(facts["item2"], 56, glint=False)
    kids += spin(key_sym, 3, 12, hole[0], hole[1] - 16, 2)
    kids += [anim(bird, [13, 16], *bird_at, {"y": bird_at[1] - 12, "scale": 1.2}),
             anim(bird, [17, 20], bird_at[0], bird_at[1] - 12, {"y": bird_at[1], "scale": 1}, scale=1.2),
             anim(opened, [13, 20], 0, 0, {"alpha": 1}, alpha=0), put(None, opened, [21, 22]),
             put("pt2", reward(1), 22, *frac(box, 0.5, 0.73))]  # item 1 pictures a black piece
    return sym("G2Target27Clip", 22, [], kids, "G2StagedTarget", params=facts)


def machine_target():
    """The great clock movement in three stages: the pendulum (5); the winding key (10) in its arbor and
    the screwdriver (16) on its regulator, in any order; the iron weight (21) on its chain. Then it strikes
    and its box opens on the oil can (23)."""
    # the items of the stages, the flags the pair's uses set and the flags that hold once all the targets
    # of each are done (else it comes back), the frames giving input back and relaying the strip, the reward
    facts = {"item1": 5,
             "item2a": 10, "flag2a": "openArr[3]", "done2a": ["openArr[5]", "openArr[4]", "openArr[3]", "HitArr[10]"],
             "item2b": 16, "flag2b": "openArr[6]", "done2b": ["openArr[6]", "HitArr[16]"], "item3": 21,
             "on1": 18, "relayout": 28, "on2": 32, "reward": 23, "retire": 1, "rewardTaken": "closeArr[2]"}
    key = (6, 1)
    box = key_box(key)
    bx, by, bw, bh = box
    idle = fixture_pic(key, "closed", ("idle",), box, gears=False)
    done = fixture_pic(key, "done", ("done",), box, gears=False)
    M = A.MACHINE
    hook = frac(box, *M["pendulum"])
    length, br = bh * 0.25, bh * 0.05
    psize = (int(br * 2 + 8), int(length + br + 6))

    def draw_pend(g):
        A.pendulum(g, psize[0] / 2, 2, length, br)
    pend = pic("G2Pendulum", A.write_pic("pendulum-swing.svg", *psize, draw_pend), (-psize[0] / 2, -2, *psize))
    gears = []
    for i, (gx, gy, r, teeth, col, rate) in enumerate(A.machine_gears(bw, bh)):
        gears.append((gear_sym("G2MachineGear%d" % i, r, teeth, col), bx + gx, by + gy, rate))
    arbor, screw_at = frac(box, *M["arbor"]), frac(box, *M["screw"])
    chain = frac(box, *M["hook"])
    kids = [put(None, idle, [1, 33]), put(None, done, 34)]
    for g_, x, y, rate in gears:
        kids += [put(None, g_, [1, 19], x, y)] + spin(g_, 20, 32, x, y, 0.5 * rate) + [put(None, g_, [33, 34], x, y)]
    kids.append(put("mc1", zone("G2Use_hook", (hook[0] - 40, hook[1] - 10, 80, length + 30)), 1))
    kids += swing(pend, 2, 17, *hook, 12)
    kids.append(put(None, pend, [18, 19], *hook))
    kids += swing(pend, 20, 32, *hook, 10)
    kids.append(put(None, pend, 33, *hook))
    kids.append(put("mc2", zone("G2Use_arbor_screw", (arbor[0] - 34, arbor[1] - 34, screw_at[0] - arbor[0] + 68, 68)), 19))
    kids.append(put("d1", item_sym(facts["item2a"], 56, glint=False), [19, 32], arbor[0], arbor[1] - 14))
    kids.append(put("d2", item_sym(facts["item2b"], 56, glint=False), [19, 32], screw_at[0] + 14, screw_at[1] - 14))
    kids.append(put("mc3", zone("G2Use_chain", (chain[0] - 30, chain[1] - 34, 60, 64)), 33))
    kids.append(put("pt2", reward(facts["reward"], 56), 34, *frac(box, 0.15, 0.82)))
    return sym("G2ThreeStageTarget", 34, [], kids, "G2ThreeStageTarget", {"a2": 19, "a3": 20, "a4": 33, "a5": 34},
               params=facts)


def exit_door():
    """The cellar door: the iron key (30) turns in the lock; the handle (17) goes on its spindle and
    presses down; the door swings open and daylight floods in."""
    # the key, then the handle, which retires hotspot 2; input back on 21; the last frame ends the game
    facts = {"item1": 30, "item2": 17, "on": 21, "retire": 2, "last": 75}
    key = (5, 2)
    box = key_box(key)
    bx, by, bw, bh = box
    frame = fixture_pic(key, "frame", ("frame",), box)
    leaf = fixture_pic(key, "leaf", ("leaf",), box)
    m = 12
    hinge = bx + m
    kx, ky = frac(box, *A.EXIT_KEYHOLE)
    sx, sy = frac(box, *A.EXIT_SPINDLE)
    leaf_sym = sym("G2ExitLeaf", 1, [], [put(None, leaf, 1, -hinge, 0)])
    kids = [put(None, frame, [1, 75]), put(None, leaf_sym, [1, 37], hinge, 0),
            anim(leaf_sym, [38, 56], hinge, 0, {"scaleX": 0.06}), put("mc1", zone("G2Use_keyhole", (kx - 26, ky - 26, 52, 60)), 1)]
    key_sym = item_sym(facts["item1"], 60, glint=False)
    kids += [anim(key_sym, [2, 8], kx + 20, ky + 50, {"x": kx, "y": ky, "alpha": 1}, alpha=0),
             anim(key_sym, [9, 21], kx, ky, {"rotation": 90}), put(None, key_sym, [22, 37], kx, ky, rotation=90),
             put("mc2", zone("G2Use_spindle", (sx - 30, sy - 30, 60, 60), "ellipse"), 22)]
    handle = item_sym(facts["item2"], 70, glint=False)
    kids += [anim(handle, [23, 29], sx + 10, sy + 40, {"x": sx + 10, "y": sy, "alpha": 1}, alpha=0),
             anim(handle, [30, 37], sx + 10, sy, {"rotation": 30})]
    burst_path = A.write_pic("daylight.svg", 676, 372, lambda g: A.light_burst(g, 676, 372))
    kids.append(anim(pic("G2Daylight", burst_path, VIEW), [44, 75], 0, 0, {"alpha": 1}, alpha=0))
    return sym("G2ExitDoor", 75, [], kids, "G2Exit", {"a2": 22, "a3": 23}, params=facts)


# --- the inspect panel's pages (the panel: 200..600 x 120..410; the page draws below its title) --------------

PAGE = (216, 160, 368, 236)    # the area a page's object fills


def page_pic(name, w, h, draw, box=None):
    box = box or (PAGE[0] + (PAGE[2] - w) / 2, PAGE[1] + (PAGE[3] - h) / 2, w, h)
    return pic("G2PagePic_" + name, A.write_pic("page-%s.svg" % name, w, h, draw), box), box


def page_tin_box():
    """Item 7: the tin box; the screwdriver (16) takes out its four screws, the lid lifts on the folded note.
    An item target (class ItemTarget) that takes the place of the inspected item 7."""
    facts = {"item": 16, "flag": "HitArr[16]", "use": "Kn", "on": 18, "last": 19, "reward": 22, "replaces": 7}
    w, h = 250, 170
    closed, box = page_pic("tin", w, h, lambda g: A.tin_box_big(g, w, h, "closed"))
    opened, _ = page_pic("tin-open", w, h, lambda g: A.tin_box_big(g, w, h, "open"))
    bx, by = box[0], box[1]
    scr = sym("G2Screw", 1, [look([picture(A.write_pic("screw.svg", 18, 18, lambda g: A.screw(g, 9, 9, 8)), -9, -9, 18, 18)])])
    kids = [put(None, closed, [1, 11]), put("mc1", zone("G2Use_tin", box), 1)]
    for i, (fx, fy) in enumerate(A.TIN_SCREWS):
        x, y = bx + w * fx, by + h * fy
        kids.append(put(None, scr, [1, 2 + i * 2], x, y))
        kids.append(anim(scr, [3 + i * 2, 4 + i * 2], x, y, {"rotation": 540, "alpha": 0}))
    driver = item_sym(facts["item"], 56, glint=False)
    for i, (fx, fy) in enumerate(A.TIN_SCREWS):
        kids.append(anim(driver, [2 + i * 2, 3 + i * 2], bx + w * fx + 16, by + h * fy - 16, {"rotation": 60}))
    kids += [anim(opened, [11, 17], 0, 0, {"alpha": 1}, alpha=0), put(None, opened, [18, 19]),
             put("pt2", reward(facts["reward"], 60), 19, bx + w / 2, by + h * 0.47)]
    return sym("G2Page1", 19, [], kids, "ItemTarget", params=facts)


def page_music_box():
    """Item 14: the music box; the winding key (10) winds it, it plays and its lid opens on black segment 4.
    An item target (class ItemTarget) that takes the place of the inspected item 14."""
    facts = {"item": 10, "flag": "openArr[4]", "use": "Stn", "on": 19, "last": 20, "piece": 4, "replaces": 14}
    w, h = 280, 190
    closed, box = page_pic("music", w, h, lambda g: A.music_box_big(g, w, h, "closed"))
    opened, _ = page_pic("music-open", w, h, lambda g: A.music_box_big(g, w, h, "open"))
    bx, by = box[0], box[1]
    hx, hy = bx + w * A.MUSIC_HOLE[0], by + h * A.MUSIC_HOLE[1]
    kids = [put(None, closed, [1, 9]), put("mc1", zone("G2Use_musicbox", box), 1)]
    kids += spin(item_sym(facts["item"], 56, glint=False), 2, 16, hx + 8, hy - 20, 3)
    note = sym("G2MusicNote", 1, [look([{"ellipse": [-6, 2, 10, 8], "fill": A.CREAM, "outline": OUTLINE, "width": 1.5},
                                        {"line": [[3, 6], [3, -14], [10, -10]], "outline": A.CREAM, "width": 2.5}])])
    for i in range(3):
        kids.append(anim(note, [6 + i * 3, 12 + i * 3], bx + w * (0.3 + 0.18 * i), by + h * 0.3, {"y": by - 10, "alpha": 0}))
    kids += [anim(opened, [8, 18], 0, 0, {"alpha": 1}, alpha=0), put(None, opened, [19, 20]),
             put("pt2", reward(1, 56), 20, bx + w * 0.36, by + h * 0.55)]
    return sym("G2Page2", 20, [], kids, "ItemTarget", params=facts)


def page_lantern():
    """Item 29: the lantern; a tap on its knob lights it (the dark layer fades out, the lit one in)."""
    w = h = 230
    dark, box = page_pic("lantern", w, h, lambda g: A.lantern_big(g, w, h, False))
    lit, _ = page_pic("lantern-lit", w, h, lambda g: A.lantern_big(g, w, h, True))
    kx, ky = box[0] + w * A.LANTERN_KNOB[0], box[1] + h * A.LANTERN_KNOB[1]
    kids = [put("d1", dark, 1), put("d2", lit, 1), put("mc", zone("G2Use_knob", box), 1), put(None, lit, 2)]
    return sym("G2Page3", 2, [], kids, "FadeSwitch", params={"flag": "openArr[10]"})


def page_watch():
    """Item 19: the empty watch case; the movement (3) goes in first, then the hands (2): it runs."""
    w, h = 300, 230
    case, box = page_pic("watch", w, h, lambda g: A.watch_big(g, w, h, "empty"))
    cx, cy = box[0] + w / 2, box[1] + h * 0.55
    r = min(w, h * 0.8) * 0.42 * 0.8
    size = int(r * 2 + 6)

    def face(g):
        g.group(size / 2, size / 2)
        A.dial_face(g, r)
        g.end()

    def hands(g):
        g.group(size / 2, size / 2)
        A.watch_hands(g, r)
        g.end()
    face_sym = pic("G2WatchFace", A.write_pic("watch-face.svg", size, size, face), (-size / 2, -size / 2, size, size))
    hands_sym = pic("G2WatchHands", A.write_pic("watch-hands.svg", size, size, hands), (-size / 2, -size / 2, size, size))
    sec = sym("G2WatchSeconds", 1, [look([{"line": [[0, 6], [0, -r * 0.8]], "outline": "#b5433a", "width": 1.5}])])
    kids = [put(None, case, [1, 59]), put("mc1", zone("G2Use_watch", (cx - r, cy - r, 2 * r, 2 * r), "ellipse"), 1),
            put("d2", face_sym, [1, 59], cx, cy),
            put("mc2", zone("G2Use_watchcentre", (cx - r * 0.6, cy - r * 0.6, r * 1.2, r * 1.2), "ellipse"), 2),
            put("d1", hands_sym, [2, 59], cx, cy)]
    kids += spin(sec, 3, 58, cx, cy, 1)
    kids.append(put(None, sec, 59, cx, cy, rotation=0))
    # a staged target (class G2StagedTarget): the first stage's item and flag, the second's, whose
    # picture d1 fades in; the frames
    return sym("G2Page4", 59, [], kids, "G2StagedTarget",
               params={"item1": 3, "flag1": "HitArr[3]", "item2": 2, "flag2": "HitArr[2]", "fade2": True,
                       "on": 58, "last": 59})


def page_note():
    """Item 22: the folded note; unfolded once, then again: five digits in the ink of the five-drum lock."""
    w, h = 340, 220
    folded, box = page_pic("note-folded", w, h, lambda g: A.note_big(g, w, h, "folded"))
    half, _ = page_pic("note-half", w, h, lambda g: A.note_big(g, w, h, "half"))
    full, _ = page_pic("note-open", w, h, lambda g: A.note_big(g, w, h, "open"))
    bx, by = box[0], box[1]
    ink = A.LOCK_COLOURS["lock2"]
    pivot = sym("G2NoteHalfPivot", 1, [], [put(None, half, 1, -(bx + w * 0.7), 0)])   # unfolds from its right fold
    kids = [put(None, folded, 1), put("mc1", zone("G2Use_note1", box), 1),
            anim(pivot, [2, 12], bx + w * 0.7, 0, {"scaleX": 1}, scaleX=0.3),
            put(None, half, 13), put("mc2", zone("G2Use_note2", box), 13), put(None, full, 14)]
    # the digits, and beside them a sketch of the lock they open: five drums on a violet plate
    writing = sym("G2NoteWriting", 1, [look(
        [text("3  1  4  6  5", bx + 20, by + h * 0.26, w - 40, 60, 40, ink),
         rect(bx + w * 0.3, by + h * 0.66, w * 0.4, 26, ink, OUTLINE, 2, radius=6)] +
        [rect(bx + w * 0.3 + 8 + i * (w * 0.4 - 16) / 5, by + h * 0.66 + 5, (w * 0.4 - 16) / 5 - 3, 16, A.CREAM)
         for i in range(5)])])
    kids.append(put(None, writing, 14))
    # the first unfolding opens openArr[11], reading the digits sets clueArr[3]; input back on 12
    return sym("G2Page5", 14, [], kids, "G2ClueReveal", {"a2": 13, "a3": 14},
               params={"first": "openArr[11]", "second": "clueArr[3]", "on": 12})


def page_photo():
    """Item 32: the old photograph; four digits are written on its border in the blue of the strongbox lock."""
    w, h = 300, 230
    photo, box = page_pic("photo", w, h, lambda g: A.photo_big(g, w, h))
    bx, by = box[0], box[1]
    ink = A.LOCK_COLOURS["lock9"]
    writing = sym("G2PhotoWriting", 1, [look(
        [text("3  8  6  1", bx + 20, by + h * 0.7, w - 110, 56, 34, ink),
         rect(bx + w - 84, by + h * 0.74, 60, 22, ink, OUTLINE, 2, radius=5)] +
        [rect(bx + w - 80 + i * 13.5, by + h * 0.74 + 4, 11, 14, A.CREAM) for i in range(4)])])
    return sym("G2Page6", 1, [], [put(None, photo, 1), put(None, writing, 1)], "Clue",
               params={"seen": "clueArr[4]", "frame": 1})


# --- the close-ups ---------------------------------------------------------------------------------------
# (scene, k): (close-up (class, params, pictured reward) or None, frames, content builders [(instance, builder)])

T = target
LC = A.LOCK_COLOURS


def mirror(done, picture=None, hides=None):
    """A close-up whose closed look follows the game (class Mirror): the flag (or flags, all of them)
    that shows the finished look, its last frame; optionally the reward item that look shows lying in
    the fixture (`pt2`) until it is taken, hidden once its ObjArr entry (or the flag `hides`) holds."""
    if not picture:
        return ("Mirror", {"done": done}, None)
    return ("Mirror", {"done": done, "hidesPt": hides or "ObjArr[%d]" % picture}, picture)


def closeup_table():
    t = {}
    t[(1, 1)] = (("Clue", {"seen": "clueArr[2]", "frame": 2}, None), 2, [])
    t[(1, 2)] = (mirror("PuzzleArr[9]"), 3, [("cnt", lambda: lock(
        "G2Lock9Clip", (1, 2), (0.15, 0.45, 0.7, 0.33), (0.5, 0.34), LC["lock9"], solved="PuzzleArr[9]",
        solution=[3, 8, 6, 1], needs="clueArr[4]", spend=32, on=24, last=25, reward=31, retire=2))])
    t[(1, 3)] = (mirror("PuzzleArr[1]", 1, "BlackArr[1]"), 3, [("cnt", lambda: lock(
        "G2Lock1Clip", (1, 3), (0.12, 0.18, 0.76, 0.34), (0.5, 0.42), LC["lock1"], solved="PuzzleArr[1]",
        solution=[4, 5, 2, 7], needs="HitArr[23]", retireIn=[6, 5], on=12, last=13, piece=1, retire=3))])
    t[(1, 4)] = (None, 2, [("cnt", cog_target), ("cnt2", oil_target), ("thru", glass)])
    t[(2, 1)] = (mirror("PuzzleArr[7]", 30), 3, [("cnt", lambda: click_puzzle(
        "G2Click3Clip", (2, 1), A.CLICK3_SYMBOLS, answer="m1m1m1m2m2m2m2m3", buttons=3, inner=True, puzzle=7,
        needs=["clueArr[2]", "HitArr[26]"], solvedRetires=1, inScenes=[1, 5], inputOff=False, delay=300,
        playFrom=3, on=14, last=15, reward=30, retire=1))])
    t[(2, 2)] = (mirror("PuzzleArr[6]"), 3, [("cnt", piece_slots)])
    # the board is done once all four of its items are used
    t[(2, 3)] = (mirror(["HitArr[20]", "HitArr[12]", "HitArr[15]", "HitArr[4]"], 25), 3,
                 [("cnt", item_slots)])
    t[(2, 4)] = (mirror("openArr[2]", 15), 3, [("cnt", lambda: T(
        "G2Target6aClip", (2, 4), (0.6, 0.3, 0.26, 0.42), (0.42, 0.5), item=6, flag="openArr[2]", use="SharedHidden",
        on=15, last=16, reward=15, retire=4, other="HitArr[6]"))])
    t[(2, 5)] = (None, 2, [("cnt", lambda: T(
        "G2Target6bClip", (2, 5), (0.36, 0.06, 0.28, 0.26), (0.5, 0.36), item=6, flag="HitArr[6]", use="SharedHidden",
        on=21, last=22, piece=3, retire=5, other="openArr[2]"))])
    t[(2, 6)] = (None, 2, [("cnt", lambda: T(
        "G2Target18Clip", (2, 6), (0.55, 0.36, 0.45, 0.14), item=18, flag="HitArr[18]", use="AtOnce", on=20,
        last=21))])
    t[(3, 1)] = (mirror("openArr[5]", 1, "BlackArr[2]"), 3, [("cnt", cuckoo_target)])
    t[(3, 2)] = (mirror("HitArr[28]"), 3, [("cnt", lambda: T(
        "G2Target28Clip", (3, 2), (0.3, 0.18, 0.4, 0.32), item=28, flag="HitArr[28]", use="AtOnce", on=14,
        last=15))])
    t[(3, 3)] = (mirror("PuzzleArr[5]", 20), 3, [("cnt", lambda: click_puzzle(
        "G2Click2Clip", (3, 3), A.CLICK2_SYMBOLS, answer="m2m2m1m1m1m2m2m1", buttons=2, puzzle=5, needs="HitArr[28]",
        solvedRetires=2, inScenes=[3], playFrom=2, on=14, last=15, reward=20, retire=3))])
    t[(3, 4)] = (mirror("HitArr[8]", 16), 3, [("cnt", niche_target)])
    t[(4, 1)] = (mirror("PuzzleArr[2]", 2), 3, [("cnt", lambda: lock(
        "G2Lock2Clip", (4, 1), (0.1, 0.3, 0.8, 0.32), (0.5, 0.4), LC["lock2"], solved="PuzzleArr[2]",
        solution=[3, 1, 4, 6, 5], needs="clueArr[3]", spend=22, on=14, last=15, reward=2, retire=1))])
    t[(4, 2)] = (mirror("openArr[9]"), 3, [("cnt", lambda: T(
        "G2Target23bClip", (4, 2), (0.0, 0.06, 0.22, 0.88), (0.5, 0.36), item=23, flag="openArr[9]", use="Frn",
        on=14, last=15, reward=24, retire=2))])
    t[(4, 3)] = (mirror("HitArr[13]"), 3, [("cnt", lambda: T(
        "G2Target13Clip", (4, 3), (0.0, 0.04, 1.0, 0.34), (0.5, 0.3), item=13, flag="HitArr[13]", use="AtOnce",
        on=20, last=21, reward=17, retire=3))])
    t[(5, 1)] = (mirror("HitArr[26]"), 3, [("cnt", lambda: T(
        "G2Target26Clip", (5, 1), (0.3, 0.3, 0.4, 0.4), item=26, flag="HitArr[26]", use="AtOnce", on=18,
        last=19))])
    t[(5, 2)] = (("G2ExitCloseup", {"finished": "HitArr[17]"}, None), 3, [("cnt", exit_door)])
    t[(5, 3)] = (mirror("HitArr[10]"), 3, [("cnt", lambda: T(
        "G2Target10Clip", (5, 3), (0.22, 0.22, 0.3, 0.16), (0.5, 0.86), item=10, flag="HitArr[10]", use="Stn",
        on=24, last=25, reward=18, retire=3))])
    t[(5, 4)] = (mirror("HitArr[24]", 27), 3, [("cnt", lambda: T(
        "G2Target24Clip", (5, 4), (0.15, 0.2, 0.7, 0.6), (0.5, 0.2), item=24, flag="HitArr[24]", use="AtOnce",
        on=17, last=18, reward=27, retire=4))])
    t[(5, 5)] = (mirror("PuzzleArr[3]", 3), 3, [("cnt", lambda: lock(
        "G2Lock3Clip", (5, 5), (0.1, 0.3, 0.8, 0.32), (0.5, 0.4), LC["lock3"], solved="PuzzleArr[3]",
        solution=[2, 5, 4, 3], needs="HitArr[18]", retireIn=[2, 6], on=13, last=14, reward=3, retire=5))])
    # the machine's close-up: wound once the pair is in, done once the weight hangs too, its reward
    # pictured until taken
    t[(6, 1)] = (("G2StagedCloseup", {"done": ["openArr[3]", "openArr[6]"], "doneFrame": 3, "later": "HitArr[21]",
                                      "laterFrame": 4, "hidesPt": "closeArr[2]"}, 23), 4, [("cnt", machine_target)])
    t[(6, 2)] = (mirror("PuzzleArr[8]", 28), 3, [("cnt", ring)])
    t[(6, 3)] = (mirror("PuzzleArr[4]", 4), 3, [("cnt", lambda: lock(
        "G2Lock4Clip", (6, 3), (0.15, 0.45, 0.7, 0.33), (0.5, 0.34), LC["lock4"], solved="PuzzleArr[4]",
        solution=[2, 5, 4, 3], needs="HitArr[2]", spend=19, on=19, last=20, reward=4, retire=3))])
    t[(6, 4)] = (mirror("HitArr[25]", 32), 3, [("cnt", lambda: T(
        "G2Target25Clip", (6, 4), (0.04, 0.06, 0.92, 0.88), (0.5, 0.5), item=25, flag="HitArr[25]", use="AtOnce",
        on=13, last=14, reward=32, retire=4))])
    t[(6, 5)] = (mirror("HitArr[23]"), 3, [("cnt", lambda: T(
        "G2Target23cClip", (6, 5), (0.34, 0.1, 0.32, 0.4), item=23, flag="HitArr[23]", use="Frn", on=10,
        last=11))])
    t[(6, 6)] = (mirror("HitArr[31]", 26), 3, [("cnt", lambda: T(
        "G2Target31Clip", (6, 6), (0.1, 0.1, 0.8, 0.8), (0.5, 0.4), item=31, flag="HitArr[31]", use="AtOnce",
        on=24, last=25, reward=26, retire=6))])
    return t


def scene_reward_pic(item, at):
    x, y, size = at
    return item_sym(item, size, glint=False), x + size / 2, y + size / 2


def closeup(s, k, row):
    kind, frames, builders = row
    cls, params, picture = kind or (None, None, None)
    f = A.FIXTURES[(s, k)]
    assert bool(picture) == bool(f["reward_at"]), ((s, k), "a pictured reward needs its place, and a place its reward")
    closed = fixture_pic((s, k), "closed", f["closed"])
    looks = [look([overlay()], 2)]
    kids = [put(None, closed, 1)]
    if (s, k) == (1, 1):
        w, h = 250, 300
        sheet = A.write_pic("clue-sheet.svg", w, h, lambda g: clue_sheet_big(g, w, h))
        kids.append(put(None, pic("G2ClueSheet", sheet, (400 - w / 2, 262 - h / 2, w, h)), 2))
    if (s, k) == (1, 4):
        kids.append(put(None, vitrine_base(), 2))
    kids += [put(inst, build(), 2) for inst, build in builders]
    if frames >= 3:
        if (s, k) == (6, 1):
            for fr, args in ((3, ("wound",)), (4, ("done",))):
                kids.append(put(None, fixture_pic((s, k), args[0], args), fr))
        else:
            kids.append(put(None, fixture_pic((s, k), "done", f["done"]), [3, frames]))
        if picture:
            psym, x, y = scene_reward_pic(picture, f["reward_at"])
            kids.append(put("pt2", psym, frames, x, y))
    return sym("G2Closeup%d%d" % (s, k), frames, looks, kids, cls, params=params)


def clue_sheet_big(g, w, h):
    """The almanac sheet of scene 1, large: the panel's three symbols in runs, three suns, four moons, a star."""
    A.clue_sheet(g, w, h)
    A.clue_symbols(g, w * 0.12, h * 0.4, w * 0.76, h * 0.5, A.CLICK3_RUNS, h * 0.055)


# --- scenes --------------------------------------------------------------------------------------------

HOTSPOTS = {1: 4, 2: 6, 3: 4, 4: 3, 5: 5, 6: 6}


def hotspot(s, k):
    """Hotspot k of scene s: the fixture's own outline takes the tap (frame 1); frame 2 lets taps through."""
    f = A.FIXTURES[(s, k)]
    x, y, w, h = f["box"]
    shape = "ellipse" if f["hit"] == "ellipse" else "rect"
    hit = {shape: [x, y, w, h], "hit": True}
    if shape == "ellipse":
        rim = {"ellipse": [x - 2, y - 2, w + 4, h + 4], "outline": RIM, "width": 2}
    else:
        rim = {"roundrect": [x - 3, y - 3, w + 6, h + 6], "radius": 8, "outline": RIM, "width": 2}
    return sym("G2Hot%d%d" % (s, k), 2, [look([hit, rim], 1)])


def pickup(item):
    _, x, y, size = A.PICKUPS[item]
    obj = item_sym(item, size, hit=True)
    return sym("G2Pickup%d" % item, 1, [], [put("pt2", obj, 1, x, y)], "Pickup", params={"item": item})


def clue_texts(s):
    out = []
    for clue in A.SCENE_CLUES.get(s, ()):
        if clue[0] == "plate":
            x, y, w, h = clue[1]
            out.append(text(clue[3], x, y, w, h, 20, A.CREAM))
    return out


def scenes():
    table = closeup_table()
    back_button("G2BackBtn")
    room = A.write_room()
    for s in range(1, 7):
        n = HOTSPOTS[s]
        kids = [put("m%d" % k, closeup(s, k, table[(s, k)]), 1) for k in range(1, n + 1)]
        kids += [put("d%d" % k, hotspot(s, k), 1) for k in range(1, n + 1)]
        for item, where in A.PICKUPS.items():
            if where[0] == s:
                kids.append(put("p%d" % item, pickup(item), 1))
        view = sym("G2View%d" % s, 1, [look([picture(room, *VIEW), picture(A.write_scene(s), *VIEW)] + clue_texts(s))],
                   kids, "View", params={"scene": s})
        sym("G2Scene%d" % s, 1, [], [put("dor", view, 1), put("Down_btn", "G2BackBtn", 1, *BACK_AT)], "Holder")
    for side in ("f6", "f8"):
        sym("G2Side" + side.upper(), 1, [look([picture(room, *VIEW), picture(A.write_scene(side), *VIEW)])])


def pages():
    page_tin_box()
    page_music_box()
    page_lantern()
    page_watch()
    page_note()
    page_photo()


def main():
    A.write_items()
    A.write_glint()
    scenes()
    pages()
    write_json("game2-scenes.json", {"scope": "game2", "symbols": SYMBOLS},
               "Generated by tools/gen_game2_content.py: edit the generator, not this file.")


if __name__ == "__main__":
    main()
