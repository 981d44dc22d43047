#!/usr/bin/env python3
"""Writes content/game1-scenes.json and the pictures under content/art/game1/: game 1's five rooms of
the timber workshop with their holders and views, every close-up with its content clip, the pickups,
targets, openers, scene animations, locks, the pipe and picture puzzles, the six inspect-panel pages
and the exit door. The pictures are drawn by tools/art_game1.py. Each instance's kind (`cls`) and facts
(`params`) are written where its look is.

Run from anywhere: python3 tools/gen_game1_content.py
"""
import art_game1 as A
from art_game1 import item_big, item_picture
from content_kit import write_json

WHITE = "#ffffff"
RIM = "#ffe2a038"     # the soft rim light on whatever can be tapped: a faint glow with a brighter edge
RIM_EDGE = "#ffe9b04d"
VEIL = "#000000a8"    # the room darkened behind a close-up
BUTTON_BG = "#2e3d4f"
BUTTON_EDGE = "#8fa3bf"
INK = "#2a1d14"

SYMS = {}


def place(name, symbol, frames=None, x=0, y=0, **extra):
    """Game 1's placements give their frames after the position, and only when set."""
    p = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


def deco(symbol, frames=None, x=0, y=0, **extra):
    """An unnamed placement (nothing addresses it)."""
    p = {"symbol": symbol, "x": x, "y": y}
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


def look(shapes, frames=None):
    span = {"shapes": list(shapes)}
    if frames is not None:
        span["frames"] = frames
    return span


def pipe_flow(route, rules):
    """When each water segment shows: rules = [(segment, n, turned)]: the first n pieces along the route
    stand at 0, and `turned` (piece, angle), if any, stands at its angle."""
    out = []
    for seg, n, turned in rules:
        pieces = [(p, 0) for p in route[:n]] + ([turned] if turned else [])
        out.append("f%d: " % seg + " ".join("m%d=%d" % pa for pa in pieces))
    return out


# The water runs along m2, m4, m3, m5, m6, m7; each other segment shows one wrong angle of the first piece
# along the route that is not at 0.
PIPE_FLOW = pipe_flow(
    [2, 4, 3, 5, 6, 7],
    [(2, 0, (2, -90)), (3, 1, None), (4, 2, None), (5, 1, (4, 180)), (7, 1, (4, -90)), (6, 3, None),
     (13, 2, (3, 180)), (9, 4, None), (11, 5, None), (10, 4, (6, 90)), (12, 6, None), (8, 5, (7, 180)),
     (14, 5, (7, -90))])



def use(item, area, at, sets, go, play):
    """One staged use: `item` (0: a press) on child `area` while the clip waits on frame `at` sets the
    flag `sets` (None: no flag) and shows (or, with `play`, plays from) frame `go`."""
    who = "item %d" % item if item else "tap"
    flag = " sets %s" % sets if sets else ""
    return "%s on %s at %d%s %s %d" % (who, area, at, flag, "plays" if play else "shows", go)


def one_use(item, done, on, end, **rest):
    """A target of one use: `item` on `mc` sets `done` and plays its opening (input off from frame 2,
    back on `on`), ending on `end`."""
    return dict(uses=[use(item, "mc", 1, done, 2, True)], off=[2], on=[on], end=end, **rest)


def two_uses(item1, done1, stage, off, on, swap=False, play1=False, item2=0, done2=None, play2=False, **rest):
    """A target of two uses: `item1` on `mc` (on `mc1` when `swap`) sets `done1` and goes to frame 2; on
    frame `stage` the other hotspot takes `item2` (or a press), sets `done2` and goes to the next frame."""
    first, second = ("mc1", "mc") if swap else ("mc", "mc1")
    return dict(uses=[use(item1, first, 1, done1, 2, play1), use(item2, second, stage, done2, stage + 1, play2)],
                off=off, on=on, **rest)

def sym(name, frames=1, labels=None, looks=None, children=None, cls=None, kind=None, params=None):
    """A symbol; `cls` its kind and `params` the facts of this instance that the kind reads (their forms:
    docs/content-format.md)."""
    if params:
        assert params.get("end", frames) == frames, (name, "its facts' end frame is not the symbol's last frame")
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
    s["looks"] = looks or []
    if children:
        s["children"] = children
    SYMS[name] = s
    return name


def text(t, x, y, w, h, size=16, color=WHITE, align="center"):
    return {"text": t, "box": [x, y, w, h], "size": size, "color": color, "align": align}


def hit(x, y, w, h):
    """An invisible area that takes the touch."""
    return {"rect": [x, y, w, h], "hit": True}


def rim(x, y, w, h):
    return [{"roundrect": [x - 4, y - 4, w + 8, h + 8], "radius": 12, "outline": RIM, "width": 5},
            {"roundrect": [x - 3, y - 3, w + 6, h + 6], "radius": 11, "outline": RIM_EDGE, "width": 1.2}]


def pic(path, x, y, w, h):
    return {"image": path, "box": [x, y, w, h]}


def shown(shape):
    """A picture shape as it is (a copy)."""
    return dict(shape, box=list(shape["box"]))


def still(name, shapes):
    """A one-frame clip of pictures, placed unnamed where motions need one."""
    return sym(name, looks=[look(shapes)])


# --- shared pieces ---------------------------------------------------------------------------------------

def back_button(name):
    """The house's secondary button with a back arrow, centred on its origin."""
    w, h = 120, 40
    return sym(name, kind="button", looks=[look([
        {"roundrect": [-w / 2, -h / 2, w, h], "radius": 8, "fill": BUTTON_BG, "outline": BUTTON_EDGE, "width": 1.5,
         "hit": True},
        {"polygon": [[-40, 0], [-28, -9], [-28, 9]], "fill": WHITE},
        {"line": [[-30, 0], [-18, 0]], "outline": WHITE, "width": 3},
        text("Back", -16, -h / 2, 60, h, size=17)])])


back_button("G1BackBtn")
back_button("G1OwnBackBtn")
sym("G1Empty")

def items():
    g = A.sparkle()
    for k in A.GAME1_ITEMS:
        p = item_picture(k)
        # A pickup: pressed to take the item; a tiny glint so it is found.
        sym("G1Item%d" % k, looks=[look([dict(pic(p, -24, -24, 48, 48), hit=True), pic(g, 10, -26, 14, 14)])])
        # A picture of the item lying in a done look (takes no input).
        sym("G1Pic%d" % k, looks=[look([pic(p, -22, -22, 44, 44)])])


def cover():
    """Frame 2 of a close-up: the room darkened (taking every touch) and the close panel."""
    return [dict(rect_fill(0, 104, 800, 376, VEIL), hit=True)]


def rect_fill(x, y, w, h, fill):
    return {"rect": [x, y, w, h], "fill": fill}


def panel(floor=True):
    return shown(A.closeup_panel(0.3 if floor else 0))


def tap_area(name, box, extra=(), quiet=False):
    """A tap area: the rim light (none when quiet: the area is the whole object shown) and an invisible
    hit box at `box` (stage coordinates)."""
    x, y, w, h = box
    return sym(name, looks=[look(list(extra) + ([] if quiet else rim(x, y, w, h)) + [hit(x, y, w, h)])])


def area(name, symbol_name, box, frames, extra=(), quiet=False):
    return place(name, tap_area(symbol_name, box, extra, quiet), frames)


def reward(k, frames, x, y, size=80):
    """The reward pickup `pt1` on its host's last frame, drawn `size` units large."""
    return place("pt1", reward_symbol(k, size), frames, x, y)


def reward_symbol(k, size):
    name = "G1Reward%d" % k
    if name not in SYMS:
        p = item_big(k, size)
        sym(name, looks=[look([dict(pic(p, -size / 2, -size / 2, size, size), hit=True),
                               pic(A.sparkle(), size / 2 - 14, -size / 2 - 2, 16, 16)])])
    return name


def moving(name, shapes, frames, at, to):
    """An unnamed child that moves from `at` to `to` (dicts of x, y, rotation, scaleX, ...) over frames."""
    still(name, shapes)
    p = deco(name, frames, at.get("x", 0), at.get("y", 0))
    for key in ("rotation", "scaleX", "scaleY", "alpha"):
        if key in at:
            p[key] = at[key]
    p["to"] = to
    return p


# --- scenes ----------------------------------------------------------------------------------------------

