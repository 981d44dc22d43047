#!/usr/bin/env python3
"""Writes content/game3-scenes.json: game 3's six scene holders G3Scene1..G3Scene6 with their views,
hotspots, close-ups and contents, the plain pickups, the opener and the inspect-panel pages G3Page1..G3Page7.
The frame layouts follow the clip kinds in src/game3/ (their scripted frames are in src/game3/tables.cpp);
keep the two in step.

Run from anywhere: python3 tools/gen_game3_content.py
Then run tools/gen_controller_content.py, which places the pages and their close control in the panel.
"""
from content_kit import (ACCENT, BACKDROP, BUTTON, LOCKED, NEGATIVE, PANEL, POSITIVE, TEXT, place, rect, text,
                         write_json)

# The scene view: everything between the strip (x < 84), the top bar (y < 46) and the banner (y > 430).
VIEW = (84, 46, 716, 384)
# Content clips of close-ups stand at the view's centre.
CX, CY = 440, 250
# Hotspot places (top left), by hotspot number.
SLOTS = {1: (160, 60), 2: (350, 60), 3: (540, 60), 4: (160, 185), 5: (350, 185), 6: (540, 185)}
HW, HH = 160, 105
# Plain pickups lie in the free row below the hotspots.
PICKUP_X = [200, 290, 380]
PICKUP_Y = 355

S = {}  # symbols


# --- shapes --------------------------------------------------------------------------------------

def ellipse(cx, cy, r, fill, hit=False, outline=None):
    s = {"ellipse": [cx - r, cy - r, 2 * r, 2 * r], "fill": fill}
    if outline:
        s["outline"] = outline
        s["width"] = 2
    if hit:
        s["hit"] = True
    return s


def span(frames, *shapes):
    return {"frames": frames, "shapes": list(shapes)}


def busy(frames, label, w=360, y=-20):
    """The look of an animation span: a label and a striped bar."""
    return span(frames, rect(-w / 2, y, w, 40, fill=PANEL, outline=ACCENT, width=2, radius=6),
                text(label, -w / 2, y, w, 40, size=16, color=ACCENT))


# --- shared small symbols ------------------------------------------------------------------------

def objects():
    for k in range(1, 37):
        # The object a press takes, and its picture on a done look.
        S["G3Obj%d" % k] = {"looks": [span([1, 1], ellipse(0, 0, 28, ACCENT, hit=True, outline=TEXT),
                                           text(str(k), -28, -14, 56, 28, size=18, color=BACKDROP))]}
        S["G3Pic%d" % k] = {"looks": [span([1, 1], ellipse(0, 0, 22, ACCENT + "b0"),
                                           text(str(k), -22, -11, 44, 22, size=14, color=BACKDROP))]}
        S["G3Slot%d" % k] = {"looks": [span([1, 1], rect(-30, -30, 60, 60, fill=POSITIVE, outline=TEXT, width=2,
                                                        radius=6),
                                            text(str(k), -30, -15, 60, 30, size=18))]}
    for k in range(1, 37):
        S["G3Pickup%d" % k] = {"class": "G3Pickup", "params": {"item": k}, "children": [place("pt2", "G3Obj%d" % k, 1)]} \
            if k in (1, 2, 3, 4, 5, 6, 7, 8, 9, 34) else None
    for k in list(S):
        if S[k] is None:
            del S[k]
    # Hotspot: frame 1 active (takes the tap), frame 2 inactive (lets every tap through).
    S["G3Hotspot"] = {"frames": 2, "looks": [
        span([1, 1], rect(0, 0, HW, HH, fill=ACCENT + "18", outline=ACCENT, width=2, hit=True, radius=8)),
        span([2, 2], rect(0, 0, HW, HH, outline=LOCKED + "80", width=1, radius=8))]}
    S["G3Back"] = {"kind": "button", "looks": [span([1, 1], rect(-50, -18, 100, 36, fill=BUTTON, hit=True, radius=8),
                                                    text("Back", -50, -18, 100, 36, size=16))]}
    S["G3InnerBack"] = {"kind": "button", "looks": [span([1, 1], rect(-45, -16, 90, 32, fill=LOCKED, hit=True,
                                                                      radius=8),
                                                         text("Leave", -45, -16, 90, 32, size=14))]}
    # Dial: nine faces, no wrap.
    S["G3Dial"] = {"frames": 9, "looks": [
        span([f, f], rect(-26, -34, 52, 68, fill=PANEL, outline=ACCENT, width=2, hit=True, radius=6),
             text(str(f), -26, -20, 52, 40, size=28, color=ACCENT)) for f in range(1, 10)]}
    # Rotation piece: an arrow that points up at 0 degrees.
    S["G3Piece"] = {"looks": [span([1, 1], rect(-34, -34, 68, 68, fill=PANEL, outline=ACCENT, width=2, hit=True),
                                   {"polygon": [[0, -28], [16, 0], [6, 0], [6, 26], [-6, 26], [-6, 0], [-16, 0]],
                                    "fill": ACCENT})]}
    # Fade layers (code sets their alpha).
    S["G3Lid"] = {"looks": [span([1, 1], rect(-120, -45, 240, 90, fill=POSITIVE + "90", radius=10),
                                 text("fits", -120, -45, 240, 90, size=18))]}


