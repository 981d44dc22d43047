#!/usr/bin/env python3
"""Writes content/game1-scenes.json: game 1's five scene holders and views, every close-up with its
content clip, the pickups, targets, openers, scene animations, locks, the pipe and tile puzzles, the six
inspect-panel pages and the exit door, in placeholder art a person can play.

Run from anywhere: python3 tools/gen_game1_content.py
"""
from content_kit import (ACCENT, BACKDROP, BUTTON, LOCKED, NEGATIVE, PANEL, POSITIVE, TEXT, button_looks, looks,
                         rect, text, write_json)

WATER = "#4fb3e8"
WOOD = "#a0703c"

ITEMS = {
    1: "knife", 2: "belt", 3: "lever", 4: "wood piece", 5: "stone", 6: "glass", 7: "spanner tool",
    8: "toolbox", 9: "stick", 10: "axe", 11: "crowbar", 12: "box", 13: "cutter", 14: "roller",
    15: "paper", 16: "spanner", 17: "rope", 18: "screwdriver", 19: "magnet", 20: "magnet bar",
    21: "key", 22: "black stone", 23: "chain", 24: "sand bag", 25: "tile piece", 26: "plank",
    27: "padlock", 28: "arrow", 29: "food", 30: "wrench", 31: "hammer", 32: "ring 1", 33: "ring 2",
    34: "wood", 35: "ladder",
}

SYMS = {}


def place(name, symbol, frames=None, x=0, y=0, **extra):
    """Game 1's placements give their frames after the position, and only when set."""
    p = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


# The facts of the close-ups whose look follows the game (class G1Mirror: the flag that shows the done
# look, its frame, a later look, the flag that hides the picture `pt1`, or the item `pt1` offers and its
# flag) and of the clues (class G1Clue: the flag the clue sets and the frame that sets it), by the name
# each builder gives the clip.
CLASS_FACTS = {
    "G1S1M1": ("G1Mirror", {"done": "nife2_hitted", "doneFrame": 3, "pickup": 4, "pickupTaken": "wood1_taken"}),
    "G1S1M2": ("G1Mirror", {"done": "puzzlesolved2", "doneFrame": 3, "hidesPt": "tool2_taken"}),
    "G1S1M3": ("G1Mirror", {"done": "puzzlesolved7", "doneFrame": 3, "hidesPt": "tool4_taken"}),
    "G1S1M6": ("G1Mirror", {"done": "nife_hitted", "doneFrame": 3, "hidesPt": "belt_taken"}),
    "G1S2M2": ("G1Mirror", {"done": "puzzlesolved4", "doneFrame": 3, "hidesPt": "spaner_taken"}),
    "G1S2M3": ("G1Mirror", {"done": "src_hitted", "doneFrame": 3}),
    "G1S2M4": ("G1Mirror", {"done": "belt_hitted", "doneFrame": 3, "later": "liver_hitted", "laterFrame": 4}),
    "G1S3M1": ("G1Mirror", {"done": "stone1_hitted", "doneFrame": 3, "hidesPt": "glass_taken"}),
    "G1S3M2": ("G1Mirror", {"done": "puzzlesolved6", "doneFrame": 3, "hidesPt": "lock_taken"}),
    "G1S3M4": ("G1Mirror", {"done": "puzzlesolved5", "doneFrame": 3}),
    "G1S4M1": ("G1Mirror", {"done": "puzzlesolved1", "doneFrame": 3, "hidesPt": "tool1_taken"}),
    "G1S4M2": ("G1Mirror", {"done": "axe1_hitted", "doneFrame": 3}),
    "G1S4M3": ("G1Mirror", {"done": "key_hitted", "doneFrame": 3, "hidesPt": "black2_taken"}),
    "G1S4M5": ("G1Mirror", {"done": "sant_hitted", "doneFrame": 3, "hidesPt": "piece1_taken"}),
    "G1Look3": ("G1Mirror", {"done": "open3", "doneFrame": 2}),
    "G1S5M1": ("G1Clue", {"seen": "seen_2", "frame": 2}),
    "G1Page3": ("G1Clue", {"seen": "seen_4", "frame": 1}),
}


def sym(name, frames=1, labels=None, looks_=None, children=None, cls=None, kind=None, params=None):
    if cls in CLASS_FACTS:
        cls, params = CLASS_FACTS[cls]
    s = {}
    if kind:
        s["kind"] = kind
    if cls:
        s["class"] = cls
    if params:
        s["params"] = params
    if frames != 1:
        s["frames"] = frames
    if labels:
        s["labels"] = labels
    s["looks"] = looks_ or []
    if children:
        s["children"] = children
    SYMS[name] = s
    return name


