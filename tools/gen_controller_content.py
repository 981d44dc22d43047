#!/usr/bin/env python3
"""Writes the controllers' content: content/game1.json, game2.json, game3.json (the controller timelines,
their buttons, the inventory strip with every icon and slot marker, the description and pickup pictures,
the inspect panel) and, only when they do not exist yet, the placeholder scene holders
content/game<g>-scenes.json.

Run from anywhere: python3 tools/gen_controller_content.py [--force-scenes]
"""
import json
import os
import sys

import art_game1
import art_game2
import art_game3
import art_shell as A
from art_kit import GOLD, INK, picture
from content_kit import (ACCENT, BACKDROP, CONTENT as ROOT, LOCKED, PANEL, looks, place, rect, text,
                         write_json)

GAMES = {
    1: dict(total=35, scenes=5, last_scene=8, final=9, inw=[8, 12, 15, 19, 28, 32], counted=34,
            strip="row"),
    2: dict(total=32, scenes=6, last_scene=11, final=12, inw=[7, 14, 29, 19, 22, 32], counted=1,
            strip="row"),
    3: dict(total=36, scenes=6, last_scene=11, final=12, inw=[8, 33, 19, 34, 4, 26, 36], counted=0,
            strip="column"),
}


TOP_BAR = "#141b2ef0"


def item_name(game, k):
    if game == 1:
        return art_game1.item_name(k)
    if game == 2:
        return art_game2.item_name(k)
    if game == 3:
        return art_game3.item_name(k)
    return "item %d" % k


def item_picture(game, k, size):
    """The picture of item k in a box of size x size centred on the origin (its strip icon, its flight)."""
    if game == 1:
        return [picture(art_game1.item_picture(k), -size / 2, -size / 2, size, size)]
    if game == 2:
        return art_game2.item_shapes(k, size)
    if game == 3:
        return [art_game3.item_shape(k, 0, 0, size)]
    return [text(item_name(game, k), -size / 2, -size / 2, size, size, size=9 if size < 60 else 14)]


def button(label, w, h, style="primary", size=A.SIZES["body"], icon=None):
    """A button drawn centred on its origin, with its pressed look."""
    return A.button(label, -w / 2, -h / 2, w, h, style, size, icon)


def icon_button(icon):
    """A round scene button holding an icon, centred on its origin."""
    return {"kind": "button", "looks": A.spans_with_down([{"shapes": A.icon_button_shapes(icon, 0, 0)}])}


def arrow(right):
    """A scene arrow: frame 1 drawn, frame 2 where it leads nowhere: not drawn, its place still taken."""
    pic = A.arrow_picture(right)
    hit = {"rect": [-28, -40, 56, 80], "hit": True}
    return {"kind": "button", "frames": 2, "looks": A.spans_with_down([looks(picture(pic, -28, -40, 56, 80), hit, frames=1)])
            + [looks(hit, frames=2)]}


def title_looks(game):
    """The game's title page: its room drawn large under a veil, its number and its name."""
    return [picture(A.room_title_picture(game), -22, 0, 844, 480),
            {"rect": [0, 0, 800, 480], "fill": "#0b0f1a99"},
            A.rrect(230, 60, 340, 130, fill="#141b2ee0", outline=GOLD, width=2, radius=16),
            text(A.room_label(game), 230, 76, 340, 30, size=A.SIZES["heading"], color=GOLD),
            text(A.ROOMS[game], 230, 110, 340, 50, size=A.SIZES["title"])]


# --- one game ----------------------------------------------------------------------------------------

def scene_symbols(game):
    """Symbol names the game's scenes file defines (its own content, once written)."""
    path = os.path.join(ROOT, "game%d-scenes.json" % game)
    if not os.path.exists(path):
        return set()
    import re
    with open(path) as f:
        body = re.sub(r"/\*.*?\*/", "", f.read(), flags=re.S)
    body = "\n".join(re.sub(r"^\s*//.*$", "", line) for line in body.splitlines())
    try:
        return set(json.loads(body).get("symbols", {}))
    except ValueError:
        return set()