def area(name, label, w=240, h=90, fill=BUTTON):
    """A tap area with its label."""
    S[name] = {"looks": [span([1, 1], rect(-w / 2, -h / 2, w, h, fill=fill, hit=True, radius=10),
                              text(label, -w / 2, -h / 2, w, h, size=16))]}
    return name


# --- close-up contents ------------------------------------------------------------------------------

def target(cls, item, on, last, reward, done_text=None):
    a = area(cls + "Area", "Use item %d here" % item)
    looks = [span([1, 1], text("Needs item %d" % item, -200, -110, 400, 30, size=18, color=ACCENT)),
             busy([2, on], "opening ..."),
             span([last, last], text(done_text or "Open", -200, -110, 400, 30, size=18, color=POSITIVE))]
    if on + 1 < last:
        looks.append(busy([on + 1, last - 1], "opening ..."))
    ch = [place("mc1", a, 1, 0, 0)]
    if reward:
        ch.append(place("pt2", "G3Obj%d" % reward, last, 0, 10))
    S[cls] = {"class": cls, "frames": last, "looks": looks, "children": ch}
    return cls


def two_stage():
    cls = "G3Target5_3"
    a1 = area(cls + "Area1", "Use item 2 here")
    a2 = area(cls + "Area2", "Use item 32 here")
    S[cls] = {"class": cls, "frames": 32, "labels": {"a2": 18, "a3": 19}, "looks": [
        span([1, 1], text("Needs item 2, then item 32", -200, -110, 400, 30, size=18, color=ACCENT)),
        busy([2, 17], "first stage ..."),
        span([18, 18], text("Now item 32", -200, -110, 400, 30, size=18, color=ACCENT)),
        busy([19, 31], "second stage ..."),
        span([32, 32], text("Open", -200, -110, 400, 30, size=18, color=POSITIVE))],
        "children": [place("mc1", a1, 1), place("d1", "G3Lid", 1),
                     place("mc2", a2, 18), place("d2", "G3Lid", 18),
                     place("pt2", "G3Obj33", 32, 0, 10)]}
    return cls


def double_use():
    cls = "G3Target1_4"
    a = area(cls + "Area", "Use item 12 here (twice)")
    S[cls + "S1"] = {"class": cls + "S1", "frames": 11, "looks": [
        span([2, 10], text("turning ...", -100, 50, 200, 24, size=14, color=ACCENT)),
        span([11, 11], text("turned once", -100, 50, 200, 24, size=14, color=POSITIVE))]}
    S[cls + "S2"] = {"class": cls + "S2", "frames": 10, "looks": [
        span([2, 10], text("turning again ...", -100, 75, 200, 24, size=14, color=ACCENT))]}
    S[cls] = {"class": cls, "frames": 14, "looks": [
        span([1, 1], text("Needs item 12, twice", -200, -110, 400, 30, size=18, color=ACCENT)),
        busy([2, 13], "opening ..."),
        span([14, 14], text("Open", -200, -110, 400, 30, size=18, color=POSITIVE))],
        "children": [place("mc1", a, 1), place("s1", cls + "S1", 1), place("s2", cls + "S2", 1),
                     place("pt2", "G3Obj16", 14, 0, 10)]}
    return cls


