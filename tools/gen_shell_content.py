#!/usr/bin/env python3
"""Writes content/shell.json (the root clip Ads: the loading animation, the title page, the second page,
the level select with its room cards, the dialogs, the sound panel, the completion overlay and the
no-network overlay) and the shell's pictures under content/art/shell/, in the house style (docs/art.md).

Run from anywhere: python3 tools/gen_shell_content.py
"""
import math
import os

import art_shell as A
from art_kit import GOLD, INK, picture
from content_kit import write_json

S = A.SIZES
SYMS = {}


def sym(name, **fields):
    SYMS[name] = fields
    return name


def place(name, symbol, frames, x=0, y=0, **extra):
    p = {"name": name, "symbol": symbol, "frames": frames, "x": x, "y": y} if name else \
        {"symbol": symbol, "frames": frames, "x": x, "y": y}
    p.update(extra)
    return p


def look(shapes, frames=None):
    shapes = [A.strip_marks(s) for s in shapes]
    return {"frames": frames, "shapes": shapes} if frames is not None else {"shapes": shapes}


def icon_disc(icon, cx, cy, r=26):
    """An icon on a dark disc with a gold ring: the mark at the top of a dialog."""
    disc = {"ellipse": [cx - r, cy - r, 2 * r, 2 * r], "fill": A.NIGHT, "outline": GOLD, "width": 2}
    if icon == "padlock-open":
        return [disc, picture("shell/padlock-open.svg", cx - 15, cy - 18, 30, 34)]
    return [disc, picture("shell/%s.svg" % icon, cx - 14, cy - 14, 28, 28)]


def image_sym(name, rel, x, y, w, h):
    return sym(name, kind="clip", looks=[look([picture(rel, x, y, w, h)])])


# --- pages of the root clip ---------------------------------------------------------------------------

def title_page():
    door = A.title_door()
    return [picture(door, 50, 70, 300, 330),
            picture("shell/emblem.svg", 525, 40, 110, 110),
            A.words("VORN ESCAPE", 380, 156, 400, 60, size=44, color=GOLD),
            A.words("Three rooms. One way out.", 380, 214, 400, 30, size=S["body"], color=A.MUTED)]


HOWTO = [("howto-look", "Tap what you see to look closer."),
         ("howto-take", "Tap an object to take it. Tap it among your things, then where it fits."),
         ("howto-escape", "Open every lock and find the way out.")]


def howto_page():
    A.howto_look(), A.howto_take(), A.howto_escape()
    shapes = [A.words("How to play", 0, 26, 800, 44, size=S["title"], color=GOLD)]
    for i, (pic, line) in enumerate(HOWTO):
        x, y = 40 + 250 * i, 86
        shapes += [A.shadow(x, y, 220, 226, 14), A.rrect(x, y, 220, 226, fill=A.CARD, outline=A.PANEL_EDGE, radius=14),
                   picture("shell/%s.svg" % pic, x + 10, y + 10, 200, 110),
                   {"ellipse": [x + 4, y + 4, 30, 30], "fill": GOLD, "outline": INK, "width": 1.5},
                   A.words(str(i + 1), x + 4, y + 4, 30, 30, size=S["small"], color=INK),
                   A.words(line, x + 12, y + 128, 196, 90, size=S["small"])]
    return shapes


def root():
    A.backdrop()
    A.emblem()
    looks_ = [look([picture("shell/backdrop.svg", 0, 0, 800, 480)], [1, 4]),
              look(title_page(), [2, 2]),
              look(howto_page(), [3, 3])]
    children = [
        place("mainloadmc", "StartupLoader", [1, 1]),
        place("play_btn", "ShellPlayButton", [2, 2], 480, 266),
        place("next_btns", "ShellNextButton", [3, 3], 280, 330),
        place("more_btn", "ShellMoreButton", [2, 3], 40, 410),
        place("rateBtn", "ShellRateButton", [2, 3], 580, 410),
        place("privacy", "PrivacyLink", [2, 4], 10, 10),
        place("lmc", "LevelSelect", [4, 4]),
        place("red", "Red1", [4, 4], visible=False),
        place("SampTxt", "ShellCountText", [4, 4], 704, 451),
        place("HomeMc", "ShellHomeDialog", [4, 4]),
        place("mute_bg", "ShellSoundPanel", [4, 4], 0, -650),
        place("nMc", "ShellCompletionOverlay", [4, 4]),
        place("level_ad", "ShellUnlockDialog", [4, 4], 0, -800),
        place("popUp", "ShellNoNetwork", [1, 4]),
        place("ext_level", "ShellExitDialog", [2, 4], 0, -800),
        place("linkNotice", "ShellLinkNotice", [2, 4], visible=False),
    ]
    sym("Ads", kind="clip", **{"class": "Ads"}, frames=4, labels={"main": 4}, looks=looks_, children=children)