def button(name, label, w, h, fill=BUTTON, size=15):
    return sym(name, kind="button", looks_=button_looks(label, w, h, fill, size))


def tap_area(name, label, w=200, h=70, fill=BUTTON):
    """A labelled tap area drawn centred on its origin."""
    return sym(name, looks_=[looks(rect(-w / 2, -h / 2, w, h, fill=fill, outline=TEXT, width=2, hit=True, radius=10),
                                   text(label, -w / 2, -h / 2, w, h, size=15))])


def item_label(k):
    return "%s (%d)" % (ITEMS[k], k)


# --- shared pieces -----------------------------------------------------------------------------------

for k, name in ITEMS.items():
    # A pickup: pressed to take the item.
    sym("G1Item%d" % k, looks_=[looks(rect(-45, -26, 90, 52, fill=POSITIVE, outline=TEXT, width=2, hit=True, radius=10),
                                      text("take", -45, -24, 90, 20, size=12),
                                      text(item_label(k), -45, -6, 90, 30, size=12))])
    # A picture of the item lying somewhere (takes no input).
    sym("G1Pic%d" % k, looks_=[looks(rect(-40, -18, 80, 36, fill="#3d5a45", outline=POSITIVE, width=1, radius=8),
                                     text(name, -40, -18, 80, 36, size=11))])

button("G1BackBtn", "Back", 130, 40, fill=NEGATIVE)
button("G1OwnBackBtn", "Leave lock", 130, 40, fill=NEGATIVE)
sym("G1Empty", looks_=[])

# Close-up frame 2: one cover over the whole view that takes every tap.
COVER = (0, 104, 800, 376)


def cover(title):
    x, y, w, h = COVER
    return [rect(x, y, w, h, fill="#24313f", hit=True), rect(40, 112, 720, 318, fill=PANEL, outline=ACCENT, width=2, radius=12),
            text(title, 40, 116, 720, 26, size=18, color=ACCENT)]


def anim_looks(first, last, label):
    return looks(text(label, 60, 230, 680, 40, size=24, color=ACCENT), frames=[first, last])


# --- content clips ------------------------------------------------------------------------------------

def target(name, frames, labels, stage_frames, end, reward, anim_spans, extra_looks=()):
    """stage_frames: [(frame, area, label)], anim_spans: [(first, last, text)]."""
    ch, lk = [], []
    for f, area, label in stage_frames:
        ch.append(place(area, tap_area("%s_%s" % (name, area), label, 260, 80), f, 400, 290))
        lk.append(looks(text("waiting", 60, 160, 680, 24, size=14, color=LOCKED), frames=f))
    for a, b, t in anim_spans:
        lk.append(anim_looks(a, b, t))
    if end:
        lk.append(looks(text("done", 60, 160, 680, 30, size=20, color=POSITIVE), frames=end))
        if reward:
            ch.append(place("pt1", "G1Item%d" % reward, end, 400, 300))
    lk.extend(extra_looks)
    return sym(name, frames=frames, labels=labels, cls=name, looks_=lk, children=ch)


def use(k):
    return "use %s here" % item_label(k)


def dial_symbol(faces):
    name = "G1Dial%d" % faces
    if name not in SYMS:
        sym(name, frames=faces, looks_=[looks(rect(-24, -24, 48, 48, fill=BUTTON, outline=TEXT, width=2, hit=True, radius=6),
                                              text(str(f), -24, -24, 48, 48, size=22), frames=f)
                                        for f in range(1, faces + 1)])
    return name


def dial_lock(name, n, faces, frames, labels, form, off, on, end, reward, cols, clue):
    ch, lk = [], []
    dials_frame = 3 if form == "item" else 2
    if form == "item":
        ch.append(place("mc", tap_area(name + "_mc", "look at the lock", 260, 80), 1, 400, 290))
        ch.append(place("mc1", tap_area(name + "_mc1", use(14), 260, 80), 2, 400, 290))
    else:
        ch.append(place("mc", tap_area(name + "_mc", "open the lock (%d dials)" % n, 280, 80), 1, 400, 290))
        ch.append(place("Down_btn", "G1OwnBackBtn", 2, 120, 452))
    dial = dial_symbol(faces)
    gap = 56 if cols > 8 else 70
    x0 = 400 - gap * (cols - 1) / 2
    for i in range(1, n + 1):
        r, c = (i - 1) // cols, (i - 1) % cols
        ch.append(place("d%d" % i, dial, dials_frame, x0 + c * gap, 200 + r * 70))
        lk.append(looks(text("d%d" % i, x0 + c * gap - 25, 224 + r * 70, 50, 14, size=10, color=LOCKED), frames=dials_frame))
    lk.append(looks(text("clue: " + clue, 60, 146, 680, 22, size=13, color=LOCKED), frames=dials_frame))
    lk.append(anim_looks(off, end - 1, "the lock opens..."))
    lk.append(looks(text("open", 60, 160, 680, 30, size=20, color=POSITIVE), frames=end))
    ch.append(place("pt1", "G1Item%d" % reward, end, 400, 330))
    return sym(name, frames=frames, labels=labels, cls=name, looks_=lk, children=ch)


