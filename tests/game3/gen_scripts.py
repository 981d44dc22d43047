#!/usr/bin/env python3
"""Writes tests/scripts/game3-escape.play and game3-exit-used.play: one walkthrough of game 3 with its
edge cases, ending once at the completion overlay and once through a save taken during the escape; and
tools/game3-screens.play, the same walkthrough with a screenshot of every scene, close-up, page and
puzzle in its open and done looks (tools/screens game3 renders them).
The helpers track the inventory (newest first) and the strip's page, so every icon is touched on its
page as a person would, and the expected lists follow each pickup and use.

Run from anywhere: python3 tests/game3/gen_scripts.py
"""
import os

FPS = 30
L = []          # script lines
arr = []        # inventory, newest first
page = [0]      # strip page
scene = [1]
STEP = 373
SCREENS = [False]   # writing the screenshot walkthrough


def o(s=""):
    L.append(s)


def c(s):
    o("# " + s)


def shot(name):
    """A screenshot taken only by the screenshot walkthrough."""
    if SCREENS[0]:
        o("screenshot game3-" + name)


def ms(frames):
    return int(frames * 1000 / FPS) + 150


def path_scene(s):
    return "game/dor%d" % s


def expect_array():
    o("expect MyVar3.array == [%s]" % ", ".join(map(str, arr)))


def expect_lists(lists):
    for k in sorted(lists):
        o("expect MyVar3.MArr%d == [%s]" % (k, ", ".join(['""'] + [str(v) for v in lists[k]])))


def expect_page():
    o("expect game/pannals/content.y == %d" % (-STEP * page[0]))


def scroll_to(p):
    moved = page[0] != p
    while page[0] < p:
        o("touch game/pannals/Up_Arr")
        o("wait 600")
        page[0] += 1
    while page[0] > p:
        o("touch game/pannals/Down_Arr")
        o("wait 600")
        page[0] -= 1
    if moved:
        expect_page()