def closeup(scene, k, closed, opened_floor=True, content=None, done=(), frames=2, labels=None, cls=None,
            params=None, extra_children=()):
    """Close-up m<k>: frame 1 its closed look in the room, frame 2 the opened close-up holding `content`
    (named cnt), later frames the done looks of a mirror: done = [(frame, shapes, picture child)]."""
    name = "G1S%dM%d" % (scene, k)
    lk = [look(closed, 1), look(cover() + [panel(opened_floor)], 2)]
    ch = []
    if content:
        ch.append(place("cnt", content, 2))
    for f, shapes, child in done:
        lk.append(look(shapes, f))
        if child:
            ch.append(child)
    ch.extend(extra_children)
    return sym(name, frames=frames, labels=labels, cls=cls, params=params, looks=lk, children=ch)


def hotspot(scene, k, box, active=(), inactive=()):
    """Hotspot d<k>: frame 1 active (the rim, the hit box, what lies there until used), frame 2 inactive
    and pointer-transparent (what shows once the spot is done)."""
    x, y, w, h = box
    return sym("G1S%dD%d" % (scene, k), frames=2,
               looks=[look(list(active) + rim(x, y, w, h) + [hit(x, y, w, h)], 1),
                      look(list(inactive) + [{"rect": [x, y, w, h]}], 2)])


def scene_pickup(name, k, x, y, taken, scale=0.9):
    """A pickup of item k lying in a room; taking it sets the flag `taken`."""
    holder = sym("G1Pickup%d" % k, cls="G1Pickup", params=dict(item=k, taken=taken),
                 children=[place("pt1", "G1Item%d" % k, None, 0, 0, scale=scale)])
    return place(name, holder, None, x, y)


def wood_piece(n, x, y, rotation=0):
    holder = sym("G1Wood%d" % n, cls="G1Wood", params=dict(item=34, taken="woods%d_taken" % n),
                 children=[place("pt1", "G1Item34", None, 0, 0, scale=0.85, rotation=rotation)])
    return place("w%d" % n, holder, None, x, y)


def view(s, below, closeups, middle, hotspots, above=()):
    """The scene view: the room, then pickups and scene children, the close-ups, what lies between
    them and the hotspots (door, water), the hotspots, and what lies over everything (the dark)."""
    ch = list(below)
    for k, m in enumerate(closeups, start=1):
        ch.append(place("m%d" % k, m))
    ch.extend(middle)
    for k, d in enumerate(hotspots, start=1):
        ch.append(place("d%d" % k, d))
    ch.extend(above)
    v = "G1View%d" % s
    sym(v, cls="View", params=dict(scene=s), looks=[look([pic(A.room(s), 0, A.VIEW_Y, 800, A.VIEW_H)])], children=ch)
    # The back control stands where the puzzles' own back controls stand: bottom left, clear of the banner.
    sym("G1Scene%d" % s, cls="Holder", children=[place("dor", v), place("Down_btn", "G1BackBtn", None, 120,
                                                                                    452)])


# Close-up layout: the object large in the middle of the panel.
CX, CY = 400, 266


def big(shape, k, cx=CX, cy=CY):
    return A.enlarged(shape, cx, cy, k)


def box_of(shape):
    return tuple(shape["box"])


def box_centre(shape):
    x, y, w, h = shape["box"]
    return round(x + w / 2, 1), round(y + h / 2, 1)



# --- content clips ------------------------------------------------------------------------------------------

def clip(name, frames, labels, spans, children=(), cls=None, params=None):
    """A content clip of kind `cls` with its facts `params`: spans = [(frames, shapes)]."""
    return sym(name, frames=frames, labels=labels, cls=cls, params=params, looks=[look(sh, f) for f, sh in spans],
               children=list(children))


def drum(faces, scale=1.0):
    """A number drum with `faces` faces; frame f shows the digit f."""
    name = "G1Drum%d" % faces
    if name not in SYMS:
        face = A.drum_face()
        sym(name, frames=faces, looks=[look([dict(pic(face, -22, -30, 44, 60), hit=True),
                                             text(str(f), -22, -22, 44, 44, size=28, color=INK)], f)
                                       for f in range(1, faces + 1)])
    return name


def drum_still(x, y, scale=1.0):
    """A drum that cannot turn yet (the lock waits for its crank), showing 1."""
    w, h = 44 * scale, 60 * scale
    return [pic(A.drum_face(), x - w / 2, y - h / 2, w, h), text("1", x - w / 2, y - 22 * scale, w, 44 * scale,
                                                                 size=round(28 * scale), color=INK)]


def peg_dial():
    if "G1Peg" not in SYMS:
        sym("G1Peg", frames=2, looks=[look([dict(pic(A.peg(False), -20, -20, 40, 40), hit=True)], 1),
                                      look([dict(pic(A.peg(True), -20, -20, 40, 40), hit=True)], 2)])
    return "G1Peg"


def plate_for(name, centres, dial_w, dial_h, box, base, handle=None):
    x, y, w, h = box
    rec = [(cx - x - dial_w / 2 - 5, cy - y - dial_h / 2 - 5, dial_w + 10, dial_h + 10) for cx, cy in centres]
    return pic(A.plate(name, w, h, base, rec, handle), x, y, w, h)


def dial_lock(name, n, dial, centres, frames, labels, closed, mc_box, stage, opening, open_look, reward_k,
              reward_at, own_back=True, scale=1.0, item_stage=None, params=None):
    """A dial lock (G1Lock with its facts `params`): frame 1 the closed object and `mc`; [item_stage: frame 2
    the drums waiting for their crank and `mc1`]; frame `stage` the dials d1..dN on their plate; then the
    opening and the reward."""
    spans = [(1, closed)]
    ch = [area("mc", name + "_mc", mc_box, 1)]
    if item_stage:
        still_shapes, mc1_box = item_stage
        spans.append((2, still_shapes))
        ch.append(area("mc1", name + "_mc1", mc1_box, 2))
    spans.append((stage, opening[0]))
    for i, (cx, cy) in enumerate(centres, start=1):
        p = place("d%d" % i, dial, stage, cx, cy)
        if scale != 1:
            p["scale"] = scale
        ch.append(p)
    if own_back:
        ch.append(place("Down_btn", "G1OwnBackBtn", stage, 120, 452))
    end = frames
    spans.append(([stage + 1, end - 1], opening[1]))
    spans.append((end, open_look))
    ch.append(reward(reward_k, end, *reward_at))
    return clip(name, frames, labels, spans, ch, cls="G1Lock", params=params)


def local(shape_big, fx, fy, fw, fh):
    """A box given in fractions of a (close-up) picture's box."""
    x, y, w, h = shape_big["box"]
    return (round(x + fx * w, 1), round(y + fy * h, 1), round(fw * w, 1), round(fh * h, 1))


# --- scene 1: the workbench wall ---------------------------------------------------------------------------