def event_anim():
    cls = "G3Event5_2"
    S[cls] = {"class": cls, "frames": 36, "looks": [
        busy([1, 35], "something moves behind the wall ..."),
        span([36, 36], rect(-150, -50, 300, 100, fill=PANEL, outline=ACCENT, width=2, radius=8),
             text("scratched on the wall:  3  5  1", -150, -50, 300, 100, size=18, color=ACCENT))],
        "children": [place("bar", "G3EventBar", [2, 35], -150, 40, to={"x": 150})]}
    S["G3EventBar"] = {"looks": [span([1, 1], ellipse(0, 0, 10, ACCENT))]}
    return cls


def dial_lock(cls, n, on, last, reward, label):
    rc = area(cls + "Rc", "Lock: %d dials - tap to try" % n, w=280)
    looks = [span([1, 1], text(label, -220, -110, 440, 30, size=16, color=ACCENT)),
             span([2, 2], text("Tap a dial to turn it", -220, -110, 440, 30, size=16, color=ACCENT)),
             busy([3, last - 1], "unlocking ..."),
             span([last, last], text("Unlocked", -200, -110, 400, 30, size=18, color=POSITIVE))]
    ch = [place("rc", rc, 1)]
    for i in range(1, n + 1):
        ch.append(place("d%d" % i, "G3Dial", 2, -(n - 1) * 35 + 70 * (i - 1), -15))
    ch.append(place("Down_btn", "G3InnerBack", 2, 0, 95))
    ch.append(place("pt2", "G3Obj%d" % reward, last, 0, 10))
    S[cls] = {"class": cls, "frames": last, "looks": looks, "children": ch}
    return cls


def rotation():
    cls = "G3Rotation3_2"
    rc = area(cls + "Rc", "Four arrows - tap to try", w=280)
    ch = [place("rc", rc, 1)]
    for i in range(1, 5):
        ch.append(place("m%d" % i, "G3Piece", 2, -150 + 100 * (i - 1), -15))
    ch.append(place("Down_btn", "G3InnerBack", 2, 0, 95))
    ch.append(place("pt2", "G3Obj30", 14, 0, 10))
    S[cls] = {"class": cls, "frames": 14, "looks": [
        span([1, 1], text("A box with four arrows", -220, -110, 440, 30, size=16, color=ACCENT)),
        span([2, 2], text("Turn every arrow to point up", -220, -110, 440, 30, size=16, color=ACCENT)),
        busy([3, 13], "opening ..."),
        span([14, 14], text("Open", -200, -110, 400, 30, size=18, color=POSITIVE))], "children": ch}
    return cls


def slots(cls, form, items, last, reward, prefix, done_text=None):
    n = len(items)
    stage = 1 if form == "plain" else 2
    a = area(cls + "Area", "Place items %s here" % ", ".join(map(str, items)), w=360, h=60)
    ch = [place("mc1", a, stage, 0, 70)]
    for i, item in enumerate(items):
        ch.append(place("%s%d" % (prefix, i + 1), "G3Slot%d" % item, stage, -(n - 1) * 37 + 74 * i, -20))
    looks = [span([stage, stage], text("Slots for items %s" % ", ".join(map(str, items)), -220, -110, 440, 30,
                                       size=16, color=ACCENT))]
    for i in range(n):
        looks[0]["shapes"].append(rect(-(n - 1) * 37 + 74 * i - 30, -50, 60, 60, outline=LOCKED, width=2, radius=6))
    if stage == 2:
        rc = area(cls + "Rc", "%d slots - tap to look" % n, w=260)
        ch.insert(0, place("rc", rc, 1))
        ch.append(place("Down_btn", "G3InnerBack", 2, 0, 125))
    if last > 3:
        looks.append(busy([3 if stage == 2 else 2, last - 1], "working ..."))
    looks.append(span([last, last], text(done_text or "Done", -220, -110, 440, 30, size=18, color=POSITIVE)))
    if reward:
        ch.append(place("pt2", "G3Obj%d" % reward, last, 0, 10))
    S[cls] = {"class": cls, "frames": last, "looks": looks, "children": ch}
    return cls


def exit_lock():
    a = area("G3ExitLockArea", "Use item 24 here")
    S["G3ExitLock"] = {"class": "G3ExitLock", "frames": 7, "looks": [
        span([1, 1], text("The exit lock needs item 24", -200, -110, 400, 30, size=18, color=ACCENT)),
        busy([2, 6], "unlocking ..."),
        span([7, 7], text("Unlocked", -200, -110, 400, 30, size=18, color=POSITIVE))],
        "children": [place("mc1", a, 1)]}