def icon(k):
    """Touches item k's icon in the strip, scrolling to its page first."""
    i = arr.index(k)
    scroll_to(i // 3)
    o("touch game/pannals/content/md%d" % k)


def select(k):
    icon(k)
    o("expect game/pannals/content/md%d.currentFrame == 2" % k)


def picked(k):
    arr.insert(0, k)
    page[0] = 0
    o("wait 1700")
    expect_array()
    expect_page()


def take(p, k):
    if "/dor/p" in p:
        o("expect hit %s" % p)  # a plain pickup: on the view, clear of active hotspots
    o("touch %s" % p)
    picked(k)


def gone(k):
    arr.remove(k)


def go(s):
    while scene[0] < s:
        o("touch game/Right_btn")
        o("wait 100")
        scene[0] += 1
    while scene[0] > s:
        o("touch game/Left_btn")
        o("wait 100")
        scene[0] -= 1
    o("expect game.currentFrame == %d" % (s + 3))


def openc(k):
    s = scene[0]
    o("touch %s/dor/d%d" % (path_scene(s), k))
    o("wait 50")
    o("expect %s/dor/m%d.currentFrame == 2" % (path_scene(s), k))


def back():
    o("touch %s/Down_btn" % path_scene(scene[0]))
    o("wait 50")


def cnt(k, child=None):
    p = "%s/dor/m%d/cnt" % (path_scene(scene[0]), k)
    return p + "/" + child if child else p


def use_target(k, item, last, reward, consumed=True, fade=False, area="mc1", name=None):
    if name:
        shot(name)
    select(item)
    o("touch %s" % cnt(k, area))
    if consumed:
        gone(item)
        expect_array()
    o("wait %d" % (ms(last) + (300 if fade else 0)))
    o("expect %s.currentFrame == %d" % (cnt(k), last))
    if name:
        shot(name + "-done")
    if reward:
        take(cnt(k, "pt2"), reward)


def dial(k, taps, name=None):
    """Opens the dials and taps them; taps[i] taps on d(i+1)."""
    if name:
        shot(name)
    o("touch %s" % cnt(k, "rc"))
    o("wait 50")
    o("expect %s.currentFrame == 2" % cnt(k))
    if name:
        shot(name + "-dials")
    for i, t in enumerate(taps):
        for _ in range(t):
            o("touch %s" % cnt(k, "d%d" % (i + 1)))


def solve(k, taps, flag, name=None):
    """A wrong face first (the first dial one step past its face), then the code."""
    wrong = list(taps)
    wrong[0] += 1
    dial(k, wrong, name)
    o("wait 300")
    o('expect MyVar3.PuzzleArr[%d] == "%d"' % (flag, flag))
    leave_dials(k)
    dial(k, taps)
    o('expect MyVar3.PuzzleArr[%d] == "Done"' % flag)


def leave_dials(k):
    o("touch %s" % cnt(k, "Down_btn"))
    o("wait 50")
    o("expect %s.currentFrame == 1" % cnt(k))


def page_open(k, frame, name=None):
    icon(k)
    o("expect game/panel.currentFrame == %d" % frame)
    if name:
        shot(name)


def pcl():
    o("touch game/panel/pcl")
    o("expect game/panel.currentFrame == 1")


def shell_to_level3(first):
    o("wait 7000")
    o("touch root/play_btn")
    o("wait 300")
    o("touch root/next_btns")
    o("wait 300")
    o("touch root/lmc/m3")
    o("wait 300")
    if first:
        o("expect root/level_ad.visible == true")
        o("touch root/level_ad/levelYes")
        o("wait 300")
        o("touch root/lmc/m3")
    o("wait 200")
    o('expect root.currentSWF == "Vorn3"')


def continue_game():
    o("expect game/loadbtn.currentFrame == 1")
    o("touch game/loadbtn")
    o("wait 100")
    page[0] = 0


HEADERS = {
    "overlay": ["Game 3 from launch to its escape, as a person plays it: through the shell (level 3 unlocked",
                "through its dialog), every pickup, target, opener, puzzle and page, to the completion overlay",
                "and \"finalpages\". Along the way: the strip at both ends and reset by a pickup, each lock",
                "before its prerequisite and on a wrong face, the rotation puzzle, slots filled out of order, the",
                "panel's close control and opening rule, a save during an animation (deactivate, restart,",
                "Continue) and a leave through the home dialog with Continue.",
                "Written by tests/game3/gen_scripts.py (one route with game3-exit-used.play)."],
    "exit": ["The same route as game3-escape.play up to the exit; saved during the escape, the continued",
             "game ends as soon as scene 6 shows, without the completion overlay, and the store is emptied.",
             "Written by tests/game3/gen_scripts.py."],
}


def route(ending):
    for h in HEADERS[ending]:
        c(h)
    o("launch")
    shell_to_level3(True)
    o("touch game/play_btn")
    o("wait 100")
    o('expect game.currentLabel == "main"')
    o("expect MyVar3.MArr5 == [\"\", 3, 4, 5, 6]")
    o("expect game/dor1/dor/d1.currentFrame == 1")
    o("screenshot game3-scene1")

    c("Scene 1: both pickups lie on the view, clear of the hotspots.")
    o("expect hit game/dor1/dor/p1/pt2")
    o("expect hit game/dor1/dor/p2/pt2")
    take("game/dor1/dor/p1/pt2", 1)
    o("expect MyVar3.ObjArr[1] == 0")
    o("expect game/dor1/dor/p1/pt2.visible == false")
    take("game/dor1/dor/p2/pt2", 2)
    expect_array()
    c("The four-dial lock before its clue: the right code does nothing.")
    openc(3)
    o("screenshot game3-closeup-lock")
    dial(3, [5, 3, 0, 4])
    o("screenshot game3-closeup-lock-dials")
    o("wait 300")
    o('expect MyVar3.PuzzleArr[1] == "1"')
    o("expect %s.currentFrame == 2" % cnt(3))
    c("Taps with no item selected do nothing; an opened close-up takes every tap over the view.")
    leave_dials(3)
    back()
    openc(2)
    shot("s1-sideboard")
    o("touch %s" % cnt(2, "mc1"))
    o("expect %s.currentFrame == 1" % cnt(2))
    o("touch-at 700 400")
    o("expect game/dor1/dor/m2.currentFrame == 2")
    o("expect game/dor1/dor.mclip == \"m2\"")
    back()
    o("expect game/Right_btn.visible == true")

    go(2)
    o("screenshot game3-scene2")
    take("game/dor2/dor/p3/pt2", 3)
    c("Lock 2/5 before item 9 is used in scene 1, and lock 2/6 before the switch: both stay shut.")
    openc(5)
    dial(5, [3, 1, 0, 2], "s2-cabinet")
    o("wait 300")
    o('expect MyVar3.PuzzleArr[3] == "3"')
    leave_dials(5)
    back()
    openc(6)
    dial(6, [0, 2, 3, 1], "s2-chest")
    o("wait 300")
    o('expect MyVar3.PuzzleArr[2] == "2"')
    leave_dials(6)
    back()

    go(3)
    o("screenshot game3-scene3")
    c("Item 4 lies under a click-through glow: the press reaches it.")
    o("expect hit game/dor3/dor/p4/pt2")
    take("game/dor3/dor/p4/pt2", 4)
    take("game/dor3/dor/p5/pt2", 5)
    take("game/dor3/dor/p6/pt2", 6)
    expect_array()
    c("Rotation puzzle: +30 degrees a tap, the start angles again after leaving.")
    openc(2)
    shot("s3-compass")
    o("touch %s" % cnt(2, "rc"))
    o("wait 50")
    o("expect %s/m4.rotation == -90" % cnt(2))
    o("expect %s/m2.rotation == 180" % cnt(2))
    o("touch %s/m2" % cnt(2))
    o("touch %s/m1" % cnt(2))
    o("expect %s/m1.rotation == -90" % cnt(2))
    o("wait 450")
    o("expect %s/m2.rotation == -150" % cnt(2))
    o("touch %s/Down_btn" % cnt(2))
    o("touch %s" % cnt(2, "rc"))
    o("wait 50")
    o("expect %s/m2.rotation == 180" % cnt(2))
    o("screenshot game3-closeup-rotation")
    for i, n in ((1, 3), (2, 6), (3, 9), (4, 2)):
        for _ in range(n):
            o("touch %s/m%d" % (cnt(2), i))
            o("wait 450")
    o('expect MyVar3.PuzzleArr[8] == "8"')
    o("touch %s/m4" % cnt(2))
    o("wait 450")
    o('expect MyVar3.PuzzleArr[8] == "Done"')
    c("After the solving turn the pieces no longer turn.")
    o("touch %s/m1" % cnt(2))
    o("wait 100")
    o("expect %s/m1.rotation == 0" % cnt(2))
    o("wait %d" % ms(14))
    o("expect %s.currentFrame == 14" % cnt(2))
    o("expect game/dor3/Down_btn.visible == true")
    shot("s3-compass-done")
    take(cnt(2, "pt2"), 30)
    o("expect MyVar3.MArr3 == [\"\", 1, 3]")
    c("A retired close-up stays open until the back button.")
    o("expect game/dor3/dor/m2.currentFrame == 2")
    back()
    o("expect game/dor3/dor/m2.currentFrame == 3")
    o("expect game/dor3/dor/m2/pt2.visible == false")
    o("expect game/dor3/dor/d2.currentFrame == 2")

    go(4)
    o("screenshot game3-scene4")
    take("game/dor4/dor/p7/pt2", 7)
    take("game/dor4/dor/p8/pt2", 8)
    c("Leave through the home dialog with the strip scrolled and continue: the position is not saved.")
    scroll_to(1)
    o("touch game/hm_btn")
    o("wait 300")
    o("touch root/HomeMc/hmeyes_Btn")
    o("wait 300")
    o("expect game.exists == false")
    o("expect disk.VornEscape3.lastFrame == 7")
    o("touch root/lmc/m3")
    o("wait 200")
    continue_game()
    o("expect game.currentFrame == 7")
    o("expect game/dor4/dor/p7/pt2.visible == false")
    o("expect MyVar3.PuzzleArr[8] == \"Done\"")
    expect_array()
    expect_page()

    go(5)
    o("screenshot game3-scene5")
    o("expect game/dor5/dor/d1.currentFrame == 2")
    o("expect game/dor5/dor/d2.currentFrame == 2")
    c("Hotspot 1 of scene 5 never opens.")
    o("touch game/dor5/dor/d1")
    o("expect game/dor5/dor/m1.currentFrame == 1")
    o("expect MyVar3.TopCount == 0")
    take("game/dor5/dor/p9/pt2", 9)
    expect_array()
    c("The strip: twelve positions, up on the press, down on the tap, reset by a pickup only.")
    o("expect game/pannals/content.y == 0")
    o("touch game/pannals/Down_Arr")
    o("wait 600")
    o("expect game/pannals/content.y == 0")
    for i in range(11):
        o("touch game/pannals/Up_Arr")
        if i == 0:
            c("During a step the game takes no input.")
            o("touch game/pannals/content/md9")
            o("expect game/pannals/content/md9.currentFrame == 1")
        o("wait 600")
    o("expect game/pannals/content.y == -4103")
    o("touch game/pannals/Up_Arr")
    o("wait 600")
    o("expect game/pannals/content.y == -4103")
    for i in range(11):
        o("touch game/pannals/Down_Arr")
        o("wait 600")
    o("expect game/pannals/content.y == 0")
    scroll_to(2)
    expect_page()
    o("screenshot game3-strip-scrolled")
    c("Lock 5/5 before the six slots: shut.")
    openc(5)
    dial(5, [1, 2, 3, 0], "s5-strongbox")
    o("wait 300")
    o('expect MyVar3.PuzzleArr[6] == "6"')
    leave_dials(5)
    back()
    c("The page of item 8: the panel's opening rule while it shows, and its close control.")
    page_open(8, 2)
    o("screenshot game3-page-item8")
    icon(4)
    o("expect game/panel.currentFrame == 2")
    o("expect game/pannals/content/md4.currentFrame == 2")
    select(5)
    o("touch game/panel/pg/mc1")
    gone(5)
    o("wait 400")
    o("expect game/panel/pg.currentFrame == 2")
    o("expect MyVar3.HitArr[5] == 0")
    shot("page-parcel-done")
    pcl()
    o("expect game/pannals/content/md8.currentFrame == 1")
    o('expect game/ntxt.currentLabel == "end"')
    page_open(8, 2)
    o("expect game/panel/pg.currentFrame == 2")
    o("touch game/panel/pg/pt2")
    gone(8)
    picked(32)
    o("expect game/panel.currentFrame == 1")
    expect_array()
    expect_page()
    c("Two-stage target 5/3: item 2 fades and plays to \"a2\", then item 32.")
    openc(3)
    o("screenshot game3-closeup-target")
    use_target(3, 2, 18, 0, fade=True)
    o('expect %s.currentLabel == "a2"' % cnt(3))
    shot("s5-gramophone-stage2")
    o("expect MyVar3.HitArr[2] == 0")
    use_target(3, 32, 32, 33, fade=True, area="mc2")
    shot("s5-gramophone-done")
    o("expect MyVar3.MArr5 == [\"\", 4, 5, 6]")
    back()
    o("expect game/dor5/dor/m3.currentFrame == 3")
    o("expect game/dor5/dor/m3/pt2.exists == false")
    c("Target 5/6 (item 30): a save during its animation resumes on the done look.")
    openc(6)
    shot("s5-boiler")
    select(30)
    o("touch %s" % cnt(6, "mc1"))
    gone(30)
    o("wait 200")
    o("expect MyVar3.HitArr[30] == 0")
    o("expect %s.currentFrame < 13" % cnt(6))
    o("deactivate")
    o("expect disk.VornEscape3.HitArr contains 0")
    o("expect disk.VornEscape3.TopCount == 6")
    o("restart")
    shell_to_level3(True)
    continue_game()
    o("expect game.currentFrame == 8")
    o("expect game/dor5/dor/m6.currentFrame == 2")
    o("expect %s.currentFrame == 13" % cnt(6))
    o("expect game/dor5/dor/m3.currentFrame == 3")
    o("expect game/dor5/dor/p9/pt2.visible == false")
    expect_array()
    expect_page()
    lists = {1: [1, 2, 3, 4], 2: [1, 2, 3, 4, 5, 6], 3: [1, 3], 4: [1, 2, 3], 5: [4, 5, 6], 6: [1, 2, 3, 4]}
    expect_lists(lists)
    o("expect MyVar3.TopCount == 6")
    o("expect MyVar3.HitClip == true")
    shot("s5-boiler-done")
    take(cnt(6, "pt2"), 31)
    c("Saved after the reward retired its close-up but before the back button: no close-up reopens.")
    o("expect game/dor5/dor/m6.currentFrame == 2")
    o("deactivate")
    o("expect disk.VornEscape3.TopCount == 0")
    o("restart")
    shell_to_level3(True)
    continue_game()
    o("expect game.currentFrame == 8")
    for k in range(1, 7):
        o("expect game/dor5/dor/m%d.currentFrame != 2" % k)
    o("expect game/dor5/dor/m6.currentFrame == 3")
    o("expect game/dor5/dor/m6/pt2.visible == false")
    o("expect game/dor5/dor/d6.currentFrame == 2")
    o("expect game/Right_btn.visible == true")
    lists[5] = [4, 5]
    expect_lists(lists)
    expect_array()
    expect_page()
    c("Item 9 first at 5/4: it stays held, invisible, until the input-on frame.")
    openc(4)
    shot("s5-niche")
    select(9)
    o("touch %s" % cnt(4, "mc1"))
    o("wait 100")
    o("expect game/pannals/content/md9.alpha == 0")
    o('expect MyVar3.openArr[2] == "open"')
    o("wait %d" % ms(15))
    o("expect game/pannals/content/md9.alpha == 1")
    shot("s5-niche-done")
    take(cnt(4, "pt2"), 29)
    back()
    o("expect game/dor5/dor/m4.currentFrame == 3")
    o("expect game/dor5/dor/m4/pt2.visible == false")
    c("The page of item 33 gives item 22 at once.")
    page_open(33, 3, "page-egg")
    o("touch game/panel/pg/pt2")
    gone(33)
    picked(22)
    o("expect game/panel.currentFrame == 1")
    expect_array()

    go(6)
    o("screenshot game3-scene6")
    c("A pickup while the strip is scrolled returns it to 0, the new item on the first place.")
    scroll_to(1)
    expect_page()
    take("game/dor6/dor/p34/pt2", 34)
    expect_page()
    o("expect game/pannals/content/md34.y == 74.2")
    expect_array()
    c("Lock 6/1 before the event animation: shut.")
    openc(1)
    dial(1, [2, 4, 0], "s6-small-safe")
    o("wait 300")
    o('expect MyVar3.PuzzleArr[4] == "4"')
    leave_dials(1)
    back()
    c("Lock 6/4: a dial past its face, then the code before the reveal; the reveal alone opens nothing.")
    openc(4)
    dial(4, [9, 5, 2, 6, 1], "s6-big-safe")
    o("wait 300")
    c("Nine taps on a nine-face dial: no wrap.")
    o("expect %s/d1.currentFrame == 9" % cnt(4))
    o('expect MyVar3.PuzzleArr[5] == "5"')
    leave_dials(4)
    dial(4, [7, 5, 2, 6, 1])
    o("wait 300")
    o('expect MyVar3.PuzzleArr[5] == "5"')
    c("The page of item 4 over the open lock: the reveal sets its flag at the tap and replays each time.")
    page_open(4, 6, "page-notepad")
    o("touch game/panel/pg/mc1")
    o('expect MyVar3.PuzzleArr[9] == "Done"')
    o("wait 400")
    o("expect game/panel/pg.currentFrame == 8")
    o("screenshot game3-page-reveal")
    pcl()
    page_open(4, 6)
    o("expect game/panel/pg.currentFrame == 1")
    o("touch game/panel/pg/mc1")
    o("wait 400")
    o("expect game/panel/pg.currentFrame == 8")
    pcl()
    o('expect MyVar3.PuzzleArr[5] == "5"')
    leave_dials(4)
    dial(4, [7, 5, 2, 6, 1])
    o('expect MyVar3.PuzzleArr[5] == "Done"')
    gone(4)
    expect_array()
    o("wait %d" % (200 + ms(18)))
    o("expect %s.currentFrame == 20" % cnt(4))
    shot("s6-big-safe-done")
    take(cnt(4, "pt2"), 14)
    back()

    go(2)
    openc(1)
    use_target(1, 6, 14, 19, name="s2-cupboard")
    back()
    openc(3)
    use_target(3, 22, 10, 23, name="s2-gas-meter")
    back()

    go(1)
    c("Item 9's second target consumes it.")
    openc(1)
    use_target(1, 9, 48, 0, name="s1-lamp")
    o("expect MyVar3.HitArr[9] == 0")
    back()
    o("expect game/dor1/dor/m1.currentFrame == 3")
    expect_array()

    go(2)
    c("Lock 2/5 now opens, retiring close-up 1 of scene 1; wrong faces first.")
    openc(5)
    dial(5, [4, 1, 0, 2])
    o("wait 300")
    o('expect MyVar3.PuzzleArr[3] == "3"')
    leave_dials(5)
    dial(5, [3, 1, 0, 2])
    o('expect MyVar3.PuzzleArr[3] == "Done"')
    o("expect MyVar3.MArr1 == [\"\", 2, 3, 4]")
    o("wait %d" % (200 + ms(14)))
    shot("s2-cabinet-done")
    take(cnt(5, "pt2"), 12)
    back()

    go(1)
    o("expect game/dor1/dor/d1.currentFrame == 2")
    o("touch game/dor1/dor/d1")
    o("expect game/dor1/dor/m1.currentFrame == 3")
    o("expect MyVar3.TopCount == 0")
    c("Item 12 twice at 1/4: the first use keeps it; reopened, the target takes the second use.")
    openc(4)
    o("screenshot game3-closeup-double-use")
    select(12)
    o("touch %s" % cnt(4, "mc1"))
    o("expect MyVar3.HitArr[12] == 0")
    o("expect game/pannals/content/md12.alpha == 0")
    o("wait %d" % ms(11))
    o("expect %s/s1.currentFrame == 11" % cnt(4))
    o("expect game/pannals/content/md12.alpha == 1")
    shot("s1-clock-once")
    back()
    openc(4)
    o("expect %s.currentFrame == 1" % cnt(4))
    select(12)
    o("touch %s" % cnt(4, "mc1"))
    gone(12)
    o('expect MyVar3.PuzzleArr[7] == "Done"')
    o("wait %d" % ms(10 + 14))
    o("expect %s.currentFrame == 14" % cnt(4))
    shot("s1-clock-done")
    take(cnt(4, "pt2"), 16)
    back()

    c("The page of item 34 takes item 16 and gives item 35.")
    page_open(34, 5, "page-casket")
    select(16)
    o("touch game/panel/pg/mc1")
    gone(16)
    o("wait 400")
    shot("page-casket-done")
    o("touch game/panel/pg/pt2")
    gone(34)
    picked(35)
    expect_array()

    go(3)
    c("The two-item slots filled in the other order: 31 fills d2 first.")
    openc(3)
    o("screenshot game3-closeup-slots")
    select(31)
    o("touch %s" % cnt(3, "mc1"))
    gone(31)
    o("wait 350")
    o("expect %s/d2.alpha == 1" % cnt(3))
    o("expect %s/d1.alpha == 0" % cnt(3))
    o("expect %s.currentFrame == 1" % cnt(3))
    shot("s3-cabinet-one")
    use_target(3, 23, 5, 36, fade=True, name="s3-cabinet-two")
    back()
    o("expect game/dor3/dor/m3.currentFrame == 3")

    c("The switch on the page of item 36: one-shot.")
    page_open(36, 8, "page-viewer")
    o("touch game/panel/pg/mc1")
    o("wait 400")
    o("expect game/panel/pg.currentFrame == 2")
    shot("page-viewer-done")
    o('expect MyVar3.openArr[3] == "open"')
    pcl()
    page_open(36, 8)
    o("expect game/panel/pg.currentFrame == 2")
    pcl()

    go(2)
    openc(6)
    solve(6, [0, 2, 3, 1], 2)
    gone(36)
    expect_array()
    o("wait %d" % (200 + ms(18)))
    shot("s2-chest-done")
    take(cnt(6, "pt2"), 28)
    back()

    go(4)
    openc(3)
    use_target(3, 28, 14, 20, name="s4-crate")
    back()

    go(5)
    c("The opener adds hotspot 2 at once; its close-up plays the event animation the first time.")
    o("expect hit game/dor5/dor/op35/mc1")
    select(35)
    o("touch game/dor5/dor/op35/mc1")
    gone(35)
    o("expect MyVar3.MArr5 == [\"\", 5, 2]")
    o("expect game/dor5/dor/d2.currentFrame == 1")
    o("wait %d" % (300 + ms(18)))
    o("expect game/dor5/dor/op35.currentFrame == 18")
    shot("scene5-power-on")
    openc(2)
    o('expect MyVar3.PuzzleArr[11] == "Done"')
    o("expect game.inputEnabled == false")
    if SCREENS[0]:
        o("wait 700")
        shot("s5-dumbwaiter-rising")
        o("wait %d" % (ms(36) - 700))
    else:
        o("wait %d" % ms(36))
    o("expect %s.currentFrame == 36" % cnt(2))
    o("expect game.inputEnabled == true")
    o("screenshot game3-closeup-event")
    back()

    go(6)
    openc(1)
    solve(1, [2, 4, 0], 4)
    o("expect MyVar3.MArr5 == [\"\", 5]")
    o("wait %d" % (200 + ms(13)))
    shot("s6-small-safe-done")
    take(cnt(1, "pt2"), 13)
    back()
    c("Item 20 first at 6/3: kept; the done look pictures nothing.")
    openc(3)
    use_target(3, 20, 15, 25, consumed=False, name="s6-panel")
    back()
    o("expect game/dor6/dor/m3.currentFrame == 3")
    o("expect game/dor6/dor/m3/pt2.exists == false")

    go(2)
    openc(2)
    use_target(2, 20, 19, 21, name="s2-tool-box")
    back()
    page_open(19, 4, "page-piggy")
    select(21)
    o("touch game/panel/pg/mc1")
    gone(21)
    o("wait 400")
    shot("page-piggy-done")
    o("touch game/panel/pg/pt2")
    gone(19)
    picked(17)
    expect_array()

    go(1)
    openc(2)
    use_target(2, 17, 27, 18, name="s1-sideboard-key")
    back()

    go(3)
    openc(1)
    use_target(1, 25, 7, 26, name="s3-bookcase")
    back()
    page_open(26, 7, "page-letter")
    o('expect MyVar3.clueArr[2] == "open"')
    pcl()

    go(1)
    openc(3)
    solve(3, [5, 3, 0, 4], 1)
    gone(26)
    o("wait %d" % (200 + ms(14)))
    shot("s1-wall-safe-done")
    take(cnt(3, "pt2"), 10)
    back()
    expect_array()

    go(4)
    c("Three-item slots: the reward frame at once after the third fade.")
    openc(1)
    shot("s4-jewel-box")
    o("touch %s" % cnt(1, "rc"))
    o("wait 50")
    shot("s4-jewel-box-lid")
    for item in (14, 10, 13):
        select(item)
        o("touch %s" % cnt(1, "mc1"))
        gone(item)
        o("wait 350")
        if item == 14:
            shot("s4-jewel-box-one")
    o("expect %s.currentFrame == 3" % cnt(1))
    shot("s4-jewel-box-done")
    o("expect game.inputEnabled == true")
    o("expect game/dor4/Down_btn.visible == true")
    take(cnt(1, "pt2"), 27)
    back()
    c("Six-item slots: reopened with five filled, five opaque slots wait for the sixth.")
    openc(2)
    shot("s4-chess-table")
    o("touch %s" % cnt(2, "rc"))
    o("wait 50")
    o("screenshot game3-closeup-six-slots")
    for item in (7, 18, 27, 1, 3):
        select(item)
        o("touch %s" % cnt(2, "mc1"))
        gone(item)
        o("wait 350")
    shot("s4-chess-five")
    back_inner = "%s/Down_btn" % cnt(2)
    o("touch %s" % back_inner)
    back()
    openc(2)
    o("touch %s" % cnt(2, "rc"))
    o("wait 50")
    o("expect %s/s1.alpha == 0" % cnt(2))
    o("expect %s/s6.alpha == 1" % cnt(2))
    select(29)
    o("touch %s" % cnt(2, "mc1"))
    gone(29)
    o("wait %d" % (350 + ms(5)))
    o("expect %s.currentFrame == 6" % cnt(2))
    shot("s4-chess-done")
    back()
    o("expect game/dor4/dor/m2.currentFrame == 3")
    expect_array()

    go(5)
    openc(5)
    solve(5, [1, 2, 3, 0], 6)
    o("expect MyVar3.MArr4 == [\"\"]")
    o("wait %d" % (200 + ms(18)))
    shot("s5-strongbox-done")
    take(cnt(5, "pt2"), 15)
    back()

    go(2)
    openc(4)
    use_target(4, 15, 25, 24, name="s2-drain")
    back()
    expect_array()
    o("expect MyVar3.array == [24]")
    if SCREENS[0]:
        c("Every scene with its done looks.")
        for s in (1, 2, 3, 4, 5, 6):
            go(s)
            shot("scene%d-done" % s)
        go(2)

    go(6)
    c("A save with the door open resumes with it open.")
    openc(2)
    o("screenshot game3-closeup-exit")
    o("expect game/dor6/dor/m2/cnt.currentFrame == 1")
    select(24)
    o("touch game/dor6/dor/m2/cnt/mc1")
    gone(24)
    o("expect MyVar3.HitArr[24] == 0")
    o("expect MyVar3.MArr6 == [\"\"]")
    o("expect MyVar3.array == []")
    if ending == "overlay":
        o("wait %d" % ms(6 + 5))
        shot("escape-door")
        o("expect game/dor6/dor/m2.currentFrame > 2")
        o("expect game/Right_btn.visible == false")
        o("expect game/Left_btn.visible == false")
        o("expect game/dor6/Down_btn.visible == false")
        o("wait-until game/dor6/dor/m2.currentFrame == 29 3000")
        o("expect root/nMc.currentFrame == 2")
        o("screenshot game3-completion")
        o('wait-until game.currentLabel == "finalpages" 5000')
        o("expect root/nMc.currentFrame == 1")
        o("expect game.inputEnabled == true")
        if not SCREENS[0]:  # the screenshot walkthrough takes longer, for a lower score
            o('expect game/total_txt.text == "1204"')
        o("expect game.score == 0")
        o("expect store.VornEscape3.keys == 0")
        o("expect disk.VornEscape3.keys == 0")
        o("expect MyVar3.MArr1 == [\"\", 1, 2, 3, 4]")
        o("expect MyVar3.HitArr[24] == 1")
        o("screenshot game3-final")
    else:
        c("Saved during the escape: the continued game ends on entering scene 6, without the overlay.")
        o("wait 300")
        o("deactivate")
        o("expect disk.VornEscape3.lastFrame == 9")
        o("restart")
        shell_to_level3(True)
        continue_game()
        o('expect game.currentLabel == "finalpages"')
        o("expect root/nMc.currentFrame == 1")
        o("expect store.VornEscape3.keys == 0")
        o("expect disk.VornEscape3.keys == 0")
        o("expect game.inputEnabled == true")
        o('expect game/total_txt.text == "1183"')
        o("wait 3000")
        o('expect game.currentLabel == "finalpages"')


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for ending, path, screens in (("overlay", "../scripts/game3-escape.play", False),
                                  ("exit", "../scripts/game3-exit-used.play", False),
                                  ("overlay", "../../tools/game3-screens.play", True)):
        L.clear()
        arr.clear()
        page[0] = 0
        scene[0] = 1
        SCREENS[0] = screens
        if screens:
            c("Screenshots of game 3: every scene, close-up, page and puzzle in its open and done looks, the")
            c("strip scrolled. Render with tools/screens game3 (it also makes the contact sheet).")
        route(ending)
        with open(os.path.join(here, path), "w") as f:
            f.write("\n".join(L) + "\n")


if __name__ == "__main__":
    main()