def loader():
    A.rays()
    sym("ShellEmblem", kind="clip", looks=[look([picture("shell/emblem.svg", -70, -70, 140, 140)])])
    sym("ShellRays", kind="clip", looks=[look([picture("shell/rays.svg", -240, -240, 480, 480)])])
    sym("StartupLoader", kind="clip", **{"class": "StartupLoaderClip"}, frames=176, looks=[look([
        A.words("Loading…", 0, 296, 800, 28, size=S["body"], color=A.MUTED),
        A.rrect(198, 336, 404, 20, fill="#0b0f1a", outline=A.PANEL_EDGE, radius=10)], [1, 176])],
        children=[
            # the emblem comes up out of the dark, then its rays turn slowly while the bar fills
            place(None, "ShellRays", [31, 176], 400, 180, scale=0.6, alpha=0.35, to={"rotation": 45}),
            place(None, "ShellEmblem", [1, 1], 400, 180, scale=0.85, alpha=0.3),
            place(None, "ShellEmblem", [2, 30], 400, 180, scale=0.85, alpha=0.3, to={"scale": 1, "alpha": 1}),
            place(None, "ShellEmblem", [31, 176], 400, 180),
            place("bar", "ShellLoaderBar", [2, 175], 200, 340, scaleX=0.01, to={"scaleX": 1})])
    sym("ShellLoaderBar", kind="clip", looks=[look([{"rect": [0, 0, 400, 12], "fill": GOLD},
                                                    {"rect": [0, 0, 400, 5], "fill": "#ffffff50"}])])


def buttons():
    sym("ShellPlayButton", **A.button("Play  ▸", 0, 0, 200, 60, "primary", size=S["heading"]))
    sym("ShellNextButton", **A.button("Choose a room  ▸", 0, 0, 240, 60, "primary", size=S["body"]))
    sym("ShellMoreButton", **A.button("More games", 0, 0, 180, 50, "secondary", size=S["small"]))
    sym("ShellRateButton", **A.button("Rate (soon)", 0, 0, 180, 50, "disabled", size=S["small"]))
    link = [{"roundrect": [0, 0, 124, 26], "radius": 6, "fill": "#ffffff12", "hit": True},
            A.words("Privacy policy", 0, 0, 124, 24, size=S["least"], color=A.MUTED),
            {"line": [[14, 20], [110, 20]], "outline": A.MUTED, "width": 1}]
    sym("PrivacyLink", kind="button", **{"class": "PrivacyLinkButton"}, looks=A.spans_with_down([look(link)]))


# --- the level select -------------------------------------------------------------------------------

CARD_W, CARD_H = 220, 216


def card_shapes(game, locked):
    pic = A.room_card_picture(game)
    edge = A.PANEL_EDGE if locked else GOLD
    shapes = [A.shadow(0, 0, CARD_W, CARD_H, 14),
              A.rrect(0, 0, CARD_W, CARD_H, fill=A.CARD, outline=edge, width=2, radius=14, hit=True),
              picture(pic, 8, 8, 204, 116),
              A.rrect(8, 8, 204, 116, outline=A.OUTLINE, width=1.5, radius=4)]
    if locked:
        shapes += [A.rrect(8, 8, 204, 116, fill="#0b0f1ab0", radius=4),
                   picture("shell/padlock.svg", 82, 34, 56, 64),
                   A.words(A.room_label(game), 0, 130, CARD_W, 20, size=S["least"], color=A.MUTED),
                   A.words(A.ROOMS[game], 0, 150, CARD_W, 28, size=S["body"], color=A.MUTED),
                   A.rrect(45, 182, 130, 26, fill=A.PANEL, outline=A.PANEL_EDGE, radius=13),
                   A.words("Tap to unlock", 45, 182, 130, 26, size=S["least"])]
    else:
        shapes += [A.words(A.room_label(game), 0, 130, CARD_W, 20, size=S["least"], color=GOLD),
                   A.words(A.ROOMS[game], 0, 150, CARD_W, 28, size=S["body"]),
                   A.rrect(55, 182, 110, 26, fill=GOLD, outline="#96701f", radius=13),
                   A.words("Play  ▸", 55, 182, 110, 26, size=S["small"], color=INK)]
    return shapes


