#!/usr/bin/env python3
"""Generator of the flat pictures of the sprites a player sees most (resources/Sprites/*.png).

Each picture is written as "<sprite name>.png", once for each name it is known by:

    icon_money, Icon_Money          a green banknote with a dollar sign
    icon_diamond, Icon_Diamond      a cyan gem
    icon_coin, Icon_Coin            a gold coin with a rim and a star
    Icon_Ticket                     a pink ticket with notches and a perforation
    star_lit, star_unlit            a five-point star, gold or grey
    Button_Activation, Button_Light up, Button_Not activated
                                    unit tab backgrounds: bought, selected, not bought
    button_plain, button_green, button_yellow, button_grey
                                    buttons with a darker lower lip
    adDiamondsNormal, adDiamondsForbidden
                                    the shop's ad buttons, ready (green) and cooling (grey)
    frame_panel, title_bar          a rounded panel frame and its title bar
    item_bg, Img_Iconbg             a rounded item background
    Img_Maskbg, Img_Lock            the dark cover and the padlock of a locked item
    bar_bg, bar_fill                a progress bar's track and its fill
    red_dot                         the badge dot
    hand                            the guide's pointing hand (pointing up)
    feed_back_green, feed_back_red  the news feed's line backgrounds, good news and bad
    feed_tip                        a small banknote, the news feed's tip icon
    feed_vault_full                 a safe with banknotes over its top: the tip vault is full
    feed_customer_leave             an angry face: a customer left

Frames, buttons, bars and item backgrounds are white or light so that an image's colour tints
them.  A name the sprite registry (resources/Sprites/sprites.json) holds is drawn at the size the
registry gives it; a picture of another size fails the run.  Other PNG files in the folder are
stale: they are removed.  The folder's GENERATED.md lists the pictures.

    python3 tools/gen_sprites.py                   # write the pictures
    python3 tools/gen_sprites.py --check           # fail when they are stale
    python3 tools/gen_sprites.py --preview OUT.png # also write a sheet of all pictures

Run it after tools/gen_asset_registry.py.  Standard library only.
"""

import argparse
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generated_files  # noqa: E402
from picture_canvas import Canvas  # noqa: E402
from picture_shapes import (Shape, capsule, circle, grow, intersect, polygon, ring,  # noqa: E402
                            rotated, rounded_rect, star, stroke, subtract, union)

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SPRITES = os.path.join(ROOT, "resources", "Sprites")
REGISTRY = os.path.join(SPRITES, "sprites.json")
LISTING = "GENERATED.md"

# A small turn (about 16 degrees) as an exact cosine and sine.
TILT_COS, TILT_SIN = 24 / 25, 7 / 25


def money(c):
    front = rounded_rect(10, 24, 86, 72, 8)
    back = rotated(front, TILT_COS, -TILT_SIN, 48, 48)
    c.fill(grow(back, 2.5), "#1b5e20")
    c.fill(back, "#2e7d32")
    c.fill(grow(front, 2.5), "#1b5e20")
    c.fill(front, "#43a047")
    c.fill(stroke(rounded_rect(16, 30, 80, 66, 5), 2), "#81c784")
    c.fill(circle(48, 48, 15), "#a5d6a7")
    c.fill(dollar(48, 48, 5.2, 3.2), "#1b5e20")


def dollar(cx, cy, loop, width):
    """A dollar sign: two loops of radius `loop` that meet at (cx, cy), and a bar."""
    top, bottom = cy - loop, cy + loop
    reach = 2 * loop + width
    upper = subtract(ring(cx, top, loop, width),
                     rounded_rect(cx, top - 0.45 * loop, cx + reach, bottom + reach, 0))
    lower = subtract(ring(cx, bottom, loop, width),
                     rounded_rect(cx - reach, top - reach, cx, bottom + 0.45 * loop, 0))
    bar = capsule(cx, cy - 2 * loop - 3.5, cx, cy + 2 * loop + 3.5, width * 0.4)
    return union(upper, lower, bar)


