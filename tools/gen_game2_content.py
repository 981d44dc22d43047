#!/usr/bin/env python3
"""Writes content/game2-scenes.json: game 2's six scene holders (G2Scene1..6) with their views, hotspots,
close-ups, pickups and content clips, and the six inspect-panel pages (G2Page1..6).

Run from anywhere: python3 tools/gen_game2_content.py
"""
from content_kit import (ACCENT, BACKDROP, BUTTON, LOCKED, NEGATIVE, PANEL, POSITIVE, TEXT, look, place as child,
                         rect, text, write_json)

SYMBOLS = {}


def sym(name, frames=1, looks=None, children=None, cls=None, labels=None, kind=None, params=None):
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


def area(name, w, h, label, fill=BUTTON, size=15, frames=1, face_looks=None):
    """A tappable box centred on its origin."""
    if name in SYMBOLS:
        return name
    return sym(name, frames, face_looks or [look([rect(-w / 2, -h / 2, w, h, fill, TEXT, 2, True, 8),
                                                  text(label, -w / 2, -h / 2, w, h, size)])])


def picture(name, label, w=90, h=50, fill=ACCENT, color=BACKDROP):
    """A drawn picture that takes no input."""
    if name in SYMBOLS:
        return name
    return sym(name, 1, [look([rect(-w / 2, -h / 2, w, h, fill, TEXT, 1, False, 6),
                               text(label, -w / 2, -h / 2, w, h, 13, color)])])


def item_label(item):
    return "black piece" if item == 1 else "item %d" % item


def reward_symbol(item, piece=0):
    name = "G2RewardPiece%d" % piece if piece else "G2Reward%d" % item
    label = ("Take black piece %d" % piece) if piece else ("Take item %d" % item)
    return area(name, 150, 46, label, POSITIVE, 14)


def back_button(name="G2LeaveBtn", label="Leave"):
    return area(name, 110, 36, label, NEGATIVE, 14)


# --- layout -----------------------------------------------------------------------------------------

VIEW_BOX = (62, 104, 676, 372)                     # the scene picture; an open close-up covers it all
GRID = {1: (190, 190), 2: (400, 190), 3: (610, 190), 4: (190, 330), 5: (400, 330), 6: (610, 330)}
CLOSED_W, CLOSED_H = 170, 104
EXTRA_PICKUP = [(590, 425), (685, 425)]            # right of the shell's banner (240..560 x 430..480)
BACK_AT = (130, 452)                               # the holder's back button, above every close-up


def wide_look(frames, title, shapes=()):
    x, y, w, h = VIEW_BOX
    return look([rect(x, y, w, h, PANEL, ACCENT, 3, True), text(title, x, y + 4, w, 28, 17, ACCENT)] +
                list(shapes), frames)


def animation_looks(first, last, caption, cx=400, cy=270, w=300):
    if first > last:
        return []
    return [look([text(caption, cx - w / 2, cy - 20, w, 40, 18, ACCENT)], [first, last])]


# --- content clips ----------------------------------------------------------------------------------
# Each builder returns a symbol name; cx, cy is where the clip's art is centred (stage coordinates).


# What each item target reads besides its item, frames and reward: the record flag its use sets, how
# the item leaves the inventory, and optionally the hotspot the reward retires, the inspected item it
# replaces and the flag of a shared item's other use. All of them are the class G2ItemTarget.
TARGET_FACTS = {
    "G2Target9": {"flag": "HitArr[9]", "use": "AtOnce"},
    "G2Target23a": {"flag": "openArr[8]", "use": "Frn"},
    "G2Target6a": {"flag": "openArr[2]", "use": "SharedHidden", "retire": 4, "other": "HitArr[6]"},
    "G2Target6b": {"flag": "HitArr[6]", "use": "SharedHidden", "retire": 5, "other": "openArr[2]"},
    "G2Target18": {"flag": "HitArr[18]", "use": "AtOnce"},
    "G2Target28": {"flag": "HitArr[28]", "use": "AtOnce"},
    "G2Target23b": {"flag": "openArr[9]", "use": "Frn", "retire": 2},
    "G2Target13": {"flag": "HitArr[13]", "use": "AtOnce", "retire": 3},
    "G2Target26": {"flag": "HitArr[26]", "use": "AtOnce"},
    "G2Target10": {"flag": "HitArr[10]", "use": "Stn", "retire": 3},
    "G2Target24": {"flag": "HitArr[24]", "use": "AtOnce", "retire": 4},
    "G2Target25": {"flag": "HitArr[25]", "use": "AtOnce", "retire": 4},
    "G2Target23c": {"flag": "HitArr[23]", "use": "Frn"},
    "G2Target31": {"flag": "HitArr[31]", "use": "AtOnce", "retire": 6},
    "G2PanelItem7": {"flag": "HitArr[16]", "use": "Kn", "replaces": 7},
    "G2PanelItem14": {"flag": "openArr[4]", "use": "Stn", "replaces": 14},
}