def scene1():
    tied, plain, opened = A.cupboard_tied(), A.cupboard_tied(rope=False), A.cupboard_open()
    # Close-up 1: the cupboard tied shut; the knife cuts the rope and it swings open on the peg.
    t_big, p_big, o_big = big(tied, 1.15), big(plain, 1.15), big(opened, 1.15)
    knot = local(t_big, 0.35, 0.42, 0.3, 0.16)
    rope = A.rope_piece(100)
    o1 = clip("G1OpenerS1M1", 10, {"end": 10},
              [(1, [t_big]), ([2, 4], [p_big]), ([5, 10], [o_big])],
              [area("mc", "G1OpenerS1M1_mc", knot, 1),
               moving("G1CutRope1", [pic(rope, -4, -50, 8, 100)], [2, 5], dict(x=372, y=230, rotation=70),
                      dict(x=360, y=380, rotation=100, alpha=0.2)),
               moving("G1CutRope2", [pic(rope, -4, -50, 8, 100)], [2, 5], dict(x=428, y=300, rotation=-70),
                      dict(x=450, y=400, rotation=-95, alpha=0.2))],
              cls="G1Opener", params=dict(uses=["item 1 on mc at 1 sets nife2_hitted plays 2"], shared="nife_hitted",
                                          on=9, end=10, retire=1))
    m1 = closeup(1, 1, [tied], content=o1, frames=3, labels={"end": 3},
                 done=[(3, [opened], place("pt1", "G1Item4", 3, 140, 266, scale=0.8))],
                 cls="Mirror", params=dict(done="nife2_hitted", doneFrame=3, pickup=4, pickupTaken="wood1_taken"))
    d1 = hotspot(1, 1, (75, 140, 130, 260))

    # Close-up 2: the safe with four number drums (its code is the note in the loft).
    safe, safe_open = A.safe(), A.safe(True)
    s_big, so_big = big(safe, 2.4), big(safe_open, 2.4)
    centres = [(265 + 90 * i, 262) for i in range(4)]
    plate = plate_for("safe-plate", centres, 44, 60, (190, 170, 420, 190), "#4f5a52")
    p2 = dial_lock("G1LockS1M2", 4, drum(9), centres, 7, {"end": 7}, [s_big], local(s_big, 0.15, 0.22, 0.7, 0.3), 2,
                   ([plate], [so_big]), [so_big], 8, (400, 270),
                   params=dict(form="Template", dials=2, off=3, on=6, end=7, solution=[4, 3, 8, 6], needs="seen_2",
                               solved="puzzlesolved2", click=True, retireIn=[5, 1], openFrom=3, showBack=3, reward=8,
                               rewardTaken="tool2_taken", retire=2))
    m2 = closeup(1, 2, [safe], content=p2, frames=3, labels={"end": 3},
                 done=[(3, [safe_open], place("pt1", "G1Pic8", 3, 282, 348, scale=0.9))],
                 cls="Mirror", params=dict(done="puzzlesolved2", doneFrame=3, hidesPt="tool2_taken"))
    d2 = hotspot(1, 2, (225, 300, 110, 110))

    # Close-up 3: the pipe box; turned right, the water runs and opens the hatch under the outlet.
    box, box_done = A.pipe_box(), A.pipe_box(True)
    p3 = pipes("G1PipesS1M3", box,
               params=dict(start=["m2=180", "m3=180", "m4=90", "m5=180", "m6=90", "m7=-90"], fixed=[8], segments=14,
                           flow=PIPE_FLOW, solvedShown=[1, 3, 4, 6, 9, 11, 12], solvedHidden=[2, 5, 7, 8, 10],
                           solved="puzzlesolved7", on=5, end=6, openFrom=3, showBack=3, reward=30,
                           rewardTaken="tool4_taken", retire=3))
    m3 = closeup(1, 3, [box], content=p3, frames=3, labels={"end": 3},
                 done=[(3, [box_done], place("pt1", "G1Pic30", 3, 696, 232, scale=0.55))],
                 cls="Mirror", params=dict(done="puzzlesolved7", doneFrame=3, hidesPt="tool4_taken"))
    d3 = hotspot(1, 3, (600, 130, 120, 120))

    # Close-up 4: the shelf with the lever on it.
    shelf, jars = A.shelf(), A.shelf_jars()
    lever_pic = pic(item_picture(3), 452, 160, 46, 46)
    pk3 = sym("G1Pickup3", looks=[look([big(shelf, 2.6, cy=300), big(jars, 2.6, 520, 232)])],
              children=[place("pt1", reward_symbol(3, 96), None, 360, 250)],
              cls="G1Pickup", params=dict(item=3, taken="liver_taken", retire=4))
    m4 = closeup(1, 4, [shelf, jars], content=pk3)
    d4 = hotspot(1, 4, (430, 150, 150, 62), active=[lever_pic])

    # Close-up 5: the bench's drawer with the wire cutters in it.
    drawer, drawer_out = A.drawer(), A.drawer(True)
    pk13 = sym("G1Pickup13", looks=[look([big(drawer_out, 3.4)])],
               children=[place("pt1", reward_symbol(13, 90), None, 400, 230)],
               cls="G1Pickup", params=dict(item=13, taken="cutter_taken", retire=5))
    m5 = closeup(1, 5, [drawer], content=pk13)
    d5 = hotspot(1, 5, (405, 304, 110, 40), inactive=[drawer_out])

    # Close-up 6: the sack; the knife slits it and the belt comes out.
    sack, sack_cut = A.sack(), A.sack(True)
    k_big, kc_big = big(sack, 2.3), big(sack_cut, 2.3)
    t1 = clip("G1TargetS1M6", 7, {"end": 7}, [([1, 6], [k_big]), (7, [kc_big])],
              [area("mc", "G1TargetS1M6_mc", local(k_big, 0.2, 0.3, 0.6, 0.55), 1, quiet=True),
               moving("G1Slit", [pic(A.slit(), -60, -17, 120, 34)], [2, 6], dict(x=403, y=289, scaleX=0.1),
                      dict(scaleX=1)),
               reward(2, 7, 403, 300)],
              cls="G1ItemTarget", params=one_use(item=1, done="nife_hitted", on=6, end=7, shared="nife2_hitted",
                                              reward=2, rewardTaken="belt_taken", retire=6))
    m6 = closeup(1, 6, [sack], content=t1, frames=3, labels={"end": 3},
                 done=[(3, [sack_cut], place("pt1", "G1Pic2", 3, 655, 372, scale=0.9))],
                 cls="Mirror", params=dict(done="nife_hitted", doneFrame=3, hidesPt="belt_taken"))
    d6 = hotspot(1, 6, (600, 300, 110, 120))

    view(1, [scene_pickup("p5", 5, 215, 446, "stone1_taken"), scene_pickup("p17", 17, 565, 250, "roap1_taken"),
             scene_pickup("p23", 23, 372, 280, "chain_taken"), wood_piece(1, 745, 402, -20)],
         [m1, m2, m3, m4, m5, m6], [], [d1, d2, d3, d4, d5, d6])


def pipes(name, box, params):
    """The pipe puzzle: the board of pieces m2..m8 and the water f1..f14; solved, the water runs through
    and the hatch under the outlet opens on the reward."""
    closed = big(box, 2.3)
    frame = A.pipe_frame()
    hatch_box = (596, 362, 80, 50)
    hatch, hatch_open = pic(A.hatch_in_pipes(False), *hatch_box), pic(A.hatch_in_pipes(True), *hatch_box)
    solved = A.pipes_solved()
    ch = [area("mc", name + "_mc", local(closed, 0.08, 0.08, 0.84, 0.84), 1, quiet=True),
          place("Down_btn", "G1OwnBackBtn", 2, 120, 452)]
    size = A.PIPE_CELL - 8
    for piece in (2, 3, 4, 5, 6, 7, 8):
        art = A.pipe_piece(piece, fixed=piece == 8)
        shape = pic(art, -size / 2, -size / 2, size, size)
        if piece != 8:
            shape["hit"] = True
        sname = "G1Pipe%s" % A.PIPE_ENDS[piece] + ("Fixed" if piece == 8 else "")
        if sname not in SYMS:
            sym(sname, looks=[look([shape])])
        ch.append(place("m%d" % piece, sname, 2, *A.pipe_cell(piece)))
    for f, (art, box_) in sorted(A.water_segments().items()):
        ch.append(place("f%d" % f, still("G1WaterF%d" % f, [pic(art, *box_)]), 2))
    return clip(name, 6, {"end": 6}, [(2, [frame, hatch]), ([3, 5], [frame, solved, hatch]),
                                      (1, [closed]), (6, [frame, solved, hatch_open])],
                ch + [reward(30, 6, 636, 386, 60)], cls="G1Rotation", params=params)


# --- scene 2: the saw room with the shutter door ------------------------------------------------------------