def diamond(c):
    left, right, crown, top = (12, 34), (84, 34), 34, 18
    tip, top_left, top_right = (48, 82), (30, top), (66, top)
    table_left, table_right = (38, crown), (58, crown)
    gem = polygon([left, top_left, top_right, right, tip])
    c.fill(grow(gem, 3), "#00606e")
    c.fill(gem, "#26c6da")
    c.fill(polygon([top_left, top_right, table_right, table_left]), "#b2ebf2")
    c.fill(polygon([left, top_left, table_left]), "#80deea")
    c.fill(polygon([table_right, top_right, right]), "#4dd0e1")
    c.fill(polygon([table_left, table_right, tip]), "#4dd0e1")
    c.fill(polygon([table_right, right, tip]), "#00acc1")
    c.fill(star(30, 26, 5, 1.6), "#ffffff")


def coin(c):
    c.fill(circle(48, 48, 41), "#a86500")
    c.fill(circle(48, 48, 38.5), "#f0a800")
    c.fill(circle(48, 48, 32), "#ffc629")
    c.fill(ring(48, 48, 27, 2.5), "#e09a00")
    c.fill(star(48, 50, 17, 8, 1.5), "#e09a00")
    shine = intersect(ring(48, 48, 28, 3), polygon([(48, 48), (0, 40), (0, 0), (40, 0)]))
    c.fill(shine, "#fff3c4b0")


def ticket(c):
    def turn(shape):
        return rotated(shape, TILT_COS, -TILT_SIN, 48, 48)
    body = subtract(subtract(rounded_rect(12, 28, 84, 68, 6), circle(12, 48, 8)),
                    circle(84, 48, 8))
    c.fill(turn(grow(body, 2.5)), "#ad1457")
    c.fill(turn(body), "#f06292")
    for y in range(32, 66, 7):
        c.fill(turn(capsule(63, y, 63, y + 3, 1.3)), "#fce4ec")
    c.fill(turn(star(38, 48, 11, 5, 1)), "#fce4ec")


def star_picture(fill, outline, highlight):
    def draw(c):
        shape = star(32, 34, 28, 14, 3)
        c.fill(grow(shape, 2.5), outline)
        c.fill(shape, fill)
        c.fill(intersect(grow(shape, -5), polygon([(0, 0), (64, 0), (64, 20), (0, 36)])),
               highlight)
    return draw


def lipped(radius, face, lip, lip_height):
    """A rounded face over a darker lip along its lower edge, with a soft shine on top."""
    def draw(c):
        width, height = c.width, c.height
        c.fill(rounded_rect(2, 2, width - 2, height - 2, radius), lip)
        c.fill(rounded_rect(2, 2, width - 2, height - 2 - lip_height, radius), face)
        inset = radius / 2
        c.fill(rounded_rect(2 + inset, 5, width - 2 - inset, 5 + (height - lip_height) * 0.35,
                            radius / 2), "#ffffff48")
    return draw


def framed(radius, border, face, edge):
    """A rounded face inside an edge of `border` pixels."""
    def draw(c):
        width, height = c.width, c.height
        c.fill(rounded_rect(0, 0, width, height, radius), edge)
        c.fill(rounded_rect(border, border, width - border, height - border, radius - border),
               face)
    return draw


def mask_bg(c):
    c.fill(rounded_rect(2, 2, 126, 126, 16), "#00000080")


def lock(c):
    shackle = union(intersect(ring(64, 54, 20, 10), rounded_rect(0, 0, 128, 54, 0)),
                    capsule(44, 54, 44, 64, 5), capsule(84, 54, 84, 64, 5))
    body = rounded_rect(30, 58, 98, 112, 12)
    c.fill(grow(shackle, 3), "#37474f")
    c.fill(shackle, "#b0bec5")
    c.fill(grow(body, 3), "#8a5a00")
    c.fill(body, "#ffb300")
    c.fill(rounded_rect(36, 62, 92, 70, 4), "#ffd54f")
    c.fill(union(circle(64, 80, 7), polygon([(60, 82), (68, 82), (70, 100), (58, 100)])),
           "#6d4600")


def bar_bg(c):
    c.fill(rounded_rect(0, 0, 128, 24, 12), "#262b33")
    c.fill(rounded_rect(2, 2, 126, 22, 10), "#3b434f")


def bar_fill(c):
    bar = rounded_rect(0, 0, 128, 24, 12)
    c.fill(bar, "#dfe3e8")
    c.fill(intersect(bar, rounded_rect(0, 0, 128, 14, 0)), "#ffffff")


def red_dot(c):
    c.fill(circle(16, 16, 15), "#ffffff")
    c.fill(circle(16, 16, 12.5), "#e53935")
    c.fill(circle(12, 11, 3.5), "#ffffff66")