def target_params(cls, item, on, last, reward):
    p = {"item": item, "on": on, "last": last}
    if reward:
        p.update({"reward": reward[0]} if len(reward) == 1 else {"piece": reward[1]})
    f = TARGET_FACTS[cls]
    p.update({"flag": f["flag"], "use": f["use"]})
    p.update({k: f[k] for k in ("retire", "replaces", "other") if k in f})
    return p


def target(name, cls, item, on, last, reward=None, cx=400, cy=280, what=None):
    kids = [child("mc1", area("G2Use%d" % item, 210, 70, "Use %s here" % item_label(item), BUTTON, 15), 1, cx, cy)]
    looks = animation_looks(2, on, "Using %s ..." % item_label(item), cx, cy)
    looks += animation_looks(on + 1, last - 1, "...", cx, cy)
    looks.append(look([text("%s used" % item_label(item).capitalize(), cx - 140, cy - 60, 280, 30, 17, POSITIVE)],
                      last))
    if what:
        looks.append(look([text(what, cx - 150, cy - 100, 300, 28, 14, TEXT)]))
    if reward:
        kids.append(child("pt2", reward_symbol(*reward), last, cx, cy + 10))
    return sym(name, last, looks, kids, "G2ItemTarget", params=target_params(cls, item, on, last, reward))


def staged(name, cls, item1, item2, on, last, reward=None, fade2=False, cx=400, cy=280, what=None):
    kids = [child("mc1", area("G2Use%d" % item1, 210, 70, "Use %s here" % item_label(item1)), 1, cx, cy + 40),
            child("d2", picture("G2Placed%d" % item1, "%s placed" % item_label(item1)), [1, last], cx - 110, cy - 40)]
    looks = []
    if what:
        looks.append(look([text(what, cx - 170, cy - 110, 340, 28, 14)]))
    if item2:
        kids.append(child("mc2", area("G2Use%d" % item2, 210, 70, "Use %s here" % item_label(item2)), 2, cx, cy + 40))
        if fade2:
            kids.append(child("d1", picture("G2Placed%d" % item2, "%s placed" % item_label(item2)), [2, last],
                              cx + 110, cy - 40))
        looks += animation_looks(3, last - 1, "Working ...", cx, cy + 40)
    looks.append(look([text("Done", cx - 100, cy + 70, 200, 30, 17, POSITIVE)], last))
    if reward:
        kids.append(child("pt2", reward_symbol(*reward), last, cx, cy + 40))
    return sym(name, last, looks, kids, cls)


def dial_symbol(faces=9):
    name = "G2Dial%d" % faces
    if name in SYMBOLS:
        return name
    looks = [look([rect(-30, -40, 60, 80, BACKDROP, ACCENT, 2, True, 6), text(str(f), -30, -30, 60, 40, 28),
                   text("tap", -30, 14, 60, 20, 11, LOCKED)], f) for f in range(1, faces + 1)]
    return sym(name, faces, looks)


def dials(n, frames, cx=400, cy=270):
    step = 80
    x0 = cx - step * (n - 1) / 2
    return [child("d%d" % (i + 1), dial_symbol(), frames, x0 + i * step, cy) for i in range(n)]


def lock(name, cls, n, on, last, reward, what):
    kids = [child("rc", area("G2LockEntry%d" % n, 240, 80, "Lock with %d dials: open it" % n, BUTTON, 15), 1, 400, 270),
            child("Down_btn", back_button(), 2, 640, 400)] + dials(n, 2)
    looks = [look([text(what, 120, 150, 560, 28, 15)], [1, 2])]
    looks += animation_looks(3, last - 1, "The lock opens ...")
    looks.append(look([text("Unlocked", 250, 200, 300, 30, 18, POSITIVE)], last))
    kids.append(child("pt2", reward_symbol(*reward), last, 400, 290))
    return sym(name, last, looks, kids, cls)