def level_select():
    A.padlock()
    A.padlock(open_=True)
    heading = A.words("Choose a room", 0, 36, 800, 44, size=S["title"], color=GOLD)
    sym("LevelSelect", kind="clip", **{"class": "LevelSelectClip"}, frames=2, looks=[
        look([heading], [1, 1]),
        look([heading, A.words("More rooms are on the way.", 0, 340, 800, 30, size=S["body"], color=A.MUTED)], [2, 2])],
        children=[place("m%d" % g, "ShellLevel%d" % g, [1, 2], 40 + 250 * (g - 1), 100) for g in (1, 2, 3)]
        + [place("n1", "ShellMoreRooms", [1, 2], 620, 40)])
    for g in (1, 2, 3):
        # frame 1: open; frame 2: locked
        sym("ShellLevel%d" % g, kind="clip", frames=2, looks=A.spans_with_down(
            [look(card_shapes(g, False), [1, 1]), look(card_shapes(g, True), [2, 2])]))
    sym("ShellMoreRooms", **A.button("More rooms  ▸", 0, 0, 160, 44, "secondary", size=S["small"]))
    sym("Red1", kind="clip", looks=[look([{"rect": [0, 0, 800, 480], "fill": A.NIGHT, "hit": True}])])
    sym("ShellCountText", kind="text", text="", size=S["body"], color=A.TEXT, box=[0, 0, 86, 24], align="right")


# --- dialogs ----------------------------------------------------------------------------------------

def dialog(name, icon, title, line, buttons_, cls=None, veil_hit=True, edge=GOLD, under=None, line_field=None):
    """A dialog panel over a veil (or over the shapes `under`): an icon, a heading, a line, and its
    buttons (name, symbol) placed left to right; the last one is the primary, safe choice. With
    `line_field`, the line is a text field of that name, which the code may change."""
    x, y, w, h = 190, 120, 420, 236
    shapes = (under or [A.veil(veil_hit)]) + A.panel_shapes(x, y, w, h, edge) + icon_disc(icon, 400, y + 2)
    shapes += [A.words(title, x, y + 44, w, 32, size=S["heading"], color=GOLD)]
    kids = []
    if line_field:
        sym(name + "Line", kind="text", text=line, size=S["small"], color=A.TEXT, box=[0, 0, w - 32, 44], align="center")
        kids.append(place(line_field, name + "Line", [1, 1], x + 16, y + 80))
    else:
        shapes.append(A.words(line, x + 16, y + 80, w - 32, 44, size=S["small"]))
    bw, gap = 170, 20
    left = 400 - (len(buttons_) * bw + (len(buttons_) - 1) * gap) / 2
    for i, (child, symbol) in enumerate(buttons_):
        kids.append(place(child, symbol, [1, 1], left + i * (bw + gap), y + h - 78))
    fields = dict(kind="clip", looks=[look(shapes)], children=kids)
    if cls:
        fields["class"] = cls
    sym(name, **fields)