def scene2():
    # Close-up 1: the knife on the pegboard.
    board = A.pegboard()
    knife_pic = pic(item_picture(1), 116, 152, 60, 60)
    pk1 = sym("G1Pickup1", looks=[look([big(board, 2.9)])],
              children=[place("pt1", reward_symbol(1, 120), None, 400, 262)],
              cls="G1Pickup", params=dict(item=1, taken="nife_taken", retire=1))
    m1 = closeup(2, 1, [board], content=pk1)
    d1 = hotspot(2, 1, (85, 140, 120, 100), active=[knife_pic])

    # Close-up 2: the chest with eight number drums that turn only with their crank; its code is on the paper.
    chest, chest_open = A.chest(), A.chest(True)
    c_big, co_big = big(chest, 2.4), big(chest_open, 2.4)
    centres = [(195 + 50 * i, 262) for i in range(8)]
    plate = plate_for("chest-plate", centres, 44, 60, (150, 175, 520, 175), "#5a4a3a")
    socket_box = (588, 214, 70, 90)
    still_drums = [s for c in centres for s in drum_still(*c)]
    p4 = dial_lock("G1LockS2M2", 8, drum(6), centres, 7, {"s1": 3, "end": 7}, [c_big],
                   local(c_big, 0.15, 0.45, 0.7, 0.3), 3,
                   ([plate, pic(A.crank_socket(True), *socket_box)], [co_big]), [co_big], 16, (400, 300),
                   own_back=False,
                   item_stage=([plate, pic(A.crank_socket(False), *socket_box)] + still_drums, socket_box),
                   params=dict(form="ItemStage", dials=3, item=14, used="rollar_hitted", off=4, on=6, end=7,
                               solution=[1, 4, 2, 3, 1, 2, 5, 4], needs="seen_4", solved="puzzlesolved4", spend=15,
                               openFrom=4, reward=16, rewardTaken="spaner_taken", retire=2))
    m2 = closeup(2, 2, [chest], content=p4, frames=3, labels={"end": 3},
                 done=[(3, [chest_open], place("pt1", "G1Pic16", 3, 305, 340, scale=0.9))],
                 cls="Mirror", params=dict(done="puzzlesolved4", doneFrame=3, hidesPt="spaner_taken"))
    d2 = hotspot(2, 2, (240, 316, 130, 104))

    # Close-up 3: the screwed plate in the doorway; behind it, the magnet.
    plate3, plate3_open = A.screw_plate(), A.screw_plate(True)
    q_big, qo_big = big(plate3, 3.6), big(plate3_open, 3.6)
    t18 = clip("G1TargetS2M3", 8, {"end": 8}, [([1, 4], [q_big]), ([5, 8], [qo_big])],
               [area("mc", "G1TargetS2M3_mc", box_of(q_big), 1, quiet=True),
                moving("G1FallingPlate", [shown(q_big)], [5, 7], dict(x=0, y=0), dict(y=60, alpha=0)),
                reward(19, 8, 400, 266, 90)],
               cls="G1ItemTarget", params=one_use(item=18, done="src_hitted", on=7, end=8, reward=19,
                                               rewardTaken="magnut_taken", retire=3))
    m3 = closeup(2, 3, [plate3], content=t18, frames=3, labels={"end": 3}, done=[(3, [plate3_open], None)],
                 cls="Mirror", params=dict(done="src_hitted", doneFrame=3))
    d3 = hotspot(2, 3, (586, 318, 68, 72))

    # Close-up 4: the winch that lifts the shutter: a belt on its pulleys, a lever in its socket, a pull.
    w0, wb, wl = A.winch(), A.winch(belt=True), A.winch(belt=True, lever=True)
    w0_big, wb_big, wl_big = big(w0, 2.1), big(wb, 2.1), big(wl, 2.1)
    x0, y0 = w0_big["box"][:2]
    lever = A.lever_arm(2.1)
    pivot = (x0 + 91 * 2.1, y0 + 71 * 2.1)
    o23 = clip("G1OpenerS2M4", 17, {"s1": 2, "s2": 3, "end": 17},
               [(1, [w0_big]), (2, [wb_big]), (3, [wl_big]), ([4, 17], [wb_big])],
               [area("mc", "G1OpenerS2M4_mc", local(w0_big, 0.1, 0.03, 0.5, 0.65), 1),
                area("mc1", "G1OpenerS2M4_mc1", local(w0_big, 0.62, 0.41, 0.24, 0.2), 2),
                area("mc2", "G1OpenerS2M4_mc2", local(w0_big, 0.62, 0.05, 0.34, 0.55), 3),
                moving("G1PulledLever", [pic(lever, -21, -105, 84, 126)], [4, 12], dict(x=pivot[0], y=pivot[1]),
                       dict(rotation=110)),
                dict(deco("G1PulledLever", [13, 17], pivot[0], pivot[1]), rotation=110)],
               cls="G1Opener", params=dict(uses=["item 2 on mc at 1 sets belt_hitted shows 2",
                                                 "item 3 on mc1 at 2 sets liver_hitted shows 3",
                                                 "tap on mc2 at 3 sets open1 plays 3"], off=4, on=16, end=17,
                                           retire=4, child="door", childOpen="open2", activates=3))
    m4 = closeup(2, 4, [w0], content=o23, frames=4, labels={"s1": 3, "s2": 4},
                 done=[(3, [wb], None), (4, [wl], None)],
                 cls="Mirror", params=dict(done="belt_hitted", doneFrame=3, later="liver_hitted", laterFrame=4))
    d4 = hotspot(2, 4, (420, 160, 124, 140))

    # Close-up 5: the framed drawing of the box: its three wheels all show 7 (the wheels' clue).
    picture = A.wheel_picture()
    p_big = big(picture, 3.2)
    px, py, pw, ph = p_big["box"]
    sevens = [text("7", px + pw * (0.3 + 0.2 * i) - 20, py + ph * 0.5 - 20, 40, 40, size=26, color=INK)
              for i in range(3)]
    clue = sym("G1WheelClue", looks=[look([p_big] + sevens)])
    m5 = closeup(2, 5, [picture], content=clue)
    d5 = hotspot(2, 5, (250, 140, 100, 86))

    # The shutter door: rolled up by the winch, it opens the way to the next room.
    leaf = A.shutter_leaf()
    still("G1ShutterLeaf", [pic(leaf, 0, 0, 150, 228)])
    door = sym("G1Door", frames=23, labels={"end": 23},
               looks=[look([pic(A.shutter_box(), 570, 146, 170, 26)])],
               children=[deco("G1ShutterLeaf", 1, 575, 160),
                         dict(deco("G1ShutterLeaf", [2, 22], 575, 160), to={"scaleY": 0.06}),
                         area("mc", "G1Door_mc", (592, 176, 106, 130), 23)],
               cls="G1Animation", params=dict(open="open2", on=22, end=23, goesToF2=True))
    view(2, [scene_pickup("p9", 9, 175, 445, "stick1_taken"), scene_pickup("p18", 18, 470, 330, "src_taken"),
             scene_pickup("p32", 32, 688, 418, "r1_taken"), scene_pickup("p33", 33, 120, 400, "r2_taken"),
             wood_piece(2, 500, 376, 8)],
         [m1, m2, m3, m4, m5], [place("door", door)], [d1, d2, d3, d4, d5])


# --- scene 3: the finishing room ---------------------------------------------------------------------------