def pipes(name):
    piece = sym("G1Pipe", looks_=[looks(rect(-30, -30, 60, 60, fill=LOCKED, outline=TEXT, width=2, hit=True, radius=4),
                                        {"polygon": [[-8, 20], [-8, -10], [-18, -10], [0, -28], [18, -10], [8, -10], [8, 20]],
                                         "fill": ACCENT})])
    fixed = sym("G1PipeFixed", looks_=[looks(rect(-30, -30, 60, 60, fill=PANEL, outline=LOCKED, width=2, radius=4),
                                             {"polygon": [[-8, 20], [-8, -10], [-18, -10], [0, -28], [18, -10], [8, -10], [8, 20]],
                                              "fill": LOCKED})])
    ch = [place("mc", tap_area(name + "_mc", "open the pipe box", 260, 80), 1, 400, 290),
          place("Down_btn", "G1OwnBackBtn", 2, 120, 452)]
    xs = {2: 130, 4: 220, 3: 310, 5: 400, 6: 490, 7: 580, 8: 670}
    for p, x in xs.items():
        ch.append(place("m%d" % p, fixed if p == 8 else piece, 2, x, 260))
    lk = [looks(text("turn every arrow to point up", 60, 146, 680, 22, size=14, color=LOCKED),
                *[text("m%d" % p, x - 30, 292, 60, 16, size=11, color=LOCKED) for p, x in xs.items()], frames=2)]
    for f in range(1, 15):
        seg = sym("G1Water%d" % f, looks_=[looks(rect(-24, -8, 48, 16, fill=WATER, radius=4),
                                                 text("f%d" % f, -24, -8, 48, 16, size=10, color=BACKDROP))])
        ch.append(place("f%d" % f, seg, 2, 90 + f * 44, 340 if f % 2 else 365))
    lk.append(anim_looks(3, 5, "water runs..."))
    lk.append(looks(text("solved", 60, 160, 680, 30, size=20, color=POSITIVE), frames=6))
    ch.append(place("pt1", "G1Item30", 6, 400, 330))
    return sym(name, frames=6, labels={"end": 6}, cls=name, looks_=lk, children=ch)


def tiles(name):
    tile = sym("G1Tile", frames=6, looks_=[looks(rect(-60, -32, 120, 64, fill=BUTTON, outline=TEXT, width=2, hit=True, radius=6),
                                                 text("piece %d" % f, -60, -32, 120, 64, size=20), frames=f)
                                           for f in range(1, 7)])
    ch = [place("mc", tap_area(name + "_mc", "look at the picture frame", 280, 80), 1, 400, 290),
          place("mc1", tap_area(name + "_mc1", use(25), 280, 80), 2, 400, 290)]
    pos = {1: (330, 190), 2: (470, 190), 3: (330, 270), 4: (470, 270), 5: (330, 350), 6: (470, 350)}
    for i, (x, y) in pos.items():
        ch.append(place("m%d" % i, tile, 3, x, y))
    lk = [looks(text("swap neighbours until slot i shows piece i", 60, 146, 680, 22, size=14, color=LOCKED), frames=3),
          *[looks(text("m%d" % i, x - 130 if i % 2 else x + 66, y - 8, 60, 16, size=11, color=LOCKED), frames=3)
            for i, (x, y) in pos.items()],
          anim_looks(4, 10, "the frame opens..."),
          looks(text("solved", 60, 160, 680, 30, size=20, color=POSITIVE), frames=11)]
    ch.append(place("pt1", "G1Item26", 11, 400, 330))
    return sym(name, frames=11, labels={"s1": 3, "end": 11}, cls=name, looks_=lk, children=ch)


