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

from content_kit import (ACCENT, BACKDROP, BUTTON, CONTENT as ROOT, LOCKED, NEGATIVE, PANEL, POSITIVE,
                         button_looks, looks, place, rect, text, write_json)
import art_game3

GAME1_ITEMS = {
    1: "nife", 2: "belt", 3: "liver", 4: "wood1", 5: "stone1", 6: "glass", 7: "tool1", 8: "tool2",
    9: "stick1", 10: "axe1", 11: "tool3", 12: "box1", 13: "cutter", 14: "rollar", 15: "paper",
    16: "spaner", 17: "roap1", 18: "src", 19: "magnut", 20: "magnut1", 21: "key", 22: "black2",
    23: "chain", 24: "sant", 25: "piece1", 26: "wood2", 27: "lock", 28: "arr", 29: "eaty", 30: "tool4",
    31: "hammer", 32: "r1", 33: "r2", 34: "woods", 35: "lader",
}

GAMES = {
    1: dict(total=35, scenes=5, last_scene=8, final=9, inw=[8, 12, 15, 19, 28, 32], counted=34,
            strip="row"),
    2: dict(total=32, scenes=6, last_scene=11, final=12, inw=[7, 14, 29, 19, 22, 32], counted=1,
            strip="row"),
    3: dict(total=36, scenes=6, last_scene=11, final=12, inw=[8, 33, 19, 34, 4, 26, 36], counted=0,
            strip="column"),
}


def item_name(game, k):
    if game == 1:
        return GAME1_ITEMS[k]
    if game == 2 and k == 1:
        return "black pieces"
    if game == 3:
        return art_game3.item_name(k)
    return "item %d" % k