def ring():
    import math
    faces = [look([{"ellipse": [-32, -32, 64, 64], "fill": BUTTON, "outline": TEXT, "width": 2, "hit": True},
                   text(str(f), -32, -22, 64, 44, 26)], f) for f in range(1, 7)]
    sym("G2RingPiece", 6, faces)
    sym("G2RingMarker", 2, [look([text("swapping", -50, -12, 100, 24, 12, ACCENT)], 1),
                            look([polygon_down()], 2)])
    sym("G2RingLight", 2, [look([{"ellipse": [-12, -12, 24, 24], "fill": LOCKED}], 1),
                           look([{"ellipse": [-12, -12, 24, 24], "fill": POSITIVE}], 2)])
    for k in range(1, 5):
        sym("G2RingButton%d" % k, 2, [look([rect(-40, -22, 80, 44, BUTTON, TEXT, 2, True, 8),
                                            text("r%d" % k, -40, -22, 80, 44, 16)], 1),
                                      look([rect(-40, -22, 80, 44, POSITIVE, TEXT, 2, True, 8),
                                            text("r%d" % k, -40, -22, 80, 44, 16)], 2)])
    cx, cy, r = 270, 300, 95
    kids = [child("rc", area("G2RingEntry", 240, 80, "Ring of six pieces: look closer", BUTTON, 14), 1, 400, 270)]
    for i in range(1, 7):
        a = math.radians(-90 + (i - 1) * 60)
        kids.append(child("m%d" % i, "G2RingPiece", 2, round(cx + r * math.cos(a), 1), round(cy + r * math.sin(a), 1),
                          rotation=(i - 1) * 60))
    kids.append(child("d1", "G2RingMarker", 2, cx + 75, cy - r))
    for k in range(1, 5):
        kids.append(child("r%d" % k, "G2RingButton%d" % k, 2, 540, 200 + (k - 1) * 52))
        kids.append(child("s%d" % k, "G2RingLight", 2, 610, 200 + (k - 1) * 52))
    kids.append(child("Down_btn", back_button(), 2, 660, 420))
    kids.append(child("pt2", reward_symbol(28), 20, 400, 290))
    looks = [look([text("Tap two neighbouring pieces to swap them (position 1 is the top).", 80, 136, 640, 20, 13)], 2),
             look([text("Press r1..r4 in turn while the top piece shows 1, 4, 2, 5.", 440, 158, 290, 20, 12, ACCENT)],
                  2)]
    looks += animation_looks(3, 19, "The ring turns ...")
    looks.append(look([text("Solved", 250, 200, 300, 30, 18, POSITIVE)], 20))
    return sym("G2RingPuzzle", 20, looks, kids, "G2Ring")


def polygon_down():
    return {"polygon": [[-14, -10], [14, -10], [0, 10]], "fill": ACCENT}


def click_puzzle(name, cls, buttons, inner):
    first = 2 if inner else 1
    kids = []
    if inner:
        kids.append(child("rc", area("G2ClickEntry", 240, 80, "Panel with three buttons: look closer", BUTTON, 14),
                          1, 400, 270))
        kids.append(child("Down_btn", back_button(), 2, 640, 400))
    for b in range(1, buttons + 1):
        kids.append(child("m%d" % b, area("G2ClickBtn%d" % b, 100, 80, "m%d" % b, BUTTON, 22), first,
                          400 + (b - (buttons + 1) / 2) * 130, 280))
    kids.append(child("pt2", reward_symbol(30 if inner else 20), 15, 400, 290))
    looks = [look([text("Tap the buttons in the right order", 150, 180, 500, 28, 15)], first)]
    looks += animation_looks(first + 1, 14, "Click ... the panel opens")
    looks.append(look([text("Solved", 250, 200, 300, 30, 18, POSITIVE)], 15))
    return sym(name, 15, looks, kids, cls)


def slot_box(name, label):
    return picture(name, label, 80, 60, POSITIVE, TEXT)