def exit_door(name):
    ch = [place("mc", tap_area(name + "_mc", "look at the exit door", 260, 80), 1, 400, 290),
          place("mc1", tap_area(name + "_mc1", use(26), 260, 80), 2, 400, 290),
          place("mc2", tap_area(name + "_mc2", use(31), 260, 80), 3, 400, 290),
          place("mc4", tap_area(name + "_mc4", use(35), 260, 80), 31, 400, 290)]
    lk = [looks(text("EXIT", 60, 150, 680, 40, size=30, color=ACCENT)),
          anim_looks(4, 30, "hammering the door..."),
          anim_looks(32, 92, "escaping!"),
          looks(text("escaped", 60, 230, 680, 40, size=24, color=POSITIVE), frames=104)]
    return sym(name, frames=104, labels={"s2": 3, "s3": 4, "s4": 31, "ss": 32, "end": 104}, cls=name, looks_=lk,
               children=ch)


# --- panel pages (the panel's page rect is 200..600 x 120..410) ----------------------------------------

def page_area(name, label):
    return tap_area(name, label, 240, 60)


def panel_page(name, frames, labels, use_item, end, reward, anims, use_frame_play=True, extra_ch=(), extra_lk=()):
    ch = [place("mc", page_area(name + "_mc", use(use_item)), 1, 400, 250)]
    lk = [looks(text("use an item on it", 200, 160, 400, 20, size=13, color=LOCKED), frames=1)]
    for a, b, t in anims:
        lk.append(looks(text(t, 200, 230, 400, 30, size=20, color=ACCENT), frames=[a, b]))
    lk.append(looks(text("done", 200, 160, 400, 24, size=16, color=POSITIVE), frames=end))
    ch.append(place("pt1", "G1Item%d" % reward, end, 400, 330))
    ch.extend(extra_ch)
    lk.extend(extra_lk)
    return sym(name, frames=frames, labels=labels, cls=name, looks_=lk, children=ch)


def pages():
    panel_page("G1Page1", 7, {"end": 7}, 9, 7, 10, [(2, 6, "carving...")])
    wheel = sym("G1Wheel", frames=7, looks_=[looks(rect(-26, -26, 52, 52, fill=PANEL, outline=ACCENT, width=2, radius=26),
                                                   text(str(f), -26, -26, 52, 52, size=22, color=ACCENT), frames=f)
                                             for f in range(1, 8)])
    wheel_ch, wheel_lk = [], [looks(text("turn every wheel to 7", 200, 160, 400, 20, size=13, color=LOCKED), frames=5)]
    for n, x in ((1, 300), (2, 400), (3, 500)):
        wheel_ch.append(place("m%d" % n, wheel, 5, x, 230))
        wheel_ch.append(place("d%d" % n, button("G1WheelBtn%d" % n, "turn %d" % n, 80, 40), 5, x, 300))
    panel_page("G1Page2", 8, {"s1": 5, "ss": 6, "end": 8}, 13, 8, 14, [(2, 4, "cutting..."), (6, 7, "the box opens...")],
               extra_ch=wheel_ch, extra_lk=wheel_lk)
    sym("G1Page3", cls="G1Page3", looks_=[looks(text("The paper reads:", 200, 170, 400, 24, size=16),
                                                text("1 4 2 3 1 2 5 4", 200, 210, 400, 40, size=30, color=ACCENT))])
    panel_page("G1Page4", 2, {"end": 2}, 17, 2, 20, [])
    panel_page("G1Page5", 2, {"end": 2}, 4, 2, 29, [])
    slot = sym("G1WoodSlot", frames=2, cls="PieceSlotClip",
               looks_=[looks(rect(-28, -20, 56, 40, outline=WOOD, width=2, radius=4), frames=1),
                       looks(rect(-28, -20, 56, 40, fill=WOOD, outline=TEXT, width=2, radius=4),
                             text("wood", -28, -20, 56, 40, size=12), frames=2)])
    slot_ch = [place("mc2", page_area("G1Page6_mc2", "put a wood piece (34)"), 2, 400, 290)]
    for i, x in enumerate((280, 360, 440, 520), start=1):
        slot_ch.append(place("s%d" % i, slot, 2, x, 220))
    panel_page("G1Page6", 5, {"d1": 2, "end": 5}, 33, 5, 35, [(3, 4, "the ladder is built...")],
               extra_ch=slot_ch, extra_lk=[looks(text("four wood slots", 200, 160, 400, 20, size=13, color=LOCKED), frames=2)])


# --- scenes -----------------------------------------------------------------------------------------------

HOT_W, HOT_H = 120, 96