def scene3():
    # Close-up 1: the glass case with the magnifying glass in it; the stone breaks the glass.
    case, case_broken = A.case_shapes()
    origin = tuple(case[0]["box"])
    c_big = [big(case[0], 2.5), scaled(case[1], origin, 2.5), scaled(case[2], origin, 2.5)]
    cb_big = big(case_broken, 2.5)
    stone = pic(item_picture(5), -30, -30, 60, 60)
    t5 = clip("G1TargetS3M1", 12, {"end": 12},
              [([1, 7], c_big), ([8, 11], [cb_big, c_big[1]]), (12, [cb_big])],
              [area("mc", "G1TargetS3M1_mc", box_of(c_big[2]), 1),
               moving("G1ThrownStone", [stone], [2, 6], dict(x=200, y=430, rotation=0),
                      dict(x=400, y=250, rotation=200)),
               dict(deco(still("G1Crack", [pic(A.crack(), 340, 190, 120, 120)]), [6, 7])),
               moving("G1Shards", [pic(A.shards(), 320, 330, 160, 60)], [8, 11], dict(x=0, y=-40),
                      dict(y=30, alpha=0.3)),
               reward(6, 12, *box_centre(c_big[1]), 100)],
              cls="G1ItemTarget", params=one_use(item=5, done="stone1_hitted", on=11, end=12, reward=6,
                                              rewardTaken="glass_taken", retire=1))
    m1 = closeup(3, 1, case, content=t5, frames=3, labels={"end": 3},
                 done=[(3, [case_broken], place("pt1", "G1Pic6", 3, 135, 200, scale=0.9))],
                 cls="Mirror", params=dict(done="stone1_hitted", doneFrame=3, hidesPt="glass_taken"))
    d1 = hotspot(3, 1, (80, 140, 110, 120))

    # Close-up 2: the cabinet with 33 number drums (no clue: the lock that is found by trying).
    cab, cab_open = A.drum_cabinet(), A.drum_cabinet(True)
    k_big, ko_big = big(cab, 2.2), big(cab_open, 2.2)
    centres = [(140 + 52 * c, 196 + 70 * r) for r in range(3) for c in range(11)]
    plate = plate_for("cabinet-plate", [(x, y) for x, y in centres], 37, 51, (104, 150, 592, 232), "#5a4a3a")
    p6 = dial_lock("G1LockS3M2", 33, drum(7), centres, 7, {"end": 7}, [k_big], local(k_big, 0.1, 0.1, 0.8, 0.62), 2,
                   ([plate], [ko_big]), [ko_big], 27, (400, 270), scale=0.85,
                   params=dict(form="InputOffAtOnce", dials=2, on=6, end=7,
                               solution=[1, 1, 1, 1, 1, 1, 1, 1, 5, 4, 6, 4, 1, 1, 5, 7, 6, 4, 6, 4, 6, 4, 1, 5, 4, 1,
                                         5, 7, 1, 6, 7, 6, 7], solved="puzzlesolved6", openFrom=3, showBack=3,
                               reward=27, rewardTaken="lock_taken", retire=2))
    m2 = closeup(3, 2, [cab], content=p6, frames=3, labels={"end": 3},
                 done=[(3, [cab_open], place("pt1", "G1Pic27", 3, 290, 348, scale=0.9))],
                 cls="Mirror", params=dict(done="puzzlesolved6", doneFrame=3, hidesPt="lock_taken"))
    d2 = hotspot(3, 2, (210, 290, 160, 120))

    # Close-up 3: the bolted box: the spanner takes its lid off; the key lies deep in a narrow hole,
    # out of reach of a hand, and the magnet on its rope brings it up.
    bolted, bolted_open = A.bolted_box(), A.bolted_box(True)
    b_big, bo_big = big(bolted, 3), big(bolted_open, 3)
    rope = A.rope_piece(100)
    magnet = [pic(rope, -4, -130, 8, 110), pic(item_picture(19), -24, -26, 48, 48)]
    key_glint = pic(A.sparkle(), 394, 258, 12, 12)
    t16 = clip("G1TargetS3M3", 31, {"s1": 6, "g1": 7, "end": 31},
               [([1, 3], [b_big]), ([4, 31], [bo_big]), ([4, 18], [key_glint])],
               [area("mc", "G1TargetS3M3_mc", box_of(b_big), 1, quiet=True),
                moving("G1Lid", [shown(b_big)], [2, 5], dict(x=0, y=0), dict(x=80, y=90, alpha=0)),
                area("mc1", "G1TargetS3M3_mc1", local(bo_big, 0.3, 0.3, 0.4, 0.4), 6),
                moving("G1MagnetDown", magnet, [7, 18], dict(x=400, y=120), dict(y=250)),
                moving("G1MagnetUp", magnet + [pic(item_picture(21), -18, 6, 36, 36)], [19, 30], dict(x=400, y=250),
                       dict(y=150)),
                reward(21, 31, 400, 266, 80)],
               cls="G1ItemTarget", params=two_uses(item1=16, done1="spaner_hitted", play1=True, stage=6, item2=20,
                                            done2="mag_hitted", play2=True, off=[2, 7], on=[5, 30], end=31, reward=21,
                                            rewardTaken="key_taken", retire=3))
    m3 = closeup(3, 3, [bolted], content=t16)
    d3 = hotspot(3, 3, (395, 126, 90, 84), inactive=[bolted_open])

    # Close-up 4: the picture frame: a piece is missing; in its place, the pieces slide until the
    # picture is whole and the frame swings open on the plank.
    closed = A.picture_frame()
    f_big = [scaled(s_, A.FRAME_BOX, 2.2) for s_ in closed]
    gap = scaled({"box": [A.FRAME_BOX[0] + 10 + 40, A.FRAME_BOX[1] + 10, 40, 110 / 3]}, A.FRAME_BOX, 2.2)["box"]
    board = A.tiles_board()
    solved = A.tiles_solved()
    niche = pic(A.niche(), 300, 130, 200, 280)
    tiles = tile_symbol()
    t_ch = [area("mc", "G1TilesS3M4_mc", box_of(f_big[0]), 1, quiet=True), area("mc1", "G1TilesS3M4_mc1", tuple(gap), 2)]
    for i in range(1, 7):
        c, r = (i - 1) % 2, (i - 1) // 2
        t_ch.append(place("m%d" % i, tiles, 3, 355 + 90 * c, 175 + 90 * r))
    t_ch.append(moving("G1FrameSwing", [pic(solved, 0, -145, 200, 290)], [4, 10], dict(x=300, y=275),
                       dict(scaleX=0.12)))
    t_ch.append(dict(deco("G1FrameSwing", 11, 300, 275), scaleX=0.12))
    t_ch.append(reward(26, 11, 410, 270, 110))
    p5 = clip("G1TilesS3M4", 11, {"s1": 3, "end": 11}, [([1, 2], f_big), (3, [board]), ([4, 11], [niche])], t_ch,
              cls="G1Swap", params=dict(item=25, used="piece1_hitted", tiles=3, start=[3, 5, 1, 6, 2, 4], columns=2,
                                        solved="puzzlesolved5", off=4, on=10, end=11, openFrom=4, reward=26,
                                        rewardTaken="wood2_taken", retire=4))
    m4 = closeup(3, 4, closed, content=p5, frames=3, done=[(3, A.picture_frame(True), None)],
                 cls="Mirror", params=dict(done="puzzlesolved5", doneFrame=3))
    d4 = hotspot(3, 4, A.FRAME_BOX)

    # Close-up 5: the post with tiny scratches; through the magnifying glass they are the peg board.
    marks = A.post_marks()
    post = pic(A.post_close(), 300, 116, 200, 300)
    lens = pic(item_big(6, 150), -75, -75, 150, 150)
    t6 = clip("G1TargetS3M5", 8, {"s1": 7}, [([1, 7], [post]), (8, [post, pic(A.peg_clue(), 250, 141, 300, 250)])],
              [area("mc", "G1TargetS3M5_mc", (372, 238, 56, 50), 1),
               moving("G1LensIn", [lens], [2, 6], dict(x=560, y=400), dict(x=420, y=290)),
               dict(deco("G1LensIn", 7, 420, 290)),
               area("mc1", "G1TargetS3M5_mc1", (350, 220, 140, 140), 7)],
              cls="G1ItemTarget", params=two_uses(item1=6, done1="glass1_hitted", play1=True, stage=7, off=[2], on=[6],
                                           clue="seen_1", clueFrame=8))
    m5 = closeup(3, 5, [marks], content=t6)
    d5 = hotspot(3, 5, (656, 194, 68, 66))

    # Close-up 6: the balance: hung on the chain, the iron weight tips it and hands down the sandbag.
    lying, level, tipped = A.scale(), A.scale("level"), A.scale("tipped")
    l_big, v_big, t_big = big(lying, 2.6), big(level, 2.6), big(tipped, 2.6)
    hook_box = local(l_big, 0.38, 0, 0.24, 0.25)
    t23 = clip("G1TargetS3M6", 16, {"s1": 2, "end": 16},
               [(1, [l_big]), ([2, 8], [v_big]), ([9, 16], [t_big])],
               [area("mc", "G1TargetS3M6_mc", hook_box, 1),
                area("mc1", "G1TargetS3M6_mc1", local(v_big, 0.66, 0.32, 0.34, 0.6), 2),
                moving("G1DroppedWeight", [pic(item_picture(22), -26, -26, 52, 52)], [3, 8],
                       dict(x=v_big["box"][0] + 0.86 * v_big["box"][2], y=130),
                       dict(y=v_big["box"][1] + 0.62 * v_big["box"][3])),
                reward(24, 16, 300, 340, 90)],
               cls="G1ItemTarget", params=two_uses(item1=23, done1="chain_hitted", stage=2, item2=22, done2="black2_hitted",
                                            play2=True, off=[3], on=[15], end=16, reward=24, rewardTaken="sant_taken",
                                            retire=6))
    # The balance's look follows its hotspot: lying under its hook until done, then hung and tipped.
    m6 = closeup(3, 6, [], content=t23)
    d6 = hotspot(3, 6, (398, 250, 124, 62), active=[lying], inactive=[tipped])

    # Close-up 7: the fuse box: the fuse in its socket, the switch down, and the loft's lamp comes on.
    fb, fbf, fbo = A.fuse_box(), A.fuse_box(fuse=True), A.fuse_box(fuse=True, on=True)
    b0, b1, b2 = big(fb, 3.0), big(fbf, 3.0), big(fbo, 3.0)
    o7 = clip("G1OpenerS3M7", 10, {"s1": 2, "end": 10}, [(1, [b0]), ([2, 5], [b1]), ([6, 10], [b2])],
              [area("mc", "G1OpenerS3M7_mc", local(b0, 0.13, 0.11, 0.34, 0.49), 1),
               area("mc1", "G1OpenerS3M7_mc1", local(b0, 0.6, 0.1, 0.36, 0.66), 2)],
              cls="G1Opener", params=dict(uses=["item 7 on mc at 1 sets tool1_hitted shows 2",
                                                "tap on mc1 at 2 sets open3 plays 3"], on=9, end=10, retire=7,
                                          addsTo=[5, 1, 2, 3, 4]))
    m7 = closeup(3, 7, [fb], content=o7)
    d7 = hotspot(3, 7, (560, 290, 80, 90), inactive=[fbo])

    view(3, [wood_piece(3, 150, 430, 10)], [m1, m2, m3, m4, m5, m6, m7], [], [d1, d2, d3, d4, d5, d6, d7])