def item_slots():
    items = [20, 12, 15, 4]
    kids = [child("rc", area("G2ItemSlotEntry", 240, 80, "Four slots: look closer", BUTTON, 14), 1, 400, 270),
            child("mc1", area("G2SlotTap", 300, 50, "Put the selected item in", BUTTON, 14), 2, 400, 360),
            child("Down_btn", back_button(), 2, 640, 420)]
    empty = []
    for i, it in enumerate(items):
        x = 250 + i * 100
        empty += [rect(x - 40, 230, 80, 60, None, LOCKED, 2), text("item %d" % it, x - 40, 230, 80, 60, 12, LOCKED)]
        kids.append(child("s%d" % (i + 1), slot_box("G2Slot%d" % it, "item %d" % it), 2, x, 260))
    looks = [look(empty, 2), look([text("Each slot takes one item, in any order", 150, 180, 500, 28, 15)], 2)]
    looks += animation_looks(3, 15, "The slots click shut ...")
    looks.append(look([text("All four in", 250, 200, 300, 30, 18, POSITIVE)], 16))
    kids.append(child("pt2", reward_symbol(25), 16, 400, 290))
    return sym("G2ItemSlotPuzzle", 16, looks, kids, "G2ItemSlot")


def piece_slots():
    kids = [child("rc", area("G2PieceSlotEntry", 260, 80, "Four black slots: look closer", BUTTON, 14), 1, 400, 270),
            child("mc1", area("G2PieceTap", 300, 50, "Put a black piece in", BUTTON, 14), 2, 400, 360),
            child("Down_btn", back_button(), [2, 3], 640, 420)]
    empty = []
    for i, n in enumerate(range(7, 11)):
        x = 250 + i * 100
        empty += [rect(x - 40, 230, 80, 60, None, LOCKED, 2), text("slot %d" % (i + 1), x - 40, 230, 80, 60, 12, LOCKED)]
        kids.append(child("s%d" % n, picture("G2BlackSlot", "black piece", 80, 60, "#111111", TEXT), 2, x, 260))
    kids += dials(4, 3)
    looks = [look(empty, 2), look([text("Fill the slots from left to right", 150, 180, 500, 28, 15)], 2),
             look([text("Now set the four dials", 150, 180, 500, 28, 15)], 3)]
    looks += animation_looks(4, 15, "A drawer slides open ...")
    looks.append(look([text("Solved", 250, 200, 300, 30, 18, POSITIVE)], 16))
    kids.append(child("pt2", reward_symbol(29), 16, 400, 290))
    return sym("G2PieceSlotPuzzle", 16, looks, kids, "G2PieceSlot")


def three_stage():
    kids = [child("mc1", area("G2Use5", 210, 70, "Use item 5 here"), 1, 400, 300),
            child("d1", picture("G2Placed10", "item 10 placed"), [19, 34], 290, 230),
            child("d2", picture("G2Placed16", "item 16 placed"), [19, 34], 510, 230),
            child("mc2", area("G2Use10or16", 260, 70, "Use item 10 or 16 here", BUTTON, 14), 19, 400, 320),
            child("mc3", area("G2Use21", 210, 70, "Use item 21 here"), 33, 400, 320),
            child("pt2", reward_symbol(23), 34, 400, 320)]
    looks = [look([text("A machine with three stages", 150, 150, 500, 26, 15)])]
    looks += animation_looks(2, 18, "The machine wakes ...")
    looks += animation_looks(20, 32, "Gears turn ...", 400, 320)
    looks.append(look([text("Done", 300, 370, 200, 30, 17, POSITIVE)], 34))
    return sym("G2ThreeStageTarget", 34, looks, kids, "G2Target5", {"a2": 19, "a3": 20, "a4": 33, "a5": 34})


def exit_door():
    kids = [child("mc1", area("G2Use30", 220, 70, "Use item 30 here"), 1, 400, 300),
            child("mc2", area("G2Use17", 220, 70, "Use item 17 here"), 22, 400, 300)]
    looks = [look([rect(320, 140, 160, 110, NEGATIVE, TEXT, 2), text("EXIT DOOR", 320, 175, 160, 30, 18)]),
             look([text("Two locks: item 30, then item 17", 150, 350, 500, 26, 14)], [1, 22])]
    looks += animation_looks(2, 21, "The first lock turns ...", 400, 300)
    looks += animation_looks(23, 75, "The door swings open ... you escape!", 400, 300, 500)
    return sym("G2ExitDoor", 75, looks, kids, "G2Exit", {"a2": 22, "a3": 23})


