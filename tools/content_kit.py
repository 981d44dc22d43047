"""Pieces the content generators share: the palette, the shape and placement builders and the writer
of a content file. Imported by tools/gen_*_content.py (each run as a script from its own folder).
"""
import json
import os

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")

BACKDROP = "#1f2a36"
PANEL = "#2e3d4f"
ACCENT = "#f2b134"
TEXT = "#ffffff"
BUTTON = "#3a7bd5"
NEGATIVE = "#d64545"
POSITIVE = "#3fb56b"
LOCKED = "#6b7785"


def rect(x, y, w, h, fill=None, outline=None, width=1, hit=False, radius=None):
    s = {"roundrect" if radius else "rect": [x, y, w, h]}
    if radius:
        s["radius"] = radius
    if fill:
        s["fill"] = fill
    if outline:
        s["outline"] = outline
        s["width"] = width
    if hit:
        s["hit"] = True
    return s


def text(t, x, y, w, h, size=16, color=TEXT, align="center"):
    return {"text": t, "box": [x, y, w, h], "size": size, "color": color, "align": align}


def look(shapes, frames=None):
    """One look: a list of shapes, shown on `frames` (all frames when None)."""
    span = {"shapes": shapes}
    if frames is not None:
        span["frames"] = frames
    return span


def looks(*shapes, frames=None):
    return look(list(shapes), frames)


def button_looks(label, w, h, fill=BUTTON, size=16):
    """The looks of a labelled button drawn centred on its origin."""
    return [looks(rect(-w / 2, -h / 2, w, h, fill=fill, hit=True, radius=8),
                  text(label, -w / 2, -h / 2, w, h, size=size))]


def place(name, symbol, frames, x=0, y=0, **extra):
    p = {"name": name, "symbol": symbol, "frames": frames, "x": x, "y": y}
    p.update(extra)
    return p


def dumps(value, indent=0, width=110):
    """JSON with one small object or list per line: a value whose one-line form fits in `width` stays on
    one line, so a change to one shape or placement is a one-line change in the file."""
    flat = json.dumps(value, separators=(", ", ": "))
    if len(flat) + indent <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        body = (",\n").join("%s%s: %s" % (pad, json.dumps(k), dumps(v, indent + 1, width)) for k, v in value.items())
        return "{\n%s\n%s}" % (body, " " * indent)
    body = (",\n").join(pad + dumps(v, indent + 1, width) for v in value)
    return "[\n%s\n%s]" % (body, " " * indent)


def write_json(name, data, *header):
    """Writes content/<name>: the header lines as // comments, then the data."""
    with open(os.path.join(CONTENT, name), "w") as f:
        for line in header:
            f.write("// %s\n" % line)
        f.write(dumps(data))
        f.write("\n")