def dialogs():
    dialog("ShellUnlockDialog", "padlock-open", "Unlock this room?", "It stays open until you close the app.",
           [("levelNo", "ShellUnlockNo"), ("levelYes", "ShellUnlockYes")], veil_hit=False)
    sym("ShellUnlockYes", **A.button("Unlock", 0, 0, 170, 52, "primary", size=S["body"]))
    sym("ShellUnlockNo", **A.button("Not now", 0, 0, 170, 52, "secondary", size=S["body"]))
    # Its line says instead why progress cannot be saved, when it cannot (the shell sets it).
    dialog("ShellHomeDialog", "home", "Leave this room?", "Your progress is saved.",
           [("hmeyes_Btn", "ShellHomeYes"), ("hmeno_Btn", "ShellHomeNo")], cls="HomeDialogClip",
           line_field="saveNote")
    sym("ShellHomeYes", **A.button("Leave", 0, 0, 170, 52, "secondary", size=S["body"]))
    sym("ShellHomeNo", **A.button("Stay", 0, 0, 170, 52, "primary", size=S["body"]))
    dialog("ShellExitDialog", "door", "Quit the game?", "Any room you are playing is saved.",
           [("exYes", "ShellExitYes"), ("exNo", "ShellExitNo")], line_field="saveNote")
    sym("ShellExitYes", **A.button("Quit", 0, 0, 170, 52, "secondary", size=S["body"]))
    sym("ShellExitNo", **A.button("Stay", 0, 0, 170, 52, "primary", size=S["body"]))
    # The no-network overlay covers the whole app: the backdrop under its panel.
    dialog("ShellNoNetwork", "no-network", "No network connection", "The game goes on when a network is back.",
           [("okBtn", "ShellQuitButton")], cls="NoNetworkOverlayClip", edge="#ff7a6b",
           under=[picture("shell/backdrop.svg", 0, 0, 800, 480), {"rect": [0, 0, 800, 480], "fill": "#00000040", "hit": True}])
    sym("ShellQuitButton", **A.button("Quit the app", 0, 0, 170, 52, "secondary", size=S["small"]))
    # The notice of a link no browser could open: the address to open by hand; a tap closes it.
    x, y, w, h = 120, 140, 560, 160
    sym("ShellLinkNotice", kind="clip", looks=[look([A.veil(hit=False)] + A.panel_shapes(x, y, w, h) + icon_disc("help", 400, y + 2) + [
        A.words("No web browser could be opened.", x, y + 30, w, 32, size=S["heading"], color=GOLD),
        A.words("Open this address yourself:", x, y + 62, w, 24, size=S["small"]),
        A.rrect(x + 20, y + 90, w - 40, 30, fill=A.NIGHT, outline=A.PANEL_EDGE, radius=8),
        A.words("Tap to close", x, y + 128, w, 24, size=S["least"], color=A.MUTED)])],
        children=[place("url", "ShellLinkNoticeText", [1, 1], x + 10, y + 92)])
    sym("ShellLinkNoticeText", kind="text", text="", size=S["small"], color=A.TEXT, box=[0, 0, w - 20, 26],
        align="center")


# --- the sound panel ------------------------------------------------------------------------------

def switch_shapes(on):
    if on:
        return [A.rrect(250, 17, 72, 28, fill=GOLD, outline="#96701f", radius=14),
                A.words("On", 254, 17, 38, 28, size=S["least"], color=INK),
                {"ellipse": [294, 19, 24, 24], "fill": "#ffffff", "outline": "#96701f", "width": 1.5}]
    return [A.rrect(250, 17, 72, 28, fill="#4a586c", outline=A.PANEL_EDGE, radius=14),
            A.words("Off", 280, 17, 40, 28, size=S["least"]),
            {"ellipse": [254, 19, 24, 24], "fill": "#c9d3e0", "outline": "#1c1612", "width": 1.5}]


def toggle(name, label, icon):
    def row(on):
        return [A.rrect(0, 0, 340, 62, fill=A.CARD, outline=A.PANEL_EDGE, radius=12, hit=True),
                picture("shell/%s.svg" % (icon if on else icon + "-off"), 16, 17, 28, 28),
                A.words(label, 56, 0, 180, 62, size=S["body"], color=A.TEXT if on else A.MUTED, align="left")] \
            + switch_shapes(on)
    # frame 1: the sound is on; frame 2: it is off
    sym(name, kind="clip", frames=2, looks=A.spans_with_down([look(row(True), [1, 1]), look(row(False), [2, 2])]))