def click_through():
    return sym("G2ClickThrough", 1, [look([rect(300, 200, 200, 160, "#ffffff22", TEXT, 1, True),
                                           text("glass pane", 300, 205, 200, 24, 13),
                                           text("(taps pass through)", 300, 330, 200, 24, 11)])], None, "G2Thru")


# --- close-ups --------------------------------------------------------------------------------------

# (scene, k): (closed-look label, close-up class or None, frames, picture item for the last frame or None,
#              content builder returning [(instance, symbol)])
def closeup_table():
    t = {}
    T = target
    t[(1, 1)] = ("Note on the wall", "G2Closeup11", 2, None, lambda: [])
    t[(1, 2)] = ("Lock, 4 dials", "G2Closeup12", 3, None,
                 lambda: [("cnt", lock("G2Lock9Clip", "G2Lock9", 4, 24, 25, (31,), "Four dials"))])
    t[(1, 3)] = ("Lock, 4 dials", "G2Closeup13", 3, ("piece", 1),
                 lambda: [("cnt", lock("G2Lock1Clip", "G2Lock1", 4, 12, 13, (1, 1), "Four dials"))])
    t[(1, 4)] = ("Two sockets", None, 2, None,
                 lambda: [("cnt", T("G2Target9Clip", "G2Target9", 9, 9, 10, (14,), 220, 290, "Socket A")),
                          ("cnt2", T("G2Target23aClip", "G2Target23a", 23, 25, 26, None, 580, 290, "Socket B")),
                          ("thru", click_through())])
    t[(2, 1)] = ("Button panel", "G2Closeup21", 3, 30,
                 lambda: [("cnt", click_puzzle("G2Click3Clip", "G2Click3", 3, True))])
    t[(2, 2)] = ("Black slots", "G2Closeup22", 3, None, lambda: [("cnt", piece_slots())])
    t[(2, 3)] = ("Four slots", "G2Closeup23", 3, 25, lambda: [("cnt", item_slots())])
    t[(2, 4)] = ("Small hatch", "G2Closeup24", 3, 15,
                 lambda: [("cnt", T("G2Target6aClip", "G2Target6a", 6, 15, 16, (15,)))])
    t[(2, 5)] = ("Big hatch", None, 2, None,
                 lambda: [("cnt", T("G2Target6bClip", "G2Target6b", 6, 21, 22, (1, 3)))])
    t[(2, 6)] = ("Pipe valve", None, 2, None, lambda: [("cnt", T("G2Target18Clip", "G2Target18", 18, 20, 21))])
    t[(3, 1)] = ("Box with two holes", "G2Closeup31", 3, ("piece", 2),
                 lambda: [("cnt", staged("G2Target27Clip", "G2Target27", 27, 10, 21, 22, (1, 2)))])
    t[(3, 2)] = ("Keyhole", "G2Closeup32", 3, None, lambda: [("cnt", T("G2Target28Clip", "G2Target28", 28, 14, 15))])
    t[(3, 3)] = ("Two buttons", "G2Closeup33", 3, 20,
                 lambda: [("cnt", click_puzzle("G2Click2Clip", "G2Click2", 2, False))])
    t[(3, 4)] = ("Shelf", "G2Closeup34", 3, 16,
                 lambda: [("cnt", staged("G2Target8Clip", "G2Target8", 8, 0, 0, 2, (16,)))])
    t[(4, 1)] = ("Lock, 5 dials", "G2Closeup41", 3, 2,
                 lambda: [("cnt", lock("G2Lock2Clip", "G2Lock2", 5, 14, 15, (2,), "Five dials"))])
    t[(4, 2)] = ("Cupboard", "G2Closeup42", 3, None,
                 lambda: [("cnt", T("G2Target23bClip", "G2Target23b", 23, 14, 15, (24,)))])
    t[(4, 3)] = ("Drawer", "G2Closeup43", 3, None, lambda: [("cnt", T("G2Target13Clip", "G2Target13", 13, 20, 21, (17,)))])
    t[(5, 1)] = ("Plant pot", "G2Closeup51", 3, None, lambda: [("cnt", T("G2Target26Clip", "G2Target26", 26, 18, 19))])
    t[(5, 2)] = ("EXIT door", "G2Closeup52", 3, None, lambda: [("cnt", exit_door())])
    t[(5, 3)] = ("Machine slot", "G2Closeup53", 3, None,
                 lambda: [("cnt", T("G2Target10Clip", "G2Target10", 10, 24, 25, (18,)))])
    t[(5, 4)] = ("Chest", "G2Closeup54", 3, 27, lambda: [("cnt", T("G2Target24Clip", "G2Target24", 24, 17, 18, (27,)))])
    t[(5, 5)] = ("Lock, 4 dials", "G2Closeup55", 3, 3,
                 lambda: [("cnt", lock("G2Lock3Clip", "G2Lock3", 4, 13, 14, (3,), "Four dials"))])
    t[(6, 1)] = ("Machine", "G2Closeup61", 4, 23, lambda: [("cnt", three_stage())])
    t[(6, 2)] = ("Ring", "G2Closeup62", 3, 28, lambda: [("cnt", ring())])
    t[(6, 3)] = ("Lock, 4 dials", "G2Closeup63", 3, 4,
                 lambda: [("cnt", lock("G2Lock4Clip", "G2Lock4", 4, 19, 20, (4,), "Four dials"))])
    t[(6, 4)] = ("Frame", "G2Closeup64", 3, 32, lambda: [("cnt", T("G2Target25Clip", "G2Target25", 25, 13, 14, (32,)))])
    t[(6, 5)] = ("Socket", "G2Closeup65", 3, None, lambda: [("cnt", T("G2Target23cClip", "G2Target23c", 23, 10, 11))])
    t[(6, 6)] = ("Statue", "G2Closeup66", 3, 26, lambda: [("cnt", T("G2Target31Clip", "G2Target31", 31, 24, 25, (26,)))])
    return t