def button(label, w, h, fill=BUTTON, size=16):
    """A button drawn centred on its origin."""
    return {"kind": "button", "looks": button_looks(label, w, h, fill, size)}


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
    syms[P + "PlayBtn"] = button("Play", 180, 56)
    syms[P + "LoadBtn"] = {"kind": "clip", "frames": 2, "looks": [
        looks(rect(-90, -28, 180, 56, fill=BUTTON, hit=True, radius=8), text("Continue", -90, -28, 180, 56),
              frames=1),
        looks(rect(-90, -28, 180, 56, fill=LOCKED, radius=8), text("No saved game", -90, -28, 180, 56, size=14),
              frames=2)]}
    syms[P + "AgainBtn"] = button("Done", 160, 50)
    syms[P + "MoreBtn"] = button("More games", 160, 44, size=14)
    syms[P + "NextBtn"] = button("Start again", 160, 50)
    syms[P + "NxtsetBtn"] = button("Leave game", 160, 44, fill=NEGATIVE, size=14)
    syms[P + "HomeBtn"] = button("Home", 64, 34, size=13)
    syms[P + "MuteBtn"] = button("Sound", 64, 34, size=13)
    syms[P + "WalkBtn"] = button("Hint", 64, 34, size=13)
    syms[P + "DownBtn"] = button("Beep", 56, 34, size=13)
    syms[P + "TotalTxt"] = {"kind": "text", "text": "0", "size": 40, "color": ACCENT, "box": [0, 0, 300, 50],
                            "align": "center"}
    syms[P + "TimerTxt"] = {"kind": "text", "text": "00:00", "size": 22, "color": ACCENT, "box": [0, 0, 80, 30],
                            "align": "left"}
    syms[P + "BadgeTxt"] = {"kind": "text", "text": "0", "size": 12, "color": BACKDROP, "box": [0, 0, 18, 16],
                            "align": "center"}
    syms[P + "RightArrow"] = {"kind": "button", "looks": [looks(
        {"polygon": [[-24, -40], [24, 0], [-24, 40]], "fill": BUTTON, "hit": True},
        text("Right", -30, 42, 60, 18, size=12))]}
    syms[P + "LeftArrow"] = {"kind": "button", "looks": [looks(
        {"polygon": [[24, -40], [-24, 0], [24, 40]], "fill": BUTTON, "hit": True},
        text("Left", -30, 42, 60, 18, size=12))]}

    # Description clip: frame k describes item k, the frame labelled "end" shows nothing.
    syms[P + "Desc"] = {"frames": total + 1, "labels": {"end": total + 1}, "looks": [
        looks(text("%d  %s" % (k, item_name(game, k)) if game != 3 else item_name(game, k), 0, 0, 326, 34, size=16,
                   align="left"), frames=k)
        for k in range(1, total + 1)]}

    # Flying pickup picture (frame k shows item k) and its flash.
    syms[P + "Called"] = {"frames": total, "looks": [
        looks(rect(-50, -50, 100, 100, fill=PANEL, outline=ACCENT, width=3, radius=12),
              text(str(k), -50, -42, 100, 40, size=30, color=ACCENT),
              text(item_name(game, k), -50, 4, 100, 30, size=14), frames=k)
        for k in range(1, total + 1)]}
    if game == 3:
        syms[P + "Called"] = art_game3.flight_symbol(total)
    syms[P + "Drops"] = {"looks": [looks({"ellipse": [-80, -80, 160, 160], "fill": ACCENT + "80"})]}
    syms[P + "Called1"] = {"looks": []}
    syms[P + "BlackTween"] = {"looks": [looks(rect(0, 0, 800, 480, fill="#000000"))]}

    # Strip: markers first, icons over them, every icon off the strip until the layout places it.
    # A marker shows only when highlighted; the strip's own art draws the visible places.
    syms[P + "Marker"] = {"frames": 2, "looks": [
        looks(rect(-25, -25, 50, 50, fill=ACCENT + "60", outline=ACCENT, width=3), frames=2)]}
    content_children = []
    for i in range(total):
        if g["strip"] == "row":
            mx, my = 40 + 56 * (i % 14), 74.2 + 56 * (i // 14)
        else:
            mx, my = 42, 74.2 + 120 * (i % 3) + 373 * (i // 3)
        content_children.append(place("nn%d" % i, P + "Marker", 1, mx, my))
    for k in range(1, total + 1):
        icon = {"frames": 2, "looks": [
            looks(rect(-22, -22, 44, 44, fill=BUTTON, hit=True, radius=6),
                  text(str(k), -22, -22, 44, 22, size=13), text(item_name(game, k), -22, 0, 44, 20, size=9),
                  frames=1),
            looks(rect(-22, -22, 44, 44, fill=BUTTON, outline=ACCENT, width=4, hit=True, radius=6),
                  text(str(k), -22, -22, 44, 22, size=13, color=ACCENT),
                  text(item_name(game, k), -22, 0, 44, 20, size=9, color=ACCENT), frames=2)]}
        if k == g["counted"]:
            icon["looks"][0]["shapes"].append({"ellipse": [10, -30, 22, 22], "fill": ACCENT})
            icon["looks"][1]["shapes"].append({"ellipse": [10, -30, 22, 22], "fill": ACCENT})
            icon["children"] = [place("gtxt", P + "BadgeTxt", [1, 2], 12, -27)]
        if game == 3:
            icon = art_game3.icon_symbol(k)
        syms["%sIcon%d" % (P, k)] = icon
        content_children.append(place("md%d" % k, "%sIcon%d" % (P, k), 1, -500, 74.2))
    if game == 3:
        content_children.insert(0, place("places", P + "StripPlaces", 1))  # the places of every step
        syms[P + "StripPlaces"] = {"looks": art_game3.strip_pages_looks()}
    syms[P + "StripContent"] = {"children": content_children}
    if g["strip"] == "row":
        slots = [rect(40 + 56 * i - 25, 74.2 - 25, 50, 50, outline=LOCKED) for i in range(14)]
        syms[P + "Strip"] = {"looks": [looks(rect(0, 46, 800, 56, fill=PANEL), *slots)],
                             "children": [place("content", P + "StripContent", 1)]}
    else:
        # A column that pages by 373 px: the cover hides the places of the pages above and below.
        syms.update(art_game3.strip_symbols(P))
        syms[P + "Strip"] = {"class": P + "Strip",  # the scrolling strip's behaviour class
                             "looks": art_game3.strip_looks(),
                             "children": [place("content", P + "StripContent", 1),
                                          place("cover", P + "StripCover", 1),  # hides off-page places
                                          place("Up_Arr", P + "UpArr", 1, *art_game3.NEXT_AT),
                                          place("Down_Arr", P + "DownArr", 1, *art_game3.BACK_AT)]}

    # Inspect panel: frame 1 closed, frame i + 1 the page of InwArr[i].
    # A page's content clip `pg` is the scenes file's symbol G<g>Page<i> for the page of InwArr[i],
    # when it defines one; game 3's close control `pcl` stands on every page.
    pages = g["inw"]
    known = scene_symbols(game)
    page_children = [place("pg", "%sPage%d" % (P, i + 1), i + 2) for i, k in enumerate(pages)
                     if "%sPage%d" % (P, i + 1) in known]
    if P + "PanelClose" in known:
        page_children.append(place("pcl", P + "PanelClose", [2, len(pages) + 1]))
    syms[P + "Panel"] = {"frames": len(pages) + 1, "children": page_children, "looks": [
        looks(rect(200, 120, 400, 290, fill=PANEL, outline=ACCENT, width=2, hit=True, radius=10),
              text("Inspect: %d  %s" % (k, item_name(game, k)), 200, 124, 400, 30, size=16, color=ACCENT),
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
    # Scene frames: holders lowest, then the panel (afresh on each frame), the strip and the arrows.
    for s in range(1, g["scenes"] + 1):
        ch.append(place("dor%d" % s, "%sScene%d" % (P, s), s + 3))
    for f in range(4, last_scene + 1):
        ch.append(place("panel", P + "Panel", f))
    ch.append(place("pannals", P + "Strip", scenes))
    # The description runs between the controller's Down_btn (right edge 158) and hm_btn (left edge 508).
    ch.append(place("ntxt", P + "Desc", scenes, 172, 6))
    ch.append(place("timer_txt", P + "TimerTxt", scenes, 10, 8))
    ch.append(place("Down_btn", P + "DownBtn", scenes, 130, 23))
    ch.append(place("hm_btn", P + "HomeBtn", scenes, 540, 23))
    ch.append(place("mute_btn", P + "MuteBtn", scenes, 610, 23))
    ch.append(place("walk_btn", P + "WalkBtn", scenes, 680, 23))
    left_x = 34 if game != 3 else 118
    ch.append(place("Left_btn", P + "LeftArrow", scenes, left_x, 270))
    ch.append(place("Right_btn", P + "RightArrow", scenes, 766, 270))
    ch.append(place("called1", P + "Called1", scenes, -500, 0))
    ch.append(place("drops", P + "Drops", scenes, -500, 200))
    ch.append(place("called", P + "Called", scenes, -500, 200))
    ch.append(place("BlackTween", P + "BlackTween", scenes))
    ch.append(place("BlackTween1", P + "BlackTween", scenes))
    # Final frame and the page that play-again shows (its buttons are the final frame's instances).
    ch.append(place("total_txt", P + "TotalTxt", final, 250, 170))
    ch.append(place("again_btn", P + "AgainBtn", final, 400, 260))
    ch.append(place("next_btns", P + "NextBtn", [final, playpage], 400, 330))
    ch.append(place("nxtset", P + "NxtsetBtn", [final, playpage], 300, 400))
    ch.append(place("more_btn", P + "MoreBtn", [final, playpage], 500, 400))

    frame_looks = [
        looks(rect(0, 0, 800, 480, fill=BACKDROP), frames=[1, playpage]),
        looks(text("Escape %d" % game, 0, 110, 800, 70, size=48, color=ACCENT), frames=2),
        looks(text("Score", 0, 130, 800, 40, size=24), text("You escaped!", 0, 60, 800, 60, size=40, color=POSITIVE),
              frames=final),
        looks(text("Play once more?", 0, 200, 800, 50, size=30), frames=playpage),
    ]
    syms["Vorn%d" % game] = {"class": "Vorn%d" % game, "frames": playpage, "labels": labels,
                             "looks": frame_looks, "children": ch}
    return {"symbols": syms}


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