def hot_box(i):
    """Hotspot k's box: up to four per row, two rows."""
    r, c = (i - 1) // 4, (i - 1) % 4
    return (110 + c * 150, 130 + r * 116, HOT_W, HOT_H)


def closeup(scene, k, title, closed, content=None, mirror=None, cls=None, frames=2, labels=None, content_name="cnt"):
    """A close-up m<k>: frame 1 its closed look at the hotspot's box, frame 2 the opened close-up."""
    x, y, w, h = hot_box(k)
    name = "G1S%dM%d" % (scene, k)
    lk = [looks(rect(x + 6, y + 6, w - 12, h - 12, fill="#40566e", radius=8), text(closed, x + 6, y + 6, w - 12, h - 12, size=13),
                frames=1),
          looks(*cover("Close-up: " + title), frames=2)]
    ch = []
    if content:
        ch.append(place(content_name, content, 2))
    if mirror:
        for f, label, pic in mirror:
            lk.append(looks(rect(x + 6, y + 6, w - 12, h - 12, fill="#35624a", radius=8),
                            text(label, x + 6, y + 8, w - 12, 30, size=12), frames=f))
            if pic:
                ch.append(place("pt1", pic, f, x + w / 2, y + h - 26))
    return sym(name, frames=frames, labels=labels, cls=cls, looks_=lk, children=ch)


def hotspot(scene, k, label):
    x, y, w, h = hot_box(k)
    return sym("G1S%dD%d" % (scene, k), frames=2,
               looks_=[looks(rect(x, y, w, h, fill="#ffffff10", outline=ACCENT, width=2, hit=True, radius=10),
                             text("d%d: %s" % (k, label), x, y + h - 20, w, 18, size=11, color=ACCENT), frames=1),
                       looks(rect(x, y, w, h, outline="#6b778760", width=1, radius=10), frames=2)])


def pickup(k, taken, retire=0):
    # A pickup's facts for the class G1Pickup: its item, the record flag it sets, the hotspot it retires.
    p = {"item": k, "taken": taken}
    if retire:
        p["retire"] = retire
    return p


def scene_pickup(name, k, x, y, taken):
    holder = sym("G1Pickup%d" % k, cls="G1Pickup", params=pickup(k, taken),
                 children=[place("pt1", "G1Item%d" % k, 1)])
    return place(name, holder, None, x, y)


def wood_piece(n, x, y):
    holder = sym("G1Wood%d" % n, cls="G1Wood", params={"item": 34, "taken": "woods%d_taken" % n}, children=[place("pt1", "G1Item34", 1)])
    return place("w%d" % n, holder, None, x, y)


BAND = [130, 230, 330, 430, 530, 630]  # bottom band x positions, y 400


def scene(s, title, hot, cls_list, named=(), extra=()):
    """hot: [(label, closeup symbol)]."""
    view = "G1View%d" % s
    ch = [place(c["name"], c["symbol"], None, c.get("x", 0), c.get("y", 0)) for c in named]
    ch.extend(extra)
    for k, (label, m) in enumerate(hot, start=1):
        ch.append(place("m%d" % k, m))
    for k, (label, m) in enumerate(hot, start=1):
        ch.append(place("d%d" % k, hotspot(s, k, label)))
    sym(view, cls=view, looks_=[looks(rect(0, 104, 800, 376, fill=BACKDROP),
                                      rect(70, 112, 660, 360, fill="#263443", outline=LOCKED, width=1, radius=14),
                                      text(title, 80, 112, 300, 20, size=13, color=LOCKED, align="left"))],
        children=ch)
    sym("G1Scene%d" % s, cls="SceneHolderClip", children=[place("dor", view), place("Down_btn", "G1BackBtn", None, 680, 452)])