# --- close-ups and scenes --------------------------------------------------------------------------

def closed_look(k, label, frames):
    x, y = SLOTS[k]
    return span(frames, rect(x + 6, y + 6, HW - 12, HH - 12, fill=PANEL, radius=6),
                text(label, x + 6, y + 8, HW - 12, 30, size=14))


def open_look(frames, title):
    x, y, w, h = VIEW
    return span(frames, rect(x, y, w, h, fill="#24313f", hit=True), rect(x + 8, y + 8, w - 16, h - 16,
                                                                        outline=ACCENT, width=2, radius=10),
                text(title, x, y + 14, w, 26, size=16, color=LOCKED))


def closeup(s, k, label, content, mirror=None, picture=0):
    """A close-up: frame 1 closed look, 2 open look with its content, 3 a mirror's done look."""
    name = "G3Closeup%d_%d" % (s, k)
    frames = 3 if mirror else 2
    looks = [closed_look(k, label, [1, 1]), open_look([2, 2], "Close-up %d of scene %d: %s" % (k, s, label))]
    ch = []
    if content:
        ch.append(place("cnt", content, 2, CX, CY))
    if mirror:
        x, y = SLOTS[k]
        looks.append(span([3, 3], rect(x + 6, y + 6, HW - 12, HH - 12, fill=PANEL, outline=POSITIVE, width=2,
                                       radius=6),
                          text(label + " (done)", x + 6, y + 8, HW - 12, 30, size=14, color=POSITIVE)))
        if picture:
            ch.append(place("pt2", "G3Pic%d" % picture, 3, x + HW / 2, y + 68))
        S[name] = {"class": "G3Mirror%d_%d" % (s, k), "frames": 3, "looks": looks, "children": ch}
    else:
        S[name] = {"frames": 2, "looks": looks, "children": ch}
    return name


def door():
    exit_lock()
    name = "G3Closeup6_2"
    x, y, w, h = VIEW
    S[name] = {"class": "G3ExitDoor", "frames": 43, "looks": [
        closed_look(2, "Exit door", [1, 1]),
        open_look([2, 2], "Close-up 2 of scene 6: the exit door"),
        span([3, 42], rect(x, y, w, h, fill="#24313f", hit=True),
             text("The door swings open ...", x, y + 150, w, 40, size=24, color=POSITIVE)),
        span([43, 43], rect(x, y, w, h, fill="#24313f", hit=True),
             text("The door stands open", x, y + 150, w, 40, size=24, color=POSITIVE))],
        "children": [place("cnt", "G3ExitLock", 2, CX, CY),
                     place("light", "G3DoorLight", [3, 28], CX, CY + 60, to={"scale": 3, "alpha": 0.2})]}
    S["G3DoorLight"] = {"looks": [span([1, 1], ellipse(0, 0, 30, ACCENT + "a0"))]}
    return name


def scene(s, closeups, pickups, extra=()):
    view = "G3View%d" % s
    x, y, w, h = VIEW
    ch = []
    for k, m in closeups:
        ch.append(place("m%d" % k, m, 1))
    for i, item in enumerate(pickups):
        ch.append(place("p%d" % item, "G3Pickup%d" % item, 1, PICKUP_X[i], PICKUP_Y))
    ch.extend(extra)
    for k, _ in closeups:
        ch.append(place("d%d" % k, "G3Hotspot", 1, *SLOTS[k]))
    S[view] = {"class": view, "looks": [span([1, 1], rect(x, y, w, h, fill=BACKDROP),
                                             rect(x, 300, w, 2, fill=PANEL),
                                             text("Scene %d" % s, x, y + 2, w, 14, size=11, color=LOCKED))],
               "children": ch}
    S["G3Scene%d" % s] = {"class": "G3Holder", "children": [place("dor", view, 1), place("Down_btn", "G3Back", 1,
                                                                                         690, 448)]}