def hand(c):
    pointing = capsule(44, 14, 44, 54, 8)
    knuckles = [circle(58, 46, 8), circle(70, 50, 7.5), circle(79, 57, 6.5)]
    thumb = capsule(37, 66, 25, 54, 7)
    palm = rounded_rect(34, 44, 84, 84, 14)
    cuff = rounded_rect(36, 80, 80, 93, 5)
    outline = "#37474f"
    c.fill(grow(union(pointing, thumb, palm, *knuckles), 3), outline)
    c.fill(union(pointing, thumb, palm, *knuckles), "#ffffff")
    for top_x, top_y, bottom_x, bottom_y in ((52, 40, 52, 58), (64.5, 43, 63.5, 60),
                                             (75, 51, 73.5, 64)):
        c.fill(capsule(top_x, top_y, bottom_x, bottom_y, 1.2), "#78909c")  # finger creases
    c.fill(grow(cuff, 3), outline)
    c.fill(cuff, "#64b5f6")


class _ScaledCanvas:
    """A canvas that draws every shape `factor` times as large on `canvas`."""

    def __init__(self, canvas, factor):
        self.canvas, self.factor = canvas, factor

    def fill(self, shape, colour):
        k = self.factor
        x0, y0, x1, y1 = shape.box
        self.canvas.fill(Shape((x0 * k, y0 * k, x1 * k, y1 * k),
                               lambda x, y: shape.distance(x / k, y / k) * k), colour)


def scaled(draw, factor):
    """A drawing of another picture, `factor` times as large."""
    return lambda c: draw(_ScaledCanvas(c, factor))


def vault_full(c):
    for x, turn in ((30, -TILT_SIN), (56, TILT_SIN)):
        note = rotated(rounded_rect(x - 14, 8, x + 14, 44, 4), TILT_COS, turn, x, 30)
        c.fill(grow(note, 2), "#1b5e20")
        c.fill(note, "#66bb6a")
    c.fill(rounded_rect(10, 30, 86, 90, 10), "#37474f")
    c.fill(rounded_rect(15, 35, 81, 85, 7), "#78909c")
    c.fill(circle(48, 60, 15), "#37474f")
    c.fill(circle(48, 60, 11), "#cfd8dc")
    c.fill(capsule(48, 60, 55, 53, 2.5), "#37474f")


def customer_leave(c):
    c.fill(circle(48, 48, 44), "#b71c1c")
    c.fill(circle(48, 48, 40), "#ef5350")
    for eye, inner in ((34, 42), (62, 54)):
        c.fill(capsule(eye - 9 if eye < 48 else eye + 9, 28, inner, 36, 3.5), "#4a0000")
        c.fill(circle(eye, 44, 5), "#4a0000")
    c.fill(stroke(subtract(circle(48, 78, 16), rounded_rect(20, 70, 76, 100, 0)), 6), "#4a0000")


# (names, width, height, drawing), in the order of the preview sheet.
PICTURES = [
    (("icon_money", "Icon_Money"), 96, 96, money),
    (("icon_diamond", "Icon_Diamond"), 96, 96, diamond),
    (("icon_coin", "Icon_Coin"), 96, 96, coin),
    (("Icon_Ticket",), 96, 96, ticket),
    (("star_lit",), 64, 64, star_picture("#ffc107", "#b36b00", "#ffe082")),
    (("star_unlit",), 64, 64, star_picture("#9aa0a8", "#5c626b", "#b8bdc4")),
    (("Button_Activation",), 128, 128, lipped(18, "#81d4fa", "#0277bd", 8)),
    (("Button_Light up",), 128, 128, lipped(18, "#ffe082", "#ef8f00", 8)),
    (("Button_Not activated",), 128, 128, lipped(18, "#cfd3d8", "#858b94", 8)),
    (("button_plain",), 128, 48, lipped(14, "#ffffff", "#c3c8cf", 5)),
    (("button_green", "adDiamondsNormal"), 128, 48, lipped(14, "#66bb6a", "#2e7d32", 5)),
    (("button_yellow",), 128, 48, lipped(14, "#ffca28", "#e67c00", 5)),
    (("button_grey", "adDiamondsForbidden"), 128, 48, lipped(14, "#bdbdbd", "#6f6f6f", 5)),
    (("frame_panel",), 128, 128, framed(22, 6, "#ffffff", "#d3d8df")),
    (("title_bar",), 128, 48, lipped(14, "#ffffff", "#cdd2d9", 6)),
    (("item_bg", "Img_Iconbg"), 128, 128, framed(16, 4, "#eef1f5", "#cbd1d9")),
    (("Img_Maskbg",), 128, 128, mask_bg),
    (("Img_Lock",), 128, 128, lock),
    (("bar_bg",), 128, 24, bar_bg),
    (("bar_fill",), 128, 24, bar_fill),
    (("red_dot",), 32, 32, red_dot),
    (("hand",), 96, 96, hand),
    (("feed_back_green",), 320, 48, framed(22, 3, "#e6f4d7", "#7cb342")),
    (("feed_back_red",), 320, 48, framed(22, 3, "#fde0dc", "#e57373")),
    (("feed_tip",), 40, 40, scaled(money, 40 / 96)),
    (("feed_vault_full",), 96, 96, vault_full),
    (("feed_customer_leave",), 96, 96, customer_leave),
]