def sound_panel():
    A.icons()
    shapes = [{"rect": [0, 0, 800, 480], "fill": "#0b0f1ae0", "hit": True}] + A.panel_shapes(200, 60, 400, 340) \
        + [picture("shell/sound.svg", 306, 76, 32, 32), A.words("Sound", 344, 70, 140, 44, size=S["title"], color=GOLD,
                                                                 align="left")]
    sym("ShellSoundPanel", kind="clip", **{"class": "SoundPanelClip"}, looks=[look(shapes)], children=[
        place("bg_snd", "ShellMusicToggle", [1, 1], 230, 130),
        place("e_snd", "ShellEffectsToggle", [1, 1], 230, 206),
        place("cls", "ShellPanelClose", [1, 1], 230, 302),
        place("rateBtn", "ShellRateSmall", [1, 1], 410, 302)])
    toggle("ShellMusicToggle", "Music", "music")
    toggle("ShellEffectsToggle", "Sound effects", "effects")
    close = A.button_shapes("Close", 0, 0, 160, 52, "primary", size=S["body"])
    # frame 2 is where the control stays after a close: it looks the same, ready for the next opening
    sym("ShellPanelClose", kind="button", frames=2, looks=A.spans_with_down([look(close, [1, 2])]))
    sym("ShellRateSmall", **A.button("Rate (soon)", 0, 0, 160, 52, "disabled", size=S["small"]))


# --- the completion overlay -------------------------------------------------------------------------

def completion():
    sym("ShellCompletionOverlay", kind="clip", **{"class": "CompletionOverlayClip"}, frames=3, labels={"a2": 2},
        children=[place("ins", "ShellCompletionAnimation", [2, 2])])
    kids = [place("rays", "ShellRays", [2, 48], 400, 220, scale=0.3, alpha=0, to={"scale": 1.3, "alpha": 0.9,
                                                                                   "rotation": 40}),
            place("glow", "ShellEscapeGlow", [2, 36], 400, 220, scale=0.2, alpha=0,
                  to={"scaleX": 1.6, "scaleY": 1.6, "alpha": 1})]
    for i in range(18):  # confetti bursting out of the centre and falling
        a = i * 2 * math.pi / 18 + 0.2
        colour = A.CONFETTI[i % len(A.CONFETTI)]
        piece = "ShellConfetti%d" % (i % len(A.CONFETTI))
        if piece not in SYMS:
            sym(piece, kind="clip", **A.confetti_piece(colour))
        r = 190 + (i % 3) * 60
        kids.append(place(None, piece, [2, 48], 400, 220, rotation=i * 20, scale=0.4,
                          to={"x": round(400 + r * 1.5 * math.cos(a)), "y": round(240 + r * math.sin(a) + 90),
                              "rotation": i * 20 + 270, "scale": 1}))
    kids += [place("title", "ShellEscapeTitle", [2, 48], 400, 220, scale=0.3, alpha=0.2,
                   to={"scaleX": 1, "scaleY": 1, "alpha": 1}),
             place(None, "ShellEscapeWell", [16, 48], 400, 220, alpha=0, to={"alpha": 1})]
    sym("ShellCompletionAnimation", kind="clip", **{"class": "CompletionAnimationClip"}, frames=48,
        looks=[look([{"rect": [0, 0, 800, 480], "fill": "#0b0f1acc", "hit": True}], [2, 48])], children=kids)
    sym("ShellEscapeGlow", kind="clip", looks=[look([picture(A.glow(), -150, -150, 300, 300)])])
    sym("ShellEscapeTitle", kind="clip", looks=[look([
        A.words("You escaped!", -302, -38, 600, 80, size=48, color="#00000080"),
        A.words("You escaped!", -300, -40, 600, 80, size=48, color=GOLD)])])
    sym("ShellEscapeWell", kind="clip", looks=[look([A.words("Well done!", -300, 44, 600, 34, size=S["heading"])])])


def style_sheet():
    """docs/art-sheet.svg: the small picture of the house style that docs/art.md describes."""
    docs = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "docs")
    if not os.path.isdir(docs):  # a copy of tools/ and content/ alone (scripts/check-content)
        return
    path = os.path.join(docs, "art-sheet.svg")
    body = A.sheet()
    if not os.path.exists(path) or open(path).read() != body:
        with open(path, "w") as f:
            f.write(body)


def main():
    root()
    loader()
    buttons()
    level_select()
    dialogs()
    sound_panel()
    completion()
    style_sheet()
    order = ["Ads"] + [k for k in SYMS if k != "Ads"]
    write_json("shell.json", {"symbols": {k: SYMS[k] for k in order}},
               "The app shell: root clip Ads, loading animation, title pages, level select and overlays.",
               "Written by tools/gen_shell_content.py; edit the generator, not this file.")


if __name__ == "__main__":
    main()