def scenes():
    # Scene 1
    scene(1, [(1, closeup(1, 1, "Socket", target("G3Target1_1", 9, 47, 48, 0, "Lit:  4  2  1  3"),
                          mirror=True)),
              (2, closeup(1, 2, "Cupboard", target("G3Target1_2", 17, 26, 27, 18), mirror=True, picture=18)),
              (3, closeup(1, 3, "Safe", dial_lock("G3Lock1_3", 4, 15, 16, 10, "A safe with four dials"),
                          mirror=True, picture=10)),
              (4, closeup(1, 4, "Crank box", double_use(), mirror=True, picture=16))],
          [1, 2])
    # Scene 2
    scene(2, [(1, closeup(2, 1, "Shelf", target("G3Target2_1", 6, 13, 14, 19))),
              (2, closeup(2, 2, "Pipe", target("G3Target2_2", 20, 18, 19, 21))),
              (3, closeup(2, 3, "Crate", target("G3Target2_3", 22, 9, 10, 23), mirror=True, picture=23)),
              (4, closeup(2, 4, "Chest", target("G3Target2_4", 15, 24, 25, 24), mirror=True, picture=24)),
              (5, closeup(2, 5, "Cabinet", dial_lock("G3Lock2_5", 4, 15, 16, 12, "A cabinet with four dials"),
                          mirror=True, picture=12)),
              (6, closeup(2, 6, "Locker", dial_lock("G3Lock2_6", 4, 19, 20, 28, "A locker with four dials"),
                          mirror=True, picture=28))],
          [3])
    # Scene 3: a lamp's glow lies over item 4 and lets the press through.
    S["G3LampGlow"] = {"class": "G3ClickThrough", "looks": [span([1, 1], ellipse(0, 0, 45, ACCENT + "30", hit=True))]}
    scene(3, [(1, closeup(3, 1, "Drawer", target("G3Target3_1", 25, 6, 7, 26))),
              (2, closeup(3, 2, "Arrow box", rotation(), mirror=True, picture=30)),
              (3, closeup(3, 3, "Two slots", slots("G3Slots3_3", "plain", [23, 31], 5, 36, "d"), mirror=True,
                          picture=36))],
          [4, 5, 6], extra=[place("glow", "G3LampGlow", 1, PICKUP_X[0] + 20, PICKUP_Y - 10)])
    # Scene 4
    scene(4, [(1, closeup(4, 1, "Three slots", slots("G3Slots4_1", "reward", [10, 13, 14], 3, 27, "s"),
                          mirror=True, picture=27)),
              (2, closeup(4, 2, "Six slots", slots("G3Slots4_2", "animate", [29, 3, 1, 27, 18, 7], 6, 0, "s",
                                                   done_text="A code appears:  2  3  4  1"), mirror=True)),
              (3, closeup(4, 3, "Box", target("G3Target4_3", 28, 13, 14, 20), mirror=True, picture=20))],
          [7, 8])
    # Scene 5: close-up 1 is never reachable; the opener lies on the scene itself.
    op_area = area("G3Opener35Area", "Use item 35 here", w=150, h=70)
    S["G3Opener35Lid"] = {"looks": [span([1, 1], rect(-75, -35, 150, 70, fill=POSITIVE + "90", radius=10))]}
    S["G3Opener35"] = {"class": "G3Opener35", "frames": 18, "looks": [
        span([1, 1], text("Hatch", -75, -60, 150, 22, size=14, color=ACCENT)),
        span([2, 17], rect(-75, -35, 150, 70, fill=PANEL, radius=10),
             text("opening ...", -75, -35, 150, 70, size=14, color=ACCENT)),
        span([18, 18], rect(-75, -35, 150, 70, fill=PANEL, outline=POSITIVE, width=2, radius=10),
             text("Hatch open", -75, -35, 150, 70, size=14, color=POSITIVE))],
        "children": [place("mc1", op_area, 1), place("d1", "G3Opener35Lid", 1)]}
    scene(5, [(1, closeup(5, 1, "Grate", None)),
              (2, closeup(5, 2, "Hatch", event_anim())),
              (3, closeup(5, 3, "Machine", two_stage(), mirror=True)),
              (4, closeup(5, 4, "Vent", target("G3Target5_4", 9, 14, 15, 29), mirror=True, picture=29)),
              (5, closeup(5, 5, "Strongbox", dial_lock("G3Lock5_5", 4, 19, 20, 15, "A strongbox with four dials"),
                          mirror=True, picture=15)),
              (6, closeup(5, 6, "Tin", target("G3Target5_6", 30, 12, 13, 31), mirror=True, picture=31))],
          [9], extra=[place("op35", "G3Opener35", 1, 600, 360)])
    # Scene 6
    S["G3Sign"] = {"class": "G3Clickable", "looks": [span([1, 1], text("EXIT ->", -60, -12, 120, 24, size=16,
                                                                       color=NEGATIVE))]}
    scene(6, [(1, closeup(6, 1, "Small safe", dial_lock("G3Lock6_1", 3, 14, 15, 13, "A small safe with three dials"),
                          mirror=True, picture=13)),
              (2, door()),
              (3, closeup(6, 3, "Keyhole", target("G3Target6_3", 20, 14, 15, 25), mirror=True)),
              (4, closeup(6, 4, "Big safe", dial_lock("G3Lock6_4", 5, 19, 20, 14, "A big safe with five dials"),
                          mirror=True, picture=14))],
          [34], extra=[place("sign", "G3Sign", 1, 600, 355)])