def closed_look(s, k, label, frames, state=None, color=PANEL):
    cx, cy = GRID[k]
    x, y = cx - CLOSED_W / 2, cy - CLOSED_H / 2
    shapes = [rect(x, y, CLOSED_W, CLOSED_H, color, LOCKED if not state else POSITIVE, 2, False, 8),
              text("%d. %s" % (k, label), x, y + 8, CLOSED_W, 24, 14)]
    if state:
        shapes.append(text(state, x, y + CLOSED_H - 30, CLOSED_W, 22, 12, POSITIVE))
    return look(shapes, frames)


def closeup(s, k, row):
    label, cls, frames, pic, build = row
    looks = [closed_look(s, k, label, 1),
             wide_look(2, "Scene %d, close-up %d: %s" % (s, k, label))]
    kids = [child(inst, symbol, 2) for inst, symbol in build()]
    if s == 1 and k == 1:
        looks.append(look([text("Clue: tap m1 m1 m1 m2 m2 m2 m2 m3", 150, 250, 500, 40, 22, ACCENT)], 2))
    cx, cy = GRID[k]
    if frames >= 3:
        if (s, k) == (6, 1):
            looks.append(closed_look(s, k, label, 3, "waits for item 21"))
            looks.append(closed_look(s, k, label, 4, "done"))
        else:
            looks.append(closed_look(s, k, label, [3, frames], "done"))
        if pic is not None:
            if isinstance(pic, tuple):
                psym = picture("G2PicturePiece", "black piece", 80, 26, "#111111", TEXT)
            else:
                psym = picture("G2Picture%d" % pic, "item %d" % pic, 80, 26)
            kids.append(child("pt2", psym, frames, cx, cy + 20))
    return sym("G2Closeup%d%d" % (s, k), frames, looks, kids, cls)


HOTSPOTS = {1: 4, 2: 6, 3: 4, 4: 3, 5: 5, 6: 6}
PICKUPS = {1: [], 2: [5], 3: [6, 7], 4: [8, 9, 21], 5: [10, 13], 6: [12, 19]}
NOTES = {1: "Scene 1", 2: "Scene 2   (a scratched note: 2 5 4 3)", 3: "Scene 3   (chalk: m2 m2 m1 m1 m1 m2 m2 m1)",
         4: "Scene 4   (carved: 4 5 2 7)", 5: "Scene 5   (a sticker: dials 3 2 1 4)",
         6: "Scene 6   (painted: 2 5 4 3)"}


def hotspot():
    return sym("G2Hotspot", 2, [look([rect(-CLOSED_W / 2, -CLOSED_H / 2, CLOSED_W, CLOSED_H, "#f2b13418", ACCENT, 2,
                                           True, 8), text("tap to look", -CLOSED_W / 2, 14, CLOSED_W, 20, 11, ACCENT)],
                                     1)])