def scaled(shape, origin, k):
    """A shape of a group drawn at `origin` (x, y, w, h), k times larger about the close-up's centre."""
    ox, oy, ow, oh = origin
    x, y, w, h = shape["box"]
    nx = CX - ow * k / 2 + (x - ox) * k
    ny = CY - oh * k / 2 + (y - oy) * k
    out = dict(shape)
    out["box"] = [round(nx, 1), round(ny, 1), round(w * k, 1), round(h * k, 1)]
    return out


def tile_symbol():
    if "G1Tile" not in SYMS:
        t = A.TILE
        sym("G1Tile", frames=6, looks=[look([dict(pic(A.tile_piece(f), -t / 2, -t / 2, t, t), hit=True)], f)
                                       for f in range(1, 7)])
    return "G1Tile"


# --- scene 4: the store room -------------------------------------------------------------------------------

def scene4():
    # Close-up 1: the cabinet closed by a board of twenty pegs (the scratches on the post tell which stand out).
    pegs, pegs_open = A.peg_cabinet(), A.peg_cabinet(True)
    g_big, go_big = big(pegs, 2.0), big(pegs_open, 2.0)
    centres = [(280 + 60 * c, 176 + 60 * r) for r in range(4) for c in range(5)]
    plate = plate_for("peg-plate", centres, 40, 40, (230, 136, 340, 280), "#6b5238")
    p1 = dial_lock("G1LockS4M1", 20, peg_dial(), centres, 6, {"end": 6}, [g_big], local(g_big, 0.1, 0.08, 0.8, 0.84),
                   2, ([plate], [go_big]), [go_big], 7, (400, 300),
                   params=dict(form="Template", dials=2, off=3, on=5, end=6,
                               solution=[2, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 1, 1, 2, 1, 2, 1, 2, 2, 1], needs="seen_1",
                               solved="puzzlesolved1", click=True, retireIn=[3, 5], openFrom=3, showBack=3, reward=7,
                               rewardTaken="tool1_taken", retire=1))
    m1 = closeup(4, 1, [pegs], content=p1, frames=3, labels={"end": 3},
                 done=[(3, [pegs_open], place("pt1", "G1Pic7", 3, 145, 232, scale=0.9))],
                 cls="Mirror", params=dict(done="puzzlesolved1", doneFrame=3, hidesPt="tool1_taken"))
    d1 = hotspot(4, 1, (80, 140, 130, 150))

    # Close-up 2: the nailed crate; the axe breaks it and the crowbar lies in it.
    crate, crate_broken = A.crate(), A.crate(True)
    r_big, rb_big = big(crate, 2.4), big(crate_broken, 2.4)
    axe = pic(item_big(10, 150), -120, -140, 150, 150)
    t10 = clip("G1TargetS4M2", 10, {"end": 10}, [([1, 5], [r_big]), ([6, 10], [rb_big])],
               [area("mc", "G1TargetS4M2_mc", box_of(r_big), 1, quiet=True),
                moving("G1AxeSwing", [axe], [2, 6], dict(x=520, y=360, rotation=-50), dict(rotation=25)),
                reward(11, 10, 400, 330, 100)],
               cls="G1ItemTarget", params=one_use(item=10, done="axe1_hitted", on=9, end=10, reward=11,
                                               rewardTaken="tool3_taken", retire=2))
    m2 = closeup(4, 2, [crate], content=t10, frames=3, labels={"end": 3}, done=[(3, [crate_broken], None)],
                 cls="Mirror", params=dict(done="axe1_hitted", doneFrame=3))
    d2 = hotspot(4, 2, (230, 318, 120, 102))

    # Close-up 3: the red chest with its keyhole.
    ch, ch_open = A.small_chest(), A.small_chest(True)
    h_big, ho_big = big(ch, 2.5), big(ch_open, 2.5)
    keyhole = local(h_big, 0.38, 0.3, 0.24, 0.3)
    t21 = clip("G1TargetS4M3", 4, {"end": 4}, [(1, [h_big]), ([2, 3], [h_big, pic(item_picture(21), 388, 190, 70, 70)]),
                                               (4, [ho_big])],
               [area("mc", "G1TargetS4M3_mc", keyhole, 1), reward(22, 4, 400, 290, 90)],
               cls="G1ItemTarget", params=one_use(item=21, done="key_hitted", on=3, end=4, reward=22,
                                               rewardTaken="black2_taken", retire=3))
    m3 = closeup(4, 3, [ch], content=t21, frames=3, labels={"end": 3},
                 done=[(3, [ch_open], place("pt1", "G1Pic22", 3, 470, 350, scale=0.9))],
                 cls="Mirror", params=dict(done="key_hitted", doneFrame=3, hidesPt="black2_taken"))
    d3 = hotspot(4, 3, (410, 320, 120, 96))

    # Close-up 4: the floor hatch whose ring is missing: the brass ring in its socket, then a pull.
    hatch, hatch_open = A.hatch(), A.hatch(True)
    top, top_open = pic(A.hatch_top(), 240, 150, 320, 220), pic(A.hatch_top(True), 240, 150, 320, 220)
    socket = (376, 250, 48, 48)
    ring = pic(item_picture(27), 365, 236, 70, 70)
    t27 = clip("G1TargetS4M4", 13, {"s1": 2, "end": 13}, [(1, [top]), ([2, 7], [top, ring]), ([8, 13], [top_open])],
               [area("mc1", "G1TargetS4M4_mc1", socket, 1), area("mc", "G1TargetS4M4_mc", (360, 232, 80, 80), 2),
                reward(28, 13, 400, 290, 90)],
               cls="G1ItemTarget", params=two_uses(swap=True, item1=27, done1="lock_hitted", stage=2, done2="open6",
                                            play2=True, off=[3], on=[12], end=13, reward=28, rewardTaken="arr_taken",
                                            retire=4))
    m4 = closeup(4, 4, [hatch], content=t27)
    d4 = hotspot(4, 4, (566, 396, 130, 44), inactive=[hatch_open])

    # Close-up 5: the seesaw: the picture tile sits in the cup at its high end; the sandbag weighs it down.
    saw, saw_down = A.seesaw(), A.seesaw(True)
    e_big, ed_big = big(saw, 2.5), big(saw_down, 2.5)
    tile_up = pic(item_picture(25), 608, 262, 28, 28)
    t24 = clip("G1TargetS4M5", 5, {"end": 5},
               [(1, [e_big, scaled(tile_up, saw["box"], 2.5)]), ([2, 5], [ed_big])],
               [area("mc", "G1TargetS4M5_mc", local(e_big, 0, 0, 0.35, 0.4), 1),
                moving("G1BagDrop", [pic(item_picture(24), -40, -40, 80, 80)], [2, 4], dict(x=260, y=130),
                       dict(y=300)),
                reward(25, 5, 262, 330, 70)],
               cls="G1ItemTarget", params=one_use(item=24, done="sant_hitted", on=4, end=5, reward=25,
                                               rewardTaken="piece1_taken", retire=5))
    m5 = closeup(4, 5, [saw, tile_up], content=t24, frames=3, labels={"end": 3},
                 done=[(3, [saw_down], place("pt1", "G1Pic25", 3, 622, 362, scale=0.7))],
                 cls="Mirror", params=dict(done="sant_hitted", doneFrame=3, hidesPt="piece1_taken"))
    d5 = hotspot(4, 5, (600, 256, 140, 134))

    view(4, [scene_pickup("p15", 15, 200, 446, "paper_taken"), scene_pickup("p31", 31, 290, 294, "hammer_taken"),
             wood_piece(4, 762, 410, -10)],
         [m1, m2, m3, m4, m5], [], [d1, d2, d3, d4, d5])


# --- scene 5: the loft with the exit door ------------------------------------------------------------------