def build():
    pages()

    # Scene 1 ("main")
    o1 = target("G1OpenerS1M1", 10, {"end": 10}, [(1, "mc", use(1))], 0, 0, [(2, 9, "cutting the cords...")])
    m1 = closeup(1, 1, "tied cupboard", "cupboard (tied)", o1,
                 mirror=[(3, "cupboard open", "G1Item4")], cls="G1S1M1", frames=3, labels={"end": 3})
    p2 = dial_lock("G1LockS1M2", 4, 9, 7, {"end": 7}, "template", 3, 6, 7, 8, 4, "the paper on the wall of the last room")
    m2 = closeup(1, 2, "4-dial lock", "4-dial lock", p2, mirror=[(3, "lock open", "G1Pic8")], cls="G1S1M2", frames=3,
                 labels={"end": 3})
    m3 = closeup(1, 3, "pipe box", "pipe box", pipes("G1PipesS1M3"), mirror=[(3, "pipes done", "G1Pic30")], cls="G1S1M3",
                 frames=3, labels={"end": 3})
    pk3 = sym("G1Pickup3", cls="G1Pickup", params=pickup(3, "liver_taken", 4), children=[place("pt1", "G1Item3", 1, 400, 300)])
    m4 = closeup(1, 4, "shelf", "shelf", pk3)
    pk13 = sym("G1Pickup13", cls="G1Pickup", params=pickup(13, "cutter_taken", 5), children=[place("pt1", "G1Item13", 1, 400, 300)])
    m5 = closeup(1, 5, "drawer", "drawer", pk13)
    t1 = target("G1TargetS1M6", 7, {"end": 7}, [(1, "mc", use(1))], 7, 2, [(2, 6, "cutting the sack...")])
    m6 = closeup(1, 6, "sack", "sack", t1, mirror=[(3, "sack cut", "G1Pic2")], cls="G1S1M6", frames=3, labels={"end": 3})
    scene(1, "Room 1", [("cupboard", m1), ("4-dial lock", m2), ("pipe box", m3), ("shelf", m4), ("drawer", m5),
                        ("sack", m6)], [],
          extra=[scene_pickup("p5", 5, BAND[0], 392, "stone1_taken"), scene_pickup("p17", 17, BAND[1], 392, "roap1_taken"),
                 scene_pickup("p23", 23, BAND[2], 392, "chain_taken"), wood_piece(1, BAND[4], 392)])

    # Scene 2 ("f1")
    pk1 = sym("G1Pickup1", cls="G1Pickup", params=pickup(1, "nife_taken", 1), children=[place("pt1", "G1Item1", 1, 400, 300)])
    m1 = closeup(2, 1, "knife box", "knife box", pk1)
    p4 = dial_lock("G1LockS2M2", 8, 6, 7, {"s1": 3, "end": 7}, "item", 4, 6, 7, 16, 8, "the paper")
    m2 = closeup(2, 2, "8-dial lock", "8-dial lock", p4, mirror=[(3, "lock open", "G1Pic16")], cls="G1S2M2", frames=3,
                 labels={"end": 3})
    t18 = target("G1TargetS2M3", 8, {"end": 8}, [(1, "mc", use(18))], 8, 19, [(2, 7, "unscrewing...")])
    m3 = closeup(2, 3, "screw panel", "screw panel", t18, mirror=[(3, "panel open", None)], cls="G1S2M3", frames=3,
                 labels={"end": 3})
    o23 = target("G1OpenerS2M4", 17, {"s1": 2, "s2": 3, "end": 17},
                 [(1, "mc", use(2)), (2, "mc1", use(3)), (3, "mc2", "pull the lever")], 0, 0, [(4, 16, "unlocking...")])
    m4 = closeup(2, 4, "door lock", "door lock", o23, mirror=[(3, "belt fitted", None), (4, "lever fitted", None)],
                 cls="G1S2M4", frames=4, labels={"s1": 3, "s2": 4})
    clue = sym("G1WheelClue", looks_=[looks(text("three wheels, all on 7", 60, 240, 680, 40, size=26, color=ACCENT))])
    m5 = closeup(2, 5, "wheel picture", "wheel picture", clue)
    door_mc = tap_area("G1Door_mc", "go through", 110, 40, fill=POSITIVE)
    door = sym("G1Door", frames=23, labels={"end": 23}, cls="G1Door",
               looks_=[looks(rect(-60, -40, 120, 80, fill=WOOD, outline=TEXT, width=2), text("door (shut)", -60, -40, 120, 30, size=12),
                             frames=1),
                       looks(rect(-60, -40, 120, 80, fill="#6b4a28", outline=TEXT, width=1), text("opening", -60, -40, 120, 30, size=12),
                             frames=[2, 22]),
                       looks(rect(-60, -40, 120, 80, fill=BACKDROP, outline=WOOD, width=3), text("door open", -60, -40, 120, 30, size=12),
                             frames=23)],
               children=[place("mc", door_mc, 23, 0, 18)])
    scene(2, "Room 2", [("knife box", m1), ("8-dial lock", m2), ("screw panel", m3), ("door lock", m4),
                        ("wheel picture", m5)],
          [], extra=[place("door", door, None, 660, 390),
                     scene_pickup("p9", 9, BAND[0], 392, "stick1_taken"), scene_pickup("p18", 18, BAND[1], 392, "src_taken"),
                     scene_pickup("p32", 32, BAND[2], 392, "r1_taken"), scene_pickup("p33", 33, BAND[3], 392, "r2_taken"),
                     wood_piece(2, 540, 300)])

    # Scene 3 ("f2")
    t5 = target("G1TargetS3M1", 12, {"end": 12}, [(1, "mc", use(5))], 12, 6, [(2, 11, "smashing the glass case...")])
    m1 = closeup(3, 1, "glass case", "glass case", t5, mirror=[(3, "case broken", "G1Pic6")], cls="G1S3M1", frames=3,
                 labels={"end": 3})
    p6 = dial_lock("G1LockS3M2", 33, 7, 7, {"end": 7}, "33", 3, 6, 7, 27, 11, "none")
    m2 = closeup(3, 2, "33-dial lock", "33-dial lock", p6, mirror=[(3, "lock open", "G1Pic27")], cls="G1S3M2", frames=3,
                 labels={"end": 3})
    t16 = target("G1TargetS3M3", 31, {"s1": 6, "g1": 7, "end": 31}, [(1, "mc", use(16)), (6, "mc1", use(20))], 31, 21,
                 [(2, 5, "loosening bolts..."), (7, 30, "pulling the key out...")])
    m3 = closeup(3, 3, "bolted box", "bolted box", t16)
    p5 = tiles("G1TilesS3M4")
    m4 = closeup(3, 4, "picture frame", "picture frame", p5, mirror=[(3, "frame solved", None)], cls="G1S3M4", frames=3)
    t6 = target("G1TargetS3M5", 8, {"s1": 7}, [(1, "mc", use(6)), (7, "mc1", "read through the glass")], 0, 0,
                [(2, 6, "fitting the glass...")],
                extra_looks=[looks(text("dial code: 2 1 2 1 2 1 1 2 1 2 2 1 1 2 1 2 1 2 2 1", 60, 240, 680, 40, size=20,
                                        color=ACCENT), frames=8)])
    m5 = closeup(3, 5, "lens", "lens", t6)
    t23 = target("G1TargetS3M6", 16, {"s1": 2, "end": 16}, [(1, "mc", use(23)), (2, "mc1", use(22))], 16, 24,
                 [(3, 15, "the scale tips...")])
    m6 = closeup(3, 6, "scale", "scale", t23)
    o7 = target("G1OpenerS3M7", 10, {"s1": 2, "end": 10}, [(1, "mc", use(7)), (2, "mc1", "turn the valve")], 0, 0,
                [(3, 9, "the valve turns...")])
    m7 = closeup(3, 7, "valve", "valve", o7)
    scene(3, "Room 3", [("glass case", m1), ("33-dial lock", m2), ("bolted box", m3), ("picture frame", m4),
                        ("lens", m5), ("scale", m6), ("valve", m7)], [],
          extra=[wood_piece(3, 680, 392)])

    # Scene 4 ("f3")
    p1 = dial_lock("G1LockS4M1", 20, 2, 6, {"end": 6}, "template", 3, 5, 6, 7, 10, "the lens in room 3")
    m1 = closeup(4, 1, "20-dial lock", "20-dial lock", p1, mirror=[(3, "lock open", "G1Pic7")], cls="G1S4M1", frames=3,
                 labels={"end": 3})
    t10 = target("G1TargetS4M2", 10, {"end": 10}, [(1, "mc", use(10))], 10, 11, [(2, 9, "chopping...")])
    m2 = closeup(4, 2, "log pile", "log pile", t10, mirror=[(3, "logs chopped", None)], cls="G1S4M2", frames=3,
                 labels={"end": 3})
    t21 = target("G1TargetS4M3", 4, {"end": 4}, [(1, "mc", use(21))], 4, 22, [(2, 3, "unlocking...")])
    m3 = closeup(4, 3, "locked chest", "locked chest", t21, mirror=[(3, "chest open", "G1Pic22")], cls="G1S4M3", frames=3,
                 labels={"end": 3})
    t27 = target("G1TargetS4M4", 13, {"s1": 2, "end": 13}, [(1, "mc1", use(27)), (2, "mc", "pull the hasp")], 13, 28,
                 [(3, 12, "the hatch opens...")])
    m4 = closeup(4, 4, "hatch", "hatch", t27)
    t24 = target("G1TargetS4M5", 5, {"end": 5}, [(1, "mc", use(24))], 5, 25, [(2, 4, "weighing down...")])
    m5 = closeup(4, 5, "seesaw", "seesaw", t24, mirror=[(3, "seesaw down", "G1Pic25")], cls="G1S4M5", frames=3,
                 labels={"end": 3})
    scene(4, "Room 4", [("20-dial lock", m1), ("log pile", m2), ("locked chest", m3), ("hatch", m4), ("seesaw", m5)], [],
          extra=[scene_pickup("p15", 15, BAND[0], 392, "paper_taken"), scene_pickup("p31", 31, BAND[1], 392, "hammer_taken"),
                 wood_piece(4, BAND[3], 392)])

    # Scene 5 ("f4")
    x, y, w, h = hot_box(1)
    clue5 = sym("G1S5M1", frames=2, cls="G1S5M1",
                looks_=[looks(rect(x + 6, y + 6, w - 12, h - 12, fill="#40566e", radius=8),
                              text("note", x + 6, y + 6, w - 12, h - 12, size=13), frames=1),
                        looks(*cover("Close-up: note"), text("4-dial code: 4 3 8 6", 60, 240, 680, 40, size=28, color=ACCENT),
                              frames=2)])
    o11 = target("G1OpenerS5M2", 10, {"s1": 2, "end": 10}, [(1, "mc", use(11)), (2, "mc1", "pry the rope hook")], 0, 0,
                 [(3, 9, "prying...")])
    m2 = closeup(5, 2, "rope hook", "rope hook", o11)
    o30 = target("G1OpenerS5M3", 16, {"s1": 2, "end": 16}, [(1, "mc", use(30)), (2, "mc1", "open the tap")], 0, 0,
                 [(3, 15, "the tap opens...")])
    m3 = closeup(5, 3, "tap", "tap", o30)
    o29 = target("G1OpenerS5M4", 26, {"end": 26}, [(1, "mc", use(29) + " (tap open first)")], 0, 0,
                 [(2, 25, "the dog eats...")])
    m4 = closeup(5, 4, "dog bowl", "dog bowl", o29)
    m5 = closeup(5, 5, "exit door", "exit door", exit_door("G1ExitS5M5"))
    m6 = closeup(5, 6, "empty corner", "corner")
    roap = sym("G1Roap", frames=36, labels={"end": 36}, cls="G1Roap",
               looks_=[looks(rect(-70, -30, 140, 60, fill=WOOD, radius=6), text("rope (up)", -70, -30, 140, 24, size=12), frames=1),
                       looks(rect(-70, -30, 140, 60, fill=WOOD, radius=6), text("lowering...", -70, -30, 140, 24, size=12),
                             frames=[2, 35]),
                       looks(rect(-70, -30, 140, 60, outline=WOOD, width=2, radius=6), text("rope down", -70, -30, 140, 20, size=11),
                             frames=36)],
               children=[place("pt1", "G1Item12", 36, 0, 8)])
    water = sym("G1Water", frames=20, labels={"end": 20}, cls="G1Water",
                looks_=[looks(rect(-60, -20, 120, 40, outline=WATER, width=2, radius=6), text("dry basin", -60, -20, 120, 40, size=12), frames=1),
                        looks(rect(-60, -20, 120, 40, fill=WATER + "80", radius=6), text("filling...", -60, -20, 120, 40, size=12),
                              frames=[2, 19]),
                        looks(rect(-60, -20, 120, 40, fill=WATER, radius=6), text("water", -60, -20, 120, 40, size=12, color=BACKDROP),
                              frames=20)])
    look3 = sym("G1Look3", frames=2, cls="G1Look3",
                looks_=[looks(rect(-55, -22, 110, 44, fill=PANEL, outline=LOCKED, width=1), text("lamp (off)", -55, -22, 110, 44, size=12),
                              frames=1),
                        looks(rect(-55, -22, 110, 44, fill=ACCENT), text("lamp (on)", -55, -22, 110, 44, size=12, color=BACKDROP),
                              frames=2)])
    scene(5, "Room 5", [("note", clue5), ("rope hook", m2), ("tap", m3), ("dog bowl", m4), ("exit door", m5),
                        ("corner", m6)], [],
          extra=[place("roap", roap, None, 640, 392), place("water", water, None, 150, 392),
                 place("look3", look3, None, 330, 392)])

    return {"symbols": SYMS}


def main():
    write_json("game1-scenes.json", build(),
               "Written by tools/gen_game1_content.py; edit the generator, not this file.",
               "Unnamed clips: the content clip of a close-up is `cnt`, pickups on a view are `p<id>`,",
               "the wood pieces `w1`..`w4`, the lamp that follows open3 `look3`, panel pages `pg`.")


if __name__ == "__main__":
    main()