def controller(game):
    g = GAMES[game]
    P = "G%d" % game
    total, final, last_scene = g["total"], g["final"], g["last_scene"]
    playpage = final + 1
    scenes = [4, last_scene]
    syms = {}

    # Buttons and texts.
    syms[P + "PlayBtn"] = button("Play  ▸", 200, 58, size=A.SIZES["heading"])
    load = A.button_shapes("Continue", -100, -26, 200, 52, "secondary")
    syms[P + "LoadBtn"] = {"kind": "clip", "frames": 2, "looks": A.spans_with_down([looks(*load, frames=1)]) + [
        # Not hit; over the room's picture its see-through face needs a dark ground to read as a button.
        looks(A.rrect(-100, -26, 200, 52, fill="#141b2e", radius=12),
              *[{k: v for k, v in s.items() if k != "hit"} for s in A.button_shapes(
                  "No saved game", -100, -26, 200, 52, "disabled", size=A.SIZES["small"])], frames=2)]}
    syms[P + "AgainBtn"] = button("Done", 180, 52)
    syms[P + "MoreBtn"] = button("More games", 170, 46, "secondary", size=A.SIZES["small"])
    syms[P + "NextBtn"] = button("Play again", 200, 52, "secondary", icon="replay")
    syms[P + "NxtsetBtn"] = button("All rooms", 170, 46, "secondary", size=A.SIZES["small"], icon="rooms")
    syms[P + "HomeBtn"] = icon_button("home")
    syms[P + "MuteBtn"] = icon_button("sound")
    syms[P + "WalkBtn"] = icon_button("help")
    # The controller's Down_btn is the face of the play clock: a press only clicks.
    syms[P + "DownBtn"] = {"kind": "button", "looks": A.spans_with_down([{"shapes": A.value_pill("Time", "clock", 142)}])}
    syms[P + "TotalTxt"] = {"kind": "text", "text": "0", "size": 40, "color": GOLD, "box": [0, 0, 300, 50],
                            "align": "center"}
    syms[P + "TimerTxt"] = {"kind": "text", "text": "00:00", "size": A.SIZES["body"], "color": A.TEXT,
                            "box": [0, 0, 74, 24], "align": "left"}
    # Says on the title frame why progress cannot be saved; empty while it can.
    syms[P + "SaveNote"] = {"kind": "text", "text": "", "size": A.SIZES["small"], "color": GOLD, "box": [0, 0, 600, 28],
                            "align": "center"}
    syms[P + "BadgeTxt"] = {"kind": "text", "text": "0", "size": 12, "color": BACKDROP, "box": [0, 0, 18, 16],
                            "align": "center"}
    syms[P + "RightArrow"] = arrow(True)
    syms[P + "LeftArrow"] = arrow(False)

    # Description clip: frame k names item k on its line, the frame labelled "end" shows nothing.
    syms[P + "Desc"] = {"frames": total + 1, "labels": {"end": total + 1}, "looks": [
        looks(A.rrect(0, 0, 430, 34, fill="#141b2ee0", outline=A.PANEL_EDGE, radius=17),
              text(item_name(game, k), 16, 0, 406, 34, size=A.SIZES["small"], align="left"), frames=k)
        for k in range(1, total + 1)]}

    # Flying pickup picture (frame k shows item k on its tile) and its flash.
    syms[P + "Called"] = {"frames": total, "looks": [
        looks(A.rrect(-50, -50, 100, 100, fill=A.TILE, outline=GOLD, width=3, radius=14),
              *item_picture(game, k, 84), frames=k)
        for k in range(1, total + 1)]}
    syms[P + "Drops"] = {"looks": [looks({"ellipse": [-80, -80, 160, 160], "fill": "#f2b13480"})]}
    syms[P + "Called1"] = {"looks": []}
    syms[P + "BlackTween"] = {"looks": [looks(rect(0, 0, 800, 480, fill="#000000"))]}

    # Strip: markers first, icons over them, every icon off the strip until the layout places it.
    # A marker shows only when highlighted; the strip's own art draws the visible places.
    syms[P + "Marker"] = {"frames": 2, "looks": [looks(A.selection_frame(), frames=2)]}
    content_children = []
    for i in range(total):
        if g["strip"] == "row":
            mx, my = 40 + 56 * (i % 14), 74.2 + 56 * (i // 14)
        else:
            mx, my = 42, 74.2 + 120 * (i % 3) + 373 * (i // 3)
        content_children.append(place("nn%d" % i, P + "Marker", 1, mx, my))
    for k in range(1, total + 1):
        # frame 1: the item on its tile; frame 2: selected, in the gold frame
        face = A.tile_shapes() + item_picture(game, k, 44)
        icon = {"frames": 2, "looks": [looks(*face, frames=1), looks(*face, A.selection_frame(), frames=2)]}
        if k == g["counted"]:
            icon["looks"][0]["shapes"].append({"ellipse": [10, -30, 22, 22], "fill": ACCENT})
            icon["looks"][1]["shapes"].append({"ellipse": [10, -30, 22, 22], "fill": ACCENT})
            icon["children"] = [place("gtxt", P + "BadgeTxt", [1, 2], 12, -27)]
        syms["%sIcon%d" % (P, k)] = icon
        content_children.append(place("md%d" % k, "%sIcon%d" % (P, k), 1, -500, 74.2))
    if g["strip"] == "column":
        content_children.insert(0, place("places", P + "StripPlaces", 1))  # the places of every step
        syms[P + "StripPlaces"] = {"looks": art_game3.strip_places_looks()}
    syms[P + "StripContent"] = {"children": content_children}
    if g["strip"] == "row":
        syms[P + "Strip"] = {"looks": [looks(picture(A.strip_row_picture(14), 0, 46, 800, 56))],
                             "children": [place("content", P + "StripContent", 1)]}
    else:
        # Game 3's column pages by 373 px: the cover hides the places of the steps above and below.
        syms.update(art_game3.strip_symbols(P, TOP_BAR))
        syms[P + "Strip"] = {"class": P + "Strip",  # the scrolling strip's behaviour class
                             # one step of 373 px in half a second; up steps end above y -4000
                             "params": {"step": 373, "lowest": -4000, "ms": 500},
                             "looks": art_game3.strip_looks(),
                             "children": [place("content", P + "StripContent", 1),
                                          place("cover", P + "StripCover", 1),  # hides off-page places
                                          place("Up_Arr", P + "UpArr", 1, *art_game3.NEXT_AT),
                                          place("Down_Arr", P + "DownArr", 1, *art_game3.BACK_AT)]}

    # Inspect panel: frame 1 closed, frame i + 1 the page of InwArr[i].
    # A page's content clip `pg` is the scenes file's symbol G<g>Page<i> for the page of InwArr[i],
    # when it defines one; the close control `pcl`, a round button at the page's top right corner,
    # stands over the content of every page.
    pages = g["inw"]
    known = scene_symbols(game)
    page_children = [place("pg", "%sPage%d" % (P, i + 1), i + 2) for i, k in enumerate(pages)
                     if "%sPage%d" % (P, i + 1) in known]
    syms[P + "PanelClose"] = {"class": "PanelCloseClip", "looks": [looks(
        {"ellipse": [-15, -15, 30, 30], "fill": "#d64545", "outline": BACKDROP, "width": 2, "hit": True},
        {"line": [[-6, -6], [6, 6]], "outline": "#ffffff", "width": 3},
        {"line": [[-6, 6], [6, -6]], "outline": "#ffffff", "width": 3})]}
    if game == 3:  # game 3's pages fill the view: its close button stands at the view's top right
        syms[P + "PanelClose"]["looks"] = art_game3.close_button_looks()
    page_children.append(place("pcl", P + "PanelClose", [2, len(pages) + 1],
                               *(art_game3.PAGE_CLOSE if game == 3 else (580, 140))))
    syms[P + "Panel"] = {"class": "InspectPanel", "frames": len(pages) + 1, "children": page_children, "looks": [
        looks(A.rrect(200, 120, 400, 290, fill=A.PANEL, outline=GOLD, width=2, hit=True, radius=12),
              text(item_name(game, k), 200, 124, 400, 30, size=A.SIZES["small"], color=GOLD),
              frames=i + 2)
        for i, k in enumerate(pages)] if game != 3 else art_game3.panel_looks(len(pages))}

    # Controller timeline.
    labels = {"main": 4, "finalpages": final, "playpage": playpage}
    scene_labels = ["f1", "f2", "f3", "f4"] if game == 1 else ["f1", "f2", "f3", "f4", "f5", "f6", "f8"]
    for i, lab in enumerate(scene_labels):
        labels[lab] = 5 + i
    ch = []
    # Title frame.
    ch.append(place("play_btn", P + "PlayBtn", 2, 400, 250))
    ch.append(place("loadbtn", P + "LoadBtn", 2, 400, 320))
    ch.append(place("more_btn", P + "MoreBtn", 2, 400, 390))
    ch.append(place("saveNote", P + "SaveNote", 2, 100, 193))
    # Scene frames: holders lowest, then the panel (afresh on each frame), the strip and the arrows.
    if game == 2:
        ch += art_game2.side_view_placements()
    for s in range(1, g["scenes"] + 1):
        ch.append(place("dor%d" % s, "%sScene%d" % (P, s), s + 3))
    for f in range(4, last_scene + 1):
        ch.append(place("panel", P + "Panel", f))
    # The bar behind the scene buttons and the labelled countdown (the shell's SampTxt stands on it).
    ch.append({"symbol": P + "TopBar", "frames": scenes, "x": 0, "y": 0})
    ch.append({"symbol": P + "CountdownPill", "frames": [4, playpage], "x": 708, "y": 463})
    ch.append(place("pannals", P + "Strip", scenes))
    # The description runs between the play clock (right edge 150) and hm_btn (left edge 624).
    ch.append(place("ntxt", P + "Desc", scenes, 166, 6))
    ch.append(place("Down_btn", P + "DownBtn", scenes, 79, 23))
    # The clock's text has room for "100:00" (mm grows past two digits after 100 minutes).
    ch.append(place("timer_txt", P + "TimerTxt", scenes, 80, 12))
    ch.append(place("hm_btn", P + "HomeBtn", scenes, 648, 23))
    ch.append(place("mute_btn", P + "MuteBtn", scenes, 700, 23))
    ch.append(place("walk_btn", P + "WalkBtn", scenes, 752, 23))
    left_x = 34 if game != 3 else 118
    ch.append(place("Left_btn", P + "LeftArrow", scenes, left_x, 270))
    ch.append(place("Right_btn", P + "RightArrow", scenes, 766, 270))
    ch.append(place("called1", P + "Called1", scenes, -500, 0))
    ch.append(place("drops", P + "Drops", scenes, -500, 200))
    ch.append(place("called", P + "Called", scenes, -500, 200))
    ch.append(place("BlackTween", P + "BlackTween", scenes))
    ch.append(place("BlackTween1", P + "BlackTween", scenes))
    # Final frame and the page that play-again shows (its buttons are the final frame's instances).
    ch.append(place("total_txt", P + "TotalTxt", final, 250, 148))
    ch.append(place("again_btn", P + "AgainBtn", final, 400, 258))
    ch.append(place("next_btns", P + "NextBtn", [final, playpage], 400, 324))
    ch.append(place("nxtset", P + "NxtsetBtn", [final, playpage], 308, 392))
    ch.append(place("more_btn", P + "MoreBtn", [final, playpage], 492, 392))

    syms[P + "TopBar"] = {"looks": [looks({"rect": [0, 0, 800, 46], "fill": TOP_BAR},
                                          {"rect": [0, 45, 800, 1], "fill": "#00000060"})]}
    # The shell's countdown (SampTxt, right edge 790) stands on the right part of this pill; its label has
    # room to spare at every window size (a font rounded up a pixel at small sizes is some 8 % wider).
    syms[P + "CountdownPill"] = {"looks": [looks(*[A.strip_marks(s) for s in
                                                   A.value_pill("Countdown", "hourglass", 176, 32, 94, hit=False)])]}
    frame_looks = [
        looks(picture("shell/backdrop.svg", 0, 0, 800, 480), frames=[1, playpage]),
        looks(*title_looks(game), frames=2),
        looks(picture("shell/rays.svg", 160, -130, 480, 480), {"rect": [0, 0, 800, 480], "fill": "#0b0f1a66"},
              A.rrect(200, 20, 400, 190, fill="#141b2ee0", outline=GOLD, width=2, radius=16),
              text("You escaped!", 200, 30, 400, 44, size=A.SIZES["title"], color=GOLD),
              text("%s · %s" % (A.room_label(game), A.ROOMS[game]), 200, 74, 400, 28, size=A.SIZES["body"]),
              text("Score", 200, 116, 400, 30, size=A.SIZES["small"], color=A.MUTED), frames=final),
        # Clear of "Play again" (its top edge at 298).
        looks(text("Play once more?", 0, 180, 800, 50, size=A.SIZES["title"], color=GOLD),
              text("%s · %s" % (A.room_label(game), A.ROOMS[game]), 0, 230, 800, 28, size=A.SIZES["body"]),
              frames=playpage),
    ]
    syms["Vorn%d" % game] = {"class": "Vorn%d" % game, "frames": playpage, "labels": labels,
                             "looks": frame_looks, "children": ch}
    return {"scope": "game%d" % game, "symbols": syms}


def scenes(game):
    P = "G%d" % game
    syms = {}
    for s in range(1, GAMES[game]["scenes"] + 1):
        syms["%sScene%d" % (P, s)] = {"looks": [looks(text("Game %d, scene %d" % (game, s), 100, 240, 600, 40,
                                                           size=24, color=LOCKED))]}
    return {"symbols": syms}


def main():
    force = "--force-scenes" in sys.argv
    for game in (1, 2, 3):
        write_json("game%d.json" % game, controller(game),
                   "Written by tools/gen_controller_content.py; edit the generator, not this file.")
        name = "game%d-scenes.json" % game
        if force or not os.path.exists(os.path.join(ROOT, name)):
            write_json(name, scenes(game), "Placeholder scene holders; the game's own content replaces them.")


if __name__ == "__main__":
    main()
