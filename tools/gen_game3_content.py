#!/usr/bin/env python3
"""Writes content/game3-scenes.json and the pictures under content/art/game3/: game 3's six scene holders
G3Scene1..G3Scene6 with their views, hotspots, close-ups and contents, the plain pickups, the opener and
the inspect-panel pages G3Page1..G3Page7. Each row that writes an instance's look also writes its
class and the facts its class reads (`params`: items, flags, frames); the frame layouts follow the clip
kinds in src/game3/. The pictures are drawn by
art_game3.py, art_game3_rooms.py and art_game3_closeups.py (docs/art.md).

Run from anywhere: python3 tools/gen_game3_content.py
Then run tools/gen_controller_content.py, which places the pages and their close control in the panel.
"""
from art_kit import GOLD, INK, picture
from content_kit import PANEL, TEXT, place as _place, rect, text, write_json

import art_game3 as A
import art_shell as A_SHELL
import art_game3_closeups as C
import art_game3_rooms as R

VIEW = R.VIEW
# Content clips of close-ups stand at the view's centre; the back button is where the holder's stands.
CX, CY = 442, 238
BACK = (150, 448)    # in the bar under the view, left of the banner
INNER_BACK = (BACK[0] - CX, BACK[1] - CY)

S = {}  # symbols


# --- small pieces --------------------------------------------------------------------------------

def place(name, symbol, frames, x=0, y=0, **extra):
    """A placement; one without a name (a moving or fading layer) has no name key."""
    p = _place(name, symbol, frames, round(x, 1), round(y, 1), **extra)
    if name is None:
        del p["name"]
    return p


def span(frames, *shapes):
    return {"frames": frames, "shapes": list(shapes)}


def img(pic, box, hit=False):
    """An image shape from a (path, box) pair or a path and box; box offset by nothing."""
    s = {"image": pic, "box": [round(v, 1) for v in box]}
    if hit:
        s["hit"] = True
    return s


def at(pb, x=0, y=0, hit=False):
    """A (path, box) picture moved by (x, y)."""
    pic, (bx, by, bw, bh) = pb
    return img(pic, (bx + x, by + y, bw, bh), hit)


def area(name, w, h, shape="rect", ring=True):
    """An invisible tap area centred on its origin, with a faint warm ring where it takes the tap."""
    key, extra = ("ellipse", {}) if shape == "ellipse" else ("roundrect", {"radius": 12})
    box = [round(-w / 2, 1), round(-h / 2, 1), round(w, 1), round(h, 1)]
    shapes = [dict({key: box, "fill": "#00000000", "hit": True}, **extra)]
    if ring:
        shapes.append(dict({key: box, "outline": "#ffd37a70", "width": 2}, **extra))
    S[name] = {"looks": [span([1, 1], *shapes)]}
    return name


def still(name, *shapes):
    """A one-look symbol (for layers that fade or move)."""
    S[name] = {"looks": [span([1, 1], *shapes)]}
    return name


def digits(centres, code, size, color=INK, dx=0, dy=0, box=(36, 48)):
    """The digits of a code as text shapes in the drum windows at centres."""
    w, h = box
    return [text(str(d), x + dx - w / 2, y + dy - h / 2, w, h, size=size, color=color)
            for (x, y), d in zip(centres, code)]


def item_take(k, size=72):
    """A reward or pickup the player presses: the item's picture, taking the press."""
    name = "G3Take%d" % k if size > 56 else "G3Obj%d" % k
    if name not in S:
        S[name] = {"looks": [span([1, 1], A.item_shape(k, 0, 0, size, hit=True))]}
    return name


def item_pic(k, size=40):
    """An item pictured where it lies on a done look (no listener)."""
    name = "G3Pic%d_%d" % (k, round(size))
    if name not in S:
        S[name] = {"looks": [span([1, 1], A.item_shape(k, 0, 0, size))]}
    return name


def item_fly(k, size=72):
    name = "G3Fly%d_%d" % (k, size)
    if name not in S:
        S[name] = {"looks": [span([1, 1], A.item_shape(k, 0, 0, size))]}
    return name


# --- buttons ---------------------------------------------------------------------------------------------

def back_button(name):
    """The back control: a secondary button with a back arrow, where the holder's back button stands."""
    shapes = A_SHELL.button_shapes("Back", -50, -18, 100, 36, "secondary", size=A_SHELL.SIZES["small"])
    shapes[-1]["box"] = [-14, -18, 58, 36]
    shapes.insert(-1, {"polygon": [[-36, 0], [-24, -9], [-24, -4], [-14, -4], [-14, 4], [-24, 4], [-24, 9]],
                       "fill": GOLD, "outline": "#1c1612", "width": 1})
    S[name] = {"kind": "button", "looks": A_SHELL.spans_with_down([{"shapes": shapes}])}


# --- close-up contents -------------------------------------------------------------------------------

def fx_cross(name, pb, first, last, x=0, y=0):
    """A picture that fades in over frames first..last (a placement with motion)."""
    still(name, at(pb, x, y))
    return place(None, name, [first, last], 0, 0, alpha=0, to={"alpha": 1})


def fly_in(k, first, last, to_xy, frm=(150, -120), size=72):
    """Item k moving into place over frames first..last."""
    return place(None, item_fly(k, size), [first, last], to_xy[0] + frm[0], to_xy[1] + frm[1],
                 to={"x": to_xy[0], "y": to_xy[1], "scale": 0.7})


def big(thing, state, k=None):
    k = k or thing.big_k()
    return thing.big_shape(state, k)