def scene5():
    # Close-up 1: the note pinned on the wall: four boxes like the safe's drum windows (its code).
    note = A.note()
    sheet = pic(A.paper_sheet(260, 240, "note-big", pin=True), 270, 146, 260, 240)
    digits = []
    for i, d in enumerate("4386"):
        x = 294 + i * 56
        digits += [pic(A.digit_box(48, 60), x, 226, 48, 60), text(d, x, 232, 48, 48, size=32, color=INK)]
    m1 = sym("G1S5M1", frames=2,
             looks=[look([note], 1), look(cover() + [panel(False), sheet] + digits, 2)],
             cls="Clue", params=dict(seen="seen_2", frame=2))
    d1 = hotspot(5, 1, (80, 145, 80, 80))

    # Close-up 2: the cleat holding the box's rope, a rusty pin through it: the crowbar levers the pin
    # out, a tap lets the rope go and the box comes down.
    pinned, tied, free = A.cleat(), A.cleat("tied"), A.cleat("free")
    n_big, t_big, f_big = big(pinned, 3.2), big(tied, 3.2), big(free, 3.2)
    o11 = clip("G1OpenerS5M2", 10, {"s1": 2, "end": 10}, [(1, [n_big]), ([2, 5], [t_big]), ([6, 10], [f_big])],
               [area("mc", "G1OpenerS5M2_mc", local(n_big, 0.36, 0.5, 0.64, 0.2), 1),
                area("mc1", "G1OpenerS5M2_mc1", local(t_big, 0.15, 0.36, 0.7, 0.36), 2)],
               cls="G1Opener", params=dict(uses=["item 11 on mc at 1 sets tool3_hitted shows 2",
                                                 "tap on mc1 at 2 sets open4 plays 3"], on=9, end=10, retire=2,
                                           child="roap", childOpen="open5"))
    # The cleat's look follows its hotspot: wound and pinned while it can be used, let go once done.
    m2 = closeup(5, 2, [], content=o11)
    d2 = hotspot(5, 2, (172, 250, 74, 84), active=[pinned], inactive=[free])

    # Close-up 3: the tap without its handle: the handle on its square, a turn, and the water runs.
    tap, tap_on = A.tap(), A.tap(True)
    p_big, po_big = big(tap, 2.4), big(tap_on, 2.4)
    spindle = local(p_big, 0.2, 0, 0.6, 0.22)
    handle = pic(item_picture(30), -36, -36, 72, 72)
    hx, hy = 400, p_big["box"][1] + 16 * 2.4
    o30 = clip("G1OpenerS5M3", 16, {"s1": 2, "end": 16}, [([1, 8], [p_big]), ([9, 16], [po_big])],
               [area("mc", "G1OpenerS5M3_mc", spindle, 1),
                dict(deco(still("G1TapHandle", [handle]), 2, hx, hy)),
                area("mc1", "G1OpenerS5M3_mc1", (hx - 40, hy - 40, 80, 80), 2),
                dict(deco("G1TapHandle", [3, 8], hx, hy), to={"rotation": 90})],
               cls="G1Opener", params=dict(uses=["item 30 on mc at 1 sets tool4_hitted shows 2",
                                                 "tap on mc1 at 2 sets open8 plays 3"], on=15, end=16, retire=3))
    m3 = closeup(5, 3, [tap], content=o30)
    d3 = hotspot(5, 3, (575, 190, 60, 106), inactive=[tap_on])

    # Close-up 4: the basin under the tap: the cork in its drain and the water rises; its weight lifts
    # the bar off the exit door.
    basin = A.basin()
    top = pic(A.basin_top(), 220, 141, 360, 250)
    surface = pic(A.water_surface(), -150, -92, 300, 184)
    cork = pic(item_picture(29), -26, -26, 52, 52)
    o29 = clip("G1OpenerS5M4", 26, {"end": 26}, [(1, [top]), ([2, 26], [top])],
               [area("mc", "G1OpenerS5M4_mc", (370, 250, 60, 60), 1),
                moving("G1CorkIn", [cork], [2, 8], dict(x=560, y=170), dict(x=400, y=281, scaleX=0.6, scaleY=0.6)),
                moving("G1WaterRise", [surface], [9, 25], dict(x=400, y=271, scaleX=0.15, scaleY=0.15),
                       dict(scaleX=1, scaleY=1)),
                dict(deco("G1WaterRise", 26, 400, 271))],
               cls="G1Opener", params=dict(uses=["item 29 on mc at 1 sets eaty_hitted plays 2"], needs="open8", on=25,
                                           end=26, retire=4, child="water", childOpen="open7", activates=5))
    m4 = closeup(5, 4, [basin], content=o29)
    d4 = hotspot(5, 4, (540, 300, 150, 96))

    # Close-up 5: the exit door (its bar lies across it until the basin is full).
    door = A.exit_door_small()
    m5 = closeup(5, 5, [door], content=exit_door("G1ExitS5M5", door,
                                                 params=dict(uses=["item 26 on mc1 at 2 sets c1_hitted shows 3",
                                                                   "item 31 on mc2 at 3 sets c2_hitted plays 4",
                                                                   "item 35 on mc4 at 31 sets c3_hitted plays 32"],
                                                             off=[4, 32], on=[30], end=104, hideBack=32, overlay=92)))
    d5 = hotspot(5, 5, (376, 126, 148, 210), active=[A.door_bar(True)], inactive=[A.door_bar()])
    m6 = closeup(5, 6, [])
    d6 = hotspot(5, 6, (700, 372, 40, 40))

    # The box on its rope: let go at the cleat, it comes down to the floor, where it can be taken.
    rope = A.rope_piece(100)
    still("G1BoxRope", [pic(rope, -4, 0, 8, 100)])
    still("G1HangingBox", [pic(A.hanging_box(), -35, -30, 70, 60)])
    roap = sym("G1Roap", frames=36, labels={"end": 36},
               children=[dict(deco("G1BoxRope", 1, 300, 128), scaleY=0.17),
                         dict(deco("G1BoxRope", [2, 35], 300, 128), scaleY=0.17, to={"scaleY": 2.2}),
                         dict(deco("G1BoxRope", 36, 300, 128), scaleY=2.2),
                         deco("G1HangingBox", 1, 300, 175),
                         dict(deco("G1HangingBox", [2, 35], 300, 175), to={"y": 380}),
                         reward(12, 36, 300, 392, 64)],
               cls="G1Animation", params=dict(open="open5", on=35, end=36, reward=12, rewardTaken="box1_taken"))
    # The water in the basin, rising once the cork is in.
    level = pic(A.water_level(), -66, -11, 132, 22)
    water = sym("G1Water", frames=20, labels={"end": 20},
                children=[dict(deco(still("G1BasinWater", [level]), [2, 19], 615, 326), scaleX=0.2, scaleY=0.2,
                               to={"scaleX": 1, "scaleY": 1}),
                          deco("G1BasinWater", 20, 615, 326)],
                cls="G1Animation", params=dict(open="open7", on=19, end=20))
    # The room in the dark until the fuse box in the finishing room switches its lamp on.
    look3 = sym("G1Look3", frames=2,
                looks=[look([pic(A.darkness(), 0, A.VIEW_Y, 800, A.VIEW_H)], 1)],
                cls="Mirror", params=dict(done="open3", doneFrame=2))
    view(5, [place("roap", roap)], [m1, m2, m3, m4, m5, m6], [place("water", water)], [d1, d2, d3, d4, d5, d6],
         [place("look3", look3)])