# --- panel pages (placed at the panel's origin, which is the stage's) --------------------------------

PX, PY = 400, 270  # the page's centre on the panel


def page_item(i, cls, use, item):
    ch = []
    looks = []
    if use:
        a = area(cls + "Area", "Use item %d here" % use)
        ch += [place("mc1", a, 1, PX, PY - 10), place("d1", "G3Lid", 1, PX, PY - 10)]
        looks.append(span([1, 1], text("Something fits here", PX - 180, PY - 100, 360, 26, size=15, color=LOCKED)))
        reward_frame = 2
    else:
        reward_frame = 1
    looks.append(span([reward_frame, reward_frame],
                      text("Take item %d" % item, PX - 180, PY - 100, 360, 26, size=15, color=POSITIVE)))
    ch.append(place("pt2", "G3Obj%d" % item, reward_frame, PX, PY))
    S["G3Page%d" % i] = {"class": cls, "frames": reward_frame, "looks": looks, "children": ch}


def pages():
    page_item(1, "G3PageItem8", 5, 32)
    page_item(2, "G3PageItem33", 0, 22)
    page_item(3, "G3PageItem19", 21, 17)
    page_item(4, "G3PageItem34", 16, 35)
    # Page of item 4: a reveal that replays on every tap.
    a = area("G3PageReveal4Area", "Rub the surface")
    S["G3Page5"] = {"class": "G3PageReveal4", "frames": 8, "looks": [
        span([2, 7], text("revealing ...", PX - 180, PY - 20, 360, 40, size=18, color=ACCENT)),
        span([8, 8], text("8  6  3  7  2", PX - 180, PY - 20, 360, 40, size=30, color=ACCENT))],
        "children": [place("mc1", a, 1, PX, PY)]}
    S["G3Page6"] = {"class": "G3PageClue26", "looks": [
        span([1, 1], text("A note reads:", PX - 180, PY - 60, 360, 30, size=16, color=LOCKED),
             text("6  4  1  5", PX - 180, PY - 20, 360, 40, size=30, color=ACCENT))]}
    sw = area("G3PageSwitch36Area", "Flip the switch", w=200, h=50)
    S["G3PageSwitch36Off"] = {"looks": [span([1, 1], text("(dark)", -180, -20, 360, 40, size=18, color=LOCKED))]}
    S["G3PageSwitch36On"] = {"looks": [span([1, 1], text("1  3  4  2", -180, -20, 360, 40, size=30, color=ACCENT))]}
    S["G3Page7"] = {"class": "G3PageSwitch36", "frames": 2, "looks": [
        span([2, 2], text("1  3  4  2", PX - 180, PY - 60, 360, 40, size=30, color=ACCENT),
             text("switched on", PX - 180, PY, 360, 30, size=14, color=POSITIVE))],
        "children": [place("d2", "G3PageSwitch36Off", 1, PX, PY - 40), place("d1", "G3PageSwitch36On", 1, PX, PY - 40),
                     place("mc1", sw, 1, PX, PY + 50)]}


def main():
    objects()
    scenes()
    pages()
    write_json("game3-scenes.json", {"symbols": S},
               "Written by tools/gen_game3_content.py; edit the generator, not this file.")


if __name__ == "__main__":
    main()