def target_params(key, item, last, reward, flag=None, other=None):
    """A single-stage target's facts (class ItemTarget): `item` sets `flag` (default: its own HitArr
    entry); a shared item stays held until its `other` use is made too; input back on the frame before the
    last; the reward taken retires the close-up's own hotspot."""
    params = {"item": item, "flag": flag or "HitArr[%d]" % item, "use": "Shared" if other else "AtOnce"}
    if other:
        params["other"] = other
    params.update({"on": last - 1, "last": last})
    if reward:
        params.update({"reward": reward, "retire": key[1]})
    return params


def target(cls, key, item, last, reward, socket, reward_at=None, before="shut", after="open", size=(120, 120),
           extra_done=(), fly_from=(150, -120), flag=None, other=None):
    """A single-stage target: the thing with the place that takes the item (`mc1`), the item going in,
    the thing changing, and the reward (`pt2`) where it lies in the opened thing."""
    th = R.THINGS[key]
    k = th.big_k()
    sx, sy = th.big_point(*socket, k)
    before_pic = (big(th, before, k)["image"], big(th, before, k)["box"])
    after_pic = (big(th, after, k)["image"], big(th, after, k)["box"])
    mid = max(2, (2 + last - 1) // 2)
    looks = [span([1, last - 1], img(*before_pic)), span([last, last], img(*after_pic), *extra_done)]
    ch = [place("mc1", area(cls + "Socket", *size, shape="ellipse"), 1, sx, sy),
          fly_in(item, 2, mid, (sx, sy), fly_from),
          fx_cross(cls + "After", after_pic, mid, last - 1)]
    if reward:
        rx, ry = th.big_point(*reward_at, k)
        ch.append(place("pt2", item_take(reward), last, rx, ry))
    S[cls] = {"class": "ItemTarget", "frames": last, "looks": looks, "children": ch,
              "params": target_params(key, item, last, reward, flag, other)}
    return cls


def two_stage():
    """The gramophone: the crank goes in its side socket (stage 1), then the record on the turntable
    (stage 2); it plays and its cabinet door opens on the wooden egg."""
    cls = "G3Target5_3"
    th = R.THINGS[(5, 3)]
    k = th.big_k()
    pic = lambda st: (big(th, st, k)["image"], big(th, st, k)["box"])
    crank = th.big_point(*R.GRAMO_CRANK, k)
    platter = th.big_point(*R.GRAMO_PLATTER, k)
    egg = th.big_point(66, 154, k)
    still("G3GramoCrank", at(pic("crank")))
    still("G3GramoRecord", at(pic("record")))
    notes = still("G3Notes", text("\u266a", -14, -14, 28, 28, size=26, color=A.LAMP),
                  text("\u266b", 16, -34, 28, 28, size=22, color=A.LAMP))
    S[cls] = {"class": "G3TwoStage", "frames": 32, "labels": {"a2": 18, "a3": 19}, "looks": [
        span([1, 1], img(*pic("shut"))),
        span([2, 17], img(*pic("crank"))),
        span([18, 18], img(*pic("crank"))),
        span([19, 31], img(*pic("record"))),
        span([32, 32], img(*pic("open")))],
        "children": [place("mc1", area(cls + "Socket1", 90, 90, "ellipse"), 1, *crank),
                     place("d1", "G3GramoCrank", 1),
                     place(None, notes, [6, 17], platter[0] + 40, platter[1] - 60, alpha=0,
                           to={"y": platter[1] - 120, "alpha": 1}),
                     place("mc2", area(cls + "Socket2", 260, 90, "ellipse"), 18, *platter),
                     place("d2", "G3GramoRecord", 18),
                     place(None, notes, [19, 30], platter[0] + 40, platter[1] - 60, to={"y": platter[1] - 140,
                                                                                          "alpha": 0}),
                     fx_cross(cls + "After", pic("open"), 24, 31),
                     place("pt2", item_take(33), 32, *egg)],
              "params": {"item1": 2, "item2": 32, "on1": 17, "wait": "a2", "second": "a3", "on2": 31, "last": 32,
                         "reward": 33, "retire": 3}}
    return cls


def double_use():
    """The mantel clock, wound twice with the winding key: two lamps on its plinth show the windings; the
    first turns the key and lights one, the second lights the other, the clock strikes and its little
    door opens."""
    cls = "G3Target1_4"
    th = R.THINGS[(1, 4)]
    k = th.big_k()
    pic = lambda st: (big(th, st, k)["image"], big(th, st, k)["box"])
    hole = th.big_point(32, 36, k)
    lamps = [th.big_point(22, 67, k), th.big_point(42, 67, k)]
    off = [{"ellipse": [x - 8, y - 8, 16, 16], "fill": "#3a2a20", "outline": "#1c1612", "width": 1.5} for x, y in lamps]
    on = lambda x, y: {"ellipse": [x - 8, y - 8, 16, 16], "fill": A.LAMP, "outline": "#1c1612", "width": 1.5}
    glow = C.light_pool("clock-lamp", 44, 44, strength=0.9)
    lit = still(cls + "Lamp", at(glow), on(0, 0))
    # The lamp animations (class G3ChildAnim): the first shows the key's icon again on its cue, the
    # second plays the clock on.
    S[cls + "S1"] = {"class": "G3ChildAnim", "params": {"item": 12, "cue": 10, "last": 11}, "frames": 11,
                     "looks": [span([11, 11], at(glow, *lamps[0]), on(*lamps[0]))],
                     "children": [place(None, item_fly(12, 80), [2, 10], hole[0], hole[1] - 24, to={"rotation": 180}),
                                  place(None, lit, [4, 10], *lamps[0], alpha=0, to={"alpha": 1})]}
    S[cls + "S2"] = {"class": "G3ChildAnim", "params": {"cue": 10, "playsParent": True, "last": 10}, "frames": 10,
                     "looks": [],
                     "children": [place(None, item_fly(12, 80), [2, 10], hole[0], hole[1] - 24,
                                        to={"rotation": 180}),
                                  place(None, lit, [4, 10], *lamps[1], alpha=0, to={"alpha": 1})]}
    both = [at(glow, *lamps[0]), on(*lamps[0]), at(glow, *lamps[1]), on(*lamps[1])]
    S[cls] = {"class": "G3DoubleUse", "frames": 14, "looks": [
        span([1, 13], img(*pic("shut"))),
        span([1, 1], *off),
        span([2, 13], *both),
        span([14, 14], img(*pic("open")), *both)],
        "children": [place("mc1", area(cls + "Socket", 110, 110, "ellipse"), 1, *hole),
                     place("s1", cls + "S1", 1), place("s2", cls + "S2", 1),
                     fx_cross(cls + "After", pic("open"), 6, 13),
                     place("pt2", item_take(16), 14, *th.big_point(32, 58, k))],
              "params": {"item": 12, "first": "HitArr[12]", "second": "PuzzleArr[7]", "on": 13, "last": 14,
                         "reward": 16, "retire": 4}}
    return cls


def event_anim():
    """Behind the dumbwaiter's hatch: the door rolls up and the car rises into the opening, carrying a
    slate with the small safe's code in its three violet drums."""
    cls = "G3Event5_2"
    shaft, frame, door, car = C.shaft(), C.hatch_frame(), C.hatch_door(), C.lift_car()
    pb, box, centres = C.clue_drums("small-safe", 3, A.LOCK_COLOURS["small safe"], w=44, h=58)
    slate_y = 28
    car_shapes = [at(car), at((pb, box), 0, slate_y)] + digits(centres, (3, 5, 1), 34, dy=slate_y, box=(44, 58))
    still("G3LiftCar", *car_shapes)
    still("G3HatchFrame", at(frame))
    still("G3HatchDoor", at(door))
    # It plays once, setting the flag the lock of the hall's cupboard needs.
    S[cls] = {"class": "G3EventAnim", "params": {"started": "PuzzleArr[11]", "on": 35, "last": 36},
              "frames": 36, "looks": [span([1, 36], at(shaft))],
              "children": [place(None, "G3LiftCar", [14, 30], 0, 60, alpha=0.2, to={"y": 0, "alpha": 1}),
                           place(None, "G3LiftCar", [31, 36], 0, 0),
                           place(None, "G3HatchFrame", [1, 36]),
                           place(None, "G3HatchDoor", [1, 1], 0, -140),
                           place(None, "G3HatchDoor", [2, 12], 0, -140, to={"scaleY": 0.05})]}
    return cls


def dial_lock(cls, key, solution, last, reward, colour_name, plate, reward_at, solved, needs, spend=None,
              retire_in=None):
    """A dial lock (class DialLock): the thing with its dial plate (`rc` zooms in on it); the plate with
    its drums `d1`… showing `solution`; the thing opening; the reward inside, whose taking retires the
    close-up's own hotspot. Solving sets `solved` once `needs` holds too, and does besides: an item
    `spend`, or a hotspot of another scene's view retired (`retire_in`: [scene, hotspot])."""
    n = len(solution)
    th = R.THINGS[key]
    k = th.big_k()
    pic = lambda st: (big(th, st, k)["image"], big(th, st, k)["box"])
    px, py = th.big_point(*plate, k)
    plate_pb = C.dial_plate(th.name, n, A.LOCK_COLOURS[colour_name])
    pw = n * 13 * k + 30
    looks = [span([1, 1], img(*pic("shut"))),
             span([2, 2], at(plate_pb)),
             span([3, last - 1], img(*pic("shut"))),
             span([last, last], img(*pic("open")))]
    ch = [place("rc", area(cls + "Plate", pw, 14 * k + 30), 1, px, py)]
    for i, (x, y) in enumerate(C.drum_centres(n)):
        ch.append(place("d%d" % (i + 1), "G3Dial", 2, x, y))
    ch.append(place("Down_btn", "G3InnerBack", 2, *INNER_BACK))
    ch.append(fx_cross(cls + "After", pic("open"), 4, last - 1))
    ch.append(place("pt2", item_take(reward), last, *th.big_point(*reward_at, k)))
    params = {"solved": solved, "solution": list(solution), "needs": needs}
    params.update({"spend": spend} if spend else {"retireIn": retire_in})
    params.update({"on": last - 1, "last": last, "reward": reward, "retire": key[1]})
    S[cls] = {"class": "DialLock", "frames": last, "looks": looks, "children": ch, "params": params}
    return cls


def dial_symbol():
    """A dial: one drum, nine faces; a tap turns it one face on (no wrap)."""
    face = C.drum_face()
    S["G3Dial"] = {"frames": 9, "looks": [
        span([f, f], img(face, (-C.DRUM_W / 2, -C.DRUM_H / 2, C.DRUM_W, C.DRUM_H), hit=True),
             text(str(f), -C.DRUM_W / 2, -28, C.DRUM_W, 56, size=40, color=INK)) for f in range(1, 10)]}


def rotation():
    """The compass box: its lid (`rc`) zooms in on four arrow dials; each tap turns an arrow; when all
    point to their gold notch the lid opens on the spanner."""
    cls = "G3Rotation3_2"
    th = R.THINGS[(3, 2)]
    k = th.big_k()
    pic = lambda st: (big(th, st, k)["image"], big(th, st, k)["box"])
    plate = C.arrow_plate()
    arrow = C.arrow_piece()
    still("G3Piece", at(arrow, hit=True))
    ch = [place("rc", area(cls + "Lid", 100 * k, 24 * k), 1, *th.big_point(50, 15, k))]
    for i in range(4):
        ch.append(place("m%d" % (i + 1), "G3Piece", 2, C.ARROW_X[i], 0))
    ch.append(place("Down_btn", "G3InnerBack", 2, *INNER_BACK))
    ch.append(fx_cross(cls + "After", pic("open"), 4, 13))
    ch.append(place("pt2", item_take(30), 14, *th.big_point(50, 22, k)))
    # The arrows start askew; each tap turns one a twelfth on; all upright open the lid on the spanner.
    params = {"start": [-90, 180, 90, 270], "step": 30, "ms": 400, "solved": "PuzzleArr[8]", "on": 13, "last": 14,
              "reward": 30, "retire": 2}
    S[cls] = {"class": "G3Rotation", "params": params, "frames": 14, "looks": [
        span([1, 1], img(*pic("shut"))),
        span([2, 2], at(plate)),
        span([3, 13], img(*pic("shut"))),
        span([14, 14], img(*pic("open")))], "children": ch}
    return cls


CABINET = (23, 31)  # the items of the carved cabinet's hollows: the moon, the star


def slots_cabinet():
    """The carved cabinet (no inner close-up, class ItemSlot): its door has a moon hollow and a star
    hollow; each item placed sits in its hollow (`d1`, `d2`); with both, the door opens on the slide
    viewer."""
    cls = "G3Slots3_3"
    th = R.THINGS[(3, 3)]
    k = th.big_k()
    pic = lambda st: (big(th, st, k)["image"], big(th, st, k)["box"])
    ch = [place("mc1", area(cls + "Door", 94 * k, 70 * k), 1, *th.big_point(55, 56, k))]
    for name, item, (x, y, size) in zip(("d1", "d2"), CABINET, (R.MOON_AT, R.STAR_AT)):
        ch.append(place(name, item_pic(item, size * k), 1, *th.big_point(x, y, k)))
    ch.append(fx_cross(cls + "After", pic("open"), 2, 4))
    ch.append(place("pt2", item_take(36), 5, *th.big_point(55, 50, k)))
    S[cls] = {"class": "ItemSlot", "frames": 5, "looks": [
        span([1, 1], img(*pic("shut"))),
        span([2, 4], img(*pic("filled"))),
        span([5, 5], img(*pic("open")))], "children": ch,
        "params": {"form": "Plain", "prefix": "d", "items": list(CABINET), "on": 4, "last": 5, "reward": 36,
                   "retire": 3}}
    return cls


def slots_jewels():
    """The jewel box (class ItemSlot): its lid (`rc`) zooms in on the three settings, round, square and
    triangular, each the shape of its gem (`s1`…`s3`); with all three the box opens on the white king."""
    cls = "G3Slots4_1"
    th = R.THINGS[(4, 1)]
    k = th.big_k()
    pic = lambda st: (big(th, st, k)["image"], big(th, st, k)["box"])
    lid = C.jewel_lid()
    ch = [place("rc", area(cls + "Lid", 96 * k, 22 * k), 1, *th.big_point(48, 18, k)),
          place("mc1", area(cls + "Settings", 400, 180, ring=False), 2, 0, 0)]
    for i, item in enumerate(C.JEWELS):
        ch.append(place("s%d" % (i + 1), item_pic(item, 78), 2, C.JEWEL_X[i], 0))
    ch.append(place("Down_btn", "G3InnerBack", 2, *INNER_BACK))
    ch.append(place("pt2", item_take(27), 3, *th.big_point(48, 14, k)))
    S[cls] = {"class": "ItemSlot", "frames": 3, "looks": [
        span([1, 1], img(*pic("shut"))),
        span([2, 2], at(lid)),
        span([3, 3], img(*pic("open")))], "children": ch,
        "params": {"form": "Reward", "prefix": "s", "items": list(C.JEWELS), "last": 3, "reward": 27, "retire": 1}}
    return cls


def slots_chess():
    """The chessboard (class ItemSlot): the board (`rc`) up close shows six squares marked with the
    outline of their piece (`s1`…`s6`); with all six, the drawer under the board slides out with a card:
    the strongbox's code in its four orange drums."""
    cls = "G3Slots4_2"
    th = R.THINGS[(4, 2)]
    k = th.big_k()
    pic = lambda st: (big(th, st, k)["image"], big(th, st, k)["box"])
    board, done = C.chess_board(False), C.chess_board(True)
    pb, box, centres = C.clue_drums("strongbox", 4, A.LOCK_COLOURS["strongbox"], w=34, h=44, gap=8)
    card = C.CHESS_CARD
    code = [at((pb, box), *card)] + digits(centres, (2, 3, 4, 1), 28, dx=card[0], dy=card[1], box=(34, 44))
    ch = [place("rc", area(cls + "Board", 170 * k, 50 * k), 1, *th.big_point(105, 31, k)),
          place("mc1", area(cls + "Squares", 560, 130, ring=False), 2, 0, C.CHESS_Y)]
    for i, item in enumerate(C.CHESS):
        ch.append(place("s%d" % (i + 1), item_pic(item, 72), 2, C.CHESS_X[i], C.CHESS_Y))
    ch.append(place("Down_btn", "G3InnerBack", 2, *INNER_BACK))
    still(cls + "Drawer", at(done), *code)
    ch.append(place(None, cls + "Drawer", [4, 5], 0, -40, alpha=0.3, to={"y": 0, "alpha": 1}))
    S[cls] = {"class": "ItemSlot", "frames": 6, "looks": [
        span([1, 1], img(*pic("shut"))),
        span([2, 2], at(board)),
        span([3, 3], at(done)),
        span([6, 6], at(done), *code)], "children": ch,
        "params": {"form": "Animate", "prefix": "s", "items": list(C.CHESS), "on": 5, "last": 6}}
    return cls


def exit_lock():
    """The front door's lock up close: item 24 turns in its keyhole (`mc1`)."""
    lock = C.exit_lock()
    kx, ky = C.EXIT_KEYHOLE
    key = item_fly(24, 120)
    # The key used retires the door's hotspot; the lock's last frame starts the door's escape (frame 3).
    params = {"item": 24, "used": "HitArr[24]", "hotspot": 2, "last": 7, "escape": 3}
    S["G3ExitLock"] = {"class": "G3ExitLock", "params": params, "frames": 7, "looks": [span([1, 7], at(lock))],
                       "children": [place("mc1", area("G3ExitKeyhole", 100, 120, "ellipse"), 1, kx, ky),
                                    place(None, key, [2, 6], kx + 40, ky + 10, rotation=-90,
                                          to={"rotation": 0}),
                                    place(None, key, 7, kx + 40, ky + 10)]}


def door():
    """The front door (close-up 2 of the hall, 43 frames): in the hall; up close with its lock drawn
    large beside it; the escape: the door swings open on the street at night, its caption gone before
    the completion overlay starts on frame 29."""
    exit_lock()
    name = "G3Closeup6_2"
    th = R.THINGS[(6, 2)]
    k = 1.3
    dx = -150
    shut = th.big_shape("shut", k, dx, 0)
    opened = th.big_shape("open", k, dx, 0)
    lock_at = (150, 0)
    kp = th.big_point(*R.DOOR_KEYHOLE, k, dx, 0)
    x, y, w, h = VIEW
    dim = rect(x, y, w, h, fill="#0c0a16e6", hit=True)
    glow = C.light_pool("street", 600, 420, colour="#fff0c0", strength=0.6)
    still("G3DoorOpen", dict(opened, box=[v + o for v, o in zip(opened["box"], (CX, CY, 0, 0))]))
    still("G3DoorLight", at(glow, CX + dx, CY))
    still("G3DoorCaption", rect(x + 180, y + 300, w - 360, 44, fill="#0c0a16c0", radius=10),
          text("The door swings open ...", x + 180, y + 300, w - 360, 44, size=22, color="#fff0c0"))
    shifted = lambda s: dict(s, box=[s["box"][0] + CX, s["box"][1] + CY] + s["box"][2:])
    params = {"used": "HitArr[24]", "escape": 3, "overlay": 29, "ending": 43}
    S[name] = {"class": "G3ExitDoor", "params": params, "frames": 43, "looks": [
        span([1, 1], th.scene_shape("shut")),
        span([2, 2], dim, shifted(shut),
             {"ellipse": [kp[0] + CX - 22, kp[1] + CY - 26, 44, 52], "outline": GOLD, "width": 2.5},
             {"line": [[kp[0] + CX + 22, kp[1] + CY - 10], [CX + lock_at[0] - 75, CY - 110]], "outline": GOLD,
              "width": 1.5},
             {"line": [[kp[0] + CX + 22, kp[1] + CY + 10], [CX + lock_at[0] - 75, CY + 110]], "outline": GOLD,
              "width": 1.5}),
        span([3, 43], dim, shifted(shut)),
        span([29, 43], shifted(opened))],
        "children": [place("cnt", "G3ExitLock", 2, CX + lock_at[0], CY + lock_at[1]),
                     place(None, "G3DoorOpen", [3, 28], 0, 0, alpha=0, to={"alpha": 1}),
                     place(None, "G3DoorLight", [8, 28], 0, 0, alpha=0, scale=1, to={"alpha": 1}),
                     place(None, "G3DoorLight", [29, 43], 0, 0),
                     place(None, "G3DoorCaption", [3, 14], 0, 0),
                     place(None, "G3DoorCaption", [15, 22], 0, 0, to={"alpha": 0})]}
    return name


# --- close-ups and scenes --------------------------------------------------------------------------

def open_look():
    """The opened close-up: the scene darkened behind it (taking every tap over the view)."""
    x, y, w, h = VIEW
    light = C.light_pool("closeup", 640, 380, colour="#fff0d0", strength=0.16)
    return [rect(x, y, w, h, fill="#0c0a16e0", hit=True), at(light, CX, CY)]


def closeup(s, k, content, mirror=None, reward=0, done="open", reward_size=38):
    """A close-up: frame 1 the thing where it stands, 2 the open look with its content, 3 a mirror's
    done look (the thing changed, the reward pictured where it lies until taken). A mirror (class
    Mirror) shows its done look once the flag `mirror` (or all of a list of flags) holds; its pictured
    reward hides once the reward is taken. The done looks of 4/2, 5/3 and 6/3 picture nothing: their
    rewards would otherwise stay pictured after they were taken."""
    name = "G3Closeup%d_%d" % (s, k)
    th = R.THINGS[(s, k)]
    looks = [span([1, 1], th.scene_shape("shut")), span([2, 2], *open_look())]
    ch = []
    if content:
        ch.append(place("cnt", content, 2, CX, CY))
    if mirror:
        looks.append(span([3, 3], th.scene_shape(done)))
        if reward:
            ch.append(place("pt2", item_pic(reward, reward_size), 3, *th.scene_point(*REWARD_AT[(s, k)])))
        params = {"done": mirror}
        if reward:
            params["hidesPt"] = "ObjArr[%d]" % reward
        S[name] = {"class": "Mirror", "frames": 3, "looks": looks, "children": ch, "params": params}
    else:
        S[name] = {"frames": 2, "looks": looks, "children": ch}
    return name


# Where a reward lies in its opened thing (design units of the thing).
REWARD_AT = {(1, 2): (129, 64), (1, 3): (48, 52), (1, 4): (32, 58), (2, 1): (55, 40), (2, 2): (48, 40),
             (2, 3): (42, 66), (2, 4): (104, 30), (2, 5): (65, 40), (2, 6): (62, 18), (3, 1): (65, 220),
             (3, 2): (50, 20), (3, 3): (55, 50), (4, 1): (48, 14), (4, 3): (65, 12), (5, 4): (50, 84),
             (5, 5): (55, 16), (5, 6): (36, 140), (6, 1): (42, 36), (6, 4): (60, 42)}


def hotspot(s, k):
    """A hotspot over its thing: frame 1 takes the tap, with a soft rim light; frame 2 lets taps through."""
    name = "G3Hot%d_%d" % (s, k)
    x, y, w, h = R.THINGS[(s, k)].box
    w, h = round(w), round(h)
    S[name] = {"frames": 2, "looks": [span([1, 1], rect(0, 0, w, h, fill="#00000000", hit=True),
                                           rect(-4, -4, w + 8, h + 8, outline="#ffd37a1a", width=6, radius=14),
                                           rect(-1, -1, w + 2, h + 2, outline="#ffd37a50", width=1.5, radius=12)),
                                      span([2, 2], rect(0, 0, w, h, fill="#00000000"))]}
    return name, (x, y)


def scene(s, closeups, pickups, extra=()):
    view = "G3View%d" % s
    x, y, w, h = VIEW
    ch = []
    for k, m in closeups:
        ch.append(place("m%d" % k, m, 1))
    for item in pickups:
        ch.append(place("p%d" % item, "G3Pickup%d" % item, 1, *R.PICKUPS[item]))
    ch.extend(extra)
    for k, _ in closeups:
        hs, pos = hotspot(s, k)
        ch.append(place("d%d" % k, hs, 1, *pos))
    S[view] = {"class": "View", "params": {"scene": s}, "looks": [span([1, 1], img(R.scene_background(s), (x, y, w, h)))], "children": ch}
    S["G3Scene%d" % s] = {"class": "Holder", "children": [place("dor", view, 1),
                                                            place("Down_btn", "G3Back", 1, *BACK)]}


def pickups():
    """The plain pickups: each object, pressable, where it lies on its scene."""
    for k in (1, 2, 3, 4, 5, 6, 7, 8, 9, 34):
        S["G3Pickup%d" % k] = {"class": "Pickup", "params": {"item": k}, "children": [place("pt2", item_take(k, 44), 1)]}


def scenes():
    t = target
    # The parlour.
    lit = [text(str(d), x - 14, y - 16, 28, 32, size=20, color=INK)
           for (x, y), d in zip([R.THINGS[(1, 1)].big_point(px, py, R.THINGS[(1, 1)].big_k())
                                 for px, py in R.LAMP_DIGITS], (4, 2, 1, 3))]
    scene(1, [(1, closeup(1, 1, t("G3Target1_1", (1, 1), 9, 48, 0, (30, 52), before="shut", after="lit",
                                  extra_done=lit, size=(100, 110), other="openArr[2]"),
                          mirror="HitArr[9]", done="lit")),
              (2, closeup(1, 2, t("G3Target1_2", (1, 2), 17, 27, 18, (100, 56), REWARD_AT[(1, 2)]),
                          mirror="HitArr[17]",
                          reward=18)),
              (3, closeup(1, 3, dial_lock("G3Lock1_3", (1, 3), (6, 4, 1, 5), 16, 10, "parlour safe", (40, 32), (48, 52),
                                    "PuzzleArr[1]", "clueArr[2]", spend=26),
                          mirror="PuzzleArr[1]", reward=10, reward_size=30)),
              (4, closeup(1, 4, double_use(), mirror=["HitArr[12]", "PuzzleArr[7]"], reward=16, reward_size=24))],
          [1, 2])
    # The kitchen.
    scene(2, [(1, closeup(2, 1, t("G3Target2_1", (2, 1), 6, 14, 19, (86, 60), REWARD_AT[(2, 1)]))),
              (2, closeup(2, 2, t("G3Target2_2", (2, 2), 20, 19, 21, (48, 38), REWARD_AT[(2, 2)],
                                  size=(300, 200), other="openArr[4]"))),
              (3, closeup(2, 3, t("G3Target2_3", (2, 3), 22, 10, 23, (42, 9), REWARD_AT[(2, 3)], size=(160, 90)),
                          mirror="HitArr[22]", reward=23, reward_size=30)),
              (4, closeup(2, 4, drain_target(), mirror="HitArr[15]", reward=24, reward_size=30)),
              (5, closeup(2, 5, dial_lock("G3Lock2_5", (2, 5), (4, 2, 1, 3), 16, 12, "kitchen cabinet", (65, 54), (65, 40),
                                    "PuzzleArr[3]", "HitArr[9]", retire_in=[1, 1]),
                          mirror="PuzzleArr[3]", reward=12, reward_size=34)),
              (6, closeup(2, 6, dial_lock("G3Lock2_6", (2, 6), (1, 3, 4, 2), 20, 28, "pantry padlock", (62, 65), (62, 14),
                                    "PuzzleArr[2]", "openArr[3]", spend=36),
                          mirror="PuzzleArr[2]", reward=28))],
          [3])
    # The study: the desk lamp's light lies on the notepad and lets every press through to it.
    glow = C.light_pool("desk-lamp", 240, 150, strength=0.75)
    S["G3LampGlow"] = {"class": "ClickThrough", "looks": [span([1, 1], at(glow))]}
    scene(3, [(1, closeup(3, 1, t("G3Target3_1", (3, 1), 25, 7, 26, (59, 104), REWARD_AT[(3, 1)],
                                  after="open", size=(90, 110)))),
              (2, closeup(3, 2, rotation(), mirror="PuzzleArr[8]", reward=30, reward_size=32)),
              (3, closeup(3, 3, slots_cabinet(), mirror=used(*CABINET), reward=36, reward_size=36))],
          [4, 5, 6], extra=[place("glow", "G3LampGlow", 1, *R.LAMP_GLOW)])
    # The games room.
    scene(4, [(1, closeup(4, 1, slots_jewels(), mirror=used(*C.JEWELS), reward=27, reward_size=36)),
              (2, closeup(4, 2, slots_chess(), mirror=used(*C.CHESS))),
              (3, closeup(4, 3, t("G3Target4_3", (4, 3), 28, 14, 20, (65, 17), REWARD_AT[(4, 3)], size=(300, 90)),
                          mirror="HitArr[28]", reward=20))],
          [7, 8])
    # The scullery: the coal grate never opens; the fuse box on the wall is the opener of the hatch.
    opener()
    scene(5, [(1, closeup(5, 1, None)),
              (2, closeup(5, 2, event_anim())),
              (3, closeup(5, 3, two_stage(), mirror="HitArr[2]", done="open")),
              (4, closeup(5, 4, t("G3Target5_4", (5, 4), 9, 15, 29, R.NICHE_WICK, REWARD_AT[(5, 4)], after="lit",
                                  size=(90, 100), flag="openArr[2]", other="HitArr[9]"),
                          mirror="openArr[2]", done="lit", reward=29, reward_size=30)),
              (5, closeup(5, 5, dial_lock("G3Lock5_5", (5, 5), (2, 3, 4, 1), 20, 15, "strongbox", (55, 52), (55, 14),
                                    "PuzzleArr[6]", used(*C.CHESS), retire_in=[4, 2]),
                          mirror="PuzzleArr[6]", reward=15, reward_size=32)),
              (6, closeup(5, 6, t("G3Target5_6", (5, 6), 30, 13, 31, R.BOILER_NUT, REWARD_AT[(5, 6)],
                                  size=(110, 110)), mirror="HitArr[30]", reward=31, reward_size=30))],
          [9], extra=[place("op35", "G3Opener35", 1)])
    # The hall: a coat stand takes a tap and does nothing.
    S["G3Sign"] = {"class": "G3Clickable", "looks": [span([1, 1], dict(R.COAT_STAND.scene_shape("shut"),
                                                                       hit=True))]}
    scene(6, [(1, closeup(6, 1, dial_lock("G3Lock6_1", (6, 1), (3, 5, 1), 15, 13, "small safe", (36, 30), (42, 34),
                                    "PuzzleArr[4]", "PuzzleArr[11]", retire_in=[5, 2]),
                          mirror="PuzzleArr[4]", reward=13, reward_size=26)),
              (2, door()),
              (3, closeup(6, 3, t("G3Target6_3", (6, 3), 20, 15, 25, (45, 38), (45, 38), size=(300, 240),
                                  flag="openArr[4]", other="HitArr[20]"),
                          mirror="openArr[4]")),
              (4, closeup(6, 4, dial_lock("G3Lock6_4", (6, 4), (8, 6, 3, 7, 2), 20, 14, "hall safe", (60, 42), (60, 40),
                                    "PuzzleArr[5]", "PuzzleArr[9]", spend=4),
                          mirror="PuzzleArr[5]", reward=14, reward_size=32))],
          [34], extra=[place("sign", "G3Sign", 1)])


def drain_target():
    """The sink's drain seen from above: the front-door key lies under the grate; the magnet lifts it."""
    cls = "G3Target2_4"
    shut, opened = C.drain("shut"), C.drain("open")
    S[cls] = {"class": "ItemTarget", "frames": 25, "looks": [span([1, 24], at(shut)), span([25, 25], at(opened))],
              "children": [place("mc1", area(cls + "Socket", 160, 160, "ellipse"), 1, 0, 0),
                           fly_in(15, 2, 12, (0, -10)),
                           fx_cross(cls + "After", opened, 12, 24),
                           place("pt2", item_take(24, 96), 25, *C.DRAIN_KEY)],
              "params": target_params((2, 4), 15, 25, 24)}
    return cls


def opener():
    """The fuse box on the scullery wall: the fuse goes in its empty holder (`mc1`, `d1`); the power lamp
    lights, and with it the call lamp over the dumbwaiter's hatch."""
    fb = R.FUSE_BOX
    hx, hy = R.THINGS[(5, 2)].scene_point(55, 9)
    holder = fb.scene_point(*R.FUSE_HOLDER)
    call = C.light_pool("call-lamp", 60, 60, colour="#ff6a4a", strength=0.9)
    lamp = rect(hx - 5, hy - 5, 10, 10, fill="#ff6a4a", outline="#1c1612", width=1.5, radius=5)
    still("G3FuseIn", {"image": fb.scene_shape("on")["image"], "box": fb.scene_shape("on")["box"]})
    still("G3CallLamp", at(call, hx, hy), lamp)
    # The fuse (item 35) adds the hatch's hotspot (2) to the scullery's list.
    S["G3Opener35"] = {"class": "G3Opener", "params": {"item": 35, "hotspot": 2, "on": 17, "last": 18}, "frames": 18,
                       "looks": [
        span([1, 1], fb.scene_shape("shut")),
        span([2, 18], fb.scene_shape("on"))],
        "children": [place("mc1", area("G3Opener35Area", 50, 30, ring=True), 1, *holder),
                     place("d1", "G3FuseIn", 1),
                     place(None, "G3CallLamp", [6, 17], 0, 0, alpha=0, to={"alpha": 1}),
                     place(None, "G3CallLamp", 18, 0, 0)]}


# --- panel pages (placed at the panel's origin, which is the stage's) --------------------------------

PX, PY = 442, 238  # the page's centre on the panel


def page_item(i, old, use, before, layer, after, tap, tap_size, reward, reward_at):
    """Page `i` of the inspect panel (class G3PageItem), where the item `use` is used on the inspected
    item `old`: the thing (`mc1` where the item goes, `d1` its changed look fading in), then the thing
    opened with the new item `reward` (`pt2`), which takes the place of `old`. Without `use` the page
    gives its item at once."""
    cls = "G3PageItem%d" % old
    ch, looks = [], []
    if before:
        looks.append(span([1, 1], at(before, PX, PY)))
        ch += [place("mc1", area(cls + "Area", *tap_size, shape="ellipse"), 1, PX + tap[0], PY + tap[1]),
               place("d1", still(cls + "Layer", at(layer, PX, PY)), 1)]
        frame = 2
    else:
        frame = 1
    looks.append(span([frame, frame], at(after, PX, PY)))
    ch.append(place("pt2", item_take(reward, 96), frame, PX + reward_at[0], PY + reward_at[1]))
    params = {"old": old, "use": use, "item": reward} if use else {"old": old, "item": reward}
    S["G3Page%d" % i] = {"class": "G3PageItem", "frames": frame, "looks": looks, "children": ch, "params": params}


def pages():
    page_item(1, 8, 5, C.parcel("tied"), C.parcel("cut"), C.parcel("open"), C.PARCEL_KNOT, (90, 90), 32,
              (0, 10))
    page_item(2, 33, None, None, None, C.egg_open(), None, None, 22, C.EGG_COIN)
    page_item(3, 19, 21, C.piggy("whole"), C.piggy("cracked"), C.piggy("broken"), C.PIGGY_BODY,
              (220, 150), 17, (0, 40))
    page_item(4, 34, 16, C.casket("shut"), C.casket("shut"), C.casket("open"), C.CASKET_KEYHOLE, (90, 100),
              35, (0, 10))
    # The key in the casket's keyhole (the layer that fades in when item 16 is used).
    S["G3PageItem34Layer"]["looks"][0]["shapes"].append(A.item_shape(16, PX + 26, PY + C.CASKET_KEYHOLE[1] + 10,
                                                                     72))
    # The notepad (item 4): rubbed over with the pencil, the dents of the hall safe's code stand out.
    blank, rubbed = C.notepad("blank"), C.notepad("rubbed")
    pencil = still("G3Shading", rect(-116, -60, 232, 120, fill="#6a6a74e6", radius=4))
    boxes = [(PX + x, PY + y) for x, y in C.NOTEPAD_BOXES]
    code = [text(str(d), x - 18, y - 30, 36, 60, size=40, color="#ffffff") for (x, y), d in zip(boxes, (8, 6, 3, 7, 2))]
    S["G3Page5"] = {"class": "G3ClueReveal", "params": {"flag": "PuzzleArr[9]", "off": 2, "on": 7, "last": 8},
                    "frames": 8, "looks": [
        span([1, 7], at(blank, PX, PY)),
        span([8, 8], at(rubbed, PX, PY), *code)],
        "children": [place("mc1", area("G3PageReveal4Area", 260, 200), 1, PX, PY - 10),
                     place(None, pencil, [2, 7], PX - 116, PY - 16, scaleX=0.05, to={"scaleX": 1, "x": PX})]}
    # The letter (item 26): a sketch of the parlour safe with its code.
    drums = [(PX + x, PY + y) for x, y in C.LETTER_DRUMS]
    S["G3Page6"] = {"class": "Clue", "params": {"seen": "clueArr[2]"}, "looks": [span([1, 1], at(C.letter(), PX, PY),
        *[text(str(d), x - 15, y - 20, 30, 40, size=26, color=INK) for (x, y), d in zip(drums, (6, 4, 1, 5))])]}
    # The slide viewer (item 36): its switch lights the slide of the pantry padlock.
    sx, sy = C.VIEWER_SLIDE
    lit_drums = [(sx + x, sy + y) for x, y in C.SLIDE_DRUMS]
    lit = [at(C.slide(True), sx, sy)] + [text(str(d), x - 11, y - 19, 22, 38, size=22, color=INK)
                                         for (x, y), d in zip(lit_drums, (1, 3, 4, 2))]
    S["G3PageSwitch36Off"] = {"looks": [span([1, 1], at(C.slide(False), sx, sy))]}
    S["G3PageSwitch36On"] = {"looks": [span([1, 1], *lit)]}
    S["G3Page7"] = {"class": "FadeSwitch", "frames": 2,
                    "params": {"flag": "openArr[3]", "area": "mc1", "before": "d2", "after": "d1"}, "looks": [
        span([1, 1], at(C.viewer("off"), PX, PY)),
        span([2, 2], at(C.viewer("on"), PX, PY), *[dict(s, box=[s["box"][0] + PX, s["box"][1] + PY] + s["box"][2:])
                                                   for s in lit])],
        "children": [place("d2", "G3PageSwitch36Off", 1, PX, PY), place("d1", "G3PageSwitch36On", 1, PX, PY),
                     place("mc1", area("G3PageSwitch36Area", 90, 70), 1, PX + C.VIEWER_SWITCH[0],
                           PY + C.VIEWER_SWITCH[1])]}


def used(*items):
    """The flags of items all used."""
    return ["HitArr[%d]" % i for i in items]


def main():
    dial_symbol()
    back_button("G3Back")
    back_button("G3InnerBack")
    pickups()
    scenes()
    pages()
    write_json("game3-scenes.json", {"scope": "game3", "symbols": S},
               "Written by tools/gen_game3_content.py; edit the generator, not this file.")
    drop_unused_pictures()


def drop_unused_pictures():
    """Removes pictures of game 3 that no content file names any more (left by an earlier drawing)."""
    import os
    from content_kit import CONTENT
    named = "".join(open(os.path.join(CONTENT, f)).read() for f in os.listdir(CONTENT) if f.endswith(".json"))
    folder = os.path.join(CONTENT, "art", "game3")
    for f in os.listdir(folder):
        if "art/game3/" + f not in named:
            os.remove(os.path.join(folder, f))


if __name__ == "__main__":
    main()