def exit_door(name, door, params):
    """The exit: the plank in the landing's gap, the hammer nails it, the ladder stands under it, and the
    door swings open on the daylight."""
    far = big(door, 1.5)
    gap, plank, nailed = A.exit_view("gap"), A.exit_view("plank"), A.exit_view("nailed")
    hammer = pic(item_big(31, 120), -100, -100, 120, 120)
    ladder_box = (358, 300, 84, 118)
    light = pic(A.doorway_light(), 320, 128, 160, 170)
    still("G1ExitLeaf", [pic(A.door_leaf(), 0, 0, 160, 170)])
    still("G1Daylight", [pic(A.daylight(), 0, A.VIEW_Y, 800, A.VIEW_H)])
    still("G1Rays", [pic(A.light_rays(), 250, 128, 300, 300)])
    ch = [area("mc", name + "_mc", box_of(far), 1, quiet=True),
          area("mc1", name + "_mc1", (352, 290, 96, 34), 2),
          area("mc2", name + "_mc2", (346, 276, 108, 46), 3)]
    swings = [(4, 8), (9, 13), (14, 18)]
    for a, b in swings:
        ch.append(dict(deco(still("G1Hammer", [hammer]), [a, b], 470, 330), rotation=-45, to={"rotation": 10}))
    ch.append(dict(deco("G1Hammer", [19, 30], 470, 330), rotation=10))
    ch.append(area("mc4", name + "_mc4", ladder_box, 31, extra=[pic(A.ghost_ladder(), *ladder_box)]))
    ch.append(dict(deco("G1ExitLeaf", [32, 35], 320, 128)))
    ch.append(dict(deco("G1ExitLeaf", [36, 60], 320, 128), to={"scaleX": 0.12}))
    ch.append(dict(deco("G1ExitLeaf", [61, 104], 320, 128), scaleX=0.12))
    ch.append(dict(deco("G1Rays", [50, 70], 0, 0), alpha=0, to={"alpha": 1}))
    ch.append(deco("G1Rays", [71, 104]))
    ch.append(dict(deco("G1Daylight", [64, 91]), alpha=0, to={"alpha": 0.9}))
    ch.append(dict(deco("G1Daylight", [92, 104]), alpha=0.9))
    ladder = pic(A.standing_ladder(), *ladder_box)
    return clip(name, 104, {"s2": 3, "s3": 4, "s4": 31, "ss": 32, "end": 104},
                [(1, [far]), (2, [gap]), ([3, 18], [plank]), ([19, 31], [nailed]), ([32, 104], [nailed, light, ladder])],
                ch, cls="G1Exit", params=params)


# --- the inspect pages (the panel's page is 200..600 x 120..410; its title and close control on top) ------

def pages():
    # Item 8, the axe head: the wooden handle goes into its eye.
    head = pic(item_big(8, 180), 310, 180, 180, 180)
    handle = pic(item_big(9, 150), -75, -75, 150, 150)
    clip("G1Page1", 7, {"end": 7}, [([1, 6], [head])],
         [area("mc", "G1Page1_mc", (362, 240, 60, 70), 1),
          moving("G1HandleIn", [handle], [2, 6], dict(x=270, y=360), dict(x=350, y=300)),
          reward(10, 7, 400, 275, 170)],
         cls="G1Page", params=dict(item=9, done="stick1_hitted", skipTo=7, play=True, off=[2], on=[6], end=7, reward=10,
                                   rewardTaken="axe1_taken", replaces=8))

    # Item 12, the strapped box: the cutters cut its straps; its three wheels open it.
    straps, front, opened = A.box_front(True), A.box_front(False), A.box_open()
    box = (230, 190, 340, 200)
    wheel = wheel_symbol()
    ch = [area("mc", "G1Page2_mc", (246, 194, 308, 186), 1, quiet=True)]
    for i in range(3):
        cx = 320 + 80 * i
        ch.append(place("m%d" % (i + 1), wheel, 5, cx, 300))
        ch.append(place("d%d" % (i + 1), knob_symbol(), 5, cx, 360))
    ch.append(moving("G1StrapL", [pic(A.strap_piece(), 270, 190, 30, 90)], [2, 4], dict(x=0, y=0), dict(y=60, alpha=0)))
    ch.append(moving("G1StrapR", [pic(A.strap_piece(), 498, 190, 30, 90)], [2, 4], dict(x=0, y=0), dict(y=60, alpha=0)))
    ch.append(reward(14, 8, 400, 250, 100))
    clip("G1Page2", 8, {"s1": 5, "ss": 6, "end": 8},
         [(1, [pic(straps, *box)]), ([2, 5], [pic(front, *box)]), ([6, 8], [pic(opened, *box)])], ch,
         cls="G1WheelPage", params=dict(item=13, done="cutter_hitted", skipTo=5, play=True, off=[2, 6], on=[4, 7],
                                        end=8, reward=14, rewardTaken="rollar_taken", replaces=12, stage=5, wheels=3,
                                        target=7, solved="puzzlesolved3", retireIn=[2, 5], playFrom="ss"))

    # Item 15, the paper: eight boxes like the chest's drum windows.
    sheet = pic(A.paper_sheet(360, 220, "paper-big"), 220, 170, 360, 220)
    digits = []
    for i, d in enumerate("14231254"):
        x = 236 + i * 41
        digits += [pic(A.digit_box(36, 48), x, 240, 36, 48), text(d, x, 244, 36, 40, size=26, color=INK)]
    sym("G1Page3", looks=[look([sheet] + digits)],
        cls="Clue", params=dict(seen="seen_4", frame=1))

    # Item 19, the magnet: the rope is tied to it.
    magnet = pic(item_big(19, 170), 315, 180, 170, 170)
    clip("G1Page4", 2, {"end": 2}, [(1, [magnet])], [area("mc", "G1Page4_mc", (330, 190, 140, 150), 1, quiet=True),
                                                     reward(20, 2, 400, 270, 170)],
         cls="G1Page", params=dict(item=17, done="roap1_hitted", skipTo=2, end=2, reward=20,
                                   rewardTaken="magnut1_taken", replaces=19))

    # Item 28, the corked bottle: the peg levers its cork out.
    bottle = pic(item_big(28, 190), 305, 172, 190, 190)
    clip("G1Page5", 2, {"end": 2}, [(1, [bottle]), (2, [pic(A.bottle_open(190), 250, 172, 190, 190)])],
         [area("mc", "G1Page5_mc", (374, 172, 52, 46), 1), reward(29, 2, 480, 290, 90)],
         cls="G1Page", params=dict(item=4, done="wood2_hitted", skipTo=2, end=2, reward=29, rewardTaken="eaty_taken",
                                   replaces=28))

    # Item 32, the ladder rail: the second rail beside it, then the four rungs between them.
    rail1 = pic(A.plain_rail(330), 235, 214, 330, 30)
    rail2 = pic(A.plain_rail(330, A.OAK), 235, 336, 330, 30)
    ghost = pic(A.ghost_rail(), 235, 336, 300, 30)
    slot = sym("G1WoodSlot", frames=2, cls="PieceSlotClip",
               looks=[look([pic(A.rung_slot(False), -20, -40, 40, 80)], 1), look([pic(A.rung_slot(True), -20, -40, 40, 80)],
                                                                                2)])
    ch = [area("mc", "G1Page6_mc", (232, 326, 336, 50), 1), area("mc2", "G1Page6_mc2", (240, 240, 320, 100), 2)]
    for i in range(4):
        ch.append(place("s%d" % (i + 1), slot, 2, 290 + 73 * i, 290))
    ch.append(reward(35, 5, 400, 280, 170))
    clip("G1Page6", 5, {"d1": 2, "end": 5}, [(1, [rail1, ghost]), ([2, 4], [rail1, rail2]),
                                            ([3, 4], [pic(A.rung_slot(True), 270 + 73 * i, 250, 40, 80) for i in range(4)])],
         ch,
         cls="G1SlotPage", params=dict(item=33, done="r2_hitted", skipTo=2, off=[3], on=[4], end=5, reward=35,
                                       rewardTaken="lader_taken", replaces=32, slots=2,
                                       filled=["woods1_hitted", "woods2_hitted", "woods3_hitted", "woods4_hitted"],
                                       all="All_woods", piece=34, playFrom=3))


def wheel_symbol():
    if "G1Wheel" not in SYMS:
        face = A.wheel_face()
        sym("G1Wheel", frames=7, looks=[look([pic(face, -32, -32, 64, 64), text(str(f), -20, -20, 40, 40, size=24,
                                                                                color=INK)], f)
                                        for f in range(1, 8)])
    return "G1Wheel"


def knob_symbol():
    if "G1WheelKnob" not in SYMS:
        sym("G1WheelKnob", kind="button", looks=[look([dict(pic(A.knob(), -20, -20, 40, 40), hit=True)])])
    return "G1WheelKnob"


def build():
    items()
    pages()
    scene1()
    scene2()
    scene3()
    scene4()
    scene5()
    return {"scope": "game1", "symbols": SYMS}


def main():
    write_json("game1-scenes.json", build(),
               "Written by tools/gen_game1_content.py; edit the generator, not this file.",
               "Unnamed clips: the content clip of a close-up is `cnt`, pickups on a view are `p<id>`,",
               "the wood pieces `w1`..`w4`, the dark of scene 5 that the lamp ends `look3`, panel pages `pg`.")


if __name__ == "__main__":
    main()