def pickup(item):
    obj = sym("G2PickupObj%d" % item, 1, [look([rect(-42, -24, 84, 48, ACCENT, TEXT, 2, True, 8),
                                                text("item %d" % item, -42, -24, 84, 30, 14, BACKDROP),
                                                text("take", -42, 4, 84, 18, 10, BACKDROP)])])
    return sym("G2Pickup%d" % item, 1, [], [child("pt2", obj, 1)], "G2Pickup", params={"item": item})


def scenes():
    table = closeup_table()
    hotspot()
    sym("G2BackBtn", 1, [look([rect(-60, -18, 120, 36, BUTTON, TEXT, 2, True, 8), text("Back", -60, -18, 120, 36, 16)])],
        kind="button")
    for s in range(1, 7):
        n = HOTSPOTS[s]
        kids = [child("m%d" % k, closeup(s, k, table[(s, k)]), 1) for k in range(1, n + 1)]
        kids += [child("d%d" % k, "G2Hotspot", 1, *GRID[k]) for k in range(1, n + 1)]
        # Pickups lie on free places of the grid, else low on the right; never under a hotspot.
        places = [GRID[k] for k in range(n + 1, 7)] + EXTRA_PICKUP
        for i, item in enumerate(PICKUPS[s]):
            kids.append(child("p%d" % item, pickup(item), 1, *places[i]))
        x, y, w, h = VIEW_BOX
        view = sym("G2View%d" % s, 1, [look([rect(x, y, w, h, "#263443", LOCKED, 1), text(NOTES[s], x + 10, y + 6, w - 20,
                                                                                            24, 14, LOCKED, "left")])],
                   kids, "G2View%d" % s)
        sym("G2Scene%d" % s, 1, [], [child("dor", view, 1), child("Down_btn", "G2BackBtn", 1, *BACK_AT)], "G2Holder")


# --- panel pages (children of the controller's panel: 200..600 x 120..410) ----------------------------


def pages():
    # Page 1, item 7: item 16 used on it gives item 22.
    target("G2Page1", "G2PanelItem7", 16, 18, 19, (22,), 400, 290, "Inspect item 7: it has a slot")
    # Page 2, item 14: item 10 used on it gives black piece 4.
    target("G2Page2", "G2PanelItem14", 10, 19, 20, (1, 4), 400, 290, "Inspect item 14: it has a slot")
    # Page 3, item 29: one tap switches it.
    sym("G2Page3", 2, [look([text("Inspect item 29: a switch", 220, 170, 360, 26, 15)]),
                       look([text("Switch is ON", 250, 260, 300, 40, 22, POSITIVE)], 2)],
        [child("d1", picture("G2SwitchOff", "OFF", 120, 60, LOCKED, TEXT), 1, 400, 270),
         child("d2", picture("G2SwitchOn", "ON", 120, 60, POSITIVE, TEXT), 1, 400, 270),
         child("mc", area("G2SwitchTap", 200, 44, "Flip the switch", BUTTON, 14), 1, 400, 350)], "G2Switch29")
    # Page 4, item 19: item 3, then item 2.
    staged("G2Page4", "G2PanelTarget19", 3, 2, 58, 59, None, True, 400, 280, "Inspect item 19: two holes")
    # Page 5, item 22: two taps reveal a clue.
    sym("G2Page5", 14, [look([text("Inspect item 22: a folded paper", 220, 170, 360, 26, 15)])] +
        animation_looks(2, 12, "Unfolding ...") +
        [look([text("Clue: 3 1 4 6 5", 220, 230, 360, 40, 26, ACCENT)], 14)],
        [child("mc1", area("G2RevealTap1", 200, 50, "Unfold it", BUTTON, 14), 1, 400, 300),
         child("mc2", area("G2RevealTap2", 200, 50, "Unfold it again", BUTTON, 14), 13, 400, 300)],
        "G2Reveal22", {"a2": 13, "a3": 14})
    # Page 6, item 32: looking at it is enough.
    sym("G2Page6", 1, [look([text("Inspect item 32: a photo", 220, 170, 360, 26, 15),
                             text("Clue: 3 8 6 1", 220, 240, 360, 40, 26, ACCENT)])], None, "G2Clue32")


def main():
    scenes()
    pages()
    write_json("game2-scenes.json", {"symbols": SYMBOLS},
               "Generated by tools/gen_game2_content.py: edit the generator, not this file.")


if __name__ == "__main__":
    main()