def drawn():
    """[(names, canvas)] of every picture."""
    out = []
    for names, width, height, draw in PICTURES:
        canvas = Canvas(width, height)
        draw(canvas)
        out.append((names, canvas))
    return out


def size_mismatches(pictures):
    """The names the registry holds at another size than their picture's, described."""
    with open(REGISTRY, encoding="utf-8") as f:
        registered = {s["name"]: s["size"] for s in json.load(f)["sprites"]}
    out = []
    for names, c in pictures:
        for n in names:
            size = registered.get(n)
            if size and (size["x"], size["y"]) != (c.width, c.height):
                out.append("%s is drawn %dx%d, registered %gx%g"
                           % (n, c.width, c.height, size["x"], size["y"]))
    return out


def sync(outputs, check):
    """Writes each file (file name -> bytes: the pictures and their listing) that differs, and
    removes PNG files of no picture, or with `check` only compares. Gives the file names that
    differed."""
    stale = []
    for name, data in sorted(outputs.items()):
        path = os.path.join(SPRITES, name)
        old = None
        if os.path.exists(path):
            with open(path, "rb") as f:
                old = f.read()
        if old != data:
            stale.append(name)
            if not check:
                with open(path, "wb") as f:
                    f.write(data)
    for path in sorted(glob.glob(os.path.join(SPRITES, "*.png"))):
        if os.path.basename(path) not in outputs:
            stale.append(os.path.basename(path))
            if not check:
                os.remove(path)
    return stale


def listing(files):
    """The folder's GENERATED.md: a picture has no room to say that it is generated."""
    lines = ["# Generated files", "",
             "Written by tools/gen_sprites.py; edit the generator, not these files.", ""]
    return "\n".join(lines + ["- " + f for f in files]) + "\n"


def preview(pictures, path):
    """A sheet of the pictures on a checkerboard, one per cell, six to a row."""
    cell, columns = 144, 6
    rows = (len(pictures) + columns - 1) // columns
    sheet = Canvas(cell * columns, cell * rows)
    square = 8
    for y in range(0, sheet.height, square):
        for x in range(0, sheet.width, square):
            shade = "#d0d4da" if (x + y) // square % 2 else "#f2f3f5"
            sheet.fill(rounded_rect(x, y, x + square, y + square, 0), shade)
    for k, (_, c) in enumerate(pictures):
        left = k % columns * cell + (cell - c.width) // 2
        top = k // columns * cell + (cell - c.height) // 2
        sheet.paste(c, left, top)
    with open(path, "wb") as f:
        f.write(sheet.png())


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail when files differ")
    ap.add_argument("--preview", metavar="OUT.png", help="also write a sheet of all pictures")
    args = ap.parse_args()
    pictures = drawn()
    mismatches = size_mismatches(pictures)
    if mismatches:
        print("pictures of the wrong size:", "; ".join(mismatches))
        return 1
    if args.preview:
        preview(pictures, args.preview)
    outputs = {n + ".png": c.png() for names, c in pictures for n in names}
    outputs[LISTING] = listing(sorted(outputs)).encode("utf-8")
    stale = sync(outputs, args.check)
    return generated_files.report(stale, len(outputs), args.check, "sprite pictures",
                                  "tools/gen_sprites.py")


if __name__ == "__main__":
    sys.exit(main())
